#pragma once
// A screen the scene hands the window manager, kept under the name of its field: a screen left
// unset fails the first operation that uses it, with a message naming the field.
#include <stdexcept>
#include <string>

#include "platform/scene/Ref.h"

namespace LoomwingMods {

class ScreenSlotBase {
 public:
  explicit ScreenSlotBase(const char* field) : field_(field) {}
  const char* Field() const { return field_; }
  virtual bool IsSet() const = 0;

 protected:
  ~ScreenSlotBase() = default;
  [[noreturn]] void Unset() const {
    throw std::runtime_error(std::string("WindowsManager: the scene did not set ") + field_);
  }

 private:
  const char* field_;
};

template <class T>
class ScreenSlot final : public ScreenSlotBase {
 public:
  using ScreenSlotBase::ScreenSlotBase;
  ScreenSlot(const ScreenSlot&) = delete;
  ScreenSlot& operator=(const ScreenSlot&) = delete;

  ScreenSlot& operator=(T* screen) {
    screen_ = screen;
    return *this;
  }
  bool IsSet() const override { return static_cast<bool>(screen_); }
  explicit operator bool() const { return IsSet(); }
  T* Get() const { return screen_.Get(); }
  // The screen; throws when the scene has not set it (or it has gone).
  T& operator*() const {
    if (!screen_) Unset();
    return *screen_.Get();
  }
  T* operator->() const { return &**this; }
  operator Platform::Ref<T>() const { return screen_; }

 private:
  Platform::Ref<T> screen_;
};

}  // namespace LoomwingMods
