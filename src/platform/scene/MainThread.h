#pragma once
// Which thread is the main thread, and a check that screen-touching code runs on it.
#include <string_view>

namespace Platform::MainThread {

// The calling thread becomes the main thread (the scene does this when it is made).
void Adopt();
bool IsCurrent();
// Fails a check naming `what` when called off the main thread.
void Check(std::string_view what);

}  // namespace Platform::MainThread
