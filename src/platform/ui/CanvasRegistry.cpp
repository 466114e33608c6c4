#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace Platform::UI {

void CanvasRegistry::Add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

std::vector<Canvas*> CanvasRegistry::RootsInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActive() && canvas->IsRoot()) roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return roots;
}

}  // namespace Platform::UI
