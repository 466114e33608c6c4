// Opens and closes a real window many times while another thread keeps waking its frame loop,
// as the app's workers do; then, with the video stopped, sends an event to a window that is gone
// through a connection of its own, as SDL's wake-up does when a window closes under it. Exits 0
// when all of it ended cleanly; 1 when a window could not open, 3 without the X library. An error
// the window system turned into the end of the program ends it with another status.
#include <dlfcn.h>

#include <atomic>
#include <thread>

#include "platform/host/WindowHost.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace {

using namespace Platform;

// Ends the window's run a few frames in, so that it closes while the wakes go on.
class CloseSoon : public Component {
 public:
  explicit CloseSoon(Host::WindowHost*& host) : host_(host) {}

 protected:
  void OnStart() override { StartTask(Close(host_)); }

 private:
  static FrameTask Close(Host::WindowHost*& host) {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame{};
    if (host) host->Quit(0);
  }
  Host::WindowHost*& host_;
};

constexpr int kWindows = 60;

// Xlib's functions, as the X library documents them, opened from the library SDL uses.
int SendToAWindowThatIsGone() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return 3;
  auto openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  auto sendEvent = reinterpret_cast<int (*)(void*, unsigned long, int, long, void*)>(dlsym(x11, "XSendEvent"));
  auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(x11, "XSync"));
  auto closeDisplay = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
  if (!openDisplay || !sendEvent || !sync || !closeDisplay) return 3;
  void* display = openDisplay(nullptr);
  if (!display) return 1;
  // A client message of 8-bit data, as SDL's wake-up sends it (type and format in XEvent's
  // places on a 64-bit machine).
  long event[24] = {};
  event[0] = 33;
  event[6] = 8;
  constexpr unsigned long kNoSuchWindow = 0x1fffff;
  sendEvent(display, kNoSuchWindow, 0, 0, event);
  sync(display, 0);  // the error arrives here
  closeDisplay(display);
  return 0;
}

}  // namespace

int main() {
  std::atomic<bool> waking{true};
  std::thread waker([&] {
    while (waking) {
      MainThreadDispatcher::Post([] {});
      std::this_thread::yield();
    }
  });
  int status = 0;
  for (int round = 0; round < kWindows && status == 0; ++round) {
    RealClock clock;
    Scene scene(clock);
    Host::WindowHost* running = nullptr;
    auto& root = UI::CreateUIObject(scene, "Canvas");
    root.Object().AddComponent<UI::Canvas>();
    root.Object().AddComponent<CloseSoon>(running);
    Host::HostOptions options;
    options.title = "Window close test";
    options.windowWidth = 360;
    options.windowHeight = 640;
    Host::WindowHost host(scene, options);
    if (!host.IsOpen()) {
      status = 1;
      break;
    }
    running = &host;
    status = host.Run();
  }
  waking = false;
  waker.join();
  MainThreadDispatcher::Clear();
  return status != 0 ? status : SendToAWindowThatIsGone();
}
