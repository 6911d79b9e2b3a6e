#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdService.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace atlas {

// One shown ad that a menu routine waits for. It listens to the ad network's events for that ad's unit
// and is over at the first of: the reward (rewarded ads), the ad closed, the ad failing to show, or the
// time limit. Its handlers come off the network as soon as it is over (or goes), so a later ad, whoever
// asked for it, reaches none of them: one watched rewarded ad rewards exactly the request that showed it,
// and one closed early rewards nothing and ends its request.
//
// The events are only noted when they come; over() decides, once a frame, so a network that reports the
// close before the reward in the same frame still pays the reward.
class AdWait {
 public:
  enum class Outcome { Waiting, Rewarded, Closed, Failed, TimedOut };

  AdWait(engine::Engine& engine, const engine::Object& owner, engine::AdService::Kind kind, std::string unit,
         float limitSeconds);
  ~AdWait();
  AdWait(const AdWait&) = delete;
  AdWait& operator=(const AdWait&) = delete;

  // True once the wait has ended; what the waiting routine checks each frame.
  bool over();
  Outcome outcome() const { return outcome_; }

 private:
  void stopListening();

  engine::Engine& engine_;
  engine::AdService::Events& events_;
  std::string unit_;
  double deadline_;
  bool rewarded_ = false, closed_ = false, failed_ = false;
  engine::HandlerId rewardId_ = 0, hiddenId_ = 0, failedId_ = 0;
  Outcome outcome_ = Outcome::Waiting;
};

}  // namespace atlas
