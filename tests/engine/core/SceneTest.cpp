/*
 * Runs the object tree, component hooks, scene loads, template copies and events through a
 * TestWorld, one frame at a time. A test builds a scene with a lambda, steps it with frames(),
 * then checks what it finds and which hooks ran in which order. The hooks report through one
 * file-wide journal pointer, which is set only while a JournalScope lives. Much of the work is
 * deferred to the end of a frame, so the tests check both before and after frames(1).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using testsupport::TestWorld;

namespace {

// Null outside a JournalScope, in which case note() writes nothing.
std::vector<std::string>* journal = nullptr;

// Writes each hook into the journal as "<name>.<hook>".
struct Hooks : engine::ComponentT<Hooks> {
  std::string name;
  explicit Hooks(std::string n = "") : name(std::move(n)) {}
  void note(const char* hook) {
    if (journal) journal->push_back(name + "." + hook);
  }
  void created() override { note("created"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void destroyed() override { note("destroyed"); }
};

// A long-lived manager in the style of the game's: the first one stays across loads, a later copy
// removes its own object.
struct Keeper : engine::ComponentT<Keeper> {
  // Shared by every world in the process, so it can outlast the world whose component it points
  // at.
  static Keeper* instance;
  // A later copy returns before it claims the instance or asks to be kept, so the first Keeper
  // stays the registered one and the copy leaves with its own object.
  void created() override {
    if (instance && instance != this) {
      object().destroy();
      return;
    }
    instance = this;
    object().keepAcrossLoads();
  }
  // The check matters when a later copy goes: without it, the copy's end would clear the pointer
  // to the first Keeper, which is still alive.
  void destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
Keeper* Keeper::instance = nullptr;

// Collects the journal for one test. Declare it before the TestWorld: locals are destroyed in
// reverse order, so a hook that runs while the world is torn down still finds a live vector or a
// null pointer. Scopes do not nest, because the destructor sets null and not the previous target.
struct JournalScope {
  std::vector<std::string> lines;
  JournalScope() { journal = &lines; }
  ~JournalScope() { journal = nullptr; }
};

}  // namespace

TEST(Scene, HooksRunInTheDocumentedOrder) {
  JournalScope j;
  TestWorld w;
  w.scene("S", [](engine::Scene& s) {
    auto& a = s.create("A");
    a.add<Hooks>("a");
    a.createChild("Hidden").add<Hooks>("hidden");
    // Switched off during the build, before any hook has run: the object still gets its created
    // hook, but no start and no update until it is active.
    a.child(0)->setActive(false);
    s.create("B").add<Hooks>("b");
    EXPECT_TRUE(journal->empty()) << "created hooks wait for the end of the build";
  });
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.created", "hidden.created", "b.created"}));
  j.lines.clear();
  // All starts of a frame come before its first update, hence a.start, b.start, a.update, b.update
  // and not a and b in turn.
  w.frames(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));

  j.lines.clear();
  // The path lookup also finds an inactive object. Hidden starts last, yet updates between a and
  // b, because it was created between them.
  w.engine.find("A/Hidden")->setActive(true);
  w.frames(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"hidden.start", "a.update", "hidden.update", "b.update"}))
      << "a component starts in the first frame in which it is active; updates follow creation order";
}

TEST(Scene, DestructionHappensAtTheEndOfTheFrameWithChildren) {
  JournalScope j;
  TestWorld w;
  w.scene("S", [](engine::Scene& s) {
    auto& a = s.create("A");
    a.add<Hooks>("a");
    a.createChild("Child").add<Hooks>("child");
  });
  w.frames(1);
  engine::Object* a = w.engine.find("A");
  // Taken while the object exists, because after the frame the pointer a dangles and only this
  // token can tell that the object is gone.
  const auto alive = a->lifetime();
  a->destroy();
  EXPECT_TRUE(a->destroyPending());
  EXPECT_EQ(w.engine.find("A"), nullptr) << "an object on its way out is not found any more";
  ASSERT_NE(a->find("Child"), nullptr) << "but it stays in memory until the end of the frame";
  j.lines.clear();
  w.frames(1);
  // An object marked for destruction still gets its update in that last frame. The child's
  // destroyed hook runs before its parent's, so a parent can count on itself while its children
  // go.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.update", "child.update", "child.destroyed", "a.destroyed"}));
  EXPECT_EQ(w.engine.find("A"), nullptr);
  EXPECT_TRUE(alive.expired());
}

TEST(Scene, LoadsAtOnceInTheBackgroundAndKeepsSurvivors) {
  JournalScope j;
  TestWorld w;
  // Gives a scene builder that differs only in the object's name. Each scene brings its own
  // Keeper, so the second load puts a later copy beside the survivor. The captured pointer is good
  // for later loads because it refers to a string literal.
  auto build = [](const char* name) {
    return [name](engine::Scene& s) {
      s.create("Manager").add<Keeper>();
      auto& o = s.create(name);
      o.add<Hooks>(name);
      o.setTag("Load");
    };
  };
  w.engine.scenes().add("One", 0, build("one"));
  w.engine.scenes().add("Two", 1, build("two"));
  w.engine.scenes().loadNow("One");
  w.frames(1);
  Keeper* first = Keeper::instance;
  ASSERT_NE(first, nullptr);

  // By the number given to add(), so 1 means "Two".
  ASSERT_TRUE(w.engine.scenes().load(1));
  EXPECT_EQ(w.engine.scenes().active()->name(), "One") << "a load happens at the end of the frame";
  w.frames(1);
  EXPECT_EQ(w.engine.scenes().active()->name(), "Two");
  EXPECT_NE(std::find(j.lines.begin(), j.lines.end(), "one.destroyed"), j.lines.end());
  // The later Keeper asked for its removal while the scene was being loaded, at the end of the
  // previous frame. It takes the end of one more frame to carry that out, and only then is the
  // count of survivors settled.
  w.frames(1);
  EXPECT_EQ(Keeper::instance, first) << "the later copy removed itself";
  EXPECT_EQ(w.engine.scenes().survivors().roots().size(), 1u);
  EXPECT_EQ(w.engine.findAllWithTag("Load").size(), 1u);
  EXPECT_EQ(w.engine.findWithTag("Load")->name(), "two");

  // Unlike load(), which switches at the end of the same frame, this needs a second frame: after
  // the first one "Two" is still active and done is false.
  auto status = w.engine.scenes().loadAsync("One");
  ASSERT_NE(status, nullptr);
  w.frames(1);
  EXPECT_FALSE(status->done);
  EXPECT_EQ(w.engine.scenes().active()->name(), "Two");
  w.frames(1);
  EXPECT_TRUE(status->done);
  EXPECT_EQ(w.engine.scenes().active()->name(), "One");
  EXPECT_EQ(Keeper::instance, first);

  EXPECT_FALSE(w.engine.scenes().load("Nowhere"));
  EXPECT_TRUE(engine::Log::contains("no scene named 'Nowhere'"));
  // The static outlives this world. A stale pointer would make the next Keeper take itself for a
  // later copy and remove itself.
  Keeper::instance = nullptr;
}

TEST(Scene, CopiesOfTemplatesRemapTheirInnerReferences) {
  struct Pointer : engine::ComponentT<Pointer> {
    engine::Object* target = nullptr;
    Pointer* peer = nullptr;
    // Copied like any other value: the template's own hook makes it 1, the copy begins with that 1
    // and its hook makes it 2.
    int createdCount = 0;
    void created() override { ++createdCount; }
    // Runs on the copy, whose pointers still hold the template's values. map() turns a pointer
    // into the template into its counterpart in the copy and gives back any other pointer
    // unchanged, so every such field can go through it.
    void remap(const engine::CloneContext& ctx) override {
      target = ctx.map(target);
      peer = ctx.map(peer);
    }
  };
  TestWorld w;
  w.scene("S", [](engine::Scene& s) {
    auto& outside = s.create("Outside");
    auto& tpl = s.create("Template");
    auto& inner = tpl.createChild("Inner");
    auto& p = tpl.add<Pointer>();
    p.target = &inner;
    p.peer = &outside.add<Pointer>();
    inner.transform().setLocalPosition({1, 2, 3});
    tpl.setActive(false);
  });
  // The second argument is the parent, so the copy, which keeps its template's name, ends up at
  // "Outside/Template". Being switched off is copied too.
  engine::Object& copy = w.engine.instantiate(*w.engine.find("Template"), w.engine.find("Outside"));
  auto* p = copy.get<Pointer>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->target, copy.find("Inner")) << "a reference inside the template points at the copy";
  EXPECT_EQ(p->peer, w.engine.find("Outside")->get<Pointer>()) << "a reference outside stays";
  EXPECT_EQ(p->createdCount, 2) << "the copy keeps the template's values and runs its own created hook";
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.find("Inner")->transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copy.path(), "Outside/Template");
}

TEST(Event, HandlersGoWithTheirOwners) {
  TestWorld w;
  w.scene("S", [](engine::Scene& s) {
    s.create("Race");
    s.create("Menu");
  });
  engine::Event<int> closed;
  int race = 0, menu = 0;
  closed.add(*w.engine.find("Race"), [&](int v) { race += v; });
  closed.add(*w.engine.find("Menu"), [&](int v) { menu += v; });
  closed.raise(1);
  w.engine.find("Race")->destroy();
  // The owner stays in memory until the frame ends, so the frame must pass before the second
  // raise. Race then keeps its 1, Menu gets 1 + 2 = 3, and the dead owner's handler no longer
  // counts in size().
  w.frames(1);
  closed.raise(2);
  EXPECT_EQ(race, 1) << "a notification after the owner has gone does nothing";
  EXPECT_EQ(menu, 3);
  EXPECT_EQ(closed.size(), 1u);
}

TEST(Event, AHandlerTakenOffRunsNoMoreEvenInTheNotificationUnderWay) {
  TestWorld w;
  w.scene("S", [](engine::Scene& s) { s.create("Menu"); });
  engine::Event<> watched;
  int first = 0, second = 0;
  // Declared before the first handler, which captures it by reference and so sees the real id once
  // the second add() has returned it.
  engine::HandlerId secondId = 0;
  // The first handler takes the second off before it would run, the way a reward handler that has
  // been paid removes a sibling request's handler.
  watched.add(*w.engine.find("Menu"), [&] {
    ++first;
    watched.remove(secondId);
  });
  secondId = watched.add(*w.engine.find("Menu"), [&] { ++second; });
  watched.raise();
  // The first handler now removes an id that is already gone, which must change nothing: first
  // reaches 2 and one handler remains.
  watched.raise();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(watched.size(), 1u);
}
