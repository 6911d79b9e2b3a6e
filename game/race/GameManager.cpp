// The race controller: creation with its checks, the intro, the take-off, leaving early, and what it
// shows of itself.
#include "game/race/GameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/RotateAround.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/questions/Question.h"
#include "game/race/Plane.h"

namespace atlas {

namespace {
// The race asks at least this many questions: the first part of every race is five questions.
constexpr int kMinQuestions = 5;
}  // namespace

// Set in created() and cleared in destroyed(); null while no race exists.
GameManager* GameManager::instance = nullptr;

// Has to run before created(), which checks these parts and then uses them. The argument is taken
// by value and its parts are moved, so large lists are not copied a second time.
void GameManager::wire(Wiring w) {
  comps = std::move(w.comps);
  timer = std::move(w.timer);
  world = std::move(w.world);
  podium = std::move(w.podium);
  trophy = std::move(w.trophy);
}

void GameManager::curtain(const char* name) { fireCurtain(engine(), name); }

// Dereferences gameCam without a test; wiringProblem has proved both the camera and its animator
// by the time Init asks for them.
engine::Animator* GameManager::cameraAnimator() const { return comps.gameCam->get<engine::Animator>(); }

// The same search, with the same argument, as the check in wiringProblem, so a plane that passed
// there yields an animator here.
engine::Animator* GameManager::playerPlaneAnimator() const {
  return comps.playerPlane->object().getInChildren<engine::Animator>(true);
}

// Lists, in ascending order, the columns where the country has both a question and an answer that
// exist in the store. With question indexes {3, -1, 0} and answer indexes {2, 4, 1}, columns 0 and
// 2 qualify if the store holds those positions. The store must exist: raceProblem tests for it
// before calling this.
std::vector<int> GameManager::columnsOf(const Country& c) const {
  const DataManager& dm = *DataManager::instance;
  std::vector<int> out;
  for (int q = 0; q < dm.columnCount(); ++q) {
    const size_t col = static_cast<size_t>(q);
    // The order of the tests matters: the length of each list is checked before it is read, and
    // the sign of an index before its cast, since -1 as size_t would be a huge number.
    const bool hasPair = col < c.questionIndexes.size() && col < c.answerIndexes.size() &&
                         c.questionIndexes[col] >= 0 && c.answerIndexes[col] >= 0 && col < dm.queries.size() &&
                         col < dm.answers.size() &&
                         static_cast<size_t>(c.questionIndexes[col]) < dm.queries[col].size() &&
                         static_cast<size_t>(c.answerIndexes[col]) < dm.answers[col].size();
    if (hasPair) out.push_back(q);
  }
  return out;
}

// Returns the first reason the content or the save cannot carry a race, or an empty string when
// there is none. Each test relies on the ones before it: the store before its country id, the id
// before the country, the country before its columns.
std::string GameManager::raceProblem() const {
  const DataManager* dm = DataManager::instance;
  if (!dm) return "the content store is missing";
  if (!PlayerData::instance) return "the player's save is missing";
  // The id is an index: with 5 countries, 0 to 4 pass and 5 is refused.
  if (dm->country < 0 || dm->country >= static_cast<int>(dm->countries.size()))
    return "there is no country with id " + std::to_string(dm->country);
  const Country& c = dm->countries[static_cast<size_t>(dm->country)];
  // A column the country has no question in is skipped; what is left must still make a race.
  const std::vector<int> columns = columnsOf(c);
  if (static_cast<int>(columns.size()) < kMinQuestions)
    return c.name + " has questions in " + std::to_string(columns.size()) + " of the " +
           std::to_string(dm->columnCount()) + " columns, and a race needs at least " + std::to_string(kMinQuestions);
  // This check runs before wiringProblem, so the question object may still be missing; a single
  // choice then stands in, and wiringProblem reports the gap.
  const int choices = comps.currentQuestion ? comps.currentQuestion->questionValues.choiceCount : 1;
  // The pool has to hold the right answer as well as the wrong ones, so 4 choices need 4 entries.
  // Question::ChooseSelections would refuse a shorter pool and leave the old answers standing.
  for (int q : columns)
    if (static_cast<int>(dm->answers[static_cast<size_t>(q)].size()) < choices)
      return "column " + std::to_string(q) + " has fewer than " + std::to_string(choices) + " different answers";
  return {};
}

// Returns the first part the scene fails to supply, or an empty string. created() must have set
// `sound` and data.dataManager beforehand, because both are read here. Code that uses the parts
// later leans on these checks instead of testing again, so a newly required part belongs in this
// method too.
std::string GameManager::wiringProblem() const {
  const GameComponents& c = comps;
  auto none = [](const std::string& what) { return "the scene gives the race no " + what; };
  if (!sound) return none("sound caller on its own object");
  // All conditions are evaluated while the array is being built, before the loop looks at the
  // first one. An entry therefore cannot rely on an earlier entry and has to test its own pointers
  // from left to right.
  const std::pair<bool, const char*> present[] = {
      {c.questionBG != nullptr, "question panel animation"},
      {c.canvas != nullptr, "canvas"},
      {c.answerArea != nullptr, "answer area"},
      {c.queryObjs.size() == 2, "two query boxes"},
      {c.countryName != nullptr, "country label"},
      {c.jokerButtons.size() == 3, "three joker buttons"},
      {c.jokerCounts.size() == 3, "three joker count labels"},
      {c.jokerLooks.size() == 3, "look of a spent joker on every joker button"},
      {c.jokerCaptions != nullptr, "joker captions"},
      {c.timeUp != nullptr, "time's-up notice"},
      {c.twoXTextAnim && c.twoXImageAnim && c.twoXHybridAnim, "three second-try indicators"},
      {c.poof != nullptr, "puff template"},
      {c.timeAnim != nullptr, "timer animation"},
      {c.jokerShineParent != nullptr, "joker shine"},
      {c.currentQuestion != nullptr, "question object"},
      {c.formatter != nullptr, "question layout"},
      {c.names.size() == 4, "four standings plates"},
      {c.playerPlacement && c.playerPlacement->get<engine::Animator>() &&
           c.playerPlacement->getInChildren<engine::Text>(true),
       "placement label with its animation"},
      {c.playerPlate && c.playerPlate->get<engine::Animator>() && c.playerPlate->parent(),
       "player plate with its animation, on the standings panel"},
      {c.world != nullptr, "world animation"},
      {c.rotateParent && c.cloudParent, "scenery and clouds"},
      {c.spdfx != nullptr, "speed lines"},
      {c.enemies.size() == 8 && c.enemyNames.size() == 8, "eight rivals with their name tags"},
      {c.playerPlane && c.playerPlane->object().getInChildren<engine::Animator>(true),
       "player's plane with its animation"},
      {c.gameCam && c.gameCam->get<engine::Animator>(), "flight camera with its animation"},
      {c.landCam && c.podiumCam && c.gameLight && c.landLight && c.podiumLight,
       "landing and podium cameras and lights"},
      {c.playerTakeoffPlane && c.playerTakeoffPlane->get<engine::Animator>(), "player's plane on the runway"},
      {c.waitingBar != nullptr, "waiting bar"},
      {c.flag && c.flagMat, "flag with its material"},
      {timer.timeText != nullptr, "time label"},
      {world.playerPlane != nullptr, "player's plane model"},
      {podium.chars.size() == 4 && podium.names.size() == 4 && podium.plates.size() == 4,
       "four podium slots with their names on plates"},
      {podium.scoreBoard && podium.score, "score board on the podium"},
      {podium.firstChars.size() == 6 && podium.secondChars.size() == 6 && podium.thirdChars.size() == 6 &&
           podium.fourthChars.size() == 6,
       "six characters on every podium slot"},
      {trophy.trophies.size() >= 2 && trophy.placementTexts.size() >= 2 && trophy.trophyBg,
       "trophies and texts for first and second place"},
  };
  // The checks after this loop index into lists and follow pointers that the table has just
  // proved, so they must stay below it.
  for (const auto& [ok, what] : present)
    if (!ok) return none(what);
  // One mark for each column of the store, including those this country lacks, because created()
  // indexes the marks by column number.
  if (static_cast<int>(c.correctNodes.size()) != data.dataManager->columnCount())
    return none("progress mark for every question column");
  // The first box carries its text on child 0; the second carries its picture one level deeper, on
  // the first child of child 0.
  if (!c.queryObjs[0] || !c.queryObjs[0]->child(0) || !c.queryObjs[0]->child(0)->get<engine::Text>() ||
      !c.queryObjs[1] || !c.queryObjs[1]->child(0) || !c.queryObjs[1]->child(0)->child(0) ||
      !c.queryObjs[1]->child(0)->child(0)->get<engine::Image>())
    return none("text label and picture in the query boxes");
  // Spare boxes are allowed, missing ones are not: 4 choices pass with 4 boxes or more.
  if (static_cast<int>(c.answerObjs.size()) < c.currentQuestion->questionValues.choiceCount)
    return none("answer box for every answer offered");
  // The child numbers are the same as in the answer boxes of QuestionFormatter: 0 the face, 1 the
  // label, 2 the picture.
  for (const engine::Object* a : c.answerObjs)
    if (!a || !a->get<engine::Button>() || !a->child(0) || !a->child(0)->get<engine::Image>() || !a->child(1) ||
        !a->child(1)->get<engine::Text>() || !a->child(2) || !a->child(2)->get<engine::Image>())
      return none("answer box with a button, a face, a label and a picture");
  for (const engine::Image* n : c.correctNodes)
    if (!n) return none("progress mark for every question column");
  for (const engine::Button* b : c.jokerButtons)
    if (!b) return none("joker button for every joker");
  for (const engine::Text* t : c.jokerCounts)
    if (!t) return none("count label for every joker");
  for (const JokerLook* l : c.jokerLooks)
    if (!l) return none("look of a spent joker on every joker button");
  for (const engine::RectTransform* r : c.names)
    if (!r || !r->object().getInChildren<engine::Text>(true)) return none("name label on every standings plate");
  // The fixed bound holds because the table above demanded exactly eight planes and eight tags.
  for (size_t k = 0; k < 8; ++k)
    if (!c.enemies[k] || !c.enemyNames[k]) return none("plane and name tag for every rival");
  // Init switches on child 1 and then child 0 of each plane's parent, hence the two children. An
  // empty list of planes passes.
  for (const engine::Animator* t : c.takeoffPlanes)
    if (!t || !t->object().parent() || t->object().parent()->childCount() < 2)
      return none("stand with two parts for every plane on the runway");
  // Every plane wears a livery on its second material.
  std::vector<const engine::Object*> planes = {c.playerTakeoffPlane, world.playerPlane};
  // The loops above have already ruled out null entries in both lists, so taking the objects here
  // needs no test.
  for (const engine::Animator* t : c.takeoffPlanes) planes.push_back(&t->object());
  for (const Plane* p : c.enemies) planes.push_back(&p->object());
  for (const engine::Object* p : planes) {
    // The livery is the material at index 1, so a model with a single material is refused.
    const auto* r = p->getInChildren<engine::MeshRenderer>(true);
    if (!r || r->materials.size() < 2) return none("painted model for the plane '" + p->path() + "'");
  }
  for (const engine::MeshRenderer* m : podium.charMeshes)
    if (!m || m->materials.empty()) return none("painted model for every podium figure");
  for (const engine::Text* t : podium.names)
    if (!t) return none("name label on every podium slot");
  for (const engine::Image* p : podium.plates)
    if (!p) return none("name plate on every podium slot");
  // Only the first two entries are examined; the table made sure that at least two exist.
  for (size_t p = 0; p < 2; ++p)
    if (!trophy.trophies[p] || !trophy.trophies[p]->get<engine::Animator>() || !trophy.placementTexts[p])
      return none("trophy with its animation and text for first and second place");
  return {};
}

void GameManager::created() {
  if (instance && instance != this) {
    object().destroy();
  } else {
    instance = this;
  }
  // These lookups come before the checks, since wiringProblem reads the sound caller and the store
  // through these members.
  sound = object().get<SoundCaller>();
  player_ = PlayerData::instance;
  data.dataManager = DataManager::instance;
  pro = engine().settings().getBool("race.pro", false);

  // raceProblem goes first because it proves that the store exists, and wiringProblem follows that
  // pointer. The second check runs only if the first found nothing.
  std::string problem = raceProblem();
  if (problem.empty()) problem = wiringProblem();
  if (!problem.empty()) {
    engine::Log::error("The race cannot start: {}. Back to the menu.", problem);
    // From here on update() leaves the timer alone and live() is false, so a scene with missing
    // parts is not touched while the menu loads. The setup below is skipped.
    refused_ = true;
    curtain(triggers::Leave);
    engine().scenes().load("MainMenu");
    return;
  }

  SetPlanes();
  // Init begins with a wait of one second, so the rest of this method is finished before the first
  // plane appears.
  startRoutine(Init());
  // The number passed on is the child's position, and children without the component still count:
  // if child 1 has none, child 2 still gets 2.
  for (size_t i = 0; i < comps.rotateParent->childCount(); ++i)
    if (auto* r = comps.rotateParent->child(i)->get<RotateAround>()) r->Init(static_cast<int>(i));
  // Clouds get six times their position: 0, 6, 12 and so on.
  for (size_t i = 0; i < comps.cloudParent->childCount(); ++i)
    if (auto* r = comps.cloudParent->child(i)->get<RotateAround>()) r->Init(6 * static_cast<int>(i));
  curtain(triggers::Leave);

  data.currentCountry = data.dataManager->country;
  data.questionCount = data.dataManager->columnCount();
  // One flag for each column of the store, so column numbers index it directly, even where the
  // country has no question.
  questionDone.assign(static_cast<size_t>(data.questionCount), false);
  currentQuestion = 0;
  totalDone = 0;
  // The index needs no test here: raceProblem has already checked this same country id.
  const Country& country = data.dataManager->countries[static_cast<size_t>(data.currentCountry)];
  columns_ = columnsOf(country);
  // A column without a question for this country has no mark: it is not asked.
  for (int q = 0; q < data.questionCount; ++q)
    comps.correctNodes[static_cast<size_t>(q)]->object().setActive(std::find(columns_.begin(), columns_.end(), q) !=
                                                                   columns_.end());

  comps.countryName->text = country.name;
  // Known before this race's result is saved: the first race is the one before any placement exists.
  const auto& placements = player_->save.placements;
  // A single placement above zero means an earlier race. An empty list counts as a first race,
  // because none_of is true when there is nothing to test.
  firstRace_ = std::none_of(placements.begin(), placements.end(), [](int32_t p) { return p > 0; });
  ChooseQuestion();
  SetNPCNames();
  PlayerPlacementChange(9);
  ResetTimer();
  // Overwrites the saved counts instead of topping them up: 1 and 5 both become 3. It comes before
  // UpdateJokerCounts so that the labels are refreshed from the new numbers.
  if (pro) {
    for (int id = 0; id < 3; ++id) {
      player_->JokerCounts()[static_cast<size_t>(id)] = 3;
      player_->SaveJokers();
    }
  }
  UpdateJokerCounts();
  sound->play(sounds::MusicRace);
}

void GameManager::destroyed() {
  // Another manager may hold `instance` by now; its pointer must survive the end of this one.
  if (instance == this) instance = nullptr;
}

void GameManager::update() {
  // A refused race may lack the time label and other parts, so its clock does not run.
  if (!refused_) Timer();
}

// Plays the intro from the runway to the first question, with the countdown paused until the last
// line. The fixed waits come to 1 + 1 + 3.35 + 0.1 + 1 = 6.45 seconds; each plane on the runway
// adds its random wait of 0.5 to 2 seconds and about 0.21 more.
engine::Routine GameManager::Init() {
  pauseCountdown();
  co_await engine::wait(1.0f);

  // The planes appear one after another, because each turn of the loop waits for its own delays.
  // Child 1 of the stand comes on first and child 0 follows; wiringProblem has made sure of both.
  for (engine::Animator* plane : comps.takeoffPlanes) {
    co_await engine::wait(engine().random().range(0.5f, 2.0f));
    engine::Object* stand = plane->object().parent();
    stand->child(1)->setActive(true);
    co_await engine::wait(0.20833334f);
    stand->child(0)->setActive(true);
  }
  comps.waitingBar->setActive(false);
  co_await engine::wait(1.0f);

  // Runs alongside this routine, so the 3.35 seconds count from the start of the take-off. Fly
  // needs 0.25 seconds per plane before the player's own plane goes: 2 seconds for eight. With 14
  // planes it would need 3.5, and the cameras would change first.
  startRoutine(Fly());
  co_await engine::wait(3.35f);

  // The flight camera and its light come on before the landing pair goes off, so one pair is
  // active at every step.
  comps.gameCam->setActive(true);
  comps.gameLight->setActive(true);
  comps.landCam->setActive(false);
  comps.landLight->setActive(false);
  comps.canvas->setActive(true);
  comps.playerPlate->parent()->setActive(true);
  co_await engine::wait(0.1f);

  comps.questionBG->setTrigger(triggers::Enter);
  cameraAnimator()->setTrigger(triggers::Enter);
  jokerCaptions(triggers::In);
  // The clock is reset while still paused and starts a second later, so the entry of the question
  // panel costs the player no answering time.
  ResetTimer();
  co_await engine::wait(1.0f);
  // From this point live() can be true, unless the race is held or being left.
  timer.paused = false;
}

engine::Routine GameManager::Fly() {
  // The random number is added to the first id, so the take-off sounds must keep consecutive ids.
  sound->play(sounds::TakeoffProp + engine().random().range(0, 3));
  // A quarter of a second passes after each plane, and the player goes last: behind four planes,
  // one second after the first.
  for (engine::Animator* plane : comps.takeoffPlanes) {
    plane->setTrigger(triggers::Go);
    co_await engine::wait(0.25f);
  }
  comps.playerTakeoffPlane->get<engine::Animator>()->setTrigger(triggers::Go);
}

// Returns at once while the take-off plays on. Init does not come through here; it starts Fly
// itself.
void GameManager::Takeoff() { startRoutine(Fly()); }

// The scene name is taken by value because the routine outlives the call: a reference to the
// caller's temporary string would dangle after the first wait.
engine::Routine GameManager::WaitForLoad(std::string input) {
  // Whatever is under way (a transition, the last one included) ends here: no result is kept.
  leaving_ = true;
  pauseCountdown();
  curtain(triggers::Enter);
  // Gives the curtain a second on screen before loading starts.
  co_await engine::wait(1.0f);
  engine().scenes().loadAsync(input);
}

void GameManager::Retry() {
  // Once leaving_ is set, further calls to Retry or Continue do nothing, so one exit plays one
  // curtain and loads one scene.
  if (!leaving_) startRoutine(WaitForLoad("GameScreen"));
}
void GameManager::Continue() {
  if (!leaving_) startRoutine(WaitForLoad("MainMenu"));
}

void GameManager::HoldCountdown(bool hold) {
  // Kept apart from timer.paused, so that releasing a hold does not start a clock that is stopped
  // for another reason, such as the intro.
  held_ = hold;
  // The ticking of the last seconds stops with the clock; the warning comes back when it runs on.
  if (hold) silenceWarning();
}

// Four independent conditions, each enough to make this false: a refused start, an exit under way,
// a hold, or a paused clock.
bool GameManager::live() const { return !refused_ && !leaving_ && !held_ && !timer.paused; }

// Has to work for a refused race as well, so it tests the question, the planes and the time label
// for null instead of relying on wiringProblem.
void GameManager::inspect(nlohmann::json& out) const {
  using nlohmann::json;
  // Stays null in the output when the scene has no question object.
  json question = nullptr;
  if (const Question* q = comps.currentQuestion) {
    json values;
    values["type"] = static_cast<int>(q->questionValues.type);
    values["choiceCount"] = q->questionValues.choiceCount;
    values["correctAnswer"] = q->questionValues.correctAnswer;
    values["query"] = q->questionValues.query;
    values["answers"] = q->questionValues.answers;
    question = {{"questionValues", values}};
  }
  json rivals = json::array();
  // A missing plane is reported as 0 instead of being left out, so positions in this list match
  // those in comps.enemies.
  for (const Plane* p : comps.enemies) rivals.push_back(p ? p->data.placement : 0);
  out = {
      {"data",
       {{"currentCountry", data.currentCountry}, {"questionCount", data.questionCount}, {"raceColumns", columns_}}},
      {"comps",
       {{"answerDeleted", comps.answerDeleted},
        {"twoXText", comps.twoXText},
        {"twoXImage", comps.twoXImage},
        {"twoXHybrid", comps.twoXHybrid},
        {"timerOff", comps.timerOff},
        {"flashedJoker", comps.flashedJoker},
        {"rotMult", comps.rotMult},
        {"speedStep", comps.speedStep},
        {"enemyPlacements", rivals},
        {"playerPlanePlacement", comps.playerPlane ? comps.playerPlane->data.placement : 0},
        {"currentQuestion", question}}},
      {"timer",
       {{"timeText", timer.timeText ? timer.timeText->text : ""},
        {"maxTime", timer.maxTime},
        {"currentTime", timer.currentTime},
        {"paused", timer.paused}}},
      {"live", live()},
      {"firstRace", firstRace_},
      {"hasDouble", hasDouble},
      {"currentQuestion", currentQuestion},
      {"totalDone", totalDone},
      {"questionDone", questionDone},
      {"currentPlacement", currentPlacement},
      {"correctCount", correctCount},
      {"botNames", botNames},
      {"waitingAd", waitingAd},
      {"pro", pro},
  };
}

}  // namespace atlas
