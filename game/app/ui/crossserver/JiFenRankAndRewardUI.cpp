/*
 * Switches between four camp rankings and a reward list, and fills in the hooks of the base class
 * ContestRankRewardUI. selectTab stores the tab before it draws, because ranking, requestRanking
 * and drawSelfRanking read that field to know which camp they serve. Rankings and the player's own
 * figures come from CrossServerDataPoll, the reward bands from a config table.
 */
#include "app/ui/crossserver/JiFenRankAndRewardUI.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossServerTables.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(JiFenRankAndRewardUI);

void JiFenRankAndRewardUI::init(const UIArgs& args) {
    ContestRankRewardUI::init(args);
    registEvent(
        [this](const evt::UPDATE_JIFEN_RANK& arrived) {
            // An answer for a camp whose tab is no longer open must not redraw the list under the
            // tab now shown.
            if (arrived.camp == tab_) {
                showRankList();
            }
        },
        this);
}

void JiFenRankAndRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    buildFamily(binder);
    widgets_ = Widgets{
        .focus = binder.ref<engine::Node>("//Image_focus"),
        .tabs = refsOf<engine::ui::Widget, 5>([&](std::size_t i) -> auto& {
            // Index 4 is the reward button; indexes 0 to 3 bind Button_camp1 to Button_camp4 and
            // select tabs 1 to 4.
            if (i == 4) {
                return binder.onClickRef("//Button_reward", [this] { selectTab(kRewardTab); });
            }
            return binder.onClickRef("//Button_camp" + std::to_string(i + 1),
                                     [this, i] { selectTab(static_cast<int>(i) + 1); });
        }),
    };
    // Comes after widgets_ is filled, since selectTab moves the focus frame through it.
    selectTab(1);
}

// Takes 1 to 5. Camp tabs index the button array from zero, so tab 3 puts the focus frame on
// tabs[2].
void JiFenRankAndRewardUI::selectTab(int tab) {
    tab_ = tab;
    if (tab == kRewardTab) {
        widgets_->focus->setVisible(false);
        showRewardList();
        return;
    }
    widgets_->focus->setVisible(true);
    widgets_->focus->setPosition(widgets_->tabs[static_cast<std::size_t>(tab - 1)]->getPosition());
    showRankList();
}

std::int64_t JiFenRankAndRewardUI::endCountdown() const {
    return CrossServerDataPoll::get().getEndtime();
}

std::vector<ContestRankRewardUI::Band> JiFenRankAndRewardUI::bands() const {
    std::vector<Band> shown;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::KfJfSortEncRow>().rows()) {
        shown.push_back(
            {row->min, row->max, row->supername, row->enclist.empty() ? 0 : row->enclist.front().id});
    }
    return shown;
}

// Gives nullopt when the pool holds no ranking for the camp, which stays distinct from a stored
// ranking with no entries.
std::optional<std::vector<ContestRankRewardUI::Entry>> JiFenRankAndRewardUI::ranking() const {
    const std::optional<std::vector<pkt::SortItem>> stored = CrossServerDataPoll::get().getJifenRank(tab_);
    if (!stored) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (const pkt::SortItem& item : *stored) {
        entries.push_back(
            {item.playerId, item.name, item.icon, item.color, item.zdl, item.gsid, item.jifen, item.wintime});
    }
    return entries;
}

void JiFenRankAndRewardUI::requestRanking() {
    reqJifenRank(tab_);
}

void JiFenRankAndRewardUI::drawSelfRanking(WidgetBinder& panel) {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    panel.need<engine::ui::Text>("//Text_rank")->setString(std::to_string(pool.getSrotNo()));
    panel.need<engine::ui::Text>("//Text_points")->setString(std::to_string(pool.getJifen()));
    panel.need<engine::ui::Text>("//Text_camp")->setString(crossServerCampName(pool.getCamp()));
    // The tip names the camp of the open tab, while Text_camp above names the player's own camp.
    panel.need<engine::ui::Text>("//Text_tip")
        ->setString(fmt::format("所有上阵的{}英雄伤害加成10%", crossServerCampName(tab_)));
}

// Rank 0 counts as unranked, and so does a rank past kShownRewardRanks: 50 is shown as a number,
// 51 as the unranked text.
void JiFenRankAndRewardUI::drawSelfReward(WidgetBinder& panel) {
    const std::int64_t rank = CrossServerDataPoll::get().getSrotNo();
    panel.need<engine::ui::Text>("//Text_rank")
        ->setString(rank == 0 || rank > kShownRewardRanks ? "未上榜" : std::to_string(rank));
}
