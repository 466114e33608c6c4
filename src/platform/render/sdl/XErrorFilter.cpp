#include "platform/render/sdl/XErrorFilter.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace Platform::Render {

namespace {

// The start of Xlib's error event, as the X library documents it (XErrorEvent).
struct XErrorEventStart {
  int type;
  void* display;
  unsigned long resourceId;
  unsigned long serial;
  unsigned char errorCode;
  unsigned char requestCode;
  unsigned char minorCode;
};

using ErrorHandler = int (*)(void* display, XErrorEventStart* event);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);

constexpr unsigned char kBadWindow = 3;
constexpr unsigned char kSendEventRequest = 25;

ErrorHandler previousHandler = nullptr;

int FilterError(void* display, XErrorEventStart* event) {
  // A send to a window that is already gone has nothing left to do.
  if (event->errorCode == kBadWindow && event->requestCode == kSendEventRequest) return 0;
  return previousHandler ? previousHandler(display, event) : 0;
}

void Install() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  // The library SDL's X11 video opens itself, so this maps nothing a window would not.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return;
  auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  if (setHandler) previousHandler = setHandler(&FilterError);
}

}  // namespace

void XErrorFilter::InstallBeforeVideo() {
  static std::once_flag once;
  std::call_once(once, Install);
}

}  // namespace Platform::Render
