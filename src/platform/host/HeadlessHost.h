#pragma once
// Runs the scene without a window, in virtual time: the same widgets drawn by the same path
// into an offscreen image (default 1080 x 1920 at 480 dpi), for tests, the headless tour and
// machines without a display. In an image of another shape the app keeps its own, letterboxed as
// in a window (HostOptions::contentAspect); the screen facts are those of its frame. Drawing
// happens when a screenshot is taken (or every changed frame after DrawEachFrame(true), which
// also starts decoding the images the scene shows, so the first drawn frame seldom waits for
// one).
#include <functional>
#include <memory>
#include <string>

#include "platform/host/HostOptions.h"
#include "platform/host/RenderStage.h"
#include "platform/scene/FrameRunner.h"

namespace Platform::Render {
class FontSet;
class HeadlessCanvas;
}  // namespace Platform::Render

namespace Platform::Host {

class HeadlessHost {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 480.0f;

  HeadlessHost(Scene& scene, VirtualClock& clock, int width = kDefaultWidth, int height = kDefaultHeight,
               HostOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  void RunFor(double seconds) { runner_.RunFor(seconds); }
  void RunFrames(int count) { runner_.RunFrames(count); }
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    return runner_.RunUntil(done, timeoutSeconds);
  }
  // Draws the UI as it is now and writes it as a PNG; false (logged) on failure.
  bool Screenshot(const std::string& path);
  void DrawEachFrame(bool enabled);
  Render::HeadlessCanvas& Canvas() { return *canvas_; }
  FrameRunner& Runner() { return runner_; }

 private:
  Scene& scene_;
  FrameRunner runner_;
  std::shared_ptr<Render::FontSet> fonts_;
  std::unique_ptr<Render::HeadlessCanvas> canvas_;
  RenderStage stage_;
  bool staged_ = false;
};

}  // namespace Platform::Host
