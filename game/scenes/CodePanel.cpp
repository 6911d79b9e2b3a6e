// The campaign-code panel: a key button that opens a card with a text field for the code and a button
// that redeems it; the field's placeholder shows the server's answer.
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/scenes/PanelDoors.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/CodeInput.h"
#include "game/services/ServiceText.h"
#include "game/services/campaign/CampaignConfig.h"

namespace atlas {

using namespace kit;

namespace {
constexpr int kCodeLimit = 64;  // no campaign code is longer
constexpr glm::vec4 kRedeem{0.16f, 0.68f, 0.36f, 1.0f};
}  // namespace

// The host must bring a layer and a sound caller, as both are used at once. The returned component
// lives on the panel and goes when the panel does.
CodeInput& buildCodePanel(const PanelHost& host) {
  engine::Resources& res = host.layer->engine().resources();
  SoundCaller& sound = *host.sound;
  // One object holds the shade, the card and the CodeInput, so switching it off closes everything
  // together.
  engine::Object& panel = rect(*host.layer, "CodeInput", anchors::stretch, {0, 0}, {0, 0}).object();
  auto& open = panelOpener(host, "CodeButton", res.picture("Icons/key"), colors::joker, panel);

  image(panel, "Shade", anchors::stretch, {0, 0}, {0, 0}, colors::shade);
  auto& card = image(panel, "Card", anchors::center, {0, 100}, {940, 860}, colors::panel, 60);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  engine::Object& c = card.object();
  picture(c, "Icon", anchors::top, {0, -40}, {130, 130}, res.picture("Icons/key")).color = colors::joker;
  localized(c, "Title", anchors::top, {0, -180}, {800, 100}, UiText::codeTitle, {.size = 68, .bold = true});
  localized(c, "Info", anchors::top, {0, -290}, {800, 80}, UiText::codeRewardInfo,
            {.size = 40, .color = colors::inkSoft, .minSize = 28});

  auto& fieldBox = image(c, "CodeField", anchors::top, {0, -400}, {820, 170}, colors::panelSoft, 30);
  auto& field = fieldBox.object().add<engine::InputField>();
  field.characterLimit = kCodeLimit;
  field.textComponent = &label(fieldBox.object(), "Text", anchors::stretch, {0, 0}, {-60, 0}, "",
                               {.size = 60, .bold = true, .minSize = 30});
  // A plain label with its prompt looked up once, not a localized one, because the server's answer
  // later replaces the text.
  field.placeholder = &label(fieldBox.object(), "Placeholder", anchors::stretch, {0, 0}, {-60, 0},
                             serviceText(UiText::codePrompt), {.size = 46, .color = colors::inkSoft, .minSize = 26});

  // Gets no handler yet: the CodeInput that it calls is only added further down.
  auto& submit = kit::button(c, "CodeSubmit", anchors::bottom, {0, 60}, {560, 150}, kRedeem, {}, 75);
  localized(submit.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::codeRedeem,
            {.size = 60, .color = colors::white, .bold = true});
  // Inside the handler `close` is the closer made by panelCloser, kept by value; outside it is the
  // button itself.
  auto& close = panelCloseButton(c, [&field, close = panelCloser(host, panel)] {
    field.blur();  // the keyboard goes with the panel
    close();
  });

  auto& code = panel.add<CodeInput>();
  code.open = &open;
  code.close = &close;
  code.input = &field;
  code.submit = &submit;
  code.sound = &sound;
  // Read once while the panel is built, then copied into the component, so a later change of the
  // configuration does not reach this panel.
  const quorvane::CampaignConfig config = quorvane::CampaignConfig::load();
  code.endpoint = config.endpoint;
  code.campaignId = config.campaignId;
  code.projectApiKey = config.project.ProjectApiKey;
  code.projectAppId = config.project.ProjectAppId;
  // The tap sounds before the code is handled, so it is heard whatever the outcome. The references
  // hold because button and component belong to the same panel.
  submit.onClick = [&code, &sound] {
    sound.play(sounds::ButtonTap);
    code.WriteFile();
  };
  // Return in the field redeems the code as the button does.
  field.onSubmit = [&code, &sound](const std::string&) {
    sound.play(sounds::ButtonTap);
    code.WriteFile();
  };
  // Done last, with every part in place: the panel starts closed and waits for its opener.
  panel.setActive(false);
  return code;
}

}  // namespace atlas
