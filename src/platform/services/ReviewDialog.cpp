#include "platform/services/ReviewDialog.h"

#include <string>
#include <utility>

#include "platform/scene/Check.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIObject.h"

namespace Platform::Review {
namespace {

using UI::Color;
using UI::HorizontalAlignment;
using UI::VerticalAlignment;

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPanel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTitle{0.13f, 0.13f, 0.13f, 1.0f};
constexpr Color kSubtitle{0.38f, 0.38f, 0.38f, 1.0f};
constexpr Color kStarBack{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kStar{0.98f, 0.74f, 0.02f, 1.0f};
constexpr Color kAccent{0.0f, 0.53f, 0.37f, 1.0f};

constexpr float kPanelWidth = 880.0f;
constexpr float kPanelHeight = 600.0f;
constexpr float kStarSize = 120.0f;
constexpr float kStarGap = 24.0f;

// A rectangle centred on a point of its parent given as fractions (anchor), offset in units.
UI::RectTransform& Place(Scene& scene, const char* name, SceneObject& parent, UI::Vec2 anchor, UI::Vec2 offset,
                         UI::Vec2 size) {
  return UI::PlaceUIObject(scene, name, parent, anchor, {0.5f, 0.5f}, offset, size);
}

UI::RichTextLabel& AddLabel(SceneObject& object, std::string text, float size, Color color) {
  auto& label = UI::AddTextLabel(object, std::move(text), size, color);
  label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  label.SetRaycastTarget(false);  // taps go to the button or panel below
  return label;
}

// A child label filling `object`.
UI::RichTextLabel& AddCaption(SceneObject& object, std::string text, float size, Color color) {
  auto& caption = UI::CreateUIObject(object.GetScene(), "Label", &object);
  caption.Stretch();
  return AddLabel(caption.Object(), std::move(text), size, color);
}

}  // namespace

ReviewDialog& ReviewDialog::Open(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) {
  auto& root = UI::CreateUIObject(scene, kObjectName);
  root.Object().AddComponent<UI::Canvas>().SetSortOrder(kSortOrder);
  auto& dialog = root.Object().AddComponent<ReviewDialog>();
  dialog.onClosed_ = std::move(onClosed);
  dialog.Build();
  UI::Input::Of(scene).AddBackKeyTaker(dialog);
  return dialog;
}

ReviewDialog* ReviewDialog::Find(Scene& scene) {
  for (auto* dialog : scene.FindComponents<ReviewDialog>()) {
    if (!dialog->closed_) return dialog;
  }
  return nullptr;
}

void ReviewDialog::Build() {
  SceneObject& panel = BuildPanel(Object());
  BuildTexts(panel);
  BuildStars(panel);
  BuildNotNow(panel);
}

SceneObject& ReviewDialog::BuildPanel(SceneObject& root) {
  Scene& scene = GetScene();
  auto& backdrop = UI::CreateUIObject(scene, "Backdrop", &root);
  backdrop.Stretch();
  backdrop.Object().AddComponent<UI::Image>().SetColor(kBackdrop);

  auto& panel = Place(scene, "Panel", backdrop.Object(), {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
  auto& image = panel.Object().AddComponent<UI::Image>();
  image.SetColor(kPanel);
  image.SetCornerRadius(32.0f);
  return panel.Object();
}

void ReviewDialog::BuildTexts(SceneObject& panel) {
  Scene& scene = GetScene();
  auto& title = Place(scene, "Title", panel, {0.5f, 1.0f}, {0, -95}, {kPanelWidth - 96, 70});
  AddLabel(title.Object(), "Rate this app", 52.0f, kTitle).SetBold(true);
  auto& subtitle = Place(scene, "Subtitle", panel, {0.5f, 1.0f}, {0, -175}, {kPanelWidth - 96, 70});
  AddLabel(subtitle.Object(), "Tap a star to rate it on the store.", 34.0f, kSubtitle);
}

void ReviewDialog::BuildStars(SceneObject& panel) {
  Scene& scene = GetScene();
  for (int stars = 1; stars <= kStarCount; ++stars) {
    float x = static_cast<float>(stars - 3) * (kStarSize + kStarGap);
    std::string name = "Star" + std::to_string(stars);
    auto& rect = Place(scene, name.c_str(), panel, {0.5f, 0.5f}, {x, -20}, {kStarSize, kStarSize});
    auto& back = rect.Object().AddComponent<UI::Image>();
    back.SetColor(kStarBack);
    back.SetCornerRadius(kStarSize / 2);
    auto& button = rect.Object().AddComponent<UI::Button>();
    Ref<ReviewDialog> self(this);
    // The dialog's own button: the handler lives as long as it does.
    button.OnClick()
        .AddListener([self, stars] {
          if (self) self->Close({stars});
        })
        .Release();
    AddCaption(rect.Object(), "\u2605", 88.0f, kStar);
    stars_.emplace_back(&button);
  }
}

void ReviewDialog::BuildNotNow(SceneObject& panel) {
  auto& rect = Place(GetScene(), "NotNow", panel, {0.5f, 0.0f}, {0, 90}, {320, 100});
  auto& back = rect.Object().AddComponent<UI::Image>();
  back.SetColor(kPanel);
  back.SetCornerRadius(20.0f);
  auto& button = rect.Object().AddComponent<UI::Button>();
  Ref<ReviewDialog> self(this);
  button.OnClick()
      .AddListener([self] {
        if (self) self->Close({0});
      })
      .Release();
  AddCaption(rect.Object(), "Not now", 40.0f, kAccent).SetBold(true);
  notNow_ = &button;
}

UI::Button& ReviewDialog::StarButton(int stars) const {
  LW_CHECK(stars >= 1 && stars <= kStarCount, "ReviewDialog::StarButton takes 1 to 5 stars");
  return *stars_.at(static_cast<std::size_t>(stars - 1));
}

UI::Button& ReviewDialog::NotNowButton() const { return *notNow_; }

void ReviewDialog::Close(ReviewDialogChoice choice) {
  if (closed_) return;
  closed_ = true;
  if (auto* input = GetScene().FindService<UI::Input>()) input->RemoveBackKeyTaker(*this);
  auto onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  Object().Destroy();
  if (onClosed) onClosed(choice);
}

void ReviewDialog::OnDestroy() { Close({0}); }

bool ReviewDialog::TakeBackKey() {
  Close({0});
  return true;
}

}  // namespace Platform::Review
