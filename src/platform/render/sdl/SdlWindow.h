#pragma once
// The window backend: a real, resizable, portrait window (9:16, about 85% of the display's
// usable height unless a size is given), high-density aware (it draws at the renderer's
// output size, so text stays sharp), with the app icon from the assets when present.
// It hands SDL's input events to the UI (SdlInput) and keeps the screen facts equal to the
// drawable size; the safe area is the whole window on desktop.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/FontSet.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlVideo.h"
#include "platform/render/sdl/SdlInput.h"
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
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace Platform::Render
