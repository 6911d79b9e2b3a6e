/*
 * Builds small controllers, runs them in a scene a frame at a time and checks which states they
 * pass through. A test puts a controller on the scene with s.animate, sets parameters or fires
 * triggers where it needs them, and then steps; one step is 0.125 s. The first step enters the
 * state declared first and may already leave it again. A state entered by a transition stands at 0
 * s in that frame, so a 0.25 s state is over two steps later. The order of entry is read from
 * s.entered.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimScene.h"

using animtest::AnimScene;
using animtest::Names;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimCompare;
using engine::AnimProperty;

namespace {

// A clip of `seconds` that only holds the root's scale, for states that need a length.
AnimationClip lasting(float seconds) {
  // Both keys hold the same value; the second one is there for its time, which sets the clip's
  // length. lasting(0.25f) therefore gives a state that an exit time of 1 leaves after two steps.
  AnimationClip c;
  c.track("", AnimProperty::Scale).key(0, 1).key(seconds, 1);
  return c;
}

}  // namespace

// Both transitions listen to Go, so the two states form a ring. If the trigger stayed set after
// Idle took it, Run would take it too and the state would be back at Idle.
TEST(AnimatorTransitions, ATriggerIsConsumedByTheTransitionThatTakesIt) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Toggle")
                          .trigger("Go")
                          .state("Idle")
                          .state("Run")
                          .transition("Idle", "Run")
                          .on("Go")
                          .transition("Run", "Idle")
                          .on("Go")
                          .build());
  s.step();
  a.setTrigger("Go");
  s.step();
  EXPECT_EQ(a.currentState(), "Run") << "consumed on the way in, so Run's own Go transition does not follow";
  // Three more frames without a new trigger show that nothing of the first Go is left over for a
  // later evaluation either.
  s.steps(3);
  EXPECT_EQ(a.currentState(), "Run");
  a.setTrigger("Go");
  s.step();
  EXPECT_EQ(s.entered, (Names{"Idle", "Run", "Idle"}));
  // The record of fired triggers is separate from their consumption: both Go calls are listed
  // although the transitions have used them up. Draining empties the record, so the second call
  // finds nothing.
  EXPECT_EQ(a.drainFiredTriggers(), (Names{"Go", "Go"}));
  EXPECT_TRUE(a.drainFiredTriggers().empty());
}

// A trigger lives for one evaluation, whether or not a transition takes it. The test fires Reset
// in Warning and Go in Done, where no transition listens to them, and then moves on to a state
// that would react if they had been kept.
TEST(AnimatorTransitions, ATriggerNoTransitionCanTakeIsDroppedAtThatEvaluation) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Timer")
                          .trigger("Go")
                          .trigger("Reset")
                          .state("Idle")
                          .state("Warning", lasting(0.25f))
                          .state("Done")
                          .transition("Idle", "Warning")
                          .on("Go")
                          .transition("Warning", "Done")
                          .exitTime(1)
                          .transition("Done", "Idle")
                          .on("Reset")
                          .build());
  s.step();
  a.setTrigger("Go");
  s.step();
  ASSERT_EQ(a.currentState(), "Warning");
  a.setTrigger("Reset");  // Warning has no way to take it
  // Warning lasts 0.25 s, so two steps bring it to its exit time and Done is entered. The other
  // steps give Done time to react to a Reset that had been kept, which would show as Idle.
  s.steps(4);
  EXPECT_EQ(a.currentState(), "Done") << "the stray Reset was dropped, not kept for Done";

  a.setTrigger("Go");  // nothing in Done takes Go either
  s.step();
  a.setTrigger("Reset");
  s.step();
  EXPECT_EQ(a.currentState(), "Idle");
  // Idle does listen to Go, so this extra frame would lead to Warning if the trigger fired in Done
  // were still pending.
  s.step();
  EXPECT_EQ(a.currentState(), "Idle") << "the Go fired in Done did not survive";
}

TEST(AnimatorTransitions, ExitTimesChainThroughInstantStatesInTheSameFrame) {
  AnimScene s;
  AnimationClip zero;  // a clip of length 0: it shows the panel and is done
  // A single key at time 0 gives the clip no length, but there is still a value to write: the
  // panel becomes active.
  zero.track("Panel", AnimProperty::Active).key(0, 1);
  // An exit time is a fraction of the state's length: 0.5 of Start's 1 s is 0.5 s, four steps.
  // Gate has no clip and Zero has no length, so their exit time of 1 is reached as soon as they
  // are entered, and the chain runs on until End, which needs time of its own.
  auto& a = s.animate(AnimatorController::Builder("Chain")
                          .state("Start", lasting(1.0f))
                          .state("Gate")
                          .state("Zero", zero)
                          .state("End", lasting(1.0f))
                          .transition("Start", "Gate")
                          .exitTime(0.5f)
                          .transition("Gate", "Zero")
                          .exitTime(1)
                          .transition("Zero", "End")
                          .exitTime(1)
                          .build());
  s.steps(3);  // 0.375 s of Start
  EXPECT_EQ(a.currentState(), "Start");
  s.step();  // half of Start's second
  // The fourth step brings Start to 4 x 0.125 = 0.5 s. All three transitions happen within that
  // step, and End is entered but has not advanced yet, hence the time of 0 below.
  EXPECT_EQ(s.entered, (Names{"Start", "Gate", "Zero", "End"}));
  EXPECT_TRUE(s.panel->activeSelf()) << "the zero-length state still wrote its values";
  EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
}

// A transition from "*" may lead into the state that is already current. With a trigger that
// restarts the state; with a condition it must not, because the condition stays true and would put
// the state back to 0 s in each frame.
TEST(AnimatorTransitions, AnyStateTransitionsRestartOnTriggersButNotOnConditions) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Timer")
                          .trigger("Pop")
                          .boolParameter("warn")
                          .state("Idle")
                          .state("Pop", lasting(0.5f))
                          .state("Warning", lasting(0.5f))
                          .loop()
                          .transition("*", "Pop")
                          .on("Pop")
                          .transition("*", "Warning")
                          .when("warn", AnimCompare::Equal, 1)
                          .transition("Pop", "Idle")
                          .exitTime(1)
                          .build());
  s.step();
  a.setTrigger("Pop");
  // The first step enters Pop at 0 s and the second advances it to 0.125 s, so the restart below
  // has a time to reset.
  s.steps(2);
  EXPECT_FLOAT_EQ(a.stateTime(), 0.125f);
  a.setTrigger("Pop");
  s.step();
  EXPECT_EQ(a.currentState(), "Pop");
  EXPECT_FLOAT_EQ(a.stateTime(), 0.0f) << "a second Pop restarts the pop";

  a.setBool("warn", true);
  // The first step enters Warning and the other four add 4 x 0.125 = 0.5 s. Warning loops over 0.5
  // s, yet stateTime reads 0.5 and not 0: it counts on through the loop. A restart would show as a
  // second Warning in the list and a smaller time.
  s.steps(5);
  EXPECT_EQ(s.entered, (Names{"Idle", "Pop", "Pop", "Warning"})) << "a held condition does not restart its state";
  EXPECT_FLOAT_EQ(a.stateTime(), 0.5f);
}

TEST(AnimatorTransitions, ConditionsCompareIntsFloatsAndBools) {
  struct Case {
    const char* parameter;
    AnimCompare op;
    // Thresholds and values are floats for all parameter types, which lets one table cover them; a
    // bool is compared as 0 or 1.
    float threshold;
    float value;  // what the game sets
    bool taken;
  };
  // Several rows sit right on the threshold, where strict and inclusive comparisons differ: 1.5 is
  // not Greater than 1.5 but is LessOrEqual to it.
  const Case cases[] = {
      {"Rnd", AnimCompare::Equal, 2, 2, true},
      {"Rnd", AnimCompare::Equal, 2, 3, false},
      {"Rnd", AnimCompare::NotEqual, 2, 3, true},
      {"Rnd", AnimCompare::Less, 2, 2, false},
      {"spd", AnimCompare::Greater, 1.5f, 1.5f, false},
      {"spd", AnimCompare::Greater, 1.5f, 1.75f, true},
      {"spd", AnimCompare::LessOrEqual, 1.5f, 1.5f, true},
      {"spd", AnimCompare::GreaterOrEqual, 1.5f, 1.25f, false},
      {"open", AnimCompare::Equal, 1, 1, true},
      {"open", AnimCompare::NotEqual, 1, 1, false},
  };
  for (const Case& c : cases) {
    // A new scene for each row, so that no parameter value or state carries over from the row
    // before.
    AnimScene s;
    auto& a = s.animate(AnimatorController::Builder("Gate")
                            .intParameter("Rnd", 1)
                            .floatParameter("spd", 1)
                            .boolParameter("open")
                            .state("Closed")
                            .state("Open")
                            .transition("Closed", "Open")
                            .when(c.parameter, c.op, c.threshold)
                            .build());
    const std::string p = c.parameter;
    // The setter has to fit the declared type, as a mismatched one is ignored with a warning. The
    // row's float is converted here: cast for the int, compared with 0 for the bool.
    if (p == "Rnd") a.setInteger(p, static_cast<int>(c.value));
    if (p == "spd") a.setFloat(p, c.value);
    if (p == "open") a.setBool(p, c.value != 0);
    // One step is enough: it enters Closed and evaluates its transition in the same frame.
    s.step();
    EXPECT_EQ(a.currentState(), c.taken ? "Open" : "Closed")
        << p << " " << static_cast<int>(c.op) << " " << c.threshold << " with " << c.value;
  }

  AnimScene s;  // every condition of a transition must hold
  auto& a = s.animate(AnimatorController::Builder("Both")
                          .intParameter("Rnd")
                          .boolParameter("open")
                          .state("Closed")
                          .state("Open")
                          .transition("Closed", "Open")
                          .when("Rnd", AnimCompare::Equal, 2)
                          .when("open", AnimCompare::Equal, 1)
                          .build());
  a.setInteger("Rnd", 2);
  s.step();
  // Rnd matches but open is still false, so one condition out of two does not open the gate.
  EXPECT_EQ(a.currentState(), "Closed");
  a.setBool("open", true);
  s.step();
  EXPECT_EQ(a.currentState(), "Open");
}

// Covers a state that exists only to branch. Its enter callback sets Rnd, and the state's
// transitions are evaluated after the callback, so they read the new value in the same frame.
TEST(AnimatorTransitions, AChooserStatePicksFromAValueSetWhenItIsEntered) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Character")
                          .intParameter("Rnd", 1)
                          .state("Choose")
                          .state("Idle1", lasting(0.25f))
                          .state("Idle2", lasting(0.25f))
                          .transition("Choose", "Idle1")
                          .when("Rnd", AnimCompare::Equal, 1)
                          .transition("Choose", "Idle2")
                          .when("Rnd", AnimCompare::Equal, 2)
                          .transition("Idle1", "Choose")
                          .exitTime(1)
                          .transition("Idle2", "Choose")
                          .exitTime(1)
                          .build());
  int draws = 0;
  // The first pick differs from Rnd's default of 1. Reading the parameter before the callback ran
  // would lead to Idle1 and fail the first expectation.
  const int picks[] = {2, 1, 2};
  // The handler adds the name to s.entered itself, since the expectations below read that list.
  a.onStateEnter = [&](const std::string& state) {
    s.entered.push_back(state);
    if (state == "Choose") a.setInteger("Rnd", picks[draws++ % 3]);
  };
  s.step();  // starts in Choose; the first evaluation goes on to Idle2 in the same frame
  EXPECT_EQ(s.entered, (Names{"Choose", "Idle2"}));
  // Each idle lasts 0.25 s, two steps. Two steps end Idle2, pass through Choose with pick 1 and
  // enter Idle1; the next two end Idle1 and pass through Choose with pick 2.
  s.steps(4);
  EXPECT_EQ(s.entered, (Names{"Choose", "Idle2", "Choose", "Idle1", "Choose", "Idle2"}));
}

TEST(AnimatorTransitions, ATriggerFiredFromOnStateEnterBelongsToTheNextEvaluation) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Relay")
                          .trigger("Go")
                          .state("A")
                          .state("B")
                          .state("C")
                          .transition("A", "B")
                          .on("Go")
                          .transition("B", "C")
                          .on("Go")
                          .build());
  a.onStateEnter = [&](const std::string& state) {
    s.entered.push_back(state);
    // This runs while the evaluation that entered B is still going on. The trigger must wait for
    // the next one, or B would be left in the frame in which it was entered.
    if (state == "B") a.setTrigger("Go");
  };
  s.step();
  a.setTrigger("Go");
  s.step();
  EXPECT_EQ(a.currentState(), "B");
  s.step();
  EXPECT_EQ(a.currentState(), "C");
}

TEST(AnimatorTransitions, ATriggerFiredBeforeTheAnimatorStartsIsTakenInItsFirstFrame) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Curtain")
                          .trigger("Leave")
                          .state("Covered")
                          .state("Leaving")
                          .transition("Covered", "Leaving")
                          .on("Leave")
                          .build());
  a.setTrigger("Leave");  // a new scene's controller uncovers the screen as soon as it is made
  // No state has been entered before the first step, so the name is empty, but the trigger fired
  // above is held for the first evaluation.
  EXPECT_EQ(a.currentState(), "");
  s.step();
  // Covered is entered first even though it is left at once, so its enter callback is not skipped.
  EXPECT_EQ(s.entered, (Names{"Covered", "Leaving"}));
}

// Neither state has a length, so both exit times are met at once and the ring would never come to
// rest within a frame. The animator stops after eight transitions, and the next frame carries on
// from there.
TEST(AnimatorTransitions, ACircleOfInstantTransitionsStopsWithAWarning) {
  AnimScene s;
  auto& a = s.animate(AnimatorController::Builder("Loop")
                          .state("A")
                          .state("B")
                          .transition("A", "B")
                          .exitTime(1)
                          .transition("B", "A")
                          .exitTime(1)
                          .build());
  s.step();
  EXPECT_EQ(s.entered.size(), 9u) << "the initial state and eight steps";
  EXPECT_EQ(s.warnings("'Loop' on 'Root' went through 8 states in one frame"), 1u);
  s.step();
  // An even number of transitions around two states ends where it began: A after the first frame
  // and A again after the second.
  EXPECT_EQ(a.currentState(), "A") << "it goes on, a frame at a time";
  EXPECT_EQ(s.warnings("went through"), 1u) << "said once";
}

// No frame is stepped here: the warnings come from the calls themselves. A bad name or type leaves
// the parameters as they were, and a getter answers 0 for a parameter that does not exist.
TEST(AnimatorTransitions, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
  AnimScene s;
  auto& a =
      s.animate(AnimatorController::Builder("Plane").trigger("Go").floatParameter("spd", 1).state("Idle").build());
  a.setTrigger("Land");
  a.setTrigger("Land");
  a.setInteger("spd", 3);
  EXPECT_EQ(a.getInteger("Rnd"), 0);
  // The setInteger call did not convert its 3 for the float parameter, so spd keeps its default.
  EXPECT_FLOAT_EQ(a.getFloat("spd"), 1.0f);
  EXPECT_EQ(s.warnings("'Plane' on 'Root' has no trigger parameter 'Land'"), 1u);
  EXPECT_EQ(s.warnings("has no int parameter 'spd'"), 1u);
  EXPECT_EQ(s.warnings("has no int parameter 'Rnd'"), 1u);
  EXPECT_EQ(a.drainFiredTriggers(), (Names{"Land", "Land"})) << "what the game fired is still recorded";
}
