/*
 * Checks a countdown that survives restarts by keeping its end time in the preferences. The
 * fixture freezes the clock at noon, then builds a keeper in a fresh scene, which loads the time
 * stored under its name or starts a new period and stores that. Tests then shift the clock and
 * compare the keeper's answers, or build a second keeper with the same name to stand for a
 * restart. Clock and preferences belong to the shared test world, so they outlast each scene, and
 * a stored time must be in place before keeper() is called.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "game/progress/RealTimeKeeper.h"
#include "tests/support/TestWorld.h"

namespace atlas {
namespace {

using engine::DateTime;
using engine::TimeSpan;

DateTime at(int hour, int minute, int second, int year = 2024, int month = 5, int day = 1) {
  return DateTime::fromCivil({year, month, day, hour, minute, second});
}

class RealTimeKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override { clock().freezeAt(at(12, 0, 0)); }

  // A keeper created with its scene, as the main menu builds them.
  RealTimeKeeper& keeper(bool setHours, float hours, const std::string& name = "Life") {
    // The fields are set inside the builder because loading uses them: when this function returns,
    // the time has already been read or written under timeSaveName.
    RealTimeKeeper* k = nullptr;
    world.scene("Menu" + std::to_string(++scenes_), [&](engine::Scene& s) {
      k = &s.create("Keeper").add<RealTimeKeeper>();
      k->timeSaveName = name;
      k->setHours = setHours;
      k->hours = hours;
    });
    return *k;
  }
  engine::Clock& clock() { return world.engine.clock(); }
  engine::Prefs& prefs() { return world.engine.prefs(); }
  // The clock `seconds` away from noon.
  void noonPlus(double seconds) {
    // Shifts add up, so the old one is cleared first. Two calls with 900 and 1800 end at 12:30,
    // not 12:45.
    clock().resetShift();
    clock().shift(seconds);
  }
  // Writes the six whole-number keys a keeper loads, such as "Lifeyear" and "Lifesecond", so a
  // test can choose the reference time instead of getting a fresh period.
  void store(const std::string& name, DateTime t) {
    const auto c = t.civil();
    const int v[6] = {c.year, c.month, c.day, c.hour, c.minute, c.second};
    const char* suffix[6] = {"year", "month", "day", "hour", "minute", "second"};
    for (int i = 0; i < 6; ++i) prefs().setInt(name + suffix[i], v[i]);
  }

  testsupport::TestWorld world;

 private:
  int scenes_ = 0;
};

TEST_F(RealTimeKeeperTest, AFirstLoadStartsTheFirstPeriodAndStoresIt) {
  RealTimeKeeper& k = keeper(true, 24.0f);
  EXPECT_EQ(k.refTime, at(12, 0, 0, 2024, 5, 2));
  EXPECT_EQ(prefs().getInt("Lifeyear"), 2024);
  EXPECT_EQ(prefs().getInt("Lifemonth"), 5);
  EXPECT_EQ(prefs().getInt("Lifeday"), 2);
  EXPECT_EQ(prefs().getInt("Lifehour"), 12);
  EXPECT_EQ(prefs().getInt("Lifeminute"), 0);
  EXPECT_EQ(prefs().getInt("Lifesecond"), 0);
  EXPECT_FALSE(k.checkDone());
}

TEST_F(RealTimeKeeperTest, AFirstLoadWithoutPeriodsIsDueAsSoonAsTheClockMoves) {
  RealTimeKeeper& k = keeper(false, 24.0f);
  EXPECT_EQ(k.refTime, at(12, 0, 0));
  EXPECT_TRUE(prefs().hasKey("Lifesecond"));
  // The reference time is the moment of loading, and being due needs a clock strictly past it, so
  // equality is not enough but one millisecond more is.
  EXPECT_FALSE(k.checkDone());
  noonPlus(0.001);
  EXPECT_TRUE(k.checkDone());
}

TEST_F(RealTimeKeeperTest, ResetWithoutPeriodsChangesNothing) {
  RealTimeKeeper& k = keeper(false, 24.0f);
  noonPlus(3600);
  k.ResetRefTime();
  EXPECT_EQ(k.refTime, at(12, 0, 0));
  EXPECT_EQ(prefs().getInt("Lifehour"), 12);
}

TEST_F(RealTimeKeeperTest, TheEndOfAPeriodIsExact) {
  // With a stored time the keeper adds no period on loading: the reference stays 12:00 although
  // hours is 1.
  store("Life", at(12, 0, 0));
  RealTimeKeeper& k = keeper(true, 1.0f);
  noonPlus(-0.5);
  EXPECT_FALSE(k.checkDone());
  noonPlus(0.0);
  EXPECT_FALSE(k.checkDone());
  noonPlus(0.5);
  EXPECT_TRUE(k.checkDone());
}

TEST_F(RealTimeKeeperTest, WholePeriodsAreCountedBeyondTheReferenceTime) {
  struct Case {
    double offsetMinutes;  // of the clock from the reference time
    int amount;
  };
  store("Life", at(12, 0, 0));
  RealTimeKeeper& k = keeper(true, 0.5f);
  // The count is the offset divided by 30 minutes and rounded down, not towards zero: 59.99 gives
  // 1, while -10 gives -1 and -31 gives -2.
  for (const Case c : {Case{120, 4}, Case{95, 3}, Case{60, 2}, Case{59.99, 1}, Case{10, 0}, Case{0.01, 0},
                       Case{-10, -1}, Case{-30, -1}, Case{-31, -2}}) {
    noonPlus(c.offsetMinutes * 60.0);
    EXPECT_EQ(k.checkAmount(), c.amount) << c.offsetMinutes << " minutes";
  }
}

TEST_F(RealTimeKeeperTest, TheFractionRunsFromZeroToOneOverAPeriod) {
  RealTimeKeeper& k = keeper(true, 0.5f);
  k.ResetRefTime();
  EXPECT_FLOAT_EQ(k.Fraction(), 0.0f);
  noonPlus(900);
  EXPECT_FLOAT_EQ(k.Fraction(), 0.5f);
  noonPlus(1800);
  EXPECT_FLOAT_EQ(k.Fraction(), 1.0f);
  // The fraction is not clamped: 45 minutes into a 30-minute period is 1.5.
  noonPlus(2700);
  EXPECT_FLOAT_EQ(k.Fraction(), 1.5f);
  // The device clock set back by more than a period.
  noonPlus(-3600);
  EXPECT_LT(k.Fraction(), 0.0f);
  EXPECT_FALSE(k.checkDone());
  // The clock reads 11:00 and the period ends at 12:30, so 90 minutes remain, more than the whole
  // period.
  EXPECT_EQ(k.Remaining(), TimeSpan::fromSeconds(5400));
}

TEST_F(RealTimeKeeperTest, ShiftingTheClockMovesTheTimerWithIt) {
  RealTimeKeeper& k = keeper(true, 0.5f);
  clock().shift(29 * 60);
  EXPECT_FALSE(k.checkDone());
  clock().shift(2 * 60);  // forward past the end
  EXPECT_TRUE(k.checkDone());
  // These shifts accumulate to 31 minutes, one past the end, which is due but not yet a whole
  // further period. Three more hours make 181 minutes, hence 6.
  EXPECT_EQ(k.checkAmount(), 0);
  clock().shift(3 * 3600);  // several periods at once
  EXPECT_EQ(k.checkAmount(), 6);
  k.ResetRefTime();
  EXPECT_FALSE(k.checkDone());
  EXPECT_EQ(k.refTime, at(16, 1, 0));  // half an hour from the shifted clock's 15:31
  EXPECT_EQ(prefs().getInt("Lifehour"), 16);
  EXPECT_EQ(prefs().getInt("Lifeminute"), 1);
}

TEST_F(RealTimeKeeperTest, AKeeperThatHasNotLoadedIsNeverDone) {
  RealTimeKeeper unloaded;
  EXPECT_TRUE(unloaded.refTime.isZero());
  EXPECT_FALSE(unloaded.checkDone());
}

TEST_F(RealTimeKeeperTest, FractionsOfASecondAreDroppedInTheStore) {
  RealTimeKeeper& k = keeper(true, 1.0f);
  // The store has no key below the second, so 12:00:00.7 comes back as 12:00:00 in the second
  // keeper.
  k.SetRefTime(at(12, 0, 0) + TimeSpan::fromSeconds(0.7));
  k.SaveTime();
  RealTimeKeeper& restarted = keeper(true, 1.0f);
  EXPECT_EQ(restarted.refTime, at(12, 0, 0));
}

TEST_F(RealTimeKeeperTest, SetRefTimeDoesNotStore) {
  RealTimeKeeper& k = keeper(true, 1.0f);
  // The float overload counts hours from now, so 0.25 gives 12:15. The store still holds the 13:00
  // written on loading until SaveTime() or a reset.
  k.SetRefTime(0.25f);
  EXPECT_EQ(k.refTime, at(12, 15, 0));
  EXPECT_EQ(prefs().getInt("Lifehour"), 13);
  EXPECT_EQ(prefs().getInt("Lifeminute"), 0);
}

TEST_F(RealTimeKeeperTest, KeepersWithOtherPrefixesKeepTheirOwnTimes) {
  EXPECT_EQ(keeper(true, 0.5f, "Life").refTime, at(12, 30, 0));
  noonPlus(3600);
  EXPECT_EQ(keeper(true, 24.0f, "Daily").refTime, at(13, 0, 0, 2024, 5, 2));
  // Built again at 13:00, the keeper finds its stored 12:30. Starting a new period here would give
  // 13:30.
  EXPECT_EQ(keeper(true, 0.5f, "Life").refTime, at(12, 30, 0));
  EXPECT_EQ(prefs().getInt("Lifehour"), 12);
  EXPECT_EQ(prefs().getInt("Dailyday"), 2);
}

TEST_F(RealTimeKeeperTest, AStoredTimeThatIsNoDateStartsAfresh) {
  store("Life", at(12, 0, 0));
  // One bad field spoils the whole stored time: the keeper logs the raw values, starts a period
  // from now and overwrites the store with a valid date.
  prefs().setInt("Lifemonth", 13);
  engine::Log::drain();
  RealTimeKeeper& k = keeper(true, 1.0f);
  EXPECT_TRUE(engine::Log::contains("The saved time 2024-13-1 12:0:0 of the timer 'Life' is not a date"));
  EXPECT_EQ(k.refTime, at(13, 0, 0));
  EXPECT_EQ(prefs().getInt("Lifemonth"), 5);
}

TEST_F(RealTimeKeeperTest, SettingsComeFromTheirTable) {
  // The starting name, switch and hours all differ from the expected ones, so each check proves
  // that its value was read.
  RealTimeKeeper& k = keeper(false, 1.0f);
  k.applySettings(world.engine.settings(), "progress.lifeTimeKeeper");
  EXPECT_EQ(k.timeSaveName, "LifeTime");
  EXPECT_TRUE(k.setHours);
  EXPECT_FLOAT_EQ(k.hours, 0.5f);
}

}  // namespace
}  // namespace atlas
