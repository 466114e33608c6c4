#pragma once
// The simulated store's rating dialog, drawn with the platform widgets on its own top-level
// canvas above the app: a dimmed backdrop that swallows taps, a panel with a title, five
// stars and "Not now". A tap on a star or on "Not now" closes it; so do the back key and
// destroying it (as "Not now"), and the app below never sees that back key. The close
// callback runs once, in the frame of the tap.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/IReviewDialogPresenter.h"
#include "platform/ui/Input.h"

namespace Platform {
class Scene;
}

namespace Platform::UI {
class Button;
}

namespace Platform::Review {

class ReviewDialog : public Component, private UI::IBackKeyTaker {
 public:
  static constexpr const char* kObjectName = "ReviewDialog";
  static constexpr int kSortOrder = 30000;  // above every canvas of the app
  static constexpr int kStarCount = 5;

  static ReviewDialog& Open(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed);
  // The open dialog of `scene`, or none.
  static ReviewDialog* Find(Scene& scene);

  // `stars` from 1 to kStarCount.
  UI::Button& StarButton(int stars) const;
  UI::Button& NotNowButton() const;
  // Closes as if the user chose this; later calls do nothing.
  void Close(ReviewDialogChoice choice);

 protected:
  void OnDestroy() override;
  bool TakeBackKey() override;

 private:
  void Build();
  SceneObject& BuildPanel(SceneObject& root);
  void BuildTexts(SceneObject& panel);
  void BuildStars(SceneObject& panel);
  void BuildNotNow(SceneObject& panel);

  std::function<void(ReviewDialogChoice)> onClosed_;
  std::vector<Ref<UI::Button>> stars_;
  Ref<UI::Button> notNow_;
  bool closed_ = false;
};

}  // namespace Platform::Review
