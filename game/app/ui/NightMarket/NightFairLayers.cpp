/*
 * Draws the night fair's windows and turns taps into purchases or the opening of the compose
 * window. The main window passes a stall's table row and number to the stall window, which packs
 * the touched good into a purchase dialog and acts as that dialog's host, quoting prices and
 * sending the purchase. Bought counts and the countdown live in NightFairDataPool, so the windows
 * read them again when an event arrives instead of keeping copies. The cooking window compares
 * recipes with the bag. onShow() uses widgets bound in build(), so build() has to come first.
 */
#include "app/ui/NightMarket/NightFairLayers.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/NightMarket/NightFairMsg.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/NightMarket/NightMarketEvents.h"
#include "app/ui/NightMarket/NightMarketWindowIds.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/quickuse/ItemsComposeArgs.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Text.h"

#include <cmath>

HG_REGISTER_WINDOW(NightFairMainLayer);
HG_REGISTER_WINDOW(NightFairShopLayer);
HG_REGISTER_WINDOW(NightFairCookingLayer);

namespace {

// The order is fixed: index + 1 is the stall's key in `nightfair`, so "Image_fruit" at index 1
// opens row 2. Swapping two names would open the wrong stall, and the list needs kFairTypes
// entries.
constexpr const char* kStallNames[] = {"Image_meat", "Image_fruit", "Image_vegetable", "Image_noodles"};
constexpr const char* kBought = "购买成功";

}  // namespace

// ---- main window ----

void NightFairMainLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.topBar = binder.ref<engine::Node>("//ProjectNode_2")};
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_exit", [this] { close(); });
    binder.onClick("//Button_cooking", [this] { showUI(eUI::UI_NIGHTFAIR_COOKING); });
    auto* time = binder.need<engine::ui::Text>("//Text_time");
    // Blanks the layout's own text until the first NIGHTFAIR_UPDATETIME brings a real countdown.
    time->setString(" ");
    for (int i = 0; i < NightFairDataPool::kFairTypes; ++i) {
        const int fairType = i + 1;
        binder.onClick(std::string("//") + kStallNames[i], [fairType] {
            const NightFairRow* row = gamedata::loader().table<NightFairRow>(kNightFairTable).find(fairType);
            if (row == nullptr) {
                engine::log::error("NightFairMainLayer: no stall {} in nightfair", fairType);
                return;
            }
            // Args holds the row by value, so the stall window works on its own copy of the goods.
            openWindow(eUI::UI_NIGHTFAIR_SHOPING, NightFairShopLayer::Args{*row, fairType});
        });
    }
    // The event serves only as a tick; the seconds to show are read from the pool.
    registEvent(EVT::NIGHTFAIR_UPDATETIME, EventHandler([time](const EventArgs&) {
                    time->setString(GlobalFun::changeCDStr_new(NightFairDataPool::get().getShowTimeCd()));
                }),
                this);
    // The help window can have been opened from here, so it is closed along with the fair.
    registEvent(EVT::NIGHTFAIR_CLOSE, EventHandler([this](const EventArgs&) {
                    close(eUI::UI_HELP);
                    close();
                }),
                this);
}

void NightFairMainLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
}

// ---- stall window ----

std::pair<std::int64_t, double> NightFairShopLayer::calPurchaseNumber(const NightFairGood& good,
                                                                      std::int64_t count) {
    // A good without a positive cost skips the division below: the full count is granted at a
    // total of 0.
    if (good.cost <= 0) {
        return {count, 0};
    }
    // With 100 coupons and a cost of 30, 100 / 30 is floored to 3. A count of 5 is then cut to 3
    // for a total of 90, while a count of 2 stays 2 for 60. Below 30 coupons the result is 0 and
    // 0.
    const auto affordable =
        engine::floorWhole(PlayerData::get().getUnbind() / static_cast<double>(good.cost));
    const std::int64_t n = std::min(count, affordable);
    return {n, static_cast<double>(n * good.cost)};
}

// args_ has to be filled before build(), which chooses the panel and the textures from fairType.
void NightFairShopLayer::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void NightFairShopLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node* root = binder.need<engine::Node>("//Panel_root");
    // Stalls 1 and 4 use keeper 2, stalls 2 and 3 use keeper 1. The number selects both the panel
    // left visible and the role picture.
    const int role = args_.fairType == 1 || args_.fairType == 4 ? 2 : 1;
    engine::Node* shop1 = binder.need<engine::Node>("//Panel_shop1");
    engine::Node* shop2 = binder.need<engine::Node>("//Panel_shop2");
    shop1->setVisible(role == 1);
    shop2->setVisible(role == 2);
    widgets_ = Widgets{.panel = role == 1 ? *shop1 : *shop2};
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click_continue"));
    DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(root),
                         [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // Bound to the chosen panel, so the names below are looked up under the visible panel and not
    // under the hidden one.
    WidgetBinder stall = binderFor(*widgets_->panel, std::string(kLayout) + " stall");
    stall.need<engine::ui::ImageView>("//Image_title")
        ->loadTexture("nightFair/ui_dianpu_" + std::to_string(args_.fairType) + ".png");
    stall.need<engine::ui::ImageView>("//Image_role")
        ->loadTexture("nightFair/role" + std::to_string(role) + ".png");
    for (int i = 1; i <= NightFairDataPool::kPositions; ++i) {
        engine::ui::ImageView& good = stall.ref<engine::ui::ImageView>("//Image_good" + std::to_string(i));
        // Named by stall and position: good 2 of stall 3 loads "nightFair/ui_3_2.png".
        good.loadTexture("nightFair/ui_" + std::to_string(args_.fairType) + "_" + std::to_string(i) + ".png");
        auto mark = engine::ui::ImageView::create();
        mark->loadTexture(kSoldOut);
        mark->setName("Image_soldOut");
        // The mark is a child of the good's image, so half the image's size centres it there.
        mark->setPosition(good.getContentSize().width / 2, good.getContentSize().height / 2);
        good.addChild(mark);
        // Pushed in position order, so position p sits at index p - 1; refresh() counts on this.
        // The glow stays null until refresh() finds the good on sale.
        stalls_.push_back({.good = good, .soldOut = mark, .glow = nullptr});
        DialogParts::onClick(&good, [this, i] { touchGood(i); });
    }
    // The event's position is not needed, because refresh() works out the whole stall again. It
    // reads the counts from the pool, so the new count must be stored there before this event is
    // sent.
    registEvent([this](const evt::NIGHTFAIR_BUYBACK&) {
        GlobalFun::showErroTips(kBought);
        refresh();
    });
    // The purchase dialog is closed first, since it relies on this window as its host.
    registEvent(EVT::NIGHTFAIR_CLOSE, EventHandler([this](const EventArgs&) {
                    close(eUI::UI_ShopPurchaseUI);
                    close();
                }),
                this);
}

void NightFairShopLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    refresh();
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Positions outside the row give 0, so an image without a good in the table shows as sold out.
// With maxBuy 10 and 4 bought, 6 remain. The subtraction is done in signed 64 bits, so a bought
// count above maxBuy gives a negative number, not a huge one; refresh() treats that as sold out
// too.
std::int64_t NightFairShopLayer::remaining(int position) const {
    if (position < 1 || static_cast<std::size_t>(position) > args_.row.size()) {
        return 0;
    }
    return args_.row[static_cast<std::size_t>(position - 1)].maxBuy -
           NightFairDataPool::get().getTimeByPos(args_.fairType, position);
}

// Can be called any number of times: each good's touch, grey tint, mark and glow are derived
// afresh from remaining().
void NightFairShopLayer::refresh() {
    for (std::size_t at = 0; at < stalls_.size(); ++at) {
        Stall& stall = stalls_[at];
        engine::ui::ImageView* good = stall.good;
        const bool open = remaining(static_cast<int>(at) + 1) > 0;
        good->setTouchEnabled(open);
        GlobalFun::SetImageViewGray(good, nullptr, !open);
        stall.soldOut->setVisible(!open);
        // Created only when the good is on sale and has no glow yet, so repeated refreshes don't
        // stack effects on the image.
        if (open && !stall.glow) {
            stall.glow = GlobalFun::createUiEffect(kStallEffect);
            stall.glow->setPosition(good->getContentSize().width / 2, good->getContentSize().height / 2);
            good->addChild(stall.glow);
        } else if (!open && stall.glow) {
            // Detaching ends the display; clearing the pointer lets a later refresh create a new
            // glow if the good sells again.
            stall.glow->removeFromParent();
            stall.glow = nullptr;
        }
    }
}

void NightFairShopLayer::touchGood(int position) {
    // Guards the index below, which is position - 1.
    if (position < 1 || static_cast<std::size_t>(position) > args_.row.size()) {
        return;
    }
    const NightFairGood& good = args_.row[static_cast<std::size_t>(position - 1)];
    // Tests the price of a single purchase only; larger counts are cut to what the coupons cover
    // in calPrice().
    if (PlayerData::get().getUnbind() < static_cast<double>(good.cost)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    ShopPurchaseUI::Args purchase;
    // The dialog reaches calPrice() and purchase() through this PurchaseHost side of the window.
    purchase.host = std::dynamic_pointer_cast<PurchaseHost>(shared_from_this());
    purchase.record = ShopPurchaseUI::makeData(
        good.enctype, good.id,
        std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(good.cost)}},
        remaining(position), std::nullopt, good.num, false, 1.0, std::nullopt, kLeftText);
    // The pick travels with the dialog and comes back in both host calls, so the window needs no
    // member for the selected good. Both calls must read it back as the same type, Pick.
    purchase.extras = PurchaseExtras(Pick{good, position, args_.fairType});
    showUI(eUI::UI_ShopPurchaseUI, purchase);
}

// Returns the count cut to what is affordable, with one total to match the single coupon cost
// given in touchGood().
PurchaseQuote NightFairShopLayer::calPrice(std::int64_t count, const PurchaseExtras& extras) {
    const auto [n, total] = calPurchaseNumber(extras.as<Pick>().good, count);
    return {n, {total}};
}

void NightFairShopLayer::purchase(std::int64_t count, const PurchaseExtras& extras) {
    const Pick& pick = extras.as<Pick>();
    // A bag without room for the purchase ends it here, before anything is sent.
    if (GlobalFun::bagIsFullByRewardType(pick.good.id, pick.good.enctype, count)) {
        return;
    }
    // The stall isn't redrawn yet; that waits for NIGHTFAIR_BUYBACK.
    send_CS_NightFairBuy(pick.fairType, pick.position, static_cast<std::uint32_t>(count));
}

// ---- cooking window ----

void NightFairCookingLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_exit", [this] { close(); });
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .model = binder.ref<engine::ui::Widget>("//Panel_item"),
    };
    // The panel is just the pattern for the recipe cells, so it is hidden itself.
    widgets_->model->setVisible(false);
    cells_ =
        CellTable<Recipe>::of(*this, std::string(kLayout) + " recipe", *widgets_->model,
                              {.count = [this] { return recipes_.size(); },
                               .bind = [this](WidgetBinder& parts) { return bindRecipe(parts); },
                               .fill = [this](Recipe& cell, std::size_t index) { drawCell(*cell, index); }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    table_->setDelegate(cells_);
    registEvent([this](const evt::NIGHTFAIR_MIXBACK& cooked) {
        CommonAwardTips::Args popup;
        for (const pkt::OneReward& reward : cooked.rewards) {
            popup.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                          static_cast<int>(reward.defineid), reward.count));
        }
        openWindow(eUI::UI_CommonAwardTips, popup);
        // The materials held may have changed; redrawing the cells reads the bag again.
        table_->reloadData();
    });
}

void NightFairCookingLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The window can be shown more than once; without clearing, the recipes would be listed twice.
    recipes_.clear();
    for (const auto& [key, row] : gamedata::loader().table<gamedata::NightFairMixRow>().rows()) {
        recipes_.push_back(key);
    }
    TopBarUI::entrance(widgets_->topBar, this, 4);
    // Has to follow the filling of recipes_, from which the table takes its cell count.
    table_->reloadData();
}

NightFairCookingLayer::Recipe NightFairCookingLayer::bindRecipe(WidgetBinder& binder) {
    // The finished food shows no amount, so with `counted` false Text_num is not looked up and
    // `count` stays empty.
    const auto slot = [&binder](const std::string& path, bool counted) {
        return Slot{
            .bg = binder.ref<engine::ui::ImageView>(path + "/Image_bg"),
            .icon = binder.ref<engine::ui::ImageView>(path + "/Image_icon"),
            .color = binder.ref<engine::ui::ImageView>(path + "/Image_color"),
            .name = binder.ref<engine::ui::Text>(path + "/Text_name"),
            .count = counted ? std::optional<WidgetRef<engine::ui::Text>>(
                                   binder.ref<engine::ui::Text>(path + "/Text_num"))
                             : std::nullopt,
        };
    };
    auto cell = std::make_shared<RecipeCell>(RecipeCell{
        .slots = {slot("//Image_material1", true), slot("//Image_material2", true),
                  slot("//Image_food", false)},
        .state = binder.ref<engine::ui::Text>("//hecheng_num"),
    });
    // The handlers read through this address at click time and so get what drawCell() wrote last.
    // The cell must outlive its buttons.
    RecipeCell* kept = cell.get();
    for (Slot& item : cell->slots) {
        // A pointer and not a copy: the look is still empty here and changes whenever the cell is
        // drawn for another recipe.
        const DialogParts::ItemLook* look = &item.look;
        DialogParts::onClick(item.icon, [look] { GlobalFun::showInfo(look->defineid, look->showType); });
    }
    binder.onClick("//Button_compose", [this, kept] {
        if (!kept->enough) {
            GlobalFun::showErroTips(kShort);
            return;
        }
        showUI(eUI::UI_ITEMS_COMPOSE, ItemsComposeArgs{.recipeId = kept->recipeId, .mode = 1});
    });
    return cell;
}

void NightFairCookingLayer::drawCell(RecipeCell& cell, std::size_t index) {
    if (index >= recipes_.size()) {
        return;
    }
    const std::int64_t recipeId = recipes_[index];
    const gamedata::NightFairMixRow* recipe = gamedata::loader().row<gamedata::NightFairMixRow>(recipeId);
    if (recipe == nullptr) {
        return;
    }
    // The counting rule lives in cookingCounts(); this call supplies the amount held in the bag
    // for an item id.
    const gamedata::CookingCounts counts = gamedata::cookingCounts(*recipe, [](std::int64_t id) {
        return InventoryData::get().GetItemCount(ItemShowType::nomalcom, id);
    });
    const auto paint = [](Slot& slot, const gamedata::RewardRecord& item, std::optional<std::int64_t> held) {
        // Stored in the slot first, as the icon's click handler shows its info from there.
        slot.look = DialogParts::lookOf(item.enctype, item.id);
        DialogParts::paintHead({slot.bg, slot.icon, slot.color}, slot.look, item.enctype, item.id);
        DialogParts::paintName(slot.name, slot.look.name, slot.look.color);
        if (held && slot.count) {
            engine::ui::Text& count = **slot.count;
            // Holding 3 of 5 needed gives "3/5" in red; from 5 upwards the text is white. The
            // colour is set both ways because a reused cell keeps its last one.
            count.setString(std::to_string(*held) + "/" + std::to_string(item.num));
            count.setTextColor(*held < item.num ? engine::Color4B{255, 0, 0, 255}
                                                : engine::Color4B{255, 255, 255, 255});
        }
    };
    paint(cell.slots[0], recipe->commodity1, counts.shownFirst);
    paint(cell.slots[1], recipe->commodity2, counts.shownSecond);
    paint(cell.slots[2], recipe->target, std::nullopt);
    // These two fields drive the compose button: `enough` decides between the shortage tip and the
    // compose window, and recipeId tells that window what to cook.
    cell.enough = counts.dishes > 0;
    cell.recipeId = recipeId;
    if (cell.enough) {
        cell.state->setString("可合成:" + std::to_string(counts.dishes));
        cell.state->setTextColor({255, 165, 0, 255});
        cell.state->enableOutline({39, 1, 1, 255});
    } else {
        cell.state->setString(kShort);
        cell.state->setTextColor({255, 0, 0, 255});
        cell.state->enableOutline({70, 4, 4, 255});
    }
}
