/*
 * Lists the boss positions the player can see, shows the selected one with its rewards, and starts
 * a fight or leads to buying attempts. onShow copies the rows from `SJZDData` into `data_`;
 * refreshAll then draws the list, the page of the selected position and the scroll offset.
 * Positions and `curSelectIndex_` count from 1, so a row is found at index - 1. Lock states are
 * worked out from the live progress in `SJZDData` at each refresh and touch. A first win is
 * reported by event, and its own window waits until the battle is over.
 */
#include "app/ui/shenjinzhidi/SJZDJiXianChallengeUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/SJZDBuyCountUI.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDJiXianFirstWinUI.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(SJZDJiXianChallengeUI);

namespace {

// `monsterCfg` is empty when the monster table lacks the row; the name is then blank, and callers
// need no check of their own.
std::string bossName(const SjzdJxtzRow& row) {
    return row.monsterCfg ? row.monsterCfg->name : std::string();
}

std::size_t qualitySlot(std::int64_t quality) {
    // Out-of-range qualities go to the nearest end: 0 gives slot 0 and 9 gives slot 7.
    // `sjzd::colourIndex` differs, sending 9 to slot 0.
    return static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1);
}

}  // namespace

SJZDJiXianChallengeUI::ItemState SJZDJiXianChallengeUI::itemState(const SjzdJxtzRow& row,
                                                                  std::uint32_t index) {
    SJZDData& data = SJZDData::get();
    // The floor test comes first, so a position that is both behind the floor limit and beyond the
    // attack position reports the floor as its reason.
    if (row.needlevel >= static_cast<std::int64_t>(data.getMaxLevel())) {
        return ItemState::FloorLocked;
    }
    return index <= data.getCurAtkIndex() ? ItemState::Selectable : ItemState::AfterAttack;
}

std::string SJZDJiXianChallengeUI::vipLabel(std::int64_t level) {
    // Levels above `VIPGMFIRST` are shown by their distance from it: two above gives "GM2".
    // `VIPGMFIRST` itself is still printed as a plain number.
    return level > gamedata::VIPGMFIRST ? "GM" + std::to_string(level - gamedata::VIPGMFIRST)
                                        : std::to_string(level);
}

void SJZDJiXianChallengeUI::init(const UIArgs& args) {
    GameUI::init(args);
    curSelectIndex_ = SJZDData::get().getCurAtkIndex();
    registEvent(EVT::UPDATE_JXTZ_CHALLENGCOUNT, EventHandler([this](const EventArgs&) { refreshCount(); }),
                this);
    registEvent(EventHandler([this](const evt::JXTZ_CHALLENG_FIRSTWIN& win) { onFirstWin(win.position); }),
                this);
    // Ends the hold that onFirstWin puts on the "got" mark: with the flag cleared, later page
    // refreshes show the mark for positions already won.
    registEvent(EVT::JXTZ_UPDATE_TWINREWARD_STATUS, EventHandler([this](const EventArgs&) {
                    firstWinFlag_ = false;
                    w_->got->setVisible(true);
                }),
                this);
}

void SJZDJiXianChallengeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_pos"),
        .boss = binder.ref<engine::ui::ImageView>("//Image_boss"),
        .bossName = binder.ref<engine::ui::Text>("//Label_bossName"),
        .firstWin = binder.ref<engine::ui::Text>("//Label_firstWin"),
        .rewardBg = binder.ref<engine::ui::ImageView>("//Image_rewardBg"),
        .rewardIcon = binder.onClickRef<engine::ui::ImageView>(
            "//Image_rewardIcon",
            [this] {
                // The selection is read at touch time, so one callback serves whichever position
                // is on the page. The range check matters because `data_` stays empty until onShow
                // fills it.
                if (curSelectIndex_ < 1 || curSelectIndex_ > data_.size()) {
                    return;
                }
                const auto& reward = data_[curSelectIndex_ - 1].winget2;
                if (reward.size() >= 3) {
                    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(reward[1], reward[0]);
                    GlobalFun::showInfo(id, showType);
                }
            }),
        .rewardFrame = binder.ref<engine::ui::ImageView>("//Image_rewardFrame"),
        .rewardCount = binder.ref<engine::ui::Text>("//Label_rewardCount"),
        .got = binder.ref<engine::Node>("//Image_got"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .fight = binder.onClickRef("//Button_fight", [this] { fight(); }),
    };
    auto* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    w_->list->setItemModel(item->sharedPtr());
    binder.onClick("//Button_add", [this] { addAttempt(); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, w_->content); });
    GlobalFun::AttachMsgBoxAni(w_->content);
}

void SJZDJiXianChallengeUI::teardown() {
    // onFirstWin registers this handler outside init, and it captures `this`. If the window goes
    // before the battle ends, a handler left behind would run on a destroyed object.
    unregistEvent(EVT::BATTLE_OVER, battleOver_, this);
}

void SJZDJiXianChallengeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    data_ = SJZDData::get().getCurLevelShowList();
    refreshAll();
}

void SJZDJiXianChallengeUI::refreshAll() {
    // The list must come before the page: refreshList hides every mark and rebuilds `marks_`, and
    // refreshPage then shows the one belonging to the selection.
    refreshList();
    refreshPage();
    refreshScroll();
}

void SJZDJiXianChallengeUI::refreshList() {
    GlobalFun::ListViewFitNum(w_->list, data_.size());
    // Taking the smaller of the two sizes keeps both `getItem` and `data_` in range should the
    // list view hold a different number of items than asked for.
    const std::size_t count = std::min(w_->list->getItemCount(), data_.size());
    // Cells are kept by place and only the surplus is dropped. A shown item keeps its bindings and
    // its touch callback, whose index stays right because place k always stands for position k +
    // 1.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(std::min(items_.size(), count)), items_.end());
    while (items_.size() < count) {
        const std::size_t k = items_.size();
        items_.push_back(makeItem(*w_->list->getItem(k), static_cast<std::uint32_t>(k + 1)));
    }
    marks_.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const SjzdJxtzRow& row = data_[k];
        const auto index = static_cast<std::uint32_t>(k + 1);
        const ItemCell& cell = items_[k];
        cell.name->setString(bossName(row));
        engine::ui::ImageView* icon = cell.icon;
        engine::Node* lock = cell.lock;
        engine::ui::Text* limit = cell.limit;
        engine::Node* open = cell.open;
        cell.mark->setVisible(false);
        const ItemState state = itemState(row, index);
        // The name of the boss one place earlier, which has to be beaten before an `AfterAttack`
        // position opens. The first row has none before it.
        const std::string previous = k > 0 ? bossName(data_[k - 1]) : std::string();
        icon->setVisible(state != ItemState::FloorLocked);
        icon->setGrayed(state == ItemState::AfterAttack);
        if (row.monsterCfg) {
            icon->loadTexture(GlobalFun::getKnightIcon(std::to_string(row.monsterCfg->iconid)));
        }
        lock->setVisible(state == ItemState::FloorLocked);
        limit->setVisible(state != ItemState::Selectable);
        open->setVisible(state != ItemState::Selectable);
        if (state == ItemState::AfterAttack) {
            limit->setString(gamedata::getConsStr(kLimitBeatBefore, {previous}));
        } else if (state == ItemState::FloorLocked) {
            limit->setString(gamedata::getConsStr(kLimitFloor, {row.needlevel}));
        }
        // Only selectable positions enter `marks_`, as touchItem refuses to select the others.
        if (state == ItemState::Selectable) {
            marks_.push_back({index, cell.mark});
        }
    }
}

SJZDJiXianChallengeUI::ItemCell SJZDJiXianChallengeUI::makeItem(engine::Node& node, std::uint32_t index) {
    WidgetBinder item = binderFor(node, "jixiantiaozhan item");
    item.onClick("//Panel_touch", [this, index] { touchItem(index); });
    return ItemCell{
        .name = item.ref<engine::ui::Text>("//Label_name"),
        .icon = item.ref<engine::ui::ImageView>("//Image_icon"),
        .lock = item.ref<engine::Node>("//Image_lock"),
        .limit = item.ref<engine::ui::Text>("//Label_limit"),
        .open = item.ref<engine::Node>("//Label_open"),
        .mark = item.ref<engine::Node>("//Image_select"),
    };
}

void SJZDJiXianChallengeUI::touchItem(std::uint32_t index) {
    if (index < 1 || index > data_.size()) {
        return;
    }
    const SjzdJxtzRow& row = data_[index - 1];
    switch (itemState(row, index)) {
        case ItemState::Selectable:
            if (index != curSelectIndex_) {
                curSelectIndex_ = index;
                refreshPage();
            }
            return;
        case ItemState::AfterAttack:
            // The previous boss sits at index - 2, since `index` counts from 1. With the attack at
            // position 4, touching 5 names the boss in `data_[3]`, which is position 4.
            GlobalFun::showTips(kTipBeatBefore, {index > 1 ? bossName(data_[index - 2]) : std::string()});
            return;
        case ItemState::FloorLocked:
            GlobalFun::showTips(kTipFloor, {row.needlevel});
            return;
    }
}

void SJZDJiXianChallengeUI::refreshPage() {
    SJZDData& data = SJZDData::get();
    // A selection outside the copied rows has no row to read, so the fight button is turned off
    // and only the attempt count is still updated. The rest of the page keeps what it showed.
    if (curSelectIndex_ < 1 || curSelectIndex_ > data_.size()) {
        engine::log::error("SJZDJiXianChallengeUI: selected position {} outside the {} shown",
                           curSelectIndex_, data_.size());
        w_->fight->setEnabled(false);
        w_->fight->setBright(false);
        refreshCount();
        return;
    }
    const SjzdJxtzRow& row = data_[curSelectIndex_ - 1];
    w_->firstWin->setString(std::to_string(row.winget1));
    // `winget2` is read as type, definition id, count, so fewer than three values cannot be drawn.
    // The count text is then cleared, while the icon images stay as they were.
    if (row.winget2.size() >= 3) {
        const std::int64_t type = row.winget2[0];
        const std::int64_t id = row.winget2[1];
        const std::optional<std::int64_t> showType = GlobalFun::rewardType2ItemShowType(id, type).second;
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(type, id);
        w_->rewardBg->loadTexture(std::string(GlobaVar::icon_equip_bg[qualitySlot(info.color)]));
        w_->rewardIcon->loadTexture(info.icon);
        w_->rewardFrame->loadTexture(GlobalFun::getFrameImgWithShowType(info.color, showType));
        w_->rewardCount->setString(gamedata::getConsStr(
            kTextCount, {GlobalFun::GetWan(static_cast<double>(row.winget2[2]), kCountThreshold)}));
    } else {
        engine::log::error("SJZDJiXianChallengeUI: position {} has no reward triple", row.defineid);
        w_->rewardCount->setString("");
    }
    if (row.monsterCfg) {
        w_->boss->loadTexture(GlobalFun::getKnightPictureByModelID(row.monsterCfg->modelID));
    }
    w_->bossName->setString(bossName(row));
    // The position already counts as won when the first-win event arrives, so the flag is what
    // holds the mark back until the reward status event or the next fight.
    w_->got->setVisible(!firstWinFlag_ && data.isWinWithPos(row.defineid));
    const bool can = data.isChallengeWithPos(row.defineid);
    w_->fight->setEnabled(can);
    w_->fight->setBright(can);
    w_->fight->setGrayed(!can);
    refreshCount();
    for (const auto& [index, mark] : marks_) {
        mark->setVisible(index == curSelectIndex_);
    }
}

void SJZDJiXianChallengeUI::refreshScroll() {
    // The view is refreshed before its width is read, because refreshList may just have added or
    // removed items.
    w_->list->refreshView();
    const float content = w_->list->getInnerContainerSize().width;
    const float view = w_->list->getContentSize().width;
    const engine::Node::Ptr& model = w_->list->getItemModel();
    // When everything fits there is nothing to scroll, and leaving here also keeps the divisor
    // below above zero.
    if (content <= view || !model || curSelectIndex_ < 1) {
        return;
    }
    const float step = model->getContentSize().width + w_->list->getItemsMargin();
    // The wanted offset as a share of the scrollable width. With a step of 110, a content width of
    // 1000 and a view of 500, position 3 gives 220 / 500, or 44 percent; position 6 gives 110,
    // which is cut to 100.
    const float percent = step * static_cast<float>(curSelectIndex_ - 1) / (content - view) * 100.0f;
    w_->list->jumpToPercentHorizontal(std::min(percent, 100.0f));
}

void SJZDJiXianChallengeUI::refreshCount() {
    w_->count->setString(std::to_string(SJZDData::get().getChallengeCount()));
}

void SJZDJiXianChallengeUI::addAttempt() {
    SJZDData& data = SJZDData::get();
    const std::int64_t bought = data.getAlreadyBuyCount();
    // While the current VIP level still allows a purchase, the buy window opens. With 5 allowed
    // and 5 bought, the player is instead told what the next level would allow, or gets a tip when
    // there is no higher level.
    if (data.getTotalBuyCount() > bought) {
        showUI(eUI::UI_SJZDBuyCount, SJZDBuyCountUI::Args{static_cast<std::uint32_t>(bought)});
        return;
    }
    const std::int64_t next = PlayerData::get().getVipLevel() + 1;
    if (next > GlobaVar::kGlobalVar_MaxVipLevel()) {
        GlobalFun::showTips(kTextNoMoreVip);
        return;
    }
    showUI(eUI::UI_ShopGoldNotEnough,
           ShopGoldNotEnoughUI::Args{
               .title = gamedata::getConsStr(kTextVipHint, {vipLabel(next), data.getTotalBuyCount(next)})});
}

void SJZDJiXianChallengeUI::fight() {
    firstWinFlag_ = false;
    SJZDData& data = SJZDData::get();
    // This is the total last stored by updateChallengCount, and it can be negative, hence the test
    // for above zero. Nothing is deducted here; the label changes when the count event arrives.
    if (data.getChallengeCount() > 0) {
        if (curSelectIndex_ >= 1 && curSelectIndex_ <= data_.size()) {
            // The request carries the row's own `defineid`, not its place in the list.
            SendCS_Sjzd_Jxtz(static_cast<std::uint16_t>(data_[curSelectIndex_ - 1].defineid));
        }
        return;
    }
    showUI(eUI::UI_SJZDBuyCount, SJZDBuyCountUI::Args{data.getAlreadyBuyCount()});
}

void SJZDJiXianChallengeUI::onFirstWin(int position) {
    firstWinFlag_ = true;
    refreshAll();
    // Repeats the hiding for the case where refreshPage returned early on an invalid selection and
    // did not reach the mark.
    w_->got->setVisible(false);
    // Removes the handler of an earlier first win, so that two wins before one battle end do not
    // open two windows. It must run before `battleOver_` is overwritten, since the old handler is
    // needed to unregister it.
    unregistEvent(EVT::BATTLE_OVER, battleOver_, this);
    battleOver_ = EventHandler([this, position](const EventArgs&) {
        // Once: the first-win window follows the battle's own result window.
        unregistEvent(EVT::BATTLE_OVER, battleOver_, this);
        openWindow(eUI::UI_SJZDJiXianFirstWin, SJZDJiXianFirstWinUI::Args{position});
    });
    registEvent(EVT::BATTLE_OVER, battleOver_, this);
}
