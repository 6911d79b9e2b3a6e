#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace atlas {

class CodeInput;
class SoundCaller;

// The screens of the platform services, each built by one function.

// The full-screen ad ("AdOverlay", with "Close" and "Countdown"), over everything and kept across every
// scene load: built once, with the long-lived managers.
void buildAdOverlay(engine::Scene& scene);
// The test store's buy / cancel question ("PurchaseDialog", with "Buy" and "Cancel"), kept across loads.
void buildStoreDialog(engine::Scene& scene);

// The shop on `canvas`: a "ShopButton" at `opener` (from the canvas's top right) that opens the "Shop"
// panel, one row per product of the [shop] settings, each with a purchase button.
engine::Object& buildShopPanel(engine::Object& canvas, glm::vec2 opener);
// The campaign-code panel on `canvas`: a "CodeButton" at `opener` (from the canvas's top left) that
// opens "CodeInput", with the field "CodeField" and the button "CodeSubmit". The server and the
// credentials come from the services file or the environment.
CodeInput& buildCodePanel(engine::Object& canvas, glm::vec2 opener);

// The object's sound caller, added if it has none yet (the panels of one canvas share it).
SoundCaller& soundOf(engine::Object& o);

// A small scene with the shop and the code panel alone, to try them out ("ServicePanels").
void buildServicePanels(engine::Scene& scene);

}  // namespace atlas
