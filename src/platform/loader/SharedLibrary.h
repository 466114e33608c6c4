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

namespace Detail {

template <typename Table>
struct LoadedTable {
  std::once_flag once;
  std::optional<Table> table;
  std::string failure;
};

// Never destroyed: a table may be called, or its failure asked for, from destructors of statics
// while the process exits.
template <typename Table>
LoadedTable<Table>& LoadedState() {
  static auto* state = new LoadedTable<Table>;
  return *state;
}

}  // namespace Detail

// The process's one `Table`, made by `Table::Load(std::string& error)` (a std::optional<Table>,
// empty with `error` filled when the library is not usable) on the first call from any thread;
// a call made while another thread loads waits for it. Null, with `error` filled, when the
// load failed; it is not tried again.
template <typename Table>
const Table* LoadOnce(std::string& error) {
  auto& state = Detail::LoadedState<Table>();
  std::call_once(state.once, [&state] { state.table = Table::Load(state.failure); });
  if (!state.table) {
    error = state.failure;
    return nullptr;
  }
  return &*state.table;
}

// The same, for callers that need not say why (it was logged when the load failed).
template <typename Table>
const Table* LoadOnce() {
  std::string ignored;
  return LoadOnce<Table>(ignored);
}

// Why the load failed, once LoadOnce has answered null; it stays for the process's life.
template <typename Table>
const std::string& LoadFailure() {
  return Detail::LoadedState<Table>().failure;
}

}  // namespace Platform::Loader
