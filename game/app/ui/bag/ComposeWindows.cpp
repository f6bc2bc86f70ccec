/*
 * Runs item composing in two windows: a tabbed recipe list and a count dialog, the latter also
 * serving night-fair cooking as mode 1. In the list, a tab sets the page, rebuild gathers that
 * page's recipes, and the table draws its cells from them. A cell's button checks material and
 * currency for one compose, then opens either the acquire window or the dialog. The dialog works
 * out its maximum when shown, changes the count through BagViewRules and sends the request. The
 * list listens for the compose reply, shows the rewards and rebuilds, so the held counts are read
 * again.
 */
#include "app/ui/bag/ComposeWindows.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(ItemsComposeMain);
HG_REGISTER_WINDOW(ItemsCompose);

namespace {

using gamedata::loader;

// Shown in place of a real product when a recipe has more than one possible result.
constexpr const char* kRandomGemName = "随机一级宝石";
constexpr const char* kRandomGemIcon = "common/icon_wenhao.png";
const engine::Color3B kLackRed{255, 0, 0};
const engine::Color3B kPlainWhite{255, 255, 255};

void setText(engine::ui::Text* label, const std::string& text, engine::Color3B colour) {
    label->setString(text);
    label->setColor(colour);
}

// The inventory count of an item given as a reward type and id.
std::int64_t heldOf(std::int64_t rewardType, std::int64_t defineid) {
    // The pair may carry a converted id, so the count must be taken with `id` and not with the
    // argument. A reward type without an item show type counts as none held.
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(defineid, rewardType);
    return showType ? InventoryData::get().GetItemCount(*showType, id) : 0;
}

// In this file, position 1 of a recipe's src or use list is read as the type and position 3 as the
// amount; position 2 of src is the item id. Zero is passed as the fallback for a list that is too
// short.
std::int64_t entry(const std::vector<std::int64_t>& list, std::size_t position) {
    return gamedata::entryOr(list, position, std::int64_t{0});
}

}  // namespace

// The prefix picks the widget set by name: "src" binds //Image_srcIcon, //Image_srcFrame and
// //Label_srcName. Layouts must keep this naming, and the count dialog relies on it too with
// "dst".
ItemsComposeMain::ItemSlot ItemsComposeMain::bindItem(WidgetBinder& binder, const std::string& prefix) {
    return ItemSlot{
        .icon = binder.ref<engine::ui::ImageView>("//Image_" + prefix + "Icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_" + prefix + "Frame"),
        .name = binder.ref<engine::ui::Text>("//Label_" + prefix + "Name"),
    };
}

void ItemsComposeMain::showItem(const ItemSlot& slot, std::int64_t rewardType, std::int64_t defineid,
                                bool random) {
    if (random) {
        slot.icon->loadTexture(kRandomGemIcon);
        slot.name->setString(kRandomGemName);
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    slot.icon->loadTexture(info.icon);
    slot.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    slot.name->setString(info.name);
}

// The page must be stored here, before onShow hands it to the tabs or to rebuild.
void ItemsComposeMain::init(const UIArgs& args) {
    GameUI::init(args);
    page_ = readArgs<Args>(args).page;
}

void ItemsComposeMain::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
    };
    std::vector<CheckPageBtn> buttons;
    engine::Node* top = binder.need<engine::Node>("//Panel_top");
    engine::Node* tabTemplate = binder.need<engine::Node>("//Button_tabTemplate");
    {
        // The template itself stays hidden; only its clones are shown, which is why each clone is
        // made visible again.
        tabTemplate->setVisible(false);
        const auto pages = loader().table<bag::CommodityComposePageRow>().sequence();
        for (std::size_t i = 1; i <= pages.size(); ++i) {
            // Tab i is matched to the row whose page is i, so the order of rows in the table does
            // not matter. The pages need to run from 1 to the row count without gaps; a number
            // that has no row gives a tab with an empty caption.
            const auto found = std::find_if(pages.begin(), pages.end(), [i](const auto* row) {
                return row->page == static_cast<std::int64_t>(i);
            });
            const std::string name = found != pages.end() ? (*found)->name : std::string();
            engine::Node::Ptr tab = tabTemplate->clone();
            tab->setName("Button_tab" + std::to_string(i));
            tab->setVisible(true);
            // The first tab sits exactly on the template, and each further one moves right by
            // kTabSpacing: tab 3 is offset by two spacings.
            tab->setPosition({tabTemplate->getPosition().x + kTabSpacing * static_cast<float>(i - 1),
                              tabTemplate->getPosition().y});
            WidgetBinder tabBinder = binderFor(*tab, std::string(kLayout) + " tab");
            auto* check = tabBinder.need<engine::ui::Text>("//Label_check");
            auto* uncheck = tabBinder.need<engine::ui::Text>("//Label_uncheck");
            auto* disable = tabBinder.need<engine::ui::Text>("//Label_disable");
            for (engine::ui::Text* label : {check, uncheck, disable}) {
                label->setString(name);
            }
            // The button entry below holds raw pointers into the clone while `tab` goes out of
            // scope at the end of each round, so the clone has to be in the tree by then.
            top->addChild(tab);
            buttons.push_back(
                {dynamic_cast<engine::ui::Widget*>(tab.get()), check, uncheck, nullptr, disable});
        }
    }
    // The callbacks read recipes_ at the time they run, so a page change needs just a refilled
    // vector and a reload, not a new table.
    table_ = std::make_unique<TemplateTable<Cell>>(
        *binder.need<engine::Node>("//Panel_cell"), *binder.need<engine::ui::Layout>("//Panel_list"),
        TemplateTable<Cell>::Rows{
            .count = [this] { return recipes_.size(); },
            .make = [this](engine::Node& content) { return makeCell(content); },
            .fill = [this](Cell& cell, std::size_t row) { drawCell(cell, row); },
        });
    // With no page rows, tabs_ stays null and onShow takes its other branch.
    if (!buttons.empty()) {
        tabs_ = CheckPageUI::create(this, std::move(buttons));
    }
    binder.onClick("//Button_back", [this] { close(); });
    registEvent([this](const evt::ITEMS_COMPOSE& composed) {
        const pkt::SC_CommodityCompose& reply = composed.reply;
        // Rewards are shown on success alone, but the rebuild after this block runs for a failed
        // reply too, so the list reflects the current inventory either way.
        if (reply.err == 0) {
            std::vector<RewardEntry> rewards;
            for (const pkt::OneReward& reward : reply.Rewards) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                        static_cast<int>(reward.defineid), reward.count));
            }
            showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        }
        rebuild();
    });
}

void ItemsComposeMain::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    // rebuild is called directly only when there are no tabs. Otherwise filling the list is left
    // to the tab strip and onFuncEvent.
    if (tabs_) {
        tabs_->setShowPage(page_);
    } else {
        rebuild();
    }
}

// The index is compared unchanged with the recipe rows' page, so the tab strip and the table must
// use the same numbering.
void ItemsComposeMain::onFuncEvent(int index) {
    page_ = index;
    rebuild();
}

// recipes_ holds pointers to the loader's rows and does not own them. Table order is kept. The
// reload must come last, since the cells index into the new vector.
void ItemsComposeMain::rebuild() {
    recipes_.clear();
    for (const bag::CommodityComposeRow* row : loader().table<bag::CommodityComposeRow>().sequence()) {
        if (row->page == page_) {
            recipes_.push_back(row);
        }
    }
    table_->getTableView()->reloadData();
}

// The checks run in a fixed order: material, then currency, then the dialog. If both are lacking,
// the player is sent to the material first. Both tests are for a single compose; larger counts are
// the dialog's concern.
void ItemsComposeMain::composeRecipe(std::size_t index) {
    // The click handler carries a row number, which may lie beyond the list after a change to a
    // shorter page.
    if (index >= recipes_.size()) {
        return;
    }
    const bag::CommodityComposeRow& recipe = *recipes_[index];
    const std::int64_t srcType = entry(recipe.src, 1);
    const std::int64_t srcId = entry(recipe.src, 2);
    const std::int64_t needed = entry(recipe.src, 3);
    const std::int64_t costType = entry(recipe.use, 1);
    if (heldOf(srcType, srcId) < needed) {
        // The acquire window takes an item id and show type, so the recipe's reward type is
        // converted first; 0 stands for a type that has no show type.
        const auto [id, showType] = GlobalFun::rewardType2ItemShowType(srcId, srcType);
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = id, .showType = showType.value_or(0)});
    } else if (GlobalFun::getMoneyTypeCount(costType) < static_cast<double>(entry(recipe.use, 3))) {
        showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.rewardType = costType});
    } else {
        showUI(eUI::UI_ITEMS_COMPOSE, ItemsCompose::Args{.recipeId = recipe.defineid});
    }
}

ItemsComposeMain::Cell ItemsComposeMain::makeCell(engine::Node& content) {
    // The template's copy is bound once, when the cell is made; refills go through its handles.
    WidgetBinder binder = binderFor(content, std::string(kLayout) + " cell");
    return Cell{
        .content = content,
        .source = bindItem(binder, "src"),
        .product = bindItem(binder, "dst"),
        .have = binder.ref<engine::ui::Text>("//Label_have"),
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .costIcon = binder.ref<engine::ui::ImageView>("//Image_cost"),
        .cost = binder.ref<engine::ui::Text>("//Label_cost"),
        .compose = binder.ref<engine::ui::Widget>("//Button_compose"),
    };
}

// A cell without a recipe is hidden and left unfilled. The click handler captures the row number
// instead of the recipe, so it looks up whatever recipes_ holds when the button is pressed.
void ItemsComposeMain::drawCell(const Cell& cell, std::size_t index) {
    cell.content->setVisible(index < recipes_.size());
    if (index >= recipes_.size()) {
        return;
    }
    fillCell(cell, *recipes_[index]);
    GlobalFun::BindClickEventWithCtrl(cell.compose, [this, index] { composeRecipe(index); });
}

// Draws one recipe for a single compose. With 5 needed, 3 held shows "3/5" in red and "材料不足"; 12
// held shows "12/5" in white and "可合成:2".
void ItemsComposeMain::fillCell(const Cell& cell, const bag::CommodityComposeRow& recipe) const {
    const std::int64_t srcType = entry(recipe.src, 1);
    const std::int64_t srcId = entry(recipe.src, 2);
    const std::int64_t needed = entry(recipe.src, 3);
    const std::int64_t held = heldOf(srcType, srcId);
    showItem(cell.source, srcType, srcId, false);
    setText(cell.have, std::to_string(held) + "/" + std::to_string(needed),
            held < needed ? kLackRed : kPlainWhite);
    // More than one possible result is drawn as the random gem. A recipe without results passes
    // zeros for type and id, which avoids calling front on an empty list.
    const bool random = recipe.dec.size() > 1;
    const std::int64_t product = recipe.dec.empty() ? 0 : recipe.dec.front().id;
    showItem(cell.product, recipe.dec.empty() ? 0 : recipe.dec.front().enctype, product, random);
    if (held >= needed) {
        setText(cell.times, "可合成:" + std::to_string(BagViewRules::composeTimes(held, needed)),
                kPlainWhite);
    } else {
        setText(cell.times, "材料不足", kLackRed);
    }
    const std::int64_t costType = entry(recipe.use, 1);
    const std::int64_t cost = entry(recipe.use, 3);
    cell.costIcon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(costType, 0));
    // The colour tells whether one compose can be paid for, the same comparison composeRecipe
    // makes on a click.
    setText(cell.cost, GlobalFun::numberChange(static_cast<double>(cost)),
            GlobalFun::getMoneyTypeCount(costType) < static_cast<double>(cost) ? kLackRed : kPlainWhite);
}

void ItemsCompose::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    recipeId_ = request.recipeId;
    mode_ = request.mode;
}

// The first argument is treated as a reward type, despite its name: heldOf converts it to a show
// type before counting.
std::int64_t ItemsCompose::held(std::int64_t showType, std::int64_t defineid) const {
    return heldOf(showType, defineid);
}

// The money count is cut to a whole number so that it can be compared with integer costs. In mode
// 1 recipe_ is never loaded, so this gives 0.
std::int64_t ItemsCompose::currency() const {
    return recipe_ == nullptr
               ? 0
               : static_cast<std::int64_t>(GlobalFun::getMoneyTypeCount(entry(recipe_->use, 1)));
}

// Without a recipe the unit cost is 0, which lets redraw run unchanged in mode 1, where the cost
// label is hidden.
std::int64_t ItemsCompose::unitCost() const {
    return recipe_ == nullptr ? 0 : entry(recipe_->use, 3);
}

void ItemsCompose::currencyShort() const {
    const std::int64_t costType = recipe_ == nullptr ? 0 : entry(recipe_->use, 1);
    BagServices::showTips(GlobalFun::getRewardUiInfo(costType, 0).name + "不足");
}

void ItemsCompose::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .cost = binder.ref<engine::ui::Text>("//Label_cost"),
        .costTitle = binder.ref<engine::ui::Text>("//Label_costTitle"),
        .costIcon = binder.ref<engine::ui::ImageView>("//Image_cost"),
        .max = binder.ref<engine::ui::Text>("//Label_max"),
        .product = ItemsComposeMain::bindItem(binder, "dst"),
    };
    auto* title = binder.need<engine::ui::ImageView>("//Image_title");
    title->loadTexture("mainpage/btn_daojihecheng.png");
    title->setScale(1.5f);
    // The dialog has no step of ten upwards, so this button is hidden and gets no handler, unlike
    // its counterpart for subtracting.
    binder.need<engine::Node>("//Button_add10")->setVisible(false);
    binder.onClick("//Button_add1", [this] { plusOne(); });
    binder.onClick("//Button_max", [this] { max(); });
    binder.onClick("//Button_sub1", [this] { minus(1); });
    binder.onClick("//Button_sub10", [this] { minus(10); });
    binder.onClick("//Button_ok", [this] { ok(); });
    binder.onClick("//Button_cancel", [this] { closeAnimated(); });
    binder.onClick("//Button_close", [this] { closeAnimated(); });
}

void ItemsCompose::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (mode_ == 1) {
        const auto* mix = loader().requireRow<gamedata::NightFairMixRow>(recipeId_, "night-fair cooking");
        if (mix != nullptr) {
            const gamedata::RewardRecord& a = mix->commodity1;
            const gamedata::RewardRecord& b = mix->commodity2;
            if (a.id == b.id) {
                // Both ingredients draw on the same stock, so one dish uses the amount twice: 10
                // held at 2 each gives 10 / 4 = 2. Taking the smaller of two separate counts would
                // give 5, as the stock would be counted twice.
                maxCount_ = a.num > 0 ? held(a.enctype, a.id) / (2 * a.num) : 0;
            } else {
                // The scarcer ingredient decides: 9 held at 2 each allows 4, 6 held at 3 each
                // allows 2, so the maximum is 2.
                maxCount_ = std::min(BagViewRules::composeTimes(held(a.enctype, a.id), a.num),
                                     BagViewRules::composeTimes(held(b.enctype, b.id), b.num));
            }
            ItemsComposeMain::showItem(widgets_->product, mix->target.enctype, mix->target.id, false);
        }
        // Cooking shows no currency cost. The casts give the list a single element type, as the
        // widgets are of different classes.
        for (engine::Node* hidden :
             {static_cast<engine::Node*>(widgets_->costTitle), static_cast<engine::Node*>(widgets_->costIcon),
              static_cast<engine::Node*>(widgets_->cost)}) {
            hidden->setVisible(false);
        }
    } else {
        // recipe_ must be set before the redraw below, because currency and unitCost read their
        // values through it.
        recipe_ = loader().requireRow<bag::CommodityComposeRow>(recipeId_, "item compose");
        if (recipe_ != nullptr) {
            maxCount_ = BagViewRules::composeTimes(held(entry(recipe_->src, 1), entry(recipe_->src, 2)),
                                                   entry(recipe_->src, 3));
            const bool random = recipe_->dec.size() > 1;
            ItemsComposeMain::showItem(widgets_->product,
                                       recipe_->dec.empty() ? 0 : recipe_->dec.front().enctype,
                                       recipe_->dec.empty() ? 0 : recipe_->dec.front().id, random);
            widgets_->costTitle->setString("花费:");
            widgets_->costIcon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(entry(recipe_->use, 1), 0));
        }
    }
    // The label shows the full maximum, while the selectable count stops at kMaxComposeCount: with
    // material for 250 it reads 250, yet the count ends at 99.
    widgets_->max->setString("可合成:" + std::to_string(maxCount_));
    // The count starts at 1 even if the maximum is 0, and no button takes it lower.
    count_ = 1;
    redraw();
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void ItemsCompose::plusOne() {
    if (mode_ == 1) {
        count_ = std::min({count_ + 1, maxCount_, BagViewRules::kMaxComposeCount});
        // A maximum of 0 would otherwise pull the count down to 0.
        count_ = std::max<std::int64_t>(count_, 1);
    } else {
        const BagViewRules::CountChange change =
            BagViewRules::composePlusOne(count_, maxCount_, currency(), unitCost());
        if (change.short_) {
            currencyShort();
        }
        // composePlusOne returns 0 when maxCount_ is 0, so the lower bound is applied here.
        count_ = std::max<std::int64_t>(change.count, 1);
    }
    redraw();
}

void ItemsCompose::max() {
    if (mode_ == 1) {
        count_ = std::max<std::int64_t>(std::min(maxCount_, BagViewRules::kMaxComposeCount), 1);
    } else {
        const BagViewRules::CountChange change = BagViewRules::composeMax(maxCount_, currency(), unitCost());
        if (change.short_) {
            currencyShort();
        }
        // composeMax already returns at least 1, so no further bound is needed. When the currency
        // falls short, the tip appears and the count still moves to the affordable number.
        count_ = change.count;
    }
    redraw();
}

void ItemsCompose::minus(std::int64_t step) {
    count_ = BagViewRules::composeMinus(count_, step);
    redraw();
}

void ItemsCompose::ok() {
    // Cooking is sent without a currency test and returns here, so the recipe branch below never
    // sees mode 1.
    if (mode_ == 1) {
        sendMsg_NightFairMix(recipeId_, count_);
        closeAnimated();
        return;
    }
    // Needed although the buttons test the currency too, because the count never drops below 1:
    // with 20 in hand and a unit cost of 30, the opening count of 1 is already too much. The
    // dialog then stays open so the player can lower the count or cancel.
    if (currency() < count_ * unitCost()) {
        currencyShort();
        return;
    }
    sendMsg_ItemDJCompose(recipeId_, count_);
    closeAnimated();
}

// Shows the total for the chosen count, not the unit price: 4 at 30 each reads 120. Each change of
// count_ must be followed by this call, or the two labels go stale.
void ItemsCompose::redraw() {
    widgets_->count->setString(std::to_string(count_));
    widgets_->cost->setString(std::to_string(count_ * unitCost()));
}

void ItemsCompose::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
