#include "platform/render/ImageDecoder.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/PngCodec.h"

namespace Platform::Render {

ImageDecoder::ImageDecoder(int workers, std::uint32_t canvasFormat)
    : workerCount_(std::max(0, workers)), canvasFormat_(canvasFormat) {}

ImageDecoder::~ImageDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
  for (auto& [path, job] : jobs_) {
    if (job.result.surface) SDL_FreeSurface(job.result.surface);
  }
}

int ImageDecoder::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 3u));
}

std::uint32_t ImageDecoder::KeptFormat(std::uint32_t canvasFormat, bool opaque) {
  // Only 32-bit canvases of the two usual byte orders: others would lose colour depth.
  const bool argbOrder = canvasFormat == SDL_PIXELFORMAT_ARGB8888 || canvasFormat == SDL_PIXELFORMAT_RGB888;
  const bool abgrOrder = canvasFormat == SDL_PIXELFORMAT_ABGR8888 || canvasFormat == SDL_PIXELFORMAT_BGR888;
  if (!argbOrder && !abgrOrder) return 0;
  if (opaque) return canvasFormat;
  return argbOrder ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
}

ImageDecoder::Decoded ImageDecoder::DecodeNow(const std::string& path, std::uint32_t canvasFormat) {
  Decoded decoded;
  const std::uint32_t keptOpaque = KeptFormat(canvasFormat, true);
  const std::uint32_t keptWithAlpha = KeptFormat(canvasFormat, false);
  // libpng writes the pixels in the kept byte order itself; for other canvases, as PNGs are.
  const std::uint32_t withAlpha = keptWithAlpha != 0 ? keptWithAlpha : std::uint32_t{SDL_PIXELFORMAT_RGBA32};
  const std::uint32_t opaque = keptOpaque != 0 ? keptOpaque : std::uint32_t{SDL_PIXELFORMAT_RGB24};
  PngCodec::Read read = PngCodec::ReadFile(path, withAlpha, opaque);
  if (!read.surface) {
    decoded.error = read.error;
    return decoded;
  }
  decoded.surface = read.surface;
  decoded.facts = ImageFacts::Of(decoded.surface);
  if (read.hasAlpha && decoded.facts.opaque && keptOpaque != 0 && keptOpaque != decoded.surface->format->format) {
    // A file with alpha whose every pixel is opaque: drawing converts otherwise; a failed
    // conversion only costs that.
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded.surface, keptOpaque, 0)) {
      SDL_FreeSurface(decoded.surface);
      decoded.surface = converted;
    }
  }
  return decoded;
}

void ImageDecoder::Start(const std::string& path) {
  if (workerCount_ == 0) return;
  {
    std::lock_guard lock(mutex_);
    if (!jobs_.emplace(path, Job{}).second) return;
    queue_.push_back(path);
    if (workers_.empty()) StartWorkers();
  }
  wake_.notify_one();
}

void ImageDecoder::StartWorkers() {
  for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { Work(); });
}

ImageDecoder::Decoded ImageDecoder::Take(const std::string& path) {
  std::unique_lock lock(mutex_);
  auto found = jobs_.find(path);
  if (found == jobs_.end() || !found->second.started) {
    if (found != jobs_.end()) {
      std::erase(queue_, path);
      jobs_.erase(found);
    }
    lock.unlock();
    return DecodeNow(path, canvasFormat_);
  }
  done_.wait(lock, [&] { return found->second.done; });
  Decoded result = found->second.result;
  jobs_.erase(found);
  return result;
}

const ImageDecoder::Decoded* ImageDecoder::Peek(const std::string& path) {
  std::unique_lock lock(mutex_);
  auto found = jobs_.find(path);
  if (found == jobs_.end() || !found->second.started) {
    if (found != jobs_.end()) std::erase(queue_, path);
    return &DecodeUnlocked(lock, path).result;
  }
  done_.wait(lock, [&] { return found->second.done; });
  return &found->second.result;
}

void ImageDecoder::DropUntaken() {
  std::lock_guard lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    Job& job = it->second;
    if (!job.done || ++job.dropCalls < kKeepUntaken) {
      ++it;
      continue;
    }
    if (job.result.surface) SDL_FreeSurface(job.result.surface);
    it = jobs_.erase(it);
  }
}

std::size_t ImageDecoder::Untaken() {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& entry) { return entry.second.done; }));
}

void ImageDecoder::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      SDL_TLSCleanup();  // an error an image set is kept in SDL's data for this thread
      return;
    }
    const std::string path = queue_.front();
    queue_.pop_front();
    DecodeUnlocked(lock, path);
  }
}

ImageDecoder::Job& ImageDecoder::DecodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& path) {
  jobs_[path].started = true;
  lock.unlock();
  Decoded decoded = DecodeNow(path, canvasFormat_);
  lock.lock();
  Job& job = jobs_[path];
  job.result = decoded;
  job.done = true;
  done_.notify_all();
  return job;
}

}  // namespace Platform::Render
