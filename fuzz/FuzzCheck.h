#pragma once
// What a fuzz target demands of the code under test beyond "no crash": a broken promise
// aborts, so libFuzzer saves the input that broke it.
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

}  // namespace Fuzz
