#pragma once

// The shop sub-menu of the main city screen: top button 3 (`Panel_shop`) folds out a menu with an entry per
// shop reachable from the town (the two private shops, the currency shops and three feature shops). Each
// entry sends what opens its shop and folds the menu away; opening the menu refreshes the red points of five
// currency shops.

#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Node.h"
#include "engine/ui/Widget.h"

#include <memory>

class MainUI;

class ShopMenu {
  public:
    static constexpr double kFoldSeconds = 0.2;

    // Binds and wires the shop panel of the screen's layout.
    static std::unique_ptr<ShopMenu> create(MainUI& screen, WidgetBinder& layout);

    // isOpen true folds the menu away, false folds it out.
    void onShopStatusChanged(bool isOpen);
    // Hidden and at scale 0, so that the next press of the shop button folds it out.
    void foldAwayAtOnce();
    // Folded out when its scale is 1, away at 0.
    bool isFoldedOut() const;

    engine::ui::Widget* subMenu() const { return subMenu_; }

  private:
    ShopMenu(MainUI& screen, engine::ui::Widget& panel, engine::ui::Widget& subMenu);
    void wireEntries(WidgetBinder& binder);
    void refreshCurrencyShopRedPoints() const;

    MainUI& screen_;
    engine::ui::Widget& panel_;
    WidgetRef<engine::ui::Widget> subMenu_;
};
