#include "platform/ui/Dirty.h"

#include <atomic>

namespace Platform::UI {
namespace {

std::atomic<bool> dirty{true};

}  // namespace

void Dirty::Mark() { dirty.store(true, std::memory_order_relaxed); }
bool Dirty::IsDirty() { return dirty.load(std::memory_order_relaxed); }
void Dirty::Clear() { dirty.store(false, std::memory_order_relaxed); }

}  // namespace Platform::UI
