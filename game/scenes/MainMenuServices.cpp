// The platform services in the menu: the shop and the campaign-code panel, opened from the top row.
// An open panel holds the menu like its other popups, so none of them comes up over it, and a credit
// made while it is open is counted into the counters once it has closed.
#include "engine/ui/Button.h"
#include "game/menu/MainMenuManager.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/ServicePanels.h"

namespace atlas {

namespace layout = menulayout;

void buildMenuServices(MenuBuild& b) {
  MainMenuManager* menu = &b.menu;
  PanelHost host;
  host.layer = b.popups;
  host.row = b.buttonRow;
  host.size = layout::kTopButton;
  host.sound = b.w.sound;
  host.mayOpen = [menu] { return menu->OpenServicePanel(); };
  host.closed = [menu] { menu->ServicePanelClosed(); };

  host.at = {layout::kShop.x - layout::kButtonRow.x, 0.0f};
  const ShopPanel shop = buildShopPanel(host);
  b.w.lifePurchases.insert(b.w.lifePurchases.end(), shop.lifeButtons.begin(), shop.lifeButtons.end());
  host.at = {layout::kCode.x - layout::kButtonRow.x, 0.0f};
  buildCodePanel(host);
}

}  // namespace atlas
