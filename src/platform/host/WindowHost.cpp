#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
        if (window_) window_->DrawIfDirty(s);
      }) {
  MainThread::Check("WindowHost");
  auto drawing = HostDrawing::Prepare(options_);
  fonts_ = drawing.fonts;
  Render::WindowOptions window{options_.title, options_.windowWidth, options_.windowHeight};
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

void WindowHost::HandleEvent(const void* raw) {
  const auto& event = *static_cast<const SDL_Event*>(raw);
  if (event.type == wakeupEvent_) return;  // only wakes the loop
  if (!window_->Handle(event, UI::Input::Of(scene_))) Quit(0);
}

void WindowHost::WaitForWork(double lastFrame) {
  std::optional<double> next = scene_.NextWakeTime();
  SDL_Event event;
  if (!next) {
    if (SDL_WaitEvent(&event)) HandleEvent(&event);
    return;
  }
  double interval = options_.maxFramesPerSecond > 0 ? 1.0 / options_.maxFramesPerSecond : 0.0;
  double due = std::max(*next, lastFrame + interval);
  double wait = due - scene_.Clock().Now();
  if (wait <= 0) return;
  int milliseconds = std::max(1, static_cast<int>(std::ceil(wait * 1000.0)));
  if (SDL_WaitEventTimeout(&event, milliseconds)) HandleEvent(&event);
}

int WindowHost::Run() {
  MainThread::Check("WindowHost::Run");
  if (!IsOpen()) {
    Log::Error("WindowHost::Run without a window");
    return 1;
  }
  quit_ = false;
  while (!quit_) {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) HandleEvent(&event);
    if (quit_) break;
    scene_.RunFrame();
    if (quit_) break;
    WaitForWork(scene_.Clock().Now());
  }
  return exitCode_;
}

}  // namespace Platform::Host
