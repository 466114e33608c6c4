#include "java/JavaTestSupport.h"

#include <mutex>

namespace JavaTests {

void UseTestVm() {
  static std::once_flag once;
  std::call_once(once, [] {
    Platform::Java::JavaVm::Configure({{LW_PLUGIN_JAR, LW_TEST_JAR}, {{kMarkerProperty, "present"}}});
  });
}

}  // namespace JavaTests
