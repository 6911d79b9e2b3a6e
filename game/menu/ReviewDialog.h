#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/ReviewService.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
}  // namespace engine

namespace atlas {

// The store review of the desktop game, where there is no store: a dialog of our own that asks for a
// rating of one to five stars. It answers requests for review info a frame later (with an error when the
// designer switched it off, as on a device without a store), shows itself at most once per info, and
// records each answer in the log and in its own list. It holds nothing up: launching it without info
// shows nothing and completes at once, and the game runs on while it is up.
class ReviewDialog : public engine::Component, public engine::ReviewService {
 public:
  // Scene settings.
  bool available = true;                   // review info can be had
  engine::Animator* panel = nullptr;       // "In" pops the dialog up, "Out" away
  std::vector<engine::Image*> stars;       // five; lit up to the chosen one
  engine::Button* rateButton = nullptr;    // sends the rating; responsive once a star is chosen
  engine::Object* thanks = nullptr;        // shown for a moment after a rating
  glm::vec4 litStar{1.0f}, dimStar{1.0f};  // the stars' colours

  void requestReviewInfo(const engine::Object& owner, std::function<void(const InfoResult&)> done) override;
  void launchReview(const engine::Object& owner, const std::optional<engine::ReviewInfo>& info,
                    std::function<void()> done) override;

  // Tap actions of the dialog.
  void ChooseStars(int count);
  void RateNow();
  void NotNow();

  bool showing() const { return static_cast<bool>(done_); }
  // Every answer given, in order: the stars, or 0 for "not now".
  const std::vector<int>& answers() const { return answers_; }

  std::string typeName() const override { return "ReviewDialog"; }
  void inspect(nlohmann::json& out) const override;

 private:
  using Done = std::function<void()>;
  engine::Routine answerLater(std::weak_ptr<void> owner, Done answer);
  engine::Routine closeAfterThanks();
  void close(int answer);

  int issued_ = 0;
  std::vector<std::string> used_;  // infos already launched: each shows the dialog once
  int chosen_ = 0;
  std::weak_ptr<void> owner_;
  Done done_;
  std::vector<int> answers_;
};

}  // namespace atlas
