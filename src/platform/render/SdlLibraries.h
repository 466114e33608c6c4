#pragma once
// Keeps SDL's video and SDL_ttf initialised while any user holds a reference; the last one to
// go shuts them down. SDL_ttf is opened (FontLibrary) by the first user, if no one has yet.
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
