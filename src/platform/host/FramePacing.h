#pragma once
// When the window's next frame may start. Frames are paced from the start of the previous
// one, so its own cost does not stretch the interval; after a present that waited for the
// display's refresh (vsync) the refresh itself was the wait, and none is added.
namespace Platform::Host {

struct FramePacing {
  double maxFramesPerSecond = 60.0;

  struct Next {
    double due = 0;      // when the next frame may start
    bool paced = false;  // it comes as soon as pacing allows (something animates), not later
  };

  // `nextWake`: when the scene next has work; `presentedInVsync`: this frame's present waited
  // for the refresh.
  Next After(double frameStart, double nextWake, bool presentedInVsync) const {
    const double interval = maxFramesPerSecond > 0 && !presentedInVsync ? 1.0 / maxFramesPerSecond : 0.0;
    const double paceDue = frameStart + interval;
    return nextWake <= paceDue ? Next{paceDue, true} : Next{nextWake, false};
  }
};

}  // namespace Platform::Host
