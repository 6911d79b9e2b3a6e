#pragma once

namespace engine {

class Automation;
class Engine;

// The automation commands that drive the desktop stand-ins of the platform services:
//   ad {action: watch | close | click}   the ad on the screen: run it to its end, close it, tap it;
//                                        without an action, only what shows ("showing", or null)
//   ad {show: interstitial | appOpen | rewarded, unit}   show a loaded ad of that unit
//   store {answer: buy | cancel}         answer the test store's open purchase question
//   app {paused: true | false}           the app goes into the background or comes back
// Each advances one frame so that the service's events are raised before the answer.
void addServiceCommands(Automation& automation, Engine& engine);

}  // namespace engine
