#pragma once
// Runs the scene in a real window: the program's frame loop.
// Each turn: take the waiting window events (mouse, wheel, keys, resize, close), run one
// frame (which draws only when the UI changed), then sleep until the next input event, the
// scene's next wake time (a due frame task, a running tween, pending dispatcher work), or a
// MainThreadDispatcher post from another thread, whichever comes first. A still screen
// therefore costs no CPU. While something animates, frames start at most MaxFramesPerSecond,
// paced from each frame's start (so a frame's own cost does not stretch the interval); after
// a present that waited for the display's refresh (vsync) no further wait is added.
// Every frame goes into a FrameTimeRecord, logged when Run ends.
// Closing the window (or Quit) ends Run in order. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/HostOptions.h"
#include "platform/host/RenderStage.h"
#include "platform/scene/FrameTimeRecord.h"

namespace Platform {
class Scene;
}

namespace Platform::Render {
class FontSet;
class SdlWindow;
}  // namespace Platform::Render

namespace Platform::Host {

class WindowHost {
 public:
  WindowHost(Scene& scene, HostOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // False when no window could be opened (the reason is logged).
  bool IsOpen() const;
  // Runs frames until the window is closed or Quit is asked; returns the exit code.
  int Run();
  // Ends Run after the current frame with this exit code.
  void Quit(int exitCode = 0);
  // Runs `work` once, right after the first frame that reached the screen (outside that frame's
  // time): for what the user needs soon but the first picture should not wait for, nor share
  // the machine with.
  void AfterFirstPresent(std::function<void()> work);
  // Brings the window forward (restored if it was minimised), as far as the desktop lets it.
  void Raise();
  Render::SdlWindow& Window() { return *window_; }
  const FrameTimeRecord& FrameTimes() const { return frameTimes_; }

 private:
  void HandleEvent(const void* event);
  // Returns true when the next frame follows without an idle wait (something animates).
  bool WaitForWork(double frameStart);
  void WaitTakingEvents(double due);
  void SleepUntil(double due);

  Scene& scene_;
  HostOptions options_;
  std::shared_ptr<Render::FontSet> fonts_;
  std::unique_ptr<Render::SdlWindow> window_;
  RenderStage stage_;
  FrameTimeRecord frameTimes_;
  std::function<void()> afterFirstPresent_;
  std::uint32_t wakeupEvent_ = 0;
  bool presented_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace Platform::Host
