#include "platform/host/HostDrawing.h"

#include "platform/host/AssetsRoot.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::Host {

HostDrawing HostDrawing::Prepare(const HostOptions& options) {
  HostDrawing drawing;
  drawing.render.assetsRoot = AssetsRoot::Resolve(options.assetsRoot);
  drawing.render.fontDirectory = options.fontDirectory;
  drawing.render.clearColor = options.clearColor;
  drawing.render.letterboxColor = options.letterboxColor;
  drawing.fonts = std::make_shared<Render::FontSet>(drawing.render.fontDirectory);
  UI::TextMeasurer::Set(std::make_shared<Render::TtfTextMeasurer>(drawing.fonts));
  return drawing;
}

}  // namespace Platform::Host
