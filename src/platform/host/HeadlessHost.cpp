#include "platform/host/HeadlessHost.h"

#include "platform/host/HostDrawing.h"
#include "platform/render/ContentFrame.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::Host {

HeadlessHost::HeadlessHost(Scene& scene, VirtualClock& clock, int width, int height, HostOptions options)
    : scene_(scene), runner_(scene, clock), stage_([this](Scene& s) { canvas_->DrawIfDirty(s); }) {
  auto drawing = HostDrawing::Prepare(options);
  fonts_ = drawing.fonts;
  const Render::PixelRect content = Render::ContentFrame::Fit(width, height, options.contentAspect);
  UI::Screen::Set(content.w, content.h, kDefaultDpi);
  canvas_ = std::make_unique<Render::HeadlessCanvas>(width, height, drawing.render, fonts_);
  canvas_->GetRenderer().SetContentArea(content);
}

HeadlessHost::~HeadlessHost() {
  DrawEachFrame(false);
  canvas_.reset();
  UI::TextMeasurer::ResetToDefault();
}

void HeadlessHost::DrawEachFrame(bool enabled) {
  if (enabled == staged_) return;
  staged_ = enabled;
  if (enabled) {
    // What the scene shows now decodes on the image workers while the next frame runs.
    canvas_->GetRenderer().PrefetchImages(scene_);
    scene_.AddStage(FramePhase::Render, stage_);
  } else {
    scene_.RemoveStage(stage_);
  }
}

bool HeadlessHost::Screenshot(const std::string& path) {
  if (!scene_.IsStarted()) scene_.Start();
  canvas_->Draw(scene_);
  return canvas_->SaveScreenshot(path);
}

}  // namespace Platform::Host
