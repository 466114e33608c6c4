#include "platform/host/HeadlessHost.h"

#include "platform/host/AssetsRoot.h"
#include "platform/render/FontSet.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::Host {

HeadlessHost::HeadlessHost(Scene& scene, VirtualClock& clock, int width, int height, HostOptions options)
    : scene_(scene), runner_(scene, clock), stage_([this](Scene& s) { canvas_->DrawIfDirty(s); }) {
  Render::RenderOptions render;
  render.assetsRoot = AssetsRoot::Resolve(options.assetsRoot);
  render.fontDirectory = options.fontDirectory;
  render.clearColor = options.clearColor;
  fonts_ = std::make_shared<Render::FontSet>(render.fontDirectory);
  UI::TextMeasurer::Set(std::make_shared<Render::TtfTextMeasurer>(fonts_));
  UI::Screen::Set(width, height, kDefaultDpi);
  canvas_ = std::make_unique<Render::HeadlessCanvas>(width, height, render, fonts_);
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
