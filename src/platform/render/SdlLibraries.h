#pragma once
// Keeps SDL's video, SDL_ttf and SDL_image initialised while any user holds a reference;
// the last one to go shuts them down.
namespace Platform::Render {

class SdlLibraries {
 public:
  // With `video` false only the parts that need no display (fonts, images) are set up.
  explicit SdlLibraries(bool video);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool VideoReady() const { return videoReady_; }

 private:
  bool video_;
  bool videoReady_ = false;
};

}  // namespace Platform::Render
