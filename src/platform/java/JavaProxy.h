#pragma once
// Presents a C++ handler to Java code as an implementation of a Java interface.
//
// Guarantees:
// - Every interface method call reaches the handler as (method name, arguments as texts; a
//   null argument as an empty text), on the Java thread that made the call, with no hand-off.
//   The handler must therefore be thread-safe, and code that touches screens must pass the
//   work to the main thread itself (MainThreadDispatcher::Post).
// - Methods returning void or an object are supported (an object result is null); a method
//   with another primitive result throws UnsupportedOperationException in Java.
//   equals/hashCode/toString are the proxy's own and never reach the handler.
// - A C++ exception from the handler reaches the Java caller as a RuntimeException with the
//   same message.
// - The proxy holds the handler: the handler lives while Java or C++ holds the proxy and is
//   destroyed, on the VM's cleaner thread, some time after both have let go and the proxy has
//   been garbage-collected. A handler that holds a JavaObject of its own proxy keeps both alive
//   for the rest of the process. (The release uses java.lang.ref.Cleaner: Android API 33+.)
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaObject.h"

namespace Platform::Java {

using ProxyHandler =
    std::function<void(const std::string& method, const std::vector<std::string>& args)>;

class JavaProxy {
 public:
  // A new proxy object implementing `interfaceName` (e.g. "com.loomwing.mcplugin.
  // McPluginCallback"). Throws JavaException when the name is not a loadable interface.
  static JavaObject Create(std::string_view interfaceName, ProxyHandler handler);
  // Handlers alive now: created and not yet released after their proxy was collected.
  static std::size_t LiveHandlers();
};

}  // namespace Platform::Java
