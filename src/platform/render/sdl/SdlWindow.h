#pragma once
// The window backend: a real, resizable, portrait window (9:16, about 85% of the display's
// usable height unless a size is given, and never smaller than a small phone), high-density
// aware (it draws at the renderer's output size, so text stays sharp), with the app icon from
// the assets when present.
// Whatever shape the user gives the window, the app keeps its own (the content aspect): it is
// drawn in the largest such frame that fits, centred, and the rest of the window shows the
// letterbox colour (ContentFrame). The screen facts are the frame's size, and SdlInput maps
// pointer, touch and wheel positions into the frame, so layout, drawing and input agree. The
// safe area is the whole frame on desktop.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/ContentFrame.h"
#include "platform/render/FontSet.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlVideo.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/render/sdl/WindowPicture.h"
#include "platform/ui/Vec2.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Platform {
class Scene;
}

namespace Platform::UI {
class Input;
}

namespace Platform::Render {

struct WindowOptions {
  std::string title = "Loomwing Mods";
  int width = 0;   // window points; 0: fit to the display
  int height = 0;
  float contentAspect = ContentFrame::kPhonePortrait;  // 0: the app fills the window
};

class SdlWindow {
 public:
  SdlWindow(const WindowOptions& window, RenderOptions options, std::shared_ptr<FontSet> fonts);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool IsValid() const { return renderer_ != nullptr; }
  // Sets UI::Screen from the drawable size and the display's density.
  void UpdateScreenFacts();
  // Feeds one SDL event to the input system; answers false when the event asks to quit.
  bool Handle(const SDL_Event& event, UI::Input& input);
  // Draws and presents when the UI changed.
  bool DrawIfDirty(Scene& scene);
  // Where the app is drawn, in drawable pixels from the window's top left.
  PixelRect Content() const { return content_; }
  // What the window shows since the last present.
  WindowPicture Picture() const { return WindowPicture::Read(sdlRenderer_); }
  // Whether a present waits for the display's refresh.
  bool PresentsInVsync() const { return vsync_; }
  Renderer& GetRenderer() { return *renderer_; }
  SDL_Window* Window() const { return window_; }

 private:
  void SetIcon(const std::string& assetsRoot);
  WindowGeometry Geometry() const;

  SdlVideo video_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool vsync_ = false;
  float contentAspect_ = ContentFrame::kPhonePortrait;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  PixelRect content_{0, 0, 0, 0};
};

}  // namespace Platform::Render
