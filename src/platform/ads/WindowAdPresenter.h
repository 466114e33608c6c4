#pragma once
// The test ads as the window shows them, over the app: a full-screen interstitial with a close
// button, a rewarded ad that counts down before its close button appears, and each network's
// banner strip (320 x 50 density-independent pixels) at the bottom; all clearly labelled
// "Test ad". Built of platform UI widgets under a root canvas of its own that is drawn above
// every other canvas; while a full-screen ad shows, its backdrop takes every press, so nothing
// of the app below reacts. The widgets follow the presentation state in the tween step of each
// frame (the countdown) and at once on every change.
// Main thread only; it must go before its scene does.
#include <map>
#include <optional>

#include "platform/ads/AdPresentationState.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Subscription.h"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

#include "platform/ui/Input.h"
#include "platform/ui/Vec2.h"

namespace Platform::UI {
class Button;
class Canvas;
class RectTransform;
class RichTextLabel;
}  // namespace Platform::UI

namespace Platform::Ads {

class WindowAdPresenter final : public IAdPresenter, private IFrameStage, private UI::IBackKeyTaker {
 public:
  static constexpr int kSortOrder = 30000;
  static constexpr const char* kObjectName = "TestAdOverlay";

  explicit WindowAdPresenter(Scene& scene);
  ~WindowAdPresenter() override;
  WindowAdPresenter(const WindowAdPresenter&) = delete;
  WindowAdPresenter& operator=(const WindowAdPresenter&) = delete;

  const AdPresentationState& State() const { return state_; }

  // The widgets, for tests and the headless tour.
  UI::Canvas& OverlayCanvas() const { return *canvas_; }
  SceneObject& FullScreenPanel() const { return *panel_; }
  UI::Button& CloseButton() const { return *closeButton_; }
  UI::RichTextLabel& TitleLabel() const { return *title_; }
  UI::RichTextLabel& DetailLabel() const { return *detail_; }
  UI::RichTextLabel& CountdownLabel() const { return *countdown_; }
  UI::RectTransform& BannerStrip(AdNetwork network) const { return *banners_.at(network).strip; }

  void PresentFullScreen(FullScreenKind kind, const std::string& label, double rewardedCountdownSeconds,
                         ClosedCallback onClosed) override;
  void ShowBanner(AdNetwork network, AdSize size) override;
  void HideBanner(AdNetwork network) override;

 private:
  struct BannerWidgets {
    UI::RectTransform* strip = nullptr;
    UI::RichTextLabel* label = nullptr;
    // The strip size the label's text was last fitted to.
    UI::Vec2 fittedFor{-1, -1};
  };

  void Build();
  void BuildFullScreen();
  void BuildBanner(AdNetwork network);
  void OnClosePressed();
  void Refresh();
  void RefreshFullScreen();
  void RefreshBanners();

  // While a full-screen ad is up the back key is the ad's: it closes the ad once allowed.
  bool TakeBackKey() override;
  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

  Scene& scene_;
  AdPresentationState state_;
  Ref<SceneObject> root_;
  UI::Canvas* canvas_ = nullptr;
  SceneObject* panel_ = nullptr;
  UI::Button* closeButton_ = nullptr;
  UI::RichTextLabel* title_ = nullptr;
  UI::RichTextLabel* detail_ = nullptr;
  UI::RichTextLabel* countdown_ = nullptr;
  std::map<AdNetwork, BannerWidgets> banners_;
  // Last, so that the close button stops calling this presenter first.
  Subscription closeListener_;
};

}  // namespace Platform::Ads
