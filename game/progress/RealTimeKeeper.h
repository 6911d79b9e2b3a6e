#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace engine {
class Settings;
}

namespace atlas {

// A wall-clock timer that survives restarts: one reference time, the end of the current period, kept
// in six integer preference keys (timeSaveName + "year", "month", "day", "hour", "minute", "second").
// Every query reads the local clock afresh; nothing ticks in the background. R below is refTime minus
// now: positive while the period runs, negative once it is over. Moving the device clock moves R with
// it, and nothing corrects that: owners guard the results themselves.
class RealTimeKeeper : public engine::ComponentT<RealTimeKeeper> {
 public:
  std::string timeSaveName;  // designer setting: the prefix of this keeper's keys
  engine::DateTime refTime;  // zero until loaded
  bool setHours = false;     // designer setting: whether ResetRefTime starts a new period
  float hours = 1.0f;        // designer setting: the period, in hours; above 0

  // Reads the stored reference time; on the first run ever it starts one (now, plus a period when
  // setHours) and stores it. Runs by itself when the keeper's object is created.
  void LoadTime();
  // Writes the six keys, whole seconds.
  void SaveTime();
  // refTime = now + h hours (as float minutes); not stored.
  void SetRefTime(float h);
  void SetRefTime(engine::DateTime time);
  // With setHours: a new period from now, stored. Without: nothing.
  void ResetRefTime();

  // The period is over: R below zero. False while unloaded.
  bool checkDone() const;
  // Whole periods elapsed beyond the reference time: floor(R / -period); negative while running.
  int checkAmount() const;
  // How far the period has run: 0 right after a reset, 1 at its end, above 1 after it.
  float Fraction() const;
  engine::TimeSpan Remaining() const;

  // Reads timeSaveName, setHours and hours from the settings table at `table` ("progress.lifeTimeKeeper").
  void applySettings(const engine::Settings& settings, std::string_view table);

  std::string typeName() const override { return "RealTimeKeeper"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override { LoadTime(); }

 private:
  std::string key(std::string_view suffix) const { return timeSaveName + std::string(suffix); }
  engine::DateTime now() const;
};

}  // namespace atlas
