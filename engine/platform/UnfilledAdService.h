#pragma once
#include "engine/platform/AdService.h"

namespace engine {

// An ad service with no ad to give: it starts, takes loads and never fills them, so nothing is ever
// ready. What a run gets when no ad network is configured.
class UnfilledAdService : public AdService {
 public:
  void setAccountKey(const std::string&) override {}
  void initialise() override { pendingInit_ = true; }
  void load(Kind, const std::string&) override {}
  bool isReady(Kind, const std::string&) const override { return false; }
  void show(Kind, const std::string&) override {}
  void update(float) override {
    if (!pendingInit_) return;
    pendingInit_ = false;
    initialised.raise();
  }

 private:
  bool pendingInit_ = false;
};

}  // namespace engine
