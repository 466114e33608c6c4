#pragma once
// Opens SDL2, SDL_ttf and libpng on a thread of its own, so a program that is about to draw
// finds them open when it first makes its canvas, measures text or decodes a picture, and the
// opening (several milliseconds: they pull in some sixty libraries) overlaps the rest of its
// start. Made at the top of a run that draws; waits for the thread when it goes. Whoever needs
// a library first still opens it, or waits for the thread that is opening it.
#include <thread>

namespace Platform::Render {

class RenderLibraryPreload {
 public:
  RenderLibraryPreload();
  ~RenderLibraryPreload();
  RenderLibraryPreload(const RenderLibraryPreload&) = delete;
  RenderLibraryPreload& operator=(const RenderLibraryPreload&) = delete;

 private:
  std::thread opening_;
};

}  // namespace Platform::Render
