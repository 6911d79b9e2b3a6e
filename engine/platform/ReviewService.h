#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Object;

// What the store hands out for one review prompt; the game passes it back untouched.
struct ReviewInfo {
  std::string token;
};

// The platform's in-app store review. The game asks for review info ahead of time and later launches
// the review with it; both answer later, on the main thread, to a handler bound to an owner (a handler
// whose owner has gone is dropped, so an answer that comes after its scene has ended reaches nothing).
// The store decides what, if anything, it shows, and the game never learns the player's answer.
class ReviewService {
 public:
  // The answer to a request for review info: the info, or none with a non-zero error code.
  struct InfoResult {
    std::optional<ReviewInfo> info;
    int error = 0;
  };

  virtual ~ReviewService() = default;

  // Asks for the info a later launch needs; `done` runs once with the result.
  virtual void requestReviewInfo(const Object& owner, std::function<void(const InfoResult&)> done) = 0;
  // Shows the store's review prompt for `info`; `done` runs once when it is over (at once when nothing is
  // shown, as without info).
  virtual void launchReview(const Object& owner, const std::optional<ReviewInfo>& info, std::function<void()> done) = 0;
};

}  // namespace engine
