#pragma once
// Readable type names for log lines.
#include <string>
#include <typeinfo>

namespace Platform {

// Full name with namespaces, e.g. "LoomwingMods::WindowsManager".
std::string DemangledName(const std::type_info& type);
// Without namespaces or template arguments' namespaces, e.g. "WindowsManager".
std::string ShortName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortName(typeid(T));
}

}  // namespace Platform
