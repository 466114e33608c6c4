#include "core/locator/ServiceLocatorManager.h"

#include <memory>

namespace Packages::ServiceLocator {
namespace {

std::shared_ptr<ServiceLocatorManager>& SharedRegistry() {
  static std::shared_ptr<ServiceLocatorManager> registry;
  return registry;
}

}  // namespace

ServiceLocatorManager::ServiceLocatorManager() { RegisterDefaultLogger(); }

ServiceLocatorManager& ServiceLocatorManager::Instance() {
  auto& registry = SharedRegistry();
  if (!registry) registry = std::make_shared<ServiceLocatorManager>();
  return *registry;
}

void ServiceLocatorManager::SetInstance(std::shared_ptr<ServiceLocatorManager> registry) {
  SharedRegistry() = std::move(registry);
}

void ServiceLocatorManager::Commit(const ServiceType& type, Entry entry) {
  std::any instance = entry.value;
  bool isNull = entry.isNull;
  std::string text = entry.text;
  services_[type.id] = std::move(entry);
  Platform::Log::Info("Registered: " + text);
  if (auto* logger = Logger()) {
    logger->Log(ServiceLocatorManagerLogArgs::Registered(*this, type, isNull ? std::any() : instance));
  }
}

// A logger that is a scene component and has been destroyed is gone, as in Resolve; the
// registry's misses then still reach the platform log, through a default logger.
IServiceLocatorManagerLogger* ServiceLocatorManager::Logger() const {
  auto it = services_.find(std::type_index(typeid(IServiceLocatorManagerLogger)));
  if (it == services_.end()) return nullptr;
  if (it->second.isComponent && !it->second.component) {
    static ServiceLocatorDefaultLogger fallback;
    return &fallback;
  }
  auto* typed = std::any_cast<IServiceLocatorManagerLogger*>(&it->second.value);
  return typed ? *typed : nullptr;
}

void ServiceLocatorManager::RegisterDefaultLogger() {
  Register<IServiceLocatorManagerLogger>(std::make_shared<ServiceLocatorDefaultLogger>());
}

void ServiceLocatorManager::Reset() {
  if (auto* logger = Logger()) logger->Log(ServiceLocatorManagerLogArgs::Resetting(*this));
  std::vector<Platform::Ref<Platform::Component>> components;
  for (auto& [key, entry] : services_) {
    if (entry.isComponent && entry.component) components.push_back(entry.component);
  }
  for (auto& component : components) {
    if (component) component->Object().DestroyImmediate();
  }
  // The old default logger may be the one running this; keep entries alive until the map is
  // rebuilt.
  auto old = std::move(services_);
  services_.clear();
  RegisterDefaultLogger();
}

ServiceLocatorManagerLogArgs ServiceLocatorManagerLogArgs::Registered(ServiceLocatorManager& manager, ServiceType type,
                                                                      std::any instance) {
  return ServiceLocatorManagerLogArgs(manager, ServiceManagerLogType::Registered, std::move(type), std::move(instance));
}

ServiceLocatorManagerLogArgs ServiceLocatorManagerLogArgs::Missing(ServiceLocatorManager& manager, ServiceType type) {
  return ServiceLocatorManagerLogArgs(manager, ServiceManagerLogType::Missing, std::move(type), {});
}

ServiceLocatorManagerLogArgs ServiceLocatorManagerLogArgs::Resetting(ServiceLocatorManager& manager) {
  return ServiceLocatorManagerLogArgs(manager, ServiceManagerLogType::Resetting, std::nullopt, {});
}

}  // namespace Packages::ServiceLocator
