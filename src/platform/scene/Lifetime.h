#pragma once
// A token that expires when its owner is destroyed; weak handles (Ref) watch it.
#include <memory>

namespace Platform {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  std::weak_ptr<void> LifeToken() const { return token_; }

 protected:
  // From here on every Ref to this object reads as none.
  void EndLife() { token_.reset(); }

 private:
  std::shared_ptr<void> token_ = std::make_shared<char>(0);
};

}  // namespace Platform
