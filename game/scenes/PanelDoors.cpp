/*
 * Opens and closes a panel by switching its object on and off, and that active flag is the only
 * record of whether it is open. The opener and the closer both test it first, so a repeated call
 * plays no second sound.
 */
#include "game/scenes/PanelDoors.h"

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"

namespace atlas {

using namespace kit;

engine::Button& panelOpener(const PanelHost& host, const std::string& name, engine::Picture* icon, glm::vec4 iconColor,
                            engine::Object& panel) {
  // The handler outlives this call, so it copies what it needs from `host`. The panel is held by
  // reference and must live as long as the button.
  SoundCaller* sound = host.sound;
  auto& open = kit::button(
      *host.row, name, anchors::center, host.at, {host.size, host.size}, colors::panel,
      [&panel, sound, mayOpen = host.mayOpen] {
        if (panel.activeSelf()) return;
        // An empty `mayOpen` means no restriction; a refusal is heard but changes nothing.
        if (mayOpen && !mayOpen()) {
          sound->play(sounds::JokerDenied);
          return;
        }
        panel.setActive(true);
        sound->play(sounds::PanelOpen);
      },
      host.size * 0.5f);
  picture(open.object(), "Icon", anchors::stretch, {0, 0}, {-host.size * 0.32f, -host.size * 0.32f}, icon).color =
      iconColor;
  return open;
}

std::function<void()> panelCloser(const PanelHost& host, engine::Object& panel) {
  return [&panel, sound = host.sound, closed = host.closed] {
    if (!panel.activeSelf()) return;
    panel.setActive(false);
    sound->play(sounds::PanelClose);
    // The host is told last, when the panel is already inactive.
    if (closed) closed();
  };
}

engine::Button& panelCloseButton(engine::Object& card, std::function<void()> close) {
  auto& button =
      kit::button(card, "Close", anchors::topRight, {-30, -30}, {110, 110}, colors::panelSoft, std::move(close), 55);
  picture(button.object(), "Icon", anchors::center, {0, 0}, {60, 60}, card.engine().resources().picture("Icons/close"))
      .color = colors::ink;
  return button;
}

}  // namespace atlas
