#pragma once
// Resolving services, and failing clearly when a needed one is missing.
#include <stdexcept>
#include <string>

#include "core/locator/ServiceLocatorManager.h"
#include "platform/scene/TypeName.h"

namespace LoomwingMods {

template <class T>
T* ResolveService() {
  return Packages::ServiceLocator::ServiceLocatorManager::Instance().Resolve<T>();
}

// The service itself; throws (and so ends the handler, which logs it) when it is missing.
template <class T>
T& Need(T* service) {
  if (!service) throw std::runtime_error("missing service: " + Platform::ShortTypeName<T>());
  return *service;
}

}  // namespace LoomwingMods
