/*
 * Folds the shop menu in and out and routes a press on an entry to the action of its shop.
 * create() binds the panel and wires the entries from one table, which pairs a button with an
 * optional function check, an action and an optional red point. The sub-menu's scale is the only
 * record of its fold state: a press on the shop button reads it and picks the direction. An
 * entry's action reports whether it went through, and only then does the menu disappear.
 */
#include "app/ui/MainModule/ShopMenu.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/MainUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/Velkaris.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"

#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kNormalPrivateShopJump = 17;
constexpr int kAwakeningPrivateShopJump = 18;

// The currency shops whose red points the menu refreshes each time it folds out, in that order.
constexpr ShopType kRefreshedShops[] = {Enum_Shop::shengwang, Enum_Shop::moshen, Enum_Shop::chuangguan,
                                        Enum_Shop::zhengba, Enum_Shop::hunbing};

// Registration and refresh both take their key from here; with different keys a refresh would not
// reach the point that was registered for the shop.
int shopKey(ShopType type) {
    return RedPoint::key(eUI::UI_SHOPSCORE, toInt(type));
}

// One row of the menu. A row without a red point widget has no key either, and wireEntries then
// skips the lookup.
struct Entry {
    const char* widget;
    // Function-open check (`level_limit` row) with its closed tip; 0 for none.
    std::int64_t function;
    // True when the menu folds away afterwards.
    std::function<bool(MainUI&)> action;
    const char* redPoint;
    std::optional<int> key;
};

std::function<bool(MainUI&)> market(ShopType type) {
    return [type](MainUI&) {
        GlobalFun::OpenShopScore(toInt(type));
        return true;
    };
}

// A jump that yields no result counts as not done, so the menu stays open just as it does for a
// jump that answers false.
std::function<bool(MainUI&)> privateShop(int jump) {
    return [jump](MainUI&) { return TransitionManager::jump_(std::int64_t{jump}).value_or(false); };
}

std::vector<Entry> entries() {
    return {
        {"Button_SubKnightShop", 0, privateShop(kNormalPrivateShopJump), "Image_hdTips",
         RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kPrivateShop)},
        {"Button_SubCartoon", 0, privateShop(kAwakeningPrivateShopJump), "Image_tqTips",
         RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kAwakeningPrivateShop)},
        {"Button_Subsw", 8, market(Enum_Shop::shengwang), "Image_swTips", shopKey(Enum_Shop::shengwang)},
        {"Button_Subsz", 14, market(Enum_Shop::chuangguan), "Image_szTips", shopKey(Enum_Shop::chuangguan)},
        {"Button_Subzg", 21, market(Enum_Shop::moshen), "Image_zgTips", shopKey(Enum_Shop::moshen)},
        {"Button_Subzb", 43, market(Enum_Shop::zhengba), "Image_zbTips", shopKey(Enum_Shop::zhengba)},
        {"Button_js", 101, market(Enum_Shop::promotion), "Image_jsTips", shopKey(Enum_Shop::promotion)},
        {"Button_horse", 0, market(Enum_Shop::Horse), nullptr, std::nullopt},
        {"Button_douhun", 0, market(Enum_Shop::douhun), nullptr, std::nullopt},
        {"Button_shehen", 0,
         [](MainUI& screen) {
             // The port is called before the window is shown; the next entry works the other way
             // round and sends its request after showing.
             MainCity::ports().openMasterShop();
             screen.showUI(eUI::UI_SHENHE_SHOPUI);
             return true;
         },
         nullptr, std::nullopt},
        {"Button_velkarisshop", 0,
         [](MainUI& screen) {
             screen.showUI(eUI::UI_VELKARIS_SHOPUI);
             sendCS_VelkarShop();
             return true;
         },
         "Image_velkarisshopTips", RedPoint::key(eUI::UI_VELKARIS_SHOPUI)},
        {"Button_hunbing", 43, market(Enum_Shop::hunbing), "Image_hunbingTips", shopKey(Enum_Shop::hunbing)},
    };
}

}  // namespace

std::unique_ptr<ShopMenu> ShopMenu::create(MainUI& screen, WidgetBinder& layout) {
    auto* panel = layout.need<engine::ui::Widget>("//Panel_shop");
    WidgetBinder binder(screen, *panel, layout.layout() + " shop menu");
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ShopMenu> menu(
        new ShopMenu(screen, *panel, *binder.need<engine::ui::Widget>("//Image_shop")));
    RedPoint::registRedPoint(binder.need<engine::Node>("//Image_shopTip"), eUI::UI_MainShop);
    // The handler keeps a raw pointer to the menu. It stays valid when the unique_ptr is handed
    // on, but the menu has to live as long as the button can be pressed.
    binder.onClick("//Button_shop", [menu = menu.get()] { menu->onShopStatusChanged(menu->isFoldedOut()); });
    menu->wireEntries(binder);
    return menu;
}

ShopMenu::ShopMenu(MainUI& screen, engine::ui::Widget& panel, engine::ui::Widget& subMenu)
    : screen_(screen), panel_(panel), subMenu_(subMenu) {
    // Above the neighbouring top buttons, so the folded-out menu lies over them.
    panel_.setLocalZOrder(1);
    // Scale 0 makes isFoldedOut() false, so the first press folds the menu out.
    subMenu_->setVisible(false);
    subMenu_->setScale(0);
}

void ShopMenu::wireEntries(WidgetBinder& binder) {
    for (const Entry& entry : entries()) {
        auto* button = binder.need<engine::ui::Widget>(std::string("//Image_shop//") + entry.widget);
        // The function number and the action are copied into the handler because the table is a
        // temporary that is gone once the loop ends.
        GlobalFun::BindClickEventWithCtrl(button, [this, function = entry.function, action = entry.action] {
            // A closed function stops here, before the action, and the menu stays folded out.
            if (function != 0 && !GlobalFun::funcIsOpen(function, true)) {
                return;
            }
            if (action(screen_)) {
                foldAwayAtOnce();
            }
        });
        if (entry.redPoint == nullptr) {
            continue;
        }
        engine::Node* tip = binder.need<engine::Node>(std::string("//Image_shop//") + entry.redPoint);
        if (entry.key) {
            RedPoint::registRedPoint(tip, std::vector<RedPoint::Key>{*entry.key});
        }
    }
}

bool ShopMenu::isFoldedOut() const {
    // Any scale above 0 counts as folded out, also in the middle of the animation. At 0.4 while
    // unfolding, a press folds the menu away again.
    return subMenu_->getScale() > 0;
}

void ShopMenu::onShopStatusChanged(bool isOpen) {
    // A fold still running would go on changing the scale against the new one.
    subMenu_->stopAllActions();
    if (isOpen) {
        // This way of folding leaves the widget visible at scale 0, unlike foldAwayAtOnce(), which
        // hides it as well.
        subMenu_->runAction(engine::ScaleTo::create(kFoldSeconds, 0));
        return;
    }
    refreshCurrencyShopRedPoints();
    // foldAwayAtOnce() may have hidden the widget, and scaling alone would not bring it back.
    subMenu_->setVisible(true);
    subMenu_->setScale(0);
    subMenu_->runAction(engine::ScaleTo::create(kFoldSeconds, 1));
}

void ShopMenu::foldAwayAtOnce() {
    subMenu_->stopAllActions();
    subMenu_->setVisible(false);
    subMenu_->setScale(0);
}

void ShopMenu::refreshCurrencyShopRedPoints() const {
    for (const ShopType type : kRefreshedShops) {
        RedPoint::sendRedPoint(MainCity::ports().currencyShopAward(type), shopKey(type));
    }
}
