#pragma once
#include "engine/core/Component.h"

namespace atlas {

// Which of the main menu's two one-time tutorials the player has finished: the spin tutorial and the
// tutorial after coming back from a race. Lives with its scene; the last one created is `instance`,
// and every one loads the same keys, so they all agree.
class TutorialManager : public engine::Component {
 public:
  bool spinDone = false;
  bool returnDone = false;
  static TutorialManager* instance;

  // Loads both flags; a missing key reads as not done and is written as 0.
  void GetTutorialCompletion();
  void SetSpinDone();
  void SetReturnDone();
  void ResetTutorials();
  bool GetSpin() const { return spinDone; }
  bool GetReturn() const { return returnDone; }

  std::string typeName() const override { return "TutorialManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  bool loadFlag(const char* key);
};

}  // namespace atlas
