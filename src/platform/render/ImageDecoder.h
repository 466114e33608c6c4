#pragma once
// Decodes PNG files into surfaces on a few worker threads while the main thread does other
// work; the main thread then only makes textures of them (surfaces can be made on any thread,
// textures only on the main one). A file asked for before its decoding was started, or while it
// still waits in line, is decoded on the asking thread, so nothing waits for an idle worker.
// For a software canvas, images are kept in its own byte order (opaque ones in its very
// format), so drawing one is a plain copy or stretch, not a per-pixel conversion: a
// canvas-wide PNG stretch takes about a quarter of the time.
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/ImageFacts.h"

struct SDL_Surface;

namespace Platform::Render {

class ImageDecoder {
 public:
  struct Decoded {
    SDL_Surface* surface = nullptr;  // the caller's to free; null on failure
    std::string error;               // why it failed; empty when libpng is missing (logged once)
    ImageFacts facts;                // of the surface, found where it was decoded
  };
  // Decoded images not taken stay this many DropUntaken calls (their screen may show later).
  static constexpr int kKeepUntaken = 10;

  // `canvasFormat`: the SDL pixel format drawn into; 0 keeps images as they load.
  explicit ImageDecoder(int workers = DefaultWorkers(), std::uint32_t canvasFormat = 0);
  ~ImageDecoder();  // stops the workers and frees what was decoded but never taken
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  // Starts decoding `path` in the background unless it is under way or waiting to be taken.
  void Start(const std::string& path);
  // The decoded image, waiting for it if a worker is on it, decoding it here otherwise.
  Decoded Take(const std::string& path);
  // The same, left to be taken later; valid until then (or until dropped). Take, Peek and
  // DropUntaken are called on one thread.
  const Decoded* Peek(const std::string& path);
  // Frees what was decoded and left untaken through kKeepUntaken calls (its widgets did not
  // show after all).
  void DropUntaken();
  // Decoded images waiting to be taken.
  std::size_t Untaken();
  static int DefaultWorkers();
  static Decoded DecodeNow(const std::string& path, std::uint32_t canvasFormat = 0);
  // The format an image is best kept in for drawing into `canvasFormat`; 0: as it is.
  static std::uint32_t KeptFormat(std::uint32_t canvasFormat, bool opaque);

 private:
  struct Job {
    bool started = false;
    bool done = false;
    int dropCalls = 0;  // DropUntaken calls it has waited through
    Decoded result;
  };
  void Work();
  // Decodes `path` with the lock released and keeps the result as its job's; the lock is held again on return.
  Job& DecodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& path);
  void StartWorkers();

  const int workerCount_;
  const std::uint32_t canvasFormat_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job queued, or stopping
  std::condition_variable done_;  // a job done
  std::deque<std::string> queue_;
  std::map<std::string, Job> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace Platform::Render
