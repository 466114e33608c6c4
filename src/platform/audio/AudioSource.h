#pragma once
// A scene component that plays clips on its object.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform::Audio {

class AudioSource : public Component {
 public:
  void PlayOneShot(AudioClip& clip);
};

}  // namespace Platform::Audio
