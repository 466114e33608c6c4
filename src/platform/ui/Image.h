#pragma once
// A coloured rectangle, optionally textured with a sprite, drawn in one of three ways:
//   Simple  the sprite stretched over the rectangle (or fitted inside it with PreserveAspect)
//   Sliced  9-slice: corners of `SliceBorder` texture pixels kept unscaled (one texture pixel
//           is one layout unit), edges and centre stretched
//   Filled  the left `FillAmount` part of the rectangle (horizontal fill from the left); the
//           amount is kept as set and clamped to 0..1 only when drawn
// Without a sprite the image is a plain colour, which our extras make look finished: a corner
// radius (layout units) and a vertical two-colour gradient (top, bottom; multiplied by Color()).
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

namespace Platform::UI {

struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SliceBorder&) const = default;
};

struct Gradient {
  UI::Color top;
  UI::Color bottom;
  bool operator==(const Gradient&) const = default;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  const std::shared_ptr<const Texture>& Sprite() const { return sprite_; }
  // An asset path under the assets root, e.g. "images/ui/panel.png"; empty: no sprite.
  void SetSprite(const std::string& assetPath);
  void SetSprite(std::shared_ptr<const Texture> texture);

  Type ImageType() const { return type_; }
  void SetType(Type type);
  const UI::SliceBorder& SliceBorder() const { return border_; }
  void SetSliceBorder(const UI::SliceBorder& border);

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // The amount used for drawing: FillAmount clamped to 0..1.
  float DrawnFillAmount() const;

  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);

  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  const std::optional<UI::Gradient>& Gradient() const { return gradient_; }
  void SetGradient(UI::Color top, UI::Color bottom);
  void ClearGradient();

 private:
  std::shared_ptr<const Texture> sprite_;
  Type type_ = Type::Simple;
  UI::SliceBorder border_;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  float cornerRadius_ = 0.0f;
  std::optional<UI::Gradient> gradient_;
};

}  // namespace Platform::UI
