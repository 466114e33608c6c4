#include "platform/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace Platform::Render {
namespace {

constexpr float kDisplayShare = 0.85f;
constexpr float kDesktopDpi = 96.0f;
// The smallest window, in points: about a small phone's screen, so text stays readable and
// buttons hittable however far the window is shrunk.
constexpr int kMinimumHeight = 560;

// The phone-sized 2D of this app costs a few milliseconds a frame in SDL's own software renderer,
// while an OpenGL context costs tens of milliseconds of start and 70 MB or more where the GL is
// itself a software rasterizer (Mesa's llvmpipe under Xvfb, in virtual machines, without a GPU
// driver). Default priority: SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION set by the
// user still choose.
void PreferSoftwareRendering() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// Whether presenting waits for the display. SDL's software renderer only imitates that with a
// sleep of its own, which would come on top of the host's pacing: it is turned off there.
bool PresentWaitsForDisplay(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    if ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0) SDL_RenderSetVSync(renderer, 0);
    return false;
  }
  return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  height = std::max(320, static_cast<int>(static_cast<float>(usable.h) * kDisplayShare));
  width = height * 9 / 16;
  if (width > usable.w) {
    width = std::max(180, usable.w);
    height = width * 16 / 9;
  }
}

// No smaller than a small phone, nor larger than the display can show.
void SetMinimumSize(SDL_Window* window, float aspect) {
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) {
    SDL_GetDisplayBounds(0, &usable);
  }
  const float shape = aspect > 0.0f ? aspect : ContentFrame::kPhonePortrait;
  const int height = std::min(kMinimumHeight, std::max(1, usable.h));
  const int width = std::min(static_cast<int>(static_cast<float>(height) * shape), std::max(1, usable.w));
  SDL_SetWindowMinimumSize(window, width, height);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& window, RenderOptions options, std::shared_ptr<FontSet> fonts)
    : contentAspect_(window.contentAspect) {
  if (!video_.Ready()) return;
  int width = window.width;
  int height = window.height;
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  PreferSoftwareRendering();
  window_ = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
    return;
  }
  SetMinimumSize(window_, contentAspect_);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    Log::Error(std::string("Renderer could not start: ") + SDL_GetError());
    return;
  }
  vsync_ = PresentWaitsForDisplay(sdlRenderer_);
  SetIcon(options.assetsRoot);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, std::move(options), std::move(fonts));
  UpdateScreenFacts();
}

SdlWindow::~SdlWindow() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::SetIcon(const std::string& assetsRoot) {
  std::filesystem::path path = std::filesystem::path(assetsRoot) / "images" / "app_icon.png";
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  if (SDL_Surface* icon = ImageDecoder::DecodeNow(path.string()).surface) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

void SdlWindow::UpdateScreenFacts() {
  if (!sdlRenderer_) return;
  SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_);
  int pointWidth = 0;
  int pointHeight = 0;
  SDL_GetWindowSize(window_, &pointWidth, &pointHeight);
  float dpi = kDesktopDpi;
  float diagonal = 0, horizontal = 0, vertical = 0;
  if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window_)), &diagonal, &horizontal, &vertical) == 0 &&
      vertical > 0) {
    dpi = vertical;
  }
  if (pointHeight > 0) dpi *= static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight);
  content_ = ContentFrame::Fit(pixelWidth_, pixelHeight_, contentAspect_);
  UI::Screen::Set(content_.w, content_.h, dpi);
  if (renderer_) renderer_->SetContentArea(content_);
}

WindowGeometry SdlWindow::Geometry() const {
  WindowGeometry geometry{pixelWidth_, pixelHeight_, 1, 1, content_};
  SDL_GetWindowSize(window_, &geometry.pointWidth, &geometry.pointHeight);
  return geometry;
}

bool SdlWindow::Handle(const SDL_Event& event, UI::Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_RESIZED) {
        UpdateScreenFacts();
        UI::Dirty::Mark();
      }
      return true;
    default:
      SdlInput::Feed(event, Geometry(), input);
      return true;
  }
}

bool SdlWindow::DrawIfDirty(Scene& scene) {
  if (!renderer_ || !renderer_->DrawIfDirty(scene)) return false;
  SDL_RenderPresent(sdlRenderer_);
  return true;
}

}  // namespace Platform::Render
