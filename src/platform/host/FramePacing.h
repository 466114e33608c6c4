#pragma once
// When the window's next frame may start. Frames are paced from the start of the previous
// one, so its own cost does not stretch the interval; after a present that waited for the
// display's refresh (vsync) the refresh itself was the wait, and none is added. A driver that
// claims vsync but does not wait (a virtual display) would then run frames unpaced: a vsynced
// frame still keeps three quarters of the interval from the previous start, which a real
// refresh wait always passes.
namespace Platform::Host {

struct FramePacing {
  static constexpr double kVsyncFloor = 0.75;

  double maxFramesPerSecond = 60.0;

  struct Next {
    double due = 0;      // when the next frame may start
    bool paced = false;  // it comes as soon as pacing allows (something animates), not later
  };

  // `now`: the frame's end; `nextWake`: when the scene next has work; `presentedInVsync`: this
  // frame's present waits for the refresh.
  Next After(double frameStart, double now, double nextWake, bool presentedInVsync) const {
    const double interval =
        maxFramesPerSecond > 0 ? (presentedInVsync ? kVsyncFloor : 1.0) / maxFramesPerSecond : 0.0;
    const double paceDue = frameStart + interval;
    if (nextWake <= paceDue) return Next{paceDue, true};
    return Next{nextWake, nextWake <= now};
  }
};

}  // namespace Platform::Host
