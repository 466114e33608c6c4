#include "platform/ads/WindowAdPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"

namespace Platform::Ads {
namespace {

using UI::Color;
using UI::HorizontalAlignment;
using UI::RectTransform;
using UI::RichTextLabel;
using UI::Vec2;
using UI::VerticalAlignment;

constexpr Color kBackdrop{0.07f, 0.09f, 0.13f, 0.97f};
constexpr Color kInterstitialArt{0.15f, 0.39f, 0.92f, 1.0f};
constexpr Color kRewardedArt{0.58f, 0.2f, 0.92f, 1.0f};
constexpr Color kBadge{0.98f, 0.8f, 0.08f, 1.0f};
constexpr Color kInk{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color kBanner{0.96f, 0.62f, 0.04f, 1.0f};
// Density-independent pixels are 1/160 inch.
constexpr float kBaseDpi = 160.0f;

constexpr auto Place = UI::PlaceUIObject;

RichTextLabel& AddLabel(SceneObject& object, float fontSize, Color color, bool bold) {
  auto& label = UI::AddTextLabel(object, "", fontSize, color);
  label.SetBold(bold);
  label.SetRichText(false);  // ad texts are shown as they are
  label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  label.SetRaycastTarget(false);
  return label;
}

// A label filling `parent`, e.g. the text of a badge or button.
RichTextLabel& FillWithLabel(Scene& scene, SceneObject& parent, const std::string& text, float fontSize, Color color) {
  RectTransform& rect = UI::CreateUIObject(scene, parent.Name() + "Text", &parent);
  rect.Stretch();
  auto& label = AddLabel(rect.Object(), fontSize, color, true);
  label.SetText(text);
  return label;
}

void SetActiveIfChanged(SceneObject& object, bool active) {
  if (object.ActiveSelf() != active) object.SetActive(active);
}

void SetTextIfChanged(RichTextLabel& label, const std::string& text) {
  if (label.Text() != text) label.SetText(text);
}

// The banner's label at its usual size (a third of the strip's height), or smaller until its
// one line fits the strip's width.
void FitBannerText(RichTextLabel& label, Vec2 strip) {
  float size = strip.y * 0.32f;
  float floor = std::max(6.0f, size * 0.4f);
  if (label.FontSize() != size) label.SetFontSize(size);
  while (size > floor && label.PreferredWidth() > strip.x * 0.94f) {
    size -= 1.0f;
    label.SetFontSize(size);
  }
}

std::string CountdownText(double remaining) {
  // Whole seconds left, rounding up; a microsecond over a whole second is rounding of frame times.
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining - 1e-6))) + " s";
}

}  // namespace

WindowAdPresenter::WindowAdPresenter(Scene& scene) : scene_(scene) {
  MainThread::Check("WindowAdPresenter");
  Build();
  scene_.AddStage(FramePhase::Tweens, *this);
  UI::Input::Of(scene_).AddBackKeyTaker(*this);
}

WindowAdPresenter::~WindowAdPresenter() {
  if (auto* input = scene_.FindService<UI::Input>()) input->RemoveBackKeyTaker(*this);
  scene_.RemoveStage(*this);
  if (SceneObject* root = root_.Get()) root->DestroyImmediate();
}

void WindowAdPresenter::Build() {
  RectTransform& root = UI::CreateUIObject(scene_, kObjectName);
  root.Object().MarkSurvivesSceneLoads();
  root_ = &root.Object();
  canvas_ = &root.Object().AddComponent<UI::Canvas>();
  canvas_->SetSortOrder(kSortOrder);
  BuildBanner(AdNetwork::Primary);
  BuildBanner(AdNetwork::Secondary);
  BuildFullScreen();  // last: drawn over the banners too
  Refresh();
}

void WindowAdPresenter::BuildFullScreen() {
  RectTransform& panel = UI::CreateUIObject(scene_, "FullScreenAd", root_.Get());
  panel.Stretch();
  panel_ = &panel.Object();
  panel_->AddComponent<UI::Image>().SetColor(kBackdrop);  // takes every press while up

  RectTransform& art = Place(scene_, "Art", *panel_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {920, 760});
  auto& artImage = art.Object().AddComponent<UI::Image>();
  artImage.SetCornerRadius(48);
  artImage.SetColor(kInterstitialArt);
  title_ = &AddLabel(Place(scene_, "Title", art.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {840, 160}).Object(),
                     72, Color::White(), true);
  detail_ = &AddLabel(Place(scene_, "Detail", art.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {840, 160}).Object(),
                      36, Color::White().WithAlpha(0.85f), false);
  countdown_ =
      &AddLabel(Place(scene_, "Countdown", art.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -220}, {840, 120}).Object(),
                56, Color::White(), true);

  RectTransform& badge = Place(scene_, "TestAdBadge", *panel_, {0, 1}, {0, 1}, {40, -40}, {280, 96});
  auto& badgeImage = badge.Object().AddComponent<UI::Image>();
  badgeImage.SetColor(kBadge);
  badgeImage.SetCornerRadius(18);
  FillWithLabel(scene_, badge.Object(), AdPresentationState::kTestAdLabel, 48, kInk);

  RectTransform& close = Place(scene_, "CloseButton", *panel_, {1, 1}, {1, 1}, {-40, -40}, {280, 110});
  auto& closeImage = close.Object().AddComponent<UI::Image>();
  closeImage.SetCornerRadius(24);
  closeButton_ = &close.Object().AddComponent<UI::Button>();
  closeListener_ = closeButton_->OnClick().AddListener([this] { OnClosePressed(); });
  FillWithLabel(scene_, close.Object(), "Close", 44, kInk);
}

void WindowAdPresenter::BuildBanner(AdNetwork network) {
  std::string name = network == AdNetwork::Primary ? "PrimaryBanner" : "SecondaryBanner";
  RectTransform& strip = Place(scene_, name, *root_.Get(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
  strip.Object().AddComponent<UI::Image>().SetColor(kBanner);
  std::string text =
      std::string(AdPresentationState::kTestAdLabel) + " - " + std::string(ToString(network)) + " banner";
  banners_[network] = BannerWidgets{&strip, &FillWithLabel(scene_, strip.Object(), text, 32, kInk)};
}

void WindowAdPresenter::PresentFullScreen(FullScreenKind kind, const std::string& label,
                                          double rewardedCountdownSeconds, ClosedCallback onClosed) {
  state_.BeginFullScreen(kind, label, rewardedCountdownSeconds, std::move(onClosed), scene_.Time());
  auto* art = panel_->FindChild("Art")->GetComponent<UI::Image>();
  art->SetColor(kind == FullScreenKind::Rewarded ? kRewardedArt : kInterstitialArt);
  SetTextIfChanged(*title_, kind == FullScreenKind::Rewarded ? "Rewarded video" : "Interstitial");
  SetTextIfChanged(*detail_, label);
  Refresh();
}

void WindowAdPresenter::ShowBanner(AdNetwork network, AdSize size) {
  MainThread::Check("WindowAdPresenter::ShowBanner");
  state_.ShowBanner(network, size);
  Refresh();
}

void WindowAdPresenter::HideBanner(AdNetwork network) {
  MainThread::Check("WindowAdPresenter::HideBanner");
  state_.HideBanner(network);
  Refresh();
}

void WindowAdPresenter::OnClosePressed() {
  if (!state_.CanClose(scene_.Time())) return;
  state_.CloseFullScreen(scene_.Time());
  Refresh();
}

bool WindowAdPresenter::TakeBackKey() {
  if (!state_.IsFullScreenShowing()) return false;
  OnClosePressed();
  return true;
}

void WindowAdPresenter::Refresh() {
  RefreshFullScreen();
  RefreshBanners();
}

void WindowAdPresenter::RefreshFullScreen() {
  bool showing = state_.IsFullScreenShowing();
  SetActiveIfChanged(*panel_, showing);
  if (!showing) return;
  double remaining = state_.CountdownRemaining(scene_.Time());
  SetActiveIfChanged(countdown_->Object(), remaining > 0.0);
  if (remaining > 0.0) SetTextIfChanged(*countdown_, CountdownText(remaining));
  SetActiveIfChanged(closeButton_->Object(), state_.CanClose(scene_.Time()));
}

void WindowAdPresenter::RefreshBanners() {
  // Stacked from the bottom of the safe area when both networks show one.
  float unitsPerDp = UI::Screen::Dpi() / kBaseDpi / canvas_->ScaleFactor();
  float bottom = UI::Screen::SafeArea().y / canvas_->ScaleFactor();
  float windowWidth = static_cast<float>(UI::Screen::Width()) / canvas_->ScaleFactor();
  for (AdNetwork network : {AdNetwork::Primary, AdNetwork::Secondary}) {
    BannerWidgets& widgets = banners_[network];
    auto size = state_.Banner(network);
    SetActiveIfChanged(widgets.strip->Object(), size.has_value());
    if (!size) continue;
    Vec2 units{static_cast<float>(size->width) * unitsPerDp, static_cast<float>(size->height) * unitsPerDp};
    // Never wider than the window, and its words inside it at any window size.
    units.x = std::min(units.x, windowWidth);
    if (widgets.strip->SizeDelta() != units) widgets.strip->SetSizeDelta(units);
    if (widgets.strip->AnchoredPosition().y != bottom) widgets.strip->SetAnchoredPosition({0, bottom});
    if (widgets.fittedFor != units) {
      FitBannerText(*widgets.label, units);
      widgets.fittedFor = units;
    }
    bottom += units.y;
  }
}

void WindowAdPresenter::RunStage(Scene& scene) {
  (void)scene;
  Refresh();
}

std::optional<double> WindowAdPresenter::NextWakeTime(double now) const {
  double remaining = state_.CountdownRemaining(now);
  if (remaining <= 0.0) return std::nullopt;
  // The countdown label changes at each whole second left.
  double untilNextChange = remaining - std::floor(remaining);
  return now + (untilNextChange > 0.0 ? untilNextChange : 1.0);
}

}  // namespace Platform::Ads
