#include "core/SafeZoneFitter.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

void SafeZoneFitter::OnCreate() {
  using Platform::UI::Screen;
  auto* rect = GetComponent<Platform::UI::RectTransform>();
  if (!rect) return;
  auto safe = Screen::SafeArea();
  auto width = static_cast<float>(Screen::Width());
  auto height = static_cast<float>(Screen::Height());
  rect->SetAnchors({safe.x / width, safe.y / height}, {(safe.x + safe.w) / width, (safe.y + safe.h) / height});
}
