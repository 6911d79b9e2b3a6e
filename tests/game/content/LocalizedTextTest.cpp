/*
 * Checks that a label given a text id takes its string in its first frame and keeps it until SetId
 * is called. Each test starts from the scene built in SetUp, which holds the content managers and
 * a canvas with one label. A frame has to run before the label can be read, and a language switch
 * is saved and the file read again before new strings are asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/LocalizedText.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using testsupport::TestWorld;

struct Label {
  engine::Text* text = nullptr;
  LocalizedText* localized = nullptr;
};

Label addLabel(engine::Object& parent, const std::string& name, int id) {
  engine::Object& o = parent.createChild(name);
  o.add<engine::RectTransform>();
  Label l;
  l.text = &o.add<engine::Text>();
  // A placeholder that tells a label not yet filled from one that is.
  l.text->text = "unset";
  l.localized = &o.add<LocalizedText>();
  l.localized->id = id;
  return l;
}

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene("Start", [&](engine::Scene& s) {
      data = contenttest::addManagers(s).data;
      engine::Object& canvas = s.create("Canvas");
      canvas.add<engine::RectTransform>();
      canvas.add<engine::Canvas>();
      label = addLabel(canvas, "Title", 5);
    });
  }
  TestWorld world{contenttest::fixtureAssets()};
  DataManager* data = nullptr;
  // Points into the scene that world runs, like data, and is of use only while that scene is
  // loaded.
  Label label;
};

TEST_F(LocalizedTextTest, ShowsItsEntryWhenItStarts) {
  EXPECT_EQ(label.text->text, "unset");  // nothing before the first frame
  world.frames(1);
  EXPECT_EQ(label.localized->text, label.text);
  EXPECT_EQ(label.text->text, "Jokers");
}

TEST_F(LocalizedTextTest, AStartedLabelKeepsItsLanguageUntilSetAgain) {
  world.frames(1);
  data->lang = LocalLanguage::TR;
  data->SaveLanguage();
  data->ReadFile();
  world.frames(1);
  EXPECT_EQ(label.text->text, "Jokers");
  label.localized->SetId(11);
  EXPECT_EQ(label.text->text, "Bir ülke seçmek için dünyayı çevir!");
  // A label that starts after the switch speaks the new language.
  Label later = addLabel(*world.engine.find("Canvas"), "Later", 5);
  world.frames(1);
  EXPECT_EQ(later.text->text, "Jokerler");
}

TEST_F(LocalizedTextTest, AnIdBeyondTheTableIsReportedAndLeavesTheLabel) {
  world.frames(1);
  // Drained first, so that the message found below comes from this SetId.
  engine::Log::drain();
  label.localized->SetId(99);
  EXPECT_TRUE(engine::Log::contains("'Canvas/Title' asks for text 99, but the user-interface texts have 17 lines"));
  EXPECT_EQ(label.text->text, "Jokers");
}

}  // namespace
}  // namespace atlas
