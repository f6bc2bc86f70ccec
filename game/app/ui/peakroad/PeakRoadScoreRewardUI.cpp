/*
 * Keeps one list of thresholds, fixed in `build()`, and asks the shared pool for the state of each
 * whenever something is drawn or claimed, so no claim state is stored in the window. A claim is
 * only a message sent out. The rows and the two bottom buttons catch up when
 * `PEAKROAD_UPDATECELLINFO` arrives and the handler reloads the table.
 */
#include "app/ui/peakroad/PeakRoadScoreRewardUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/peakroad/PeakRoadMsg.h"
#include "app/ui/peakroad/PeakRoadTables.h"
#include "app/ui/peakroad/PeakroadEvents.h"

#include <algorithm>

HG_REGISTER_WINDOW(PeakRoadScoreRewardUI);

namespace {

using peakroad::pool;

constexpr std::int64_t kTextCondition = 8073;

}  // namespace

void PeakRoadScoreRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .claimAll = *DialogParts::onClick(binder, "//Panel_wind/Button_get", [this] { claimAll(); }),
        .close = *DialogParts::onClick(binder, "//Panel_wind/Button_close", [this] { close(); }),
    };

    // Only the keys are kept; `drawRow` looks the table row up again by its key.
    for (const SubmitArenaAchievementRow* row : PeakRoadTables::achievementRows()) {
        thresholds_.push_back(row->defineid);
    }
    // Already sorted by threshold: a stable partition keeps that order inside each group.
    std::stable_partition(thresholds_.begin(), thresholds_.end(),
                          [](std::int64_t threshold) { return !pool().getScoreRewardState(threshold); });

    table_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"),
                  *binder.need<engine::Node>("//Panel_model"),
                  {.count = [this] { return thresholds_.size(); },
                   .bind =
                       [](WidgetBinder& row) {
                           auto parts = std::make_shared<Row>(Row{
                               .slots = {PeakRoadViews::bindSlot(row, "//Panel_icon1"),
                                         PeakRoadViews::bindSlot(row, "//Panel_icon2")},
                               .condition = row.ref<engine::ui::Text>("//Text_condition"),
                               .get = row.ref<engine::ui::Widget>("//Button_get"),
                               .claimed = row.ref<engine::Node>("//Image_geted"),
                           });
                           // The handler reads `threshold` when it is pressed, not when it is
                           // bound, because a clone is bound once and may be drawn for other
                           // entries later. It holds a raw pointer, so the row must live as long
                           // as its button can be pressed.
                           DialogParts::onClick(parts->get, [shown = parts.get()] {
                               sendGetPeakRoadRewardEvent(static_cast<std::uint32_t>(shown->threshold));
                           });
                           return parts;
                       },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    registEvent(EVT::PEAKROAD_UPDATECELLINFO, EventHandler([this](const EventArgs&) {
                    table_.reload();
                    updateButtons();
                }),
                this);
    updateButtons();
}

void PeakRoadScoreRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

void PeakRoadScoreRewardUI::updateButtons() {
    // One flag drives both buttons, so exactly one of them shows. An empty list gives false and
    // leaves the close button.
    const bool any = std::any_of(thresholds_.begin(), thresholds_.end(),
                                 [](std::int64_t threshold) { return pool().isClaimable(threshold); });
    widgets_->claimAll->setVisible(any);
    widgets_->close->setVisible(!any);
}

void PeakRoadScoreRewardUI::claimAll() {
    for (std::int64_t threshold : thresholds_) {
        if (pool().isClaimable(threshold)) {
            sendGetPeakRoadRewardEvent(static_cast<std::uint32_t>(threshold));
        }
    }
    // The buttons switch without waiting for a reply, so a second press can't send the same claims
    // again while the pool still counts them as claimable. The next update event sets them from
    // the pool.
    widgets_->claimAll->setVisible(false);
    widgets_->close->setVisible(true);
}

void PeakRoadScoreRewardUI::drawRow(Row& row, std::size_t index) {
    if (index >= thresholds_.size()) {
        return;
    }
    const std::int64_t threshold = thresholds_[index];
    // Must follow the drawn entry, since the claim button sends this value.
    row.threshold = threshold;
    if (const SubmitArenaAchievementRow* data = PeakRoadTables::achievementRow(threshold)) {
        // Runs over the slots, not the rewards: a row with one reward hides the second slot, which
        // an earlier draw of this clone may have shown, and a third reward would not appear.
        for (std::size_t k = 0; k < row.slots.size(); ++k) {
            const bool shown = k < data->Reward.size();
            row.slots[k].root->setVisible(shown);
            if (shown) {
                PeakRoadViews::showReward(row.slots[k], data->Reward[k]);
            }
        }
    }
    const auto& info = pool().getInfoData();
    // Until the info data is there the progress counts from 0, so a threshold of 500 reads 0/500.
    const std::uint32_t highest = info ? info->BaseData.HighestBounty : 0;
    row.condition->setString(GlobalFun::getConsStr(kTextCondition, threshold) + "（" +
                             std::to_string(highest) + "/" + std::to_string(threshold) + "）");
    const bool claimed = pool().getScoreRewardState(threshold);
    row.claimed->setVisible(claimed);
    // Gives three states: claimed shows the mark, claimable shows the button, and a threshold that
    // is neither shows none of the two.
    row.get->setVisible(!claimed && pool().isClaimable(threshold));
}
