#pragma once
// What the store hands back from a review-flow request: a one-time ticket for launching the
// rating dialog. Its text form is for logs only.
#include <cstdint>
#include <string>

namespace Platform::Review {

class ReviewInfo {
 public:
  ReviewInfo(std::uint64_t id, double issuedAt) : id_(id), issuedAt_(issuedAt) {}

  std::uint64_t Id() const { return id_; }
  // Scene time at which the store issued it, in seconds.
  // e.g. "ReviewInfo(id 3, issued at 1.25 s)".
  std::string ToString() const;

 private:
  std::uint64_t id_;
  double issuedAt_;
};

}  // namespace Platform::Review
