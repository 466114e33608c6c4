#pragma once
// Declares log lines a test expects at warning or error level. The shared test main fails a test
// that writes an error or warning line no live ExpectLog matches, so a failure that only reaches
// the log cannot pass unnoticed. Declare the expectation before the code that logs:
//
//   Testing::ExpectLog expectRefusal{Platform::Log::Level::Error, "add-on not imported"};
//
// A line is expected when its level is the declared one and its text contains the declared
// text. The declaration lasts as long as the object (a fixture member covers the whole test).
// Thread-safe: lines written on other threads are matched too.
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace Testing {

class ExpectLog {
 public:
  ExpectLog(Platform::Log::Level level, std::string text);
  ~ExpectLog();
  ExpectLog(const ExpectLog&) = delete;
  ExpectLog& operator=(const ExpectLog&) = delete;

  // Whether a line this declaration covers has been written (a test that must provoke the
  // line checks it).
  bool Seen() const;

  // Whether a live declaration covers a line; marks the ones that do as seen (used by the
  // test main's check).
  static bool Covers(Platform::Log::Level level, std::string_view line);

 private:
  Platform::Log::Level level_;
  std::string text_;
  bool seen_ = false;
};

}  // namespace Testing
