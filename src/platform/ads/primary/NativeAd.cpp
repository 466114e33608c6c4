/*
 * Records which scene objects the app ties to each part of the ad and answers with the result set
 * in the ad's content. The six public calls differ only in the asset and answer they pass to
 * Register, which appends to a history guarded by mutex_; the two readers take the same lock.
 */
#include "platform/ads/primary/NativeAd.h"

#include "platform/scene/MainThread.h"

namespace Platform::Ads::Primary {

bool NativeAd::RegisterIconImageGameObject(SceneObject& object) {
  return Register(NativeAsset::Icon, {&object}, content_.registrationAnswers.icon);
}

bool NativeAd::RegisterHeadlineTextGameObject(SceneObject& object) {
  return Register(NativeAsset::Headline, {&object}, content_.registrationAnswers.headline);
}

bool NativeAd::RegisterStoreGameObject(SceneObject& object) {
  return Register(NativeAsset::Store, {&object}, content_.registrationAnswers.store);
}

bool NativeAd::RegisterBodyTextGameObject(SceneObject& object) {
  return Register(NativeAsset::Body, {&object}, content_.registrationAnswers.body);
}

bool NativeAd::RegisterCallToActionGameObject(SceneObject& object) {
  return Register(NativeAsset::CallToAction, {&object}, content_.registrationAnswers.callToAction);
}

bool NativeAd::RegisterImageGameObjects(const std::vector<SceneObject*>& objects) {
  return Register(NativeAsset::Images, objects, content_.registrationAnswers.images);
}

std::vector<NativeAd::Registration> NativeAd::Registrations() const {
  std::lock_guard lock(mutex_);
  // The copy is made while the lock is held, so the caller can walk it without locking.
  return registrations_;
}

std::vector<SceneObject*> NativeAd::RegisteredObjects(NativeAsset asset) const {
  std::lock_guard lock(mutex_);
  // Searches from the newest entry back, so after Icon with A, Body with B and Icon with C, asking
  // for Icon gives only C. A refused registration counts too, since accepted is not looked at.
  for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
    if (it->asset != asset) continue;
    std::vector<SceneObject*> objects;
    for (auto& ref : it->objects) objects.push_back(ref.Get());
    return objects;
  }
  return {};
}

bool NativeAd::Register(NativeAsset asset, const std::vector<SceneObject*>& objects, bool answer) {
  MainThread::Check("NativeAd::Register");
  Registration registration{asset, {}, {}, answer};
  for (SceneObject* object : objects) {
    registration.objects.emplace_back(object);
    // A null object gets an empty name, which keeps both lists the same length and index for index
    // in step.
    registration.objectNames.push_back(object ? object->Name() : std::string());
  }
  std::lock_guard lock(mutex_);
  registrations_.push_back(std::move(registration));
  return answer;
}

}  // namespace Platform::Ads::Primary
