// The window host's hook for what should start once the first picture is up: it runs after the
// first frame that reached the screen, outside that frame's time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "platform/host/RenderStage.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scene.h"

namespace {

using Platform::Host::WindowHost;

TEST(WindowHost, RunsTheAfterFirstPresentWorkWhenTheFirstFrameIsOnScreen) {
  Platform::VirtualClock clock;
  Platform::Scene scene(clock);
  Platform::Host::HostOptions options;
  options.windowWidth = 90;
  options.windowHeight = 160;
  WindowHost host(scene, options);
  ASSERT_TRUE(host.IsOpen());
  // The window is closed during the first frame (after its drawing), so Run ends after it
  // whatever the hook does.
  Platform::Host::RenderStage closeInFirstFrame([](Platform::Scene&) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  scene.AddStage(Platform::FramePhase::Render, closeInFirstFrame);
  int calls = 0;
  std::uint64_t framesAtCall = 0;
  host.AfterFirstPresent([&] {
    ++calls;
    framesAtCall = host.FrameTimes().Frames();
  });
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(host.Run(), 0);
  scene.RemoveStage(closeInFirstFrame);

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(framesAtCall, 1u) << "after the first frame, outside its time";
  EXPECT_EQ(host.FrameTimes().Frames(), 1u);
}

}  // namespace
