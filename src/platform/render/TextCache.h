#pragma once
// One texture per distinct label look: the label's laid-out pieces rendered with SDL_ttf into
// a single image, keyed by text, size, style, box (wrap width), alignment, colour and scale.
// An unchanged label therefore costs one copy per frame and no layout or glyph work; only its
// alpha (fades) is applied at draw time. Unused textures are dropped after a while.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/FontSet.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::UI {
class RichTextLabel;
}

namespace Platform::Render {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // Offset of the image from the label rectangle's top-left corner, pixels.
  int offsetX = 0;
  int offsetY = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts) : renderer_(renderer), fonts_(std::move(fonts)) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextImage Get(const UI::RichTextLabel& label, float scale);
  std::size_t Size() const { return images_.size(); }
  std::uint64_t RenderedCount() const { return rendered_; }
  void MarkFrame(std::uint64_t frame) { frame_ = frame; }
  void Trim(std::uint64_t currentFrame);

 private:
  struct Entry {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  // What a label looked like when its image was last found, so an unchanged label finds it
  // again without building its key.
  struct Recent {
    std::weak_ptr<void> life;
    std::uint64_t version = 0;
    std::uint64_t measurer = 0;
    std::uint32_t color = 0;
    float width = 0, height = 0, scale = 0;
    Entry* entry = nullptr;
  };

  static std::string KeyOf(const UI::RichTextLabel& label, float scale);
  TextImage Render(const UI::RichTextLabel& label, float scale);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontSet> fonts_;
  std::unordered_map<std::string, Entry> images_;
  std::unordered_map<const UI::RichTextLabel*, Recent> recent_;
  std::uint64_t frame_ = 0;
  std::uint64_t rendered_ = 0;
};

}  // namespace Platform::Render
