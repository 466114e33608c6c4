#pragma once
// What both hosts set up before they draw: the render options from the host's options, the fonts,
// and the text measurer every label measures with (each host resets it when it goes).
#include <memory>

#include "platform/host/HostOptions.h"
#include "platform/render/FontSet.h"
#include "platform/render/RenderOptions.h"

namespace Platform::Host {

struct HostDrawing {
  Render::RenderOptions render;
  std::shared_ptr<Render::FontSet> fonts;

  static HostDrawing Prepare(const HostOptions& options);
};

}  // namespace Platform::Host
