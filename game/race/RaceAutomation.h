#pragma once

namespace engine {
class Automation;
}

namespace atlas {

// What the race adds to the automation protocol: the condition "live" for "until" (a question is on
// screen and its countdown runs), so scripts wait for a question instead of watching the clock's label.
// While no race is on, the condition has no value.
void addRaceAutomation(engine::Automation& automation);

}  // namespace atlas
