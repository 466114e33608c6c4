#pragma once
// Keeps the scene object of the localization data alive across scene loads and removes
// later copies of it.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LocalizationImmortal : public Platform::Component {
 public:
  static LocalizationImmortal* Kept() { return ll.Get(); }

 protected:
  void OnCreate() override;

 private:
  static inline Platform::Ref<LocalizationImmortal> ll;
};
