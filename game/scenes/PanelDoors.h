#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Object;
class Picture;
}  // namespace engine

namespace atlas {

struct PanelHost;

// How the panels of the services open and close over the scene that holds them: the opener asks the
// host first, the panel shows with a sound, and closing it hides it, plays its sound and tells the host.

// The opener: a round button in the host's row with `icon` in `iconColor`; it opens `panel`.
engine::Button& panelOpener(const PanelHost& host, const std::string& name, engine::Picture* icon, glm::vec4 iconColor,
                            engine::Object& panel);
// What closes `panel` (a close button, the panel itself when it is done); nothing when it is shut already.
std::function<void()> panelCloser(const PanelHost& host, engine::Object& panel);
// The close button in the top right corner of a panel's card.
engine::Button& panelCloseButton(engine::Object& card, std::function<void()> close);

}  // namespace atlas
