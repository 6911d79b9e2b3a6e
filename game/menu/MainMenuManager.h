#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/ReviewService.h"
#include "game/services/AdType.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace atlas {

class AdWait;
class LocalizedText;
class RealTimeKeeper;
class SoundCaller;
class StatTrophy;
class TutorialManager;

// The controller of the main menu ("MainMenu"), the hub between races: the player's name, the lives
// and the joker counters with their timed rewards (life regeneration, free jokers, the daily reward),
// the globe spin that draws a country onto a ticket, the statistics panel, and after a race the trophy
// presentation, the tutorials and the store review; and the hand-over to the race and to the character
// screen.
//
// Its work is split by concern over several files: MainMenuManager.cpp (wiring, the start sequence, the
// menu's holds, the hand-overs, the ads it waits for), MainMenuLives.cpp, MainMenuJokers.cpp (free
// jokers and the reward animation), MainMenuDaily.cpp, MainMenuSpin.cpp (the globe), MainMenuStats.cpp
// (the statistics panel and postcards) and MainMenuTrophy.cpp (the trophy presentation, the review
// request and the tutorials).
//
// The popups (reward animation, daily panel, trophy, tutorials, ads, the shop and the code panel) never
// open over one another: each holds the menu while it is up, and the menu is free when nothing holds it.
class MainMenuManager : public engine::Component {
 public:
  // The globe's drag tuning.
  struct Configuration {
    float spinSensitivity = 0.06f;  // share of the screen width moved in one frame that starts a spin
    float spinAcc = 1800.0f;        // degrees per second added per screen width dragged
    float spinFriction = 1.2f;      // decay of the free speed, per second
  };

  struct SceneComponents {
    engine::Object* globe = nullptr;
    float statSpacing = 150.0f;  // row pitch of the statistics list
    engine::Object* topBar = nullptr;
    engine::Object* lifeBar = nullptr;
    engine::Animator* statPanel = nullptr;  // "Enter", "Leave"
    bool statOpen = false;
    engine::Object* statPrefab = nullptr;  // one row of the statistics list (kept hidden)
    engine::Animator* spin = nullptr;      // the spin effect, "Enter"
    bool statIn = false;
    engine::Button* statButton = nullptr;
    engine::RectTransform* stats = nullptr;  // the list's container, which the drag moves
    engine::Canvas* canvas = nullptr;
    engine::Animator* ticket = nullptr;  // "Enter", "Leave"
    engine::Text* ticketName = nullptr;  // the drawn country's name on the ticket
    engine::Image* ticketFlag = nullptr;
    engine::Text* ticketPilot = nullptr;  // the player's name on the ticket
    // The spin buttons: green for the first spin of a visit, red for the second, purple (a rewarded ad)
    // for the third; each carries a button.
    engine::Object* green = nullptr;
    engine::Object* red = nullptr;
    engine::Object* purple = nullptr;
    std::vector<engine::Object*> postcards;
    engine::Text* playerName = nullptr;
    engine::Object* block = nullptr;         // shown while a race is entered from a statistics row
    std::vector<engine::Animator*> lives;    // the life icons ("Leave", "Go"), two levels below their holder ("Go")
    engine::Animator* dailyPanel = nullptr;  // "In", "Out"
    std::vector<engine::Object*> dailyTicks;
    std::vector<engine::Object*> dailySymbols;
    engine::Animator* adLifeButton = nullptr;  // "Go"
  };

  struct TutorialComponents {
    TutorialManager* manager = nullptr;    // the live tutorial flags, named at every visit
    engine::Animator* tutorial = nullptr;  // the overlay, "Enter", "Exit"
    engine::Animator* hand = nullptr;      // "Swipe", "Click"
    engine::RectTransform* handParent = nullptr;
    engine::RectTransform* background = nullptr;
    engine::Object* centerHole = nullptr;  // the overlay with a hole at `background`
    engine::Object* center = nullptr;      // the overlay without one
    LocalizedText* text = nullptr;
    engine::RectTransform* anchor1 = nullptr;
    engine::RectTransform* anchor2 = nullptr;
    engine::RectTransform* anchor3 = nullptr;
  };

  struct TrophyComponents {
    std::vector<engine::Animator*> trophies;  // per place from first: the model ("In", "Out") with a ScreenPlacement
    std::vector<engine::Object*> placementTexts;  // per place from first
    StatTrophy* trophyAnchor = nullptr;
    engine::Animator* trophyAnim = nullptr;  // "Out"
    engine::Animator* trophyBg = nullptr;    // "In", "Out"
    engine::Object* lifeBack = nullptr;      // the caption shown while a first place's life flies in
  };

  // Everything the scene gives the controller, through wire().
  struct Wiring {
    Configuration config;
    SceneComponents scene;
    TutorialComponents tutorial;
    TrophyComponents trophy;
    std::vector<RealTimeKeeper*> jokerTimeKeepers;  // per joker id
    RealTimeKeeper* lifeTimeKeeper = nullptr;
    RealTimeKeeper* dailyKeeper = nullptr;
    RealTimeKeeper* dailyCancelKeeper = nullptr;
    std::vector<engine::Object*> timeParents;  // per joker id: the free timer's display
    std::vector<engine::Image*> timeFills;     // per joker id: its ring
    std::vector<engine::Text*> jokerCounts;    // per joker id: the counter, whose parent has "Pop"
    // The flying icons of the reward animation: "Go" and "Leave" (joker kinds, icon 0 the big one), "Go"
    // and "Leave<i>" (lives, icon i for the (i+1)-th life).
    std::vector<engine::Animator*> twicePrefabs, halfPrefabs, timePrefabs, lifePrefabs;
    std::vector<engine::Animator*> poppers;      // bursts at the start of the reward animation, "Play"
    engine::Animator* jokerBg = nullptr;         // its backdrop, "In", "Out"
    std::vector<engine::Button*> lifePurchases;  // buttons that give lives; the first child marks "full"
    SoundCaller* sound = nullptr;
    engine::ReviewService* review = nullptr;  // the platform's store review
    bool pro = false;                         // unlimited mode
    // The seven daily rewards, by streak day: the jokers of ids 0, 1 and 2.
    std::vector<std::array<int, 3>> dailyRewards;
    // How long the menu waits, at most, for an interstitial, a rewarded ad and the store review to end.
    float interstitialLimit = 60.0f;
    float rewardedLimit = 120.0f;
    float reviewLimit = 120.0f;
  };

  static MainMenuManager* instance;

  // Hands the scene over; the wiring is checked once, when the controller is created.
  void wire(Wiring wiring);

  // Tap actions of the scene.
  // The ticket's play button: a race for the country the globe drew.
  void GoToGame();
  // A statistics row: a race for country `id`, or a pointer to the ad life when no life is left.
  void GoToGame(int id);
  void GoToSelect();
  void ShowAd();
  void GiveDaily();
  void Spin(int dir);
  void GlobeHold();
  void GlobeLeave();
  void OpenStatPanel();
  void CloseStatPanel();
  void ToggleStatPanel();
  void DragStatPanel();
  // A scene event (the statistics panel coming in): shows the postcards the first places have earned.
  void ManagePostcards();
  // The shop or the campaign-code panel asks to open: only while nothing else holds the menu, which it
  // then holds until ServicePanelClosed().
  bool OpenServicePanel();
  void ServicePanelClosed();

  // Runs the reward animation for what was credited since the counters were last counted up. A credit
  // made while an animation runs waits for it and is counted by the next one; one made while a panel
  // covers the counters (the shop, the code panel, the daily panel before its claim) is counted once
  // the panel has gone.
  void CountJokers();

  // Nothing holds the menu: no popup, reward animation, tutorial, trophy or ad is up.
  bool free() const { return holds_ == 0; }

  std::string typeName() const override { return "MainMenuManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;
  void destroyed() override;

 private:
  // Wiring and start.
  std::string wiringProblem() const;
  void startSequence();
  void hold();
  void release();
  // Shows an ad of that kind if one is ready, and then the wait for it; null when none was shown.
  std::unique_ptr<AdWait> showAd(AdType type, int num);
  // The lives saved now (not the number shown, which lags behind while an animation runs).
  int savedLives() const;
  int maxLives() const;
  void playSound(int id);
  // The life icons' holder: two levels above the first icon.
  engine::Animator* lifeHolder() const;

  // Hand-over (MainMenuManager.cpp).
  engine::Routine WaitForLoad();
  engine::Routine WaitForLoading();
  engine::Routine WaitForInterstitial();
  void InterstitialClosed();
  void AdClosed();

  // Lives (MainMenuLives.cpp).
  void CheckForExtraLife();
  void ManageLives();
  void AdWatched();
  engine::Routine WaitForAdLife(std::unique_ptr<AdWait> ad);
  engine::Routine EnableAdButton();
  engine::Routine IndividualLifeRoutine(int id, float time);

  // Free jokers and the reward animation (MainMenuJokers.cpp).
  void UpdateJokerCounts();
  void CheckFreeJoker();
  void GiveFreeJoker();
  engine::Routine UpdateFreeTimer();
  engine::Routine WaitToGiveJoker();
  std::array<int, 3> creditedSinceShown() const;
  engine::Routine JokerSpawner(std::array<int, 3> diffs);
  engine::Routine IndividualJokerRoutine(int id, float time);
  bool countersCovered() const;

  // Daily reward (MainMenuDaily.cpp).
  void CheckDailyAvailable();
  void UpdateDailyScreen();
  engine::Routine WaitForDaily();

  // The globe (MainMenuSpin.cpp).
  void CheckForSpin();
  void turnGlobe(float degrees);
  void refuseSpin();
  void RewardSpin();
  engine::Routine TrySpinningThatsAGoodTrick(int dir);

  // Statistics (MainMenuStats.cpp).
  void InitStatPage();
  engine::Routine StatCD();
  engine::Routine StatDrag();

  // Trophy, review and tutorials (MainMenuTrophy.cpp).
  engine::Routine ShowTrophy(int place);
  engine::Routine RequestReview();
  engine::Routine ShowReview();
  engine::Routine SpinTutorial();
  engine::Routine ReturnTutorial();
  bool tappedThisFrame() const;
  void pointHandAt(const engine::RectTransform* anchor);

  Wiring w_;
  bool wired_ = false;
  bool broken_ = false;  // the wiring was incomplete: the menu does nothing

  std::array<bool, 3> freeAvailables{};
  std::array<int, 3> jokerNums{};
  bool spinning = false;
  bool draggingStat = false;
  float spinSpeed = 0.0f;
  bool waitingAd = false;
  float prevMouseX = 0.0f;
  bool globeHeld = false;
  bool firstFrame = false;
  int spinCount = 0;
  int life = 0;
  bool dailyAvailable = false;
  bool waitAd = false;
  engine::ReviewService* reviewManager = nullptr;
  std::optional<engine::ReviewInfo> reviewInfo;

  int holds_ = 0;              // popups holding the menu
  bool leaving_ = false;       // a hand-over to another scene has begun
  bool animating_ = false;     // a reward animation runs
  bool countQueued_ = false;   // a credit came while it ran, or while the counters were covered
  int servicePanels_ = 0;      // the shop or the code panel is open
  bool jokerRetry_ = false;    // a free joker waits for the menu to be free
  bool dailyOffered_ = false;  // the daily panel is up and its reward not yet claimed
  bool adLifeAsked_ = false;   // a rewarded ad for a life is showing
  bool reviewAsked_ = false;   // the store has answered the request for review info
  glm::vec3 globeAxis_{0.0f};
};

}  // namespace atlas
