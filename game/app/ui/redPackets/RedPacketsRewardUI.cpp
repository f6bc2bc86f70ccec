/*
 * Lists the charge achievements and lets the player claim them. build takes one sorted snapshot of
 * the table rows, and a table view draws them through drawCell with progress and claimed state
 * from RedPacketsDataPool. Tapping a claim button stores the row's index and sends the request;
 * REDPACKETS_UPDATECELL then leads to onClaimed, which redraws that row and shows its rewards. The
 * order stays fixed while the window is open, which keeps the stored index pointing at the same
 * row.
 */
#include "app/ui/redPackets/RedPacketsRewardUI.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/redPackets/RedPacketsEvents.h"
#include "app/ui/redPackets/RedPacketsMsg.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(RedPacketsRewardUI);

// The pointers are borrowed from the loader's table, so they must not outlive its rows. If the
// table cannot be read, the error is logged and the rows gathered so far, perhaps none, are
// returned.
std::vector<const RedPacketChargeRewardRow*> RedPacketsRewardUI::sortedRows() {
    std::vector<const RedPacketChargeRewardRow*> rows;
    try {
        for (const auto& [id, row] : gamedata::loader().table<RedPacketChargeRewardRow>().rows()) {
            rows.push_back(row.get());
        }
    } catch (const std::exception& error) {
        engine::log::error("red packets: the table RedPacketChargeReward cannot be read: {}", error.what());
    }
    // Claimed state is compared first and defineid second: with 1 claimed and 2 and 3 open, the
    // order is 2, 3, 1.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        const bool gotA = RedPacketsDataPool::rewardIsGeted(a->defineid);
        const bool gotB = RedPacketsDataPool::rewardIsGeted(b->defineid);
        return gotA != gotB ? !gotA : a->defineid < b->defineid;
    });
    return rows;
}

// Type 1 measures the charge and any other type the charge count. With Param 100 and a charge of
// 250 the result is 100, shown as "100/100"; without a record it is 0. The cap does not disturb
// the claim test, which asks for progress of at least Param.
std::int64_t RedPacketsRewardUI::progressOf(const RedPacketChargeRewardRow& row) {
    const auto& info = RedPacketsDataPool::getInfoData();
    if (!info) {
        return 0;
    }
    const std::int64_t value = row.Type == 1 ? info->Charge : info->ChargeCount;
    return std::min(value, row.Param);
}

void RedPacketsRewardUI::build() {
    // The rows must be in place before reloadData below, as the table's count and fill callbacks
    // both read them.
    rows_ = sortedRows();
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    model_ = model->clone();
    // The reward slot is hidden before it is cloned, so drawCell has to make each copy visible.
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    item_ = item->clone();
    cells_ = CellTable<Cell>::of(
        *this, std::string(kLayout) + " row", *model_,
        {.count = [this] { return rows_.size(); },
         .bind =
             [](WidgetBinder& part) {
                 return Cell{
                     .strip = part.ref<engine::ui::ScrollView>("//ScrollView_item"),
                     .title = part.ref<engine::ui::Text>("//Text_title"),
                     .progress = part.ref<engine::ui::Text>("//Text_progress/Text_progress_value"),
                     .get = part.ref<engine::ui::Button>("//Button_get"),
                     .got = part.ref<engine::Node>("//Image_got"),
                 };
             },
         .fill = [this](Cell& cell, std::size_t index) { drawCell(cell, index); }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_table"));
    table_->setDelegate(cells_);
    table_->reloadData();
    registEvent(EVT::REDPACKETS_UPDATECELL, EventHandler([this](const EventArgs&) { onClaimed(); }), this);
}

void RedPacketsRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// Draws row index into a cell that may have been drawn before, as happens after a claim. Old
// rewards are therefore removed first, and both the button and the claimed image are set each
// time.
void RedPacketsRewardUI::drawCell(Cell& cell, std::size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    const RedPacketChargeRewardRow& row = *rows_[index];
    cell.strip->removeAllChildren();
    float x = 0;
    for (const gamedata::RewardEntry& reward : row.Reward) {
        engine::Node::Ptr slot = item_->clone();
        slot->setVisible(true);
        slot->setPosition({x, 0});
        WidgetBinder part = binderFor(*slot, std::string(kLayout) + " reward");
        DialogParts::paintReward({part.need<engine::ui::ImageView>("//Image_iconbg"),
                                  part.need<engine::ui::ImageView>("//Image_icon"),
                                  part.need<engine::ui::ImageView>("//Image_color")},
                                 part.need<engine::ui::Text>("//Text_num"), reward.RewardType,
                                 reward.DefineID, static_cast<double>(reward.Count), false);
        cell.strip->addChild(slot);
        // Slots are laid out left to right: with slots 80 wide they start at 0 and 90, and x ends
        // at 180, a last gap included.
        x += slot->getContentSize().width + kItemGap;
    }
    // The inner width never falls below the strip's own, so a short row of rewards still fills the
    // view.
    cell.strip->setInnerContainerSize(
        {std::max(x, cell.strip->getContentSize().width), cell.strip->getContentSize().height});
    cell.title->setString(row.achieve);
    cell.title->enableOutline({0, 0, 0, 255});
    const std::int64_t progress = progressOf(row);
    cell.progress->setString(std::to_string(progress) + "/" + std::to_string(row.Param));
    const bool got = RedPacketsDataPool::rewardIsGeted(row.defineid);
    cell.get->setVisible(!got);
    cell.got->setVisible(got);
    if (!got) {
        const auto defineId = static_cast<std::uint32_t>(row.defineid);
        DialogParts::onClick(cell.get, [this, index, defineId] {
            // onClaimed takes nothing from the event, so the row is remembered here, before the
            // request leaves.
            claimed_ = index;
            RedPacketsMsg::sendGetRedChargeRewardEvent(defineId);
        });
        // After the click binding, which turns touch on.
        UIExtends::setBtnStateEnable(cell.get, progress >= row.Param);
    }
}

// Does nothing if no claim was made from this window. The redraw asks rewardIsGeted again, so the
// pool must have recorded the claim before the event is raised.
void RedPacketsRewardUI::onClaimed() {
    if (!claimed_ || *claimed_ >= rows_.size()) {
        return;
    }
    table_->updateCellAtIndex(*claimed_);
    std::vector<RewardEntry> rewards;
    // The award window gets the rewards listed in the table row, converted to its own entry type,
    // not amounts from the server's answer.
    for (const gamedata::RewardEntry& reward : rows_[*claimed_]->Reward) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                static_cast<int>(reward.DefineID), reward.Count));
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}
