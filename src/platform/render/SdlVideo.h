#pragma once
// Keeps SDL's video and events subsystems started for as long as it lives (SDL counts its
// users: the last one to go shuts them down).
namespace Platform::Render {

class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool Ready() const { return ready_; }

 private:
  bool ready_ = false;
};

}  // namespace Platform::Render
