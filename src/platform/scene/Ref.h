#pragma once
// A weak handle to a scene object or component: reads as none once its target is destroyed,
// the way "has it been destroyed?" checks expect.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/scene/Check.h"

namespace Platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly, like a pointer
  Ref(T* target) : target_(target) {  // NOLINT: a live pointer converts implicitly
    if (target) token_ = target->LifeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const {
    T* target = Get();
    LW_CHECK(target != nullptr, "use of a destroyed or missing scene object or component");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace Platform
