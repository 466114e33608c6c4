#pragma once
#include "core/locator/ServiceLocatorManagerLogArgs.h"

namespace Packages::ServiceLocator {

class IServiceLocatorManagerLogger {
 public:
  virtual ~IServiceLocatorManagerLogger() = default;
  virtual void Log(const ServiceLocatorManagerLogArgs& args) = 0;
};

}  // namespace Packages::ServiceLocator
