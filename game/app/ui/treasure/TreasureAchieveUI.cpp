/*
 * Lists the treasure achievements in a table and lets the player claim their rewards or look at
 * them. reload copies the records into rows_, and the table's callbacks draw from that copy: count
 * gives its size and fill writes one record into a cell. A claim only sends a request; the list
 * changes when the DBTASK_UPDATE_CELLDATA event runs reload again.
 */
#include "app/ui/treasure/TreasureAchieveUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(TreasureAchieveUI);

void TreasureAchieveUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{.content = binder.ref<engine::Node>("//Panel_Content")};
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, w_->content); });
    engine::Node& model = binder.ref<engine::Node>("//Panel_model");
    // Hidden so that the model node does not show in the window beside the table's cells.
    model.setVisible(false);
    cells_ = CellTable<std::shared_ptr<RowParts>>::of(
        *this, std::string(kLayout) + " row", model,
        {.count = [this] { return rows_.size(); },
         .bind =
             [this](WidgetBinder& parts) {
                 auto held = std::make_shared<RowParts>(RowParts{
                     .bg = parts.ref<engine::ui::ImageView>("//Image_bg"),
                     .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
                     .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
                     .count = parts.ref<engine::ui::Text>("//Label_count"),
                     .desc = parts.ref<engine::ui::Text>("//Label_desc"),
                     .progress = parts.ref<engine::ui::Text>("//Label_progress"),
                     .reward = parts.ref<engine::Node>("//Panel_reward"),
                     .rewardIcon = parts.ref<engine::ui::ImageView>("//Image_rewardIcon"),
                     .rewardCount = parts.ref<engine::ui::Text>("//Label_rewardCount"),
                     .claim = parts.ref<engine::ui::Widget>("//Button_get"),
                     .claimed = parts.ref<engine::Node>("//Image_got"),
                 });
                 // The touch handlers are attached once per cell, while the cell may later show
                 // another row. They therefore read raw->index at the tap, not a row number
                 // captured here, which would claim the wrong achievement after scrolling. raw
                 // points into the object returned to the cell table, which must outlive the
                 // handlers.
                 RowParts* raw = held.get();
                 UIExtends::onClicked(raw->claim, [this, raw](engine::ui::Widget*) { claim(raw->index); });
                 raw->icon->setTouchEnabled(true);
                 UIExtends::onClicked(raw->icon,
                                      [this, raw](engine::ui::Widget*) { showReward(raw->index); });
                 return held;
             },
         .fill =
             [this](std::shared_ptr<RowParts>& parts, std::size_t index) {
                 // Set before anything is drawn, so the touches and the shown record refer to the
                 // same row.
                 parts->index = index;
                 fill(*parts, rows_[index]);
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(cells_);
    registEvent([this](const evt::DBTASK_UPDATE_CELLDATA&) { reload(); }, this);
}

void TreasureAchieveUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(w_->content);
    reload();
}

void TreasureAchieveUI::reload() {
    // rows_ is replaced before reloadData because the count and fill callbacks read it during the
    // reload.
    rows_ = daytask::getDbChengJiuTask();
    // A claim or a progress keeps the player where he was in the list.
    const engine::Vec2 offset = table_->getContentOffset();
    table_->reloadData();
    table_->setContentOffset(offset);
}

void TreasureAchieveUI::fill(RowParts& parts, const daytask::TaskRecord& record) {
    // Without a config row the target is 0 and the text shows 0 of 0. Otherwise progress is capped
    // at the target: 7 done of 5 is shown as 5 of 5.
    const std::int64_t target = record.cfg == nullptr ? 0 : record.cfg->Param1;
    parts.progress->setString(gamedata::getConsStr(
        kTextProgress,
        {std::to_string(std::min<std::int64_t>(record.progress(), target)), std::to_string(target)}));
    // At most one of the two shows. A record in a state other than get or got has neither the
    // button nor the mark.
    parts.claim->setVisible(record.State == daytask::get);
    parts.claimed->setVisible(record.State == daytask::got);
    // Visibility is set both ways because a reused cell may have had these parts hidden by a row
    // without a reward.
    const bool rewarded = !record.Reward.empty();
    parts.icon->setVisible(rewarded);
    parts.bg->setVisible(rewarded);
    parts.frame->setVisible(rewarded);
    parts.count->setVisible(rewarded);
    parts.reward->setVisible(rewarded);
    // Leaving here keeps front() below from being called on an empty list; the description is
    // still written.
    if (!rewarded) {
        engine::log::error("treasure achievements: achievement {} has no reward for the level at reset",
                           record.DefineID);
        parts.desc->setString(daytask::describe(record));
        return;
    }
    const gamedata::MissionRewardItem& first = record.Reward.front();
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(first.type, first.goods);
    // Turns the colour, counted from 1, into an array index and holds it in range: 3 gives index
    // 2, 0 gives index 0, and a value above kQualityCount gives the last index.
    const auto quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
    UIExtends::setImage(parts.bg, std::string(GlobaVar::icon_equip_bg[quality]), false);
    UIExtends::setImage(parts.icon, info.icon, false);
    GlobalFun::showFragment(parts.icon, first.goods, first.type);
    UIExtends::setImage(parts.frame, GlobalFun::getQuilityBorder(info.color), false);
    const std::string count = gamedata::getConsStr(kTextCount, {std::to_string(first.count)});
    parts.count->setString(count);
    UIExtends::setImage(parts.rewardIcon, info.icon, false);
    parts.rewardCount->setString(count);
    parts.desc->setString(daytask::describe(record));
    // Adds back the 1 taken off above, so index 2 asks for quality 3 and the text uses the same
    // clamped quality as the icon background.
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality) + 1);
    UIExtends::setColor(parts.desc, {colour.r, colour.g, colour.b});
}

void TreasureAchieveUI::claim(std::size_t index) {
    // The index comes from a cell and rows_ may have been replaced since, so it is checked again.
    // The config row is needed for its MissionType.
    if (index < rows_.size() && rows_[index].cfg != nullptr) {
        SendC2S_GetMissionCDReward(rows_[index].cfg->MissionType, rows_[index].DefineID);
    }
}

void TreasureAchieveUI::showReward(std::size_t index) {
    if (index >= rows_.size() || rows_[index].Reward.empty()) {
        return;
    }
    const gamedata::MissionRewardItem& first = rows_[index].Reward.front();
    // The reward's kind and id are translated into the pair showInfo expects. A kind without a
    // show type is logged and opens nothing.
    const auto [defineid, showType] = GlobalFun::rewardType2ItemShowType(first.goods, first.type);
    if (!showType) {
        engine::log::error("treasure achievements: reward {} of kind {} has no info window", first.goods,
                           first.type);
        return;
    }
    GlobalFun::showInfo(defineid, showType);
}
