#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/start/Character.h"

namespace engine {
class Animator;
class Button;
class Image;
class Material;
class MeshRenderer;
class Object;
class RectTransform;
class Text;
struct AdInfo;
}  // namespace engine

namespace atlas {

struct Country;
class DataManager;
class PlayerData;
class Plane;
class JokerLook;
class Question;
class QuestionFormatter;
class SoundCaller;
class SpeedEffect;

// The controller of the race scene ("GameScreen"): one race for one country, from the intro through
// every question column (the first five first) against the countdown, with the standings, the jokers
// and the answer feedback, to the landing, the podium and the way back to the menu.
//
// Its work is split by concern over several files: GameManager.cpp (creation, intro, take-off, leaving),
// GameManagerQuestions.cpp (question choice, layout, countdown, question transition),
// GameManagerStandings.cpp (planes, rival names, placements, plates, scenery boost),
// GameManagerJokers.cpp, GameManagerFeedback.cpp (answer taps) and GameManagerFinish.cpp (landing,
// podium, trophy).
class GameManager : public engine::Component {
 public:
  enum class GameState : int { InGame = 0, EndGame = 1 };

  struct Data {
    DataManager* dataManager = nullptr;
    int currentCountry = 0;
    int questionCount = 0;  // C: the number of question columns, and of questions in the race
  };

  struct GameComponents {
    engine::Animator* questionBG = nullptr;  // the question panel: "Enter" shows it, "Leave" hides it
    engine::Object* canvas = nullptr;        // the race's user interface
    engine::RectTransform* answerArea = nullptr;
    std::vector<engine::Object*> queryObjs;   // 0: text query box, 1: picture query box
    std::vector<engine::Object*> answerObjs;  // buttons; child 0 the box image, 1 the label, 2 the picture
    std::vector<bool> answerDeleted;
    std::vector<engine::Image*> correctNodes;  // one progress mark per question column
    engine::Text* countryName = nullptr;
    std::vector<engine::Button*> jokerButtons;
    bool twoXText = false, twoXImage = false, twoXHybrid = false;
    engine::Animator* twoXTextAnim = nullptr;
    engine::Animator* twoXImageAnim = nullptr;
    engine::Animator* twoXHybridAnim = nullptr;
    std::vector<engine::Text*> jokerCounts;
    std::vector<JokerLook*> jokerLooks;         // how each joker button shows that none is left
    engine::Animator* jokerCaptions = nullptr;  // what each joker does: "In" shows it, "Out" hides it
    engine::Object* poof = nullptr;             // template of the puff where an answer is taken away
    engine::Animator* timeAnim = nullptr;
    engine::Animator* timeUp = nullptr;  // the "Time's up!" notice; "In" shows it for a moment
    bool timerOff = false;               // the warning state: the last-seconds animation runs
    engine::Object* jokerShineParent = nullptr;
    bool flashedJoker = false;
    Question* currentQuestion = nullptr;
    QuestionFormatter* formatter = nullptr;
    std::vector<engine::RectTransform*> names;  // the four standings plates, in screen order
    engine::Object* playerPlacement = nullptr;
    engine::Object* playerPlate = nullptr;
    engine::Animator* world = nullptr;  // float parameter "spd"
    engine::Object* rotateParent = nullptr;
    engine::Object* cloudParent = nullptr;
    float rotMult = 1.0f;
    float speedStep = 0.0f;
    SpeedEffect* spdfx = nullptr;
    std::vector<Plane*> enemies;  // rival k starts at placement k + 1
    std::vector<engine::Text*> enemyNames;
    Plane* playerPlane = nullptr;
    engine::Object* gameCam = nullptr;
    engine::Object* landCam = nullptr;
    engine::Object* podiumCam = nullptr;
    engine::Object* gameLight = nullptr;
    engine::Object* landLight = nullptr;
    engine::Object* podiumLight = nullptr;
    std::vector<engine::Animator*> takeoffPlanes;
    engine::Object* playerTakeoffPlane = nullptr;
    engine::Object* waitingBar = nullptr;
    engine::Object* flag = nullptr;
    engine::Material* flagMat = nullptr;
  };

  struct TimerComponents {
    engine::Text* timeText = nullptr;
    float maxTime = 20.0f;
    float currentTime = 0.0f;
    bool paused = true;  // the countdown stands still until the intro lets the first question run
  };

  struct WorldObjects {
    engine::Object* playerPlane = nullptr;  // the player's plane model in the world
    std::vector<engine::Object*> planes;
  };

  // The colours of a name plate and its name.
  struct PlateLook {
    glm::vec4 plate{1.0f}, name{0.0f, 0.0f, 0.0f, 1.0f};
  };

  struct PodiumObjects {
    std::vector<engine::Animator*> chars;  // one per podium slot
    engine::Object* ui = nullptr;
    std::vector<engine::Text*> names;
    std::vector<Character> firstChars, secondChars, thirdChars, fourthChars;
    std::vector<engine::MeshRenderer*> charMeshes;
    std::vector<engine::Image*> plates;  // the name plates, slot by slot; the player's wears playerLook
    PlateLook rivalLook, playerLook;
    engine::Object* scoreBoard = nullptr;  // shown with the podium
    engine::Text* score = nullptr;         // on it: the player's right answers of the questions asked
  };

  struct TrophyComponents {
    std::vector<engine::Object*> trophies;        // entry p - 1 for placement p
    std::vector<engine::Object*> placementTexts;  // the same
    engine::Animator* trophyBg = nullptr;
  };

  // Everything the race scene gives the race: its references and designer settings.
  struct Wiring {
    GameComponents comps;
    TimerComponents timer;
    WorldObjects world;
    PodiumObjects podium;
    TrophyComponents trophy;
  };

  Data data;
  GameComponents comps;
  TimerComponents timer;
  WorldObjects world;
  PodiumObjects podium;
  TrophyComponents trophy;
  bool hasDouble = false;
  int currentQuestion = 0;  // the column being asked
  int totalDone = 0;
  std::vector<bool> questionDone;
  int currentPlacement = 0;
  int correctCount = 0;
  std::vector<std::string> botNames;
  bool waitingAd = false;
  bool pro = false;
  static GameManager* instance;

  // The scene builder's one entry: hands over the scene's references and settings before creation.
  void wire(Wiring w);

  // Tap actions of the scene.
  void Answer(int input);
  void UseJoker(int type);
  void Retry();
  void Continue();
  void StopTimer();
  void ResumeTimer();
  void ChangeQuestion(bool wasCorrect);
  void Takeoff();
  void TimeJoker();
  void LockJokers();

  // Question loop.
  void ChooseQuestion();
  void ResetTimer();
  void Timer();
  void LockAnswers();
  void UnlockAnswers();
  void WriteQuery();
  void WriteAnswers();
  void SetAnswerSize(int type);

  // Standings.
  void SetPlanes();
  void SetNPCNames();
  void PlayerPlacementChange(int num);
  void UpdateRacePosition();
  void SwapPlacements(int from, int to);

  // Jokers.
  void TwiceJoker();
  void HalfJoker();
  void UpdateJokerCounts();
  void ResetJokers();

  // Feedback.
  void SetNode(bool input);

  // Finish.
  void Land();
  void SetFlag();
  void SetPodiumChars();
  void InterstitialClosed(const std::string& adUnit, const engine::AdInfo& info);

  // The pause menu: while held, the countdown stands still whatever the race's routines do, and the
  // landing waits.
  void HoldCountdown(bool hold);
  // A question is on screen and its countdown runs.
  bool live() const;
  // The player has not finished a race before this one (no country holds a placement yet): the jokers
  // say what they do, in the first question and while they shine after the first miss.
  bool firstRace() const { return firstRace_; }
  // The question columns this race asks, in ascending order: every column the country has a question in.
  const std::vector<int>& raceColumns() const { return columns_; }

  // Why a race for this country cannot be flown (fewer than five questions, a column with too few
  // answers), or empty when it can.
  std::string raceProblem() const;
  // What the scene failed to give the race, or empty when everything is there.
  std::string wiringProblem() const;

  std::string typeName() const override { return "GameManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;
  void destroyed() override;

 private:
  engine::Routine Init();
  engine::Routine Fly();
  engine::Routine PlanesShift(bool correct);
  engine::Routine WaitForLoad(std::string input);
  engine::Routine Move(engine::RectTransform* up, engine::RectTransform* down);
  engine::Routine SpinAccelarate();
  engine::Routine Rewind();
  engine::Routine FlashJokers();
  engine::Routine AnswerAnim(int input, bool correct);
  engine::Routine PoofAnswer(int id);
  engine::Routine Fall();
  engine::Routine ShowTrophy(int place);

  // The warning state off, with its "Reset", where the rules clear it.
  void clearWarning();
  // The warning off (if on) and its ticking stopped.
  void silenceWarning();
  // The countdown stops: the warning off, its ticking stopped, the timer paused.
  void pauseCountdown();
  // The columns of `country` that hold a question, ascending.
  std::vector<int> columnsOf(const Country& country) const;
  // The player's placement as the label shows it, in the loaded language ("9th", "9.").
  std::string placementLabel(int num) const;
  // Fires a trigger on the loading curtain (the object tagged "Load").
  void curtain(const char* trigger);
  // A joker acts only while a question is live and only when it changes something.
  bool jokerCanAct(int type) const;
  void setAnswerColor(int index, const glm::vec4& color);
  void paintLivery(engine::MeshRenderer* renderer, int livery);
  engine::Animator* playerPlaneAnimator() const;
  engine::Animator* cameraAnimator() const;
  // In a first race, the joker captions come ("In") or go ("Out").
  void jokerCaptions(const char* trigger);
  void setSceneryAcc(float acc);

  SoundCaller* sound = nullptr;
  PlayerData* player_ = nullptr;
  std::vector<int> columns_;
  bool held_ = false;     // the pause menu is open
  bool leaving_ = false;  // Retry or Continue: the race ends without a result
  bool refused_ = false;  // the race could not start; the menu is on its way
  bool firstRace_ = false;
};

}  // namespace atlas
