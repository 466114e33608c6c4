#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/host/FramePacing.h"
#include "platform/host/HostDrawing.h"
#include "platform/log/Log.h"
#include "platform/render/FontSet.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Input.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::Host {

WindowHost::WindowHost(Scene& scene, HostOptions options)
    : scene_(scene),
      options_(std::move(options)),
      stage_([this](Scene& s) {
        if (window_ && window_->DrawIfDirty(s)) presented_ = true;
      }) {
  MainThread::Check("WindowHost");
  auto drawing = HostDrawing::Prepare(options_);
  fonts_ = drawing.fonts;
  Render::WindowOptions window{options_.title, options_.windowWidth, options_.windowHeight, options_.contentAspect};
  window_ = std::make_unique<Render::SdlWindow>(window, drawing.render, fonts_);
  if (!window_->IsValid()) return;
  scene_.AddStage(FramePhase::Render, stage_);
  wakeupEvent_ = SDL_RegisterEvents(1);
  if (wakeupEvent_ != static_cast<std::uint32_t>(-1)) {
    std::uint32_t type = wakeupEvent_;
    MainThreadDispatcher::SetWakeup([type] {
      SDL_Event event{};
      event.type = type;
      SDL_PushEvent(&event);
    });
  }
  UI::Dirty::Mark();
}

WindowHost::~WindowHost() {
  MainThreadDispatcher::SetWakeup(nullptr);
  scene_.RemoveStage(stage_);
  window_.reset();
  UI::TextMeasurer::ResetToDefault();
}

bool WindowHost::IsOpen() const { return window_ && window_->IsValid(); }

void WindowHost::Quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

void WindowHost::Raise() {
  if (!window_ || window_->Window() == nullptr) return;
  SDL_RestoreWindow(window_->Window());
  SDL_RaiseWindow(window_->Window());
}

void WindowHost::AfterFirstPresent(std::function<void()> work) { afterFirstPresent_ = std::move(work); }

void WindowHost::HandleEvent(const void* raw) {
  const auto& event = *static_cast<const SDL_Event*>(raw);
  if (event.type == wakeupEvent_) return;  // only wakes the loop
  if (!window_->Handle(event, UI::Input::Of(scene_))) Quit(0);
}

bool WindowHost::WaitForWork(double frameStart) {
  std::optional<double> next = scene_.NextWakeTime();
  SDL_Event event;
  if (!next) {
    if (SDL_WaitEvent(&event)) HandleEvent(&event);
    return false;
  }
  const double now = scene_.Clock().Now();
  const auto [due, paced] =
      FramePacing{options_.maxFramesPerSecond}.After(frameStart, now, *next, presented_ && window_->PresentsInVsync());
  if (paced) {
    // Something animates: events that come meanwhile are taken, the next frame still comes on
    // its pace (a post from another thread would otherwise start it early).
    WaitTakingEvents(due);
    return true;
  }
  const double wait = due - now;
  if (wait <= 0) return false;
  // Whole milliseconds while events may come (one starts the next frame at once), then the
  // rest precisely.
  const int milliseconds = static_cast<int>(std::floor(wait * 1000.0));
  if (milliseconds > 0 && SDL_WaitEventTimeout(&event, milliseconds)) {
    HandleEvent(&event);
    return false;
  }
  SleepUntil(due);
  return false;
}

void WindowHost::WaitTakingEvents(double due) {
  SDL_Event event;
  for (double wait = due - scene_.Clock().Now(); wait > 0 && !quit_; wait = due - scene_.Clock().Now()) {
    const int milliseconds = static_cast<int>(std::floor(wait * 1000.0));
    if (milliseconds == 0) break;
    if (SDL_WaitEventTimeout(&event, milliseconds)) HandleEvent(&event);
  }
  SleepUntil(due);
}

void WindowHost::SleepUntil(double due) {
  const double rest = due - scene_.Clock().Now();
  if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
}

int WindowHost::Run() {
  MainThread::Check("WindowHost::Run");
  if (!IsOpen()) {
    Log::Error("WindowHost::Run without a window");
    return 1;
  }
  quit_ = false;
  window_->GetRenderer().PrefetchImages(scene_);  // decoded while the first frame starts the scene
  bool paced = false;
  while (!quit_) {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) HandleEvent(&event);
    if (quit_) break;
    presented_ = false;
    const double frameStart = scene_.Clock().Now();
    scene_.RunFrame();
    frameTimes_.Add(frameStart, scene_.Clock().Now(), paced);
    if (presented_ && afterFirstPresent_) std::exchange(afterFirstPresent_, nullptr)();
    if (quit_) break;
    paced = WaitForWork(frameStart);
  }
  Log::Info("Frame times: " + frameTimes_.Summary());
  return exitCode_;
}

}  // namespace Platform::Host
