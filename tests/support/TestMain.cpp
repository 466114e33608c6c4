// Shared main of every test executable: quiet console, GoogleTest/GoogleMock.
#include <gmock/gmock.h>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
