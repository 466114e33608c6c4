// The real app in a real window, for the window layout test (window_layout.sh), which changes
// the window's size through the X server and clicks it as a user would. Each time the main menu
// or the catalogue has settled at a window size, this checks what the user sees there and logs
// one line: "Layout of SCREEN at WxH: ok ..." or "Layout of SCREEN at WxH: FAULT: ...":
// - the app is laid out for the phone-shaped frame that fits the window, centred (its screen
//   facts are that frame's size);
// - every widget drawn lies inside the frame, and the header and the screen's main parts do not
//   overlap (on a stretched layout the main menu's buttons slid under the header);
// - in the picture read back from the window, nothing of the app shows in the letterbox, and the
//   main menu's Add-ons button is drawn where the layout puts it.
// A picture of each screen at each size goes to the work folder. Ends after two minutes.
// Usage: window_layout_program WORK (the app's data and game folders go there too).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "main/AppSession.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/host/DisplayConnection.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ContentFrame.h"
#include "platform/render/RenderLibraryPreload.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WidgetTree.h"

namespace {

namespace fs = std::filesystem;
using Platform::Render::PixelRect;
using Platform::UI::Rect;

constexpr double kSettleSeconds = 1.0;
constexpr float kDeadlineSeconds = 120.0f;

// Screens checked, and the parts of each that must not overlap.
struct Checked {
  const char* screen;
  std::vector<const char*> parts;
};
const Checked kScreens[] = {{"MainMenu", {"Header", "Mods", "Instructions", "Policy", "SoundRow"}},
                            {"ModSelection", {"Header", "List"}}};

bool IsUnder(const Platform::SceneObject& object, const Platform::SceneObject& root) {
  for (const Platform::SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.Right() && b.x + kSlack < a.Right() && a.y + kSlack < b.Top() && b.y + kSlack < a.Top();
}

std::string Describe(const Rect& rect) {
  std::ostringstream text;
  text << "(" << rect.x << ", " << rect.y << ", " << rect.w << " x " << rect.h << ")";
  return text.str();
}

bool NearColour(const Platform::Render::Pixel& pixel, const Platform::UI::Color& color, int tolerance) {
  auto near = [&](std::uint8_t value, float channel) {
    return std::abs(static_cast<int>(value) - static_cast<int>(channel * 255.0f + 0.5f)) <= tolerance;
  };
  return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

class LayoutProbe : public Platform::Component {
 public:
  LayoutProbe(Platform::Host::WindowHost& host, fs::path pictures) : host_(host), pictures_(std::move(pictures)) {}

 protected:
  void OnStart() override {
    StartTask(Watch());
    StartTask(Deadline());
  }

 private:
  using Sighting = std::tuple<int, int, std::string>;  // window pixels and the screen shown

  Platform::FrameTask Watch() {
    std::optional<Sighting> last;
    double since = 0.0;
    while (true) {
      co_await Platform::WaitSeconds{0.2f};
      const std::optional<Sighting> now = Current();
      if (now != last) {
        last = now;
        since = GetScene().Clock().Now();
        continue;
      }
      if (!now || checked_.count(*now) || GetScene().Clock().Now() - since < kSettleSeconds) continue;
      checked_.insert(*now);
      Check(std::get<0>(*now), std::get<1>(*now), std::get<2>(*now));
    }
  }

  Platform::FrameTask Deadline() {
    co_await Platform::WaitSeconds{kDeadlineSeconds};
    Platform::Log::Info("Layout probe: time is up");
    host_.Quit(0);
  }

  Platform::SceneObject* ScreenObject(const std::string& name) const {
    auto* root = GetScene().FindObject("SafeArea");
    return root ? root->FindChild(name) : nullptr;
  }

  std::optional<Sighting> Current() const {
    const Platform::Render::WindowPicture picture = host_.Window().Picture();
    for (const Checked& checked : kScreens) {
      auto* screen = ScreenObject(checked.screen);
      if (screen && screen->ActiveInHierarchy()) return Sighting{picture.Width(), picture.Height(), checked.screen};
    }
    return std::nullopt;
  }

  void Check(int width, int height, const std::string& name) {
    const PixelRect frame = Platform::Render::ContentFrame::Fit(width, height, Platform::Render::ContentFrame::kPhonePortrait);
    std::vector<std::string> faults;
    if (Platform::UI::Screen::Width() != frame.w || Platform::UI::Screen::Height() != frame.h) {
      faults.push_back("laid out for " + std::to_string(Platform::UI::Screen::Width()) + "x" +
                       std::to_string(Platform::UI::Screen::Height()) + ", not the frame");
    }
    auto& screen = *ScreenObject(name);
    const int inside = CheckWidgets(screen, faults);
    CheckParts(name, screen, faults);
    const Platform::Render::WindowPicture picture = host_.Window().Picture();
    CheckPicture(picture, frame, name, screen, faults);
    picture.SavePng((pictures_ / (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string());

    std::ostringstream line;
    line << "Layout of " << name << " at " << width << "x" << height << " (frame " << frame.w << "x" << frame.h
         << " at " << frame.x << "," << frame.y << "): ";
    if (faults.empty()) {
      line << "ok, " << inside << " widgets inside";
    } else {
      line << "FAULT: ";
      for (std::size_t i = 0; i < faults.size() && i < 6; ++i) line << (i ? "; " : "") << faults[i];
    }
    Platform::Log::Info(line.str());
  }

  // Every drawn widget of the screen, as far as it shows (inside its clip), inside the frame.
  static int CheckWidgets(Platform::SceneObject& screen, std::vector<std::string>& faults) {
    const float width = static_cast<float>(Platform::UI::Screen::Width());
    const float height = static_cast<float>(Platform::UI::Screen::Height());
    int inside = 0;
    Platform::UI::WidgetTree::Walk(screen.GetScene(), [&](const Platform::UI::WidgetVisit& visit) {
      if (visit.alpha <= 0.0f || !visit.object.GetComponent<Platform::UI::Graphic>() || !IsUnder(visit.object, screen)) {
        return;
      }
      const Rect shown = visit.rect.WorldRect().Intersect(visit.clip);
      if (shown.w <= 0.0f || shown.h <= 0.0f) return;
      const float scale = visit.canvas.ScaleFactor();
      const Rect pixels{shown.x * scale, shown.y * scale, shown.w * scale, shown.h * scale};
      if (pixels.x < -1.0f || pixels.y < -1.0f || pixels.Right() > width + 1.0f || pixels.Top() > height + 1.0f) {
        faults.push_back(visit.object.Name() + " at " + Describe(pixels) + " leaves the frame");
      } else {
        ++inside;
      }
    });
    return inside;
  }

  static void CheckParts(const std::string& name, Platform::SceneObject& screen, std::vector<std::string>& faults) {
    for (const Checked& checked : kScreens) {
      if (name != checked.screen) continue;
      std::vector<std::pair<std::string, Rect>> parts;
      for (const char* part : checked.parts) {
        auto* object = screen.FindInTree(part);
        auto* rect = object ? object->GetComponent<Platform::UI::RectTransform>() : nullptr;
        if (!rect) {
          faults.push_back(std::string("no ") + part);
          continue;
        }
        parts.emplace_back(part, rect->WorldRect());
      }
      for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          if (Overlap(parts[i].second, parts[j].second)) {
            faults.push_back(parts[i].first + " " + Describe(parts[i].second) + " overlaps " + parts[j].first + " " +
                             Describe(parts[j].second));
          }
        }
      }
    }
  }

  // The letterbox shows its own colour only; the Add-ons button is green where it is laid out.
  static void CheckPicture(const Platform::Render::WindowPicture& picture, const PixelRect& frame, const std::string& name,
                           Platform::SceneObject& screen, std::vector<std::string>& faults) {
    if (picture.Empty()) {
      faults.emplace_back("the window could not be read");
      return;
    }
    const Platform::UI::Color letterbox = Platform::Render::RenderOptions{}.letterboxColor;
    int stray = 0;
    for (int y = 0; y < picture.Height(); y += 3) {
      for (int x = 0; x < picture.Width(); x += 3) {
        const bool inFrame = x >= frame.x && x < frame.Right() && y >= frame.y && y < frame.Bottom();
        if (!inFrame && !NearColour(picture.At(x, y), letterbox, 2)) ++stray;
      }
    }
    if (stray > 0) faults.push_back(std::to_string(stray) + " letterbox pixels show something else");
    if (name != "MainMenu") return;
    auto* mods = screen.FindInTree("Mods");
    auto* rect = mods ? mods->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (!rect) return;
    const Rect button = rect->ScreenRect();
    const int x = frame.x + static_cast<int>(button.x + button.w * 0.8f);
    const int y = frame.Bottom() - static_cast<int>(button.y + button.h * 0.5f);
    const Platform::Render::Pixel pixel = picture.At(x, y);
    if (!(pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30)) {
      faults.push_back("no green Add-ons button drawn at " + std::to_string(x) + "," + std::to_string(y));
    }
  }

  Platform::Host::WindowHost& host_;
  fs::path pictures_;
  std::set<Sighting> checked_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: window_layout_program WORK\n";
    return 2;
  }
  const fs::path work = argv[1];
  Platform::Host::DisplayConnection display;
  if (!display.IsOpen()) {
    std::cerr << "window_layout_program: no display\n";
    return 1;
  }
  Platform::Render::RenderLibraryPreload preload;
  Platform::RealClock clock;
  LoomwingMods::App::AppSession session({LW_ASSETS_DIR, work / "data", work / "com.mojang"});
  auto& scene = session.CreateScene(clock);
  int exitCode = 0;
  {
    Platform::Host::HostOptions options;
    options.assetsRoot = session.AssetsRoot().string();
    options.windowWidth = 360;
    options.windowHeight = 640;
    Platform::Host::WindowHost host(scene, options);
    if (!host.IsOpen()) return 1;
    session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
    session.BuildContent();
    // A later start: consent was given on the first.
    Platform::PreferenceStore::Instance().SetString("IsAdmobNpa", "1");
    Platform::PreferenceStore::Instance().SetString("IsUnityAdsConsent", "false");
    scene.CreateObject("LayoutProbe").AddComponent<LayoutProbe>(host, work);
    exitCode = host.Run();
    session.End();
  }
  return exitCode;
}
