#pragma once
// Desktop. A shared library opened with dlopen at run time instead of being linked, so a run
// that never needs it never maps it (nor the libraries it pulls in). A platform area wraps one
// in a table of the few functions it calls, loaded once per process by LoadOnce.
#include <mutex>
#include <optional>
#include <string>

namespace Platform::Loader {

class SharedLibrary {
 public:
  // Opens `name` (a soname, or a path), or records why it could not. The library stays open
  // for the process's life.
  explicit SharedLibrary(const std::string& name);

  // Points `function` at the library's `symbol`. A missing symbol (or a library that did not
  // open) leaves it null and is recorded in Error().
  template <typename Function>
  void Resolve(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(Find(symbol));
  }

  // Why the library, or one of the resolved functions, is not usable; empty when all is well.
  const std::string& Error() const { return error_; }
  // "<what> could not be opened (<why>)" when it is not usable, the line every table logs;
  // empty when all is well.
  std::string Failure(const std::string& what) const;

  // The value of the environment variable `variable` when it is set and not empty (tests point
  // it at another file), otherwise `name`.
  static std::string NameOr(const char* variable, const char* name);

 private:
  void* Find(const char* symbol);

  void* handle_ = nullptr;
  std::string error_;
};

// The process's one `Table`, made by `Table::Load(std::string& error)` (a std::optional<Table>,
// empty with `error` filled when the library is not usable) on the first call from any thread;
// a call made while another thread loads waits for it. Null, with `error` filled, when the
// load failed; it is not tried again.
template <typename Table>
const Table* LoadOnce(std::string& error) {
  static std::once_flag once;
  static std::optional<Table> table;
  static std::string failure;
  std::call_once(once, [] { table = Table::Load(failure); });
  if (!table) {
    error = failure;
    return nullptr;
  }
  return &*table;
}

// The same, for callers that need not say why (it was logged when the load failed).
template <typename Table>
const Table* LoadOnce() {
  std::string ignored;
  return LoadOnce<Table>(ignored);
}

}  // namespace Platform::Loader
