#include "platform/render/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace Platform::Render {
namespace {

constexpr float kDisplayShare = 0.85f;
constexpr float kDesktopDpi = 96.0f;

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

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& window, RenderOptions options, std::shared_ptr<FontSet> fonts) {
  if (!libraries_.VideoReady()) return;
  int width = window.width;
  int height = window.height;
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  window_ = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
    return;
  }
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    Log::Error(std::string("Renderer could not start: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  vsync_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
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
  if (SDL_Surface* icon = IMG_Load(path.string().c_str())) {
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
  UI::Screen::Set(pixelWidth_, pixelHeight_, dpi);
}

UI::Vec2 SdlWindow::ToScreen(int x, int y) const {
  int pointWidth = 1;
  int pointHeight = 1;
  SDL_GetWindowSize(window_, &pointWidth, &pointHeight);
  float sx = static_cast<float>(pixelWidth_) / static_cast<float>(std::max(1, pointWidth));
  float sy = static_cast<float>(pixelHeight_) / static_cast<float>(std::max(1, pointHeight));
  // SDL counts from the top; our screen positions from the bottom.
  return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(pixelHeight_) - (static_cast<float>(y) + 0.5f) * sy};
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
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.InjectPointerDown(ToScreen(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.InjectPointerUp(ToScreen(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      input.InjectPointerMove(ToScreen(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEWHEEL: {
      float notches = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0.0f) input.InjectWheel(notches);
      return true;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        input.InjectBackKey();
      }
      return true;
    default:
      return true;
  }
}

bool SdlWindow::DrawIfDirty(Scene& scene) {
  if (!renderer_ || !renderer_->DrawIfDirty(scene)) return false;
  SDL_RenderPresent(sdlRenderer_);
  return true;
}

}  // namespace Platform::Render
