// Opens a real window with one big button and exits 0 once the button is clicked through real
// window-system input; exits 2 when no click came within 20 s, 1 when no window could open.
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIObject.h"

namespace {

using namespace Platform;

class Deadline : public Component {
 public:
  explicit Deadline(Host::WindowHost*& host) : host_(host) {}

 protected:
  void OnStart() override { StartTask(Expire(host_)); }

 private:
  static FrameTask Expire(Host::WindowHost*& host) {
    co_await WaitSeconds{20.0f};
    Log::Error("No click arrived in time");
    if (host) host->Quit(2);
  }
  Host::WindowHost*& host_;
};

}  // namespace

int main() {
  RealClock clock;
  Scene scene(clock);
  Host::WindowHost* running = nullptr;

  auto& root = UI::CreateUIObject(scene, "Canvas");
  root.Object().AddComponent<UI::Canvas>();
  root.Object().AddComponent<Deadline>(running);
  auto& buttonRect = UI::CreateUIObject(scene, "Button", &root.Object());
  buttonRect.Stretch();
  buttonRect.SetOffsetMin({100, 300});
  buttonRect.SetOffsetMax({-100, -300});
  auto& image = buttonRect.Object().AddComponent<UI::Image>();
  image.SetColor(*UI::Color::FromHex("#2EAD5B"));
  image.SetCornerRadius(60);
  auto& button = buttonRect.Object().AddComponent<UI::Button>();
  auto& labelRect = UI::CreateUIObject(scene, "Label", &buttonRect.Object());
  labelRect.Stretch();
  auto& label = labelRect.Object().AddComponent<UI::RichTextLabel>();
  label.SetText("Click me");
  label.SetFontSize(80);
  label.SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);

  Host::HostOptions options;
  options.title = "Window click test";
  options.windowWidth = 360;
  options.windowHeight = 640;
  Host::WindowHost host(scene, options);
  if (!host.IsOpen()) return 1;
  running = &host;
  button.OnClick().AddListener([&] {
    Log::Info("Button clicked");
    host.Quit(0);
  }).Release();
  return host.Run();
}
