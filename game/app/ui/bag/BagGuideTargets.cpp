// The bag window's guide targets: the use button of a list row.

#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/guide/Guide.h"

HG_REGISTER_GUIDE_TARGET(InventoryUI, eUI::UI_INVENTORY, "getObjectBtn",
                         [](InventoryUI& bag, const GuideTargetArgs& args) {
                             return bag.getObjectBtn(static_cast<int>(args.integer(0)));
                         });
