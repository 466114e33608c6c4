#include "core/locator/ServiceLocatorDefaultLogger.h"

#include <stdexcept>

#include "platform/log/Log.h"

namespace Packages::ServiceLocator {

void ServiceLocatorDefaultLogger::Log(const ServiceLocatorManagerLogArgs& args) {
  switch (args.LogType()) {
    case ServiceManagerLogType::Registered: OnRegistered(args); return;
    case ServiceManagerLogType::Missing: OnMissing(args); return;
    case ServiceManagerLogType::Resetting: OnReset(args); return;
  }
  throw std::out_of_range("ServiceLocatorDefaultLogger: unknown log type " +
                          std::to_string(static_cast<int>(args.LogType())));
}

void ServiceLocatorDefaultLogger::OnRegistered(const ServiceLocatorManagerLogArgs&) {}

void ServiceLocatorDefaultLogger::OnMissing(const ServiceLocatorManagerLogArgs& args) {
  Platform::Log::Error("ServiceLocator - Cant find Service of type: " + (args.Type() ? args.Type()->shortName : ""));
}

void ServiceLocatorDefaultLogger::OnReset(const ServiceLocatorManagerLogArgs&) {}

}  // namespace Packages::ServiceLocator
