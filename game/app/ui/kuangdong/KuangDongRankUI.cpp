/*
 * Shows three ranking lists of the mine on tabs, with the player's own rank, layer and rewards
 * beside them. A tab change enters onFuncEvent, which picks the list from KuangDongDataPoll,
 * reloads the rows and then redraws the player's own part. The rows and that part share
 * fillRewards, which looks up rewards by rank and by the current tab, so pageIndex_ must be set
 * before either is drawn. The window sends no ranking request itself and shows what the poll
 * holds.
 */
#include "app/ui/kuangdong/KuangDongRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongTables.h"

#include "engine/ui/ImageView.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(KuangDongRankUI);

namespace {

// Must match the choice in onFuncEvent, where any tab other than 1 and 2 shows the high list.
constexpr int kMineRankTabs = 3;

// Turns colours 1 to 8 into indexes 0 to 7. Anything else gives index 0, so 8 reads entry 7 while
// 0 and 9 read the first entry.
std::size_t mineRankColour(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

// The rank is the place in the list, not a field of the entry, so it is right only for a list
// sorted by rank. An id found at index 4 has rank 5; an id that is not in the list gives no value.
std::optional<std::int64_t> KuangDongRankUI::ownRank(const std::vector<pkt::SortData>& list,
                                                     const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == id) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return std::nullopt;
}

void KuangDongRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
        .award = binder.ref<engine::Node>("//Panel_award"),
        .myRank = binder.ref<engine::ui::Text>("//Label_myrank"),
        .myLayer = binder.ref<engine::ui::Text>("//Label_myLayer"),
    };
    // The layout's own model stays hidden, and the clone is made visible because the rows are
    // created from it.
    widgets_->model->setVisible(false);
    engine::Node::Ptr model = widgets_->model->clone();
    model->setVisible(true);
    rows_.create(*this, *binder.need<engine::Node>("//Panel_listview"), model,
                 {[this] { return rankList_.size(); },
                  [](WidgetBinder& cell) {
                      auto row = std::make_shared<Row>(Row{
                          .knight = cell.ref<engine::ui::ImageView>("//ImageView_knight"),
                          .colour = cell.ref<engine::ui::ImageView>("//Image_color"),
                          .level = cell.ref<engine::ui::Text>("//Label_knightlevel"),
                          .rank = cell.ref<engine::ui::Text>("//LabelBMFont_rank"),
                          .podium = cell.ref<engine::Node>("//Image_bg"),
                          .frame = cell.ref<engine::ui::ImageView>("//Image_vipframe"),
                          .name = cell.ref<engine::ui::Text>("//Label_name"),
                          .layer = cell.ref<engine::ui::Text>("//Label_layer"),
                          .rewards = bindRewards(cell, "Image_item_"),
                      });
                      cell.onClick("//Button_checkLineup",
                                   [shown = row.get()] { sendCheckLinupEvent(shown->playerId, false); });
                      return row;
                  },
                  [this](Row& row, std::size_t index) {
                      // Indexes start at 0 and ranks at 1.
                      drawRow(row, rankList_[index], static_cast<std::int64_t>(index) + 1);
                  }});
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= kMineRankTabs; ++tab) {
        const std::string box = "//CheckBox_" + std::to_string(tab);
        buttons.push_back({binder.need<engine::ui::Widget>(box),
                           binder.need<engine::Node>(box + "/Label_check"),
                           binder.need<engine::Node>(box + "/Label_uncheck")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Comes after the rows and labels are bound, as drawing a tab needs both.
    tabs_->setShowPage(1);
}

// Showing the current tab again does nothing. Otherwise the new index and list are stored first,
// since the reload draws rows from rankList_ and finds rewards by pageIndex_.
void KuangDongRankUI::onFuncEvent(int tab) {
    if (tab == pageIndex_) {
        return;
    }
    pageIndex_ = tab;
    const KuangDongDataPoll& pool = KuangDongDataPoll::get();
    rankList_ = tab == 1   ? pool.getDroopRankinfo()
                : tab == 2 ? pool.getMiddleRankinfo()
                           : pool.getHighRankinfo();
    rows_.reload();
    setInfo();
}

// The same rank can earn different rewards on each tab, so the result holds only for the tab now
// shown.
std::vector<gamedata::RewardEntry> KuangDongRankUI::getRankingListReward(std::int64_t rank) const {
    return KuangDongTables::rankRewards(rank, pageIndex_);
}

// Slot 0 binds Label_item_1 and the icon with number 1. The icon prefix is a parameter because the
// rows and the award panel spell it differently, while the labels are named alike.
KuangDongRankUI::Rewards KuangDongRankUI::bindRewards(WidgetBinder& binder, const std::string& iconPrefix) {
    return Rewards{
        .counts = refsOf<engine::ui::Text, kRewardSlots>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Label_item_" + std::to_string(i + 1));
        }),
        .icons = refsOf<engine::ui::ImageView, kRewardSlots>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//" + iconPrefix + std::to_string(i + 1));
        }),
    };
}

// Rank 0 stands for "not ranked" and leaves the reward list empty, which hides all slots. With two
// rewards, the first two slots show and the rest are hidden; rewards beyond the last slot are not
// drawn.
void KuangDongRankUI::fillRewards(const Rewards& slots, std::int64_t rank) {
    std::vector<gamedata::RewardEntry> rewards;
    if (rank > 0) {
        rewards = getRankingListReward(rank);
    }
    for (std::size_t slot = 0; slot < kRewardSlots; ++slot) {
        const bool shown = slot < rewards.size();
        slots.counts[slot]->setVisible(shown);
        slots.icons[slot]->setVisible(shown);
        if (shown) {
            const gamedata::RewardEntry& reward = rewards[slot];
            slots.counts[slot]->setString(std::to_string(reward.Count));
            slots.icons[slot]->loadTexture(
                GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID).icon);
        }
    }
}

// Sets everything anew, including what to hide, because a row may have shown another player
// before.
void KuangDongRankUI::drawRow(Row& row, const pkt::SortData& entry, std::int64_t rank) {
    row.knight->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    row.colour->loadTexture(std::string(GlobaVar::hero_color[mineRankColour(entry.color)]));
    row.level->setString(gamedata::getConsStr(kLevelText, {entry.level}));
    row.rank->setString(std::to_string(rank));
    // Ranks 1 to 3 get the podium picture behind their number.
    row.podium->setVisible(rank >= 1 && rank <= 3);
    row.frame->setVisible(entry.avatarbox != 0);
    // Box 0 means no frame, so no picture is loaded for it.
    if (entry.avatarbox != 0) {
        row.frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
    row.name->setString(entry.name);
    row.name->setTextColor(GlobalFun::qualityTextColour(entry.color));
    row.name->enableOutline({0, 0, 0, 255});
    row.layer->setString(fmt::format("{}", entry.value));
    fillRewards(row.rewards, rank);
    row.playerId = entry.playerid;
}

// The rank comes from the list on show and changes with the tab. The layer comes from the poll, so
// a player without a rank still sees it.
void KuangDongRankUI::setInfo() {
    const std::optional<std::int64_t> rank = ownRank(rankList_, PlayerData::get().getPalyerId());
    widgets_->myRank->setString(rank ? std::to_string(*rank) : gamedata::getConsStr(kNotRankedText));
    widgets_->myLayer->setString(std::to_string(KuangDongDataPoll::get().getCurLayer()));
    WidgetBinder binder = binderFor(*widgets_->award, std::string(kLayout) + " award");
    // No rank becomes 0 here, which makes fillRewards hide the slots instead of leaving those of
    // the previous tab.
    fillRewards(bindRewards(binder, "Imageitem_"), rank.value_or(0));
}
