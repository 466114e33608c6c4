#pragma once
// Decodes image files into surfaces on a few worker threads while the main thread does other
// work; the main thread then only makes textures of them (surfaces can be made on any thread,
// textures only on the main one). A file asked for before its decoding was started, or while it
// still waits in line, is decoded on the asking thread, so nothing waits for an idle worker.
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
    std::string error;               // why it failed; empty when SDL_image is missing (logged once)
    ImageFacts facts;                // of the surface, found where it was decoded
  };
  // Decoded images not taken stay this many DropUntaken calls (their screen may show later).
  static constexpr int kKeepUntaken = 10;

  explicit ImageDecoder(int workers = DefaultWorkers());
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
  static Decoded DecodeNow(const std::string& path);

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
  std::mutex mutex_;
  std::condition_variable wake_;  // a job queued, or stopping
  std::condition_variable done_;  // a job done
  std::deque<std::string> queue_;
  std::map<std::string, Job> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace Platform::Render
