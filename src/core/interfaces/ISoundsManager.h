#pragma once

namespace LoomwingMods::Locator::Interfaces {

class ISoundsManager {
 public:
  virtual ~ISoundsManager() = default;
  virtual void PlayClick() = 0;
};

}  // namespace LoomwingMods::Locator::Interfaces
