#pragma once
// Stands in for the user's own data folder while a test program runs: LOOMWING_DATA_DIR names an
// empty folder of the guard's, which the program resolves to when nothing gave it a folder of its
// own. A test that writes there would, outside the tests, write the user's real preferences (and
// would depend on what an earlier run left), so the shared test main fails it and empties the
// folder for the next test.
#include <string>

#include "support/TempFolder.h"

namespace Testing {

class UserDataGuard {
 public:
  UserDataGuard();
  UserDataGuard(const UserDataGuard&) = delete;
  UserDataGuard& operator=(const UserDataGuard&) = delete;

  // The names written into the folder since the last call (empty when none), the folder emptied.
  std::string TakeWritten();

 private:
  TempFolder folder_;
};

}  // namespace Testing
