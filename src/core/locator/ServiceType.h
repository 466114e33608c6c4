#pragma once
// The key of a registry entry: the type named at registration, with its short name.
#include <string>
#include <typeindex>

#include "platform/scene/TypeName.h"

namespace Packages::ServiceLocator {

struct ServiceType {
  std::type_index id;
  std::string shortName;

  template <class T>
  static ServiceType Of() {
    return ServiceType{std::type_index(typeid(T)), Platform::ShortTypeName<T>()};
  }
  bool operator==(const ServiceType& other) const { return id == other.id; }
};

}  // namespace Packages::ServiceLocator
