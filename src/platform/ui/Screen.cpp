#include "platform/ui/Screen.h"

#include "platform/ui/Dirty.h"

namespace Platform::UI {
namespace {

struct Facts {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  std::uint64_t version = 1;
};

Facts& Current() {
  static Facts facts;
  return facts;
}

void Changed() {
  ++Current().version;
  Dirty::Mark();
}

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
float Screen::Dpi() { return Current().dpi; }
Rect Screen::SafeArea() { return Current().safeArea; }
std::uint64_t Screen::Version() { return Current().version; }

void Screen::Set(int width, int height, float dpi) {
  Facts& facts = Current();
  if (facts.width == width && facts.height == height && facts.dpi == dpi &&
      facts.safeArea == Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}) {
    return;
  }
  facts.width = width;
  facts.height = height;
  facts.dpi = dpi;
  facts.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  Changed();
}

void Screen::SetSafeArea(Rect safeArea) {
  if (Current().safeArea == safeArea) return;
  Current().safeArea = safeArea;
  Changed();
}

void Screen::Reset() { Set(kDefaultWidth, kDefaultHeight, kDefaultDpi); }

}  // namespace Platform::UI
