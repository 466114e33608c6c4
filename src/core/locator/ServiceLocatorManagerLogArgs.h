#pragma once
// What the registry tells its logger; built only through the three factories.
#include <any>
#include <optional>

#include "core/locator/ServiceManagerLogType.h"
#include "core/locator/ServiceType.h"

namespace Packages::ServiceLocator {

class ServiceLocatorManager;

class ServiceLocatorManagerLogArgs {
 public:
  static ServiceLocatorManagerLogArgs Registered(ServiceLocatorManager& manager, ServiceType type, std::any instance);
  static ServiceLocatorManagerLogArgs Missing(ServiceLocatorManager& manager, ServiceType type);
  static ServiceLocatorManagerLogArgs Resetting(ServiceLocatorManager& manager);

  ServiceLocatorManager& Manager() const { return *manager_; }
  ServiceManagerLogType LogType() const { return logType_; }
  // None for a reset.
  const std::optional<ServiceType>& Type() const { return type_; }
  // The registered instance (an empty any for null or when not a registration).
  const std::any& RegisteredInstance() const { return registeredInstance_; }

 private:
  friend class LogArgsForTests;
  ServiceLocatorManagerLogArgs(ServiceLocatorManager& manager, ServiceManagerLogType logType,
                               std::optional<ServiceType> type, std::any instance)
      : manager_(&manager), logType_(logType), type_(std::move(type)), registeredInstance_(std::move(instance)) {}

  ServiceLocatorManager* manager_;
  ServiceManagerLogType logType_;
  std::optional<ServiceType> type_;
  std::any registeredInstance_;
};

}  // namespace Packages::ServiceLocator
