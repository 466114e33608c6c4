#pragma once
// A scene component base that keeps the one live instance of T and destroys duplicates.
// T is the deriving class itself. A derived class that overrides OnCreate calls this one first.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

template <class T>
class SingletonBase : public Platform::Component {
 public:
  // The live instance, or null.
  static T* Instance() { return instance.Get(); }

 protected:
  void OnCreate() override {
    if (instance) {
      // The first one keeps serving; this whole object goes at the end of the frame.
      Object().Destroy();
      return;
    }
    instance = static_cast<T*>(this);
    Object().MarkSurvivesSceneLoads();
  }

 private:
  static inline Platform::Ref<T> instance;
};
