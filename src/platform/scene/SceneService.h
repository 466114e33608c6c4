#pragma once
// A per-scene part of another platform area (the input system, the tween runner, the list of
// canvases). Made on first use through Scene::Service<T>() with the scene as its only
// argument; destroyed with the scene, after every scene object, newest first.
namespace Platform {

class SceneService {
 public:
  SceneService() = default;
  SceneService(const SceneService&) = delete;
  SceneService& operator=(const SceneService&) = delete;
  virtual ~SceneService() = default;
};

}  // namespace Platform
