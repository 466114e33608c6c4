#pragma once
// The canvases of one scene, so input and drawing find their trees without a scene walk.
#include <vector>

#include "platform/scene/SceneService.h"

namespace Platform {
class Scene;
}

namespace Platform::UI {

class Canvas;

class CanvasRegistry : public SceneService {
 public:
  explicit CanvasRegistry(Scene& scene) { (void)scene; }

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Active root canvases in drawing order (sort order, then creation order): last is on top.
  std::vector<Canvas*> RootsInDrawOrder() const;

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace Platform::UI
