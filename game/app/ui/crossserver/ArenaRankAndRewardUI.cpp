/*
 * Fills in the arena-specific parts of a shared ranking and reward window: two tabs, the ranking
 * rows, the reward bands and the player's own rank. Data comes from CrossServerDataPoll and the
 * config table rather than being kept here. build() binds the tabs and selects the first,
 * selectTab() switches lists, and a rank event redraws the ranking while its tab is active.
 */
#include "app/ui/crossserver/ArenaRankAndRewardUI.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossServerTables.h"

HG_REGISTER_WINDOW(ArenaRankAndRewardUI);

std::string ArenaRankAndRewardUI::rankText(std::uint32_t rank) {
    // Rank 100 prints as "100", while 0 and 101 both print the unranked text.
    return rank == 0 || rank > kShownRanks ? "未上榜" : std::to_string(rank);
}

void ArenaRankAndRewardUI::init(const UIArgs& args) {
    ContestRankRewardUI::init(args);
    registEvent(EVT::CROSS_SERVER_UPDATE_ARENA_RANK, EventHandler([this](const EventArgs&) {
                    // On the reward tab the event is skipped, as redrawing would replace the
                    // rewards; going back to tab 1 calls showRankList() anyway.
                    if (tab_ == 1) {
                        showRankList();
                    }
                }),
                this);
}

void ArenaRankAndRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    buildFamily(binder);
    widgets_ = Widgets{.tabs = refsOf<engine::ui::Button, 2>([&](std::size_t i) -> auto& {
                           return binder.onClickRef<engine::ui::Button>(
                               "//Button_tab" + std::to_string(i + 1),
                               [this, i] { selectTab(static_cast<int>(i) + 1); });
                       })};
    // Has to come last, because selectTab() dereferences widgets_, which is empty until the
    // assignment above.
    selectTab(1);
}

void ArenaRankAndRewardUI::selectTab(int tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        // Array positions start at 0 and tabs at 1. The selected button is dimmed and takes no
        // touches, so tapping it can't load the same list again.
        const bool selected = static_cast<int>(i) + 1 == tab;
        widgets_->tabs[i]->setBright(!selected);
        widgets_->tabs[i]->setTouchEnabled(!selected);
        widgets_->tabs[i]->setTitleColor(selected ? engine::Color3B{124, 92, 65}
                                                  : engine::Color3B{255, 255, 255});
    }
    if (tab == 1) {
        showRankList();
    } else {
        showRewardList();
    }
}

std::int64_t ArenaRankAndRewardUI::endCountdown() const {
    return CrossServerDataPoll::get().getArenaEndTime();
}

std::vector<ContestRankRewardUI::Band> ArenaRankAndRewardUI::bands() const {
    std::vector<Band> shown;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::KfArenaSortEncRow>().rows()) {
        // One band per config row, carrying only the first entry of its reward list, or id 0 when
        // that list is empty.
        shown.push_back(
            {row->min, row->max, row->supername, row->enclist.empty() ? 0 : row->enclist.front().id});
    }
    return shown;
}

std::optional<std::vector<ContestRankRewardUI::Entry>> ArenaRankAndRewardUI::ranking() const {
    const std::vector<pkt::ArenaSortItem>& stored = CrossServerDataPoll::get().getArenaSortList();
    // An empty stored list is reported as nullopt, not as an empty ranking, so "not received" and
    // "nobody ranked" look alike to the base class.
    if (stored.empty()) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (const pkt::ArenaSortItem& item : stored) {
        // The last two fields are left at 0, in a window where withPoints() is false.
        entries.push_back({item.playerId, item.name, item.icon, item.color, item.zdl, item.gsid, 0, 0});
    }
    return entries;
}

void ArenaRankAndRewardUI::requestRanking() {
    reqArenaSort();
}

void ArenaRankAndRewardUI::drawSelfRanking(WidgetBinder& panel) {
    // The own rank is read separately from the list, so it can be shown for a player who is not
    // among the listed entries.
    panel.need<engine::ui::Text>("//Text_rank")
        ->setString(rankText(CrossServerDataPoll::get().getArenaRank()));
}

void ArenaRankAndRewardUI::drawSelfReward(WidgetBinder& panel) {
    panel.need<engine::ui::Text>("//Text_rank")
        ->setString(rankText(CrossServerDataPoll::get().getArenaRank()));
}
