#pragma once
// The registry's own logger: reports missing services as errors, nothing else.
// Derived loggers change what is written by overriding the three On… operations.
#include <string>

#include "core/locator/IServiceLocatorManagerLogger.h"

namespace Packages::ServiceLocator {

class ServiceLocatorDefaultLogger : public IServiceLocatorManagerLogger {
 public:
  void Log(const ServiceLocatorManagerLogArgs& args) final;
  virtual std::string ToString() const { return "ServiceLocatorDefaultLogger"; }

 protected:
  virtual void OnRegistered(const ServiceLocatorManagerLogArgs& args);
  virtual void OnMissing(const ServiceLocatorManagerLogArgs& args);
  virtual void OnReset(const ServiceLocatorManagerLogArgs& args);
};

}  // namespace Packages::ServiceLocator
