// The hero and equipment stores' guide targets: the expand arrow of a list row and a button of the action
// row drawn last.

#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/EquipStoreUI.h"
#include "app/ui/bag/HeroStoreUI.h"
#include "app/ui/guide/Guide.h"

// The guide asks by window id and target name; the lambda hands the first guide argument, narrowed
// to int, to the store, which picks the widget.
HG_REGISTER_GUIDE_TARGET(HeroStoreUI, eUI::UI_HEROSTORESTORE, "getMenuBtn",
                         [](HeroStoreUI& store, const GuideTargetArgs& args) {
                             return store.getMenuBtn(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(HeroStoreUI, eUI::UI_HEROSTORESTORE, "getSubMenuBtn",
                         [](HeroStoreUI& store, const GuideTargetArgs& args) {
                             return store.getSubMenuBtn(static_cast<int>(args.integer(0)));
                         });
// Reuses the hero store's target names, so only the window id tells the two registrations apart.
// `EquipmentStoreUI` declares neither getter itself; both come from its base, and a renamed getter
// there breaks these lambdas at compile time.
HG_REGISTER_GUIDE_TARGET(EquipmentStoreUI, eUI::UI_EQUIPMENTSTORE, "getMenuBtn",
                         [](EquipmentStoreUI& store, const GuideTargetArgs& args) {
                             return store.getMenuBtn(static_cast<int>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(EquipmentStoreUI, eUI::UI_EQUIPMENTSTORE, "getSubMenuBtn",
                         [](EquipmentStoreUI& store, const GuideTargetArgs& args) {
                             return store.getSubMenuBtn(static_cast<int>(args.integer(0)));
                         });
