#pragma once
#include <cstdint>

namespace Packages::ServiceLocator {

enum class ServiceManagerLogType : std::int32_t { Registered = 0, Missing = 1, Resetting = 2 };

}  // namespace Packages::ServiceLocator
