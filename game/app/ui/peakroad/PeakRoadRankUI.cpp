/*
 * Shows two tables behind two tabs, the reward bands and the player ranking, and above them the
 * player's own rank with its rewards. Both tables read the pool through callbacks when they are
 * reloaded or drawn, so the window keeps no copy of the lists. The build step must create the
 * tables before it selects a tab, because selecting one reloads its table. Tabs and pool lookups
 * count from 1 while arrays and table rows count from 0, hence the shifts by one throughout.
 */
#include "app/ui/peakroad/PeakRoadRankUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"

HG_REGISTER_WINDOW(PeakRoadRankUI);

namespace {

using peakroad::pool;

constexpr std::int64_t kTextOneRank = 110341;
constexpr std::int64_t kTextRankSpan = 110342;
constexpr std::int64_t kTextLevel = 110211;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

// The count of the band's reward k (0 or 1), "0" without it.
std::string countOf(const SubmitArenaRankRow* band, std::size_t k) {
    // The null test comes first, so a missing band never has its rewards read. A band with a
    // single reward gives "0" for k = 1.
    return band != nullptr && k < band->Reward.size() ? std::to_string(band->Reward[k].Count) : "0";
}

}  // namespace

// The place is the position in the pool's list, not a field of the entry, so the result is right
// only while that list is sorted by rank. An entry at index 4 gives 5, and an empty list gives 0.
std::size_t PeakRoadRankUI::myRank() {
    const std::vector<pkt::SortData>& list = pool().getRankList();
    const std::string& me = PlayerData::get().getPalyerId();
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k].playerid == me) {
            return k + 1;
        }
    }
    return 0;
}

void PeakRoadRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout numbers its widgets from 1 and refsOf counts from 0, so k = 0 binds CheckBox_1
    // and Panel_tablePanel1. As a result, tab t uses index t - 1 in both arrays.
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(k + 1));
        }),
        .panels = refsOf<engine::ui::Widget, 2>([&](std::size_t k) -> engine::ui::Widget& {
            return binder.ref<engine::ui::Widget>("//Panel_tablePanel" + std::to_string(k + 1));
        }),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
        .noRank = binder.ref<engine::Node>("//Text_noRank"),
        .rankReward = binder.ref<engine::Node>("//Panel_rankReward"),
        .current = refsOf<engine::ui::Text, 2>([&](std::size_t k) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_curstr" + std::to_string(k + 1));
        }),
        .next = refsOf<engine::ui::Text, 2>([&](std::size_t k) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_nextstr" + std::to_string(k + 1));
        }),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    DialogParts::onClick(binder, "//Button_close1", [this] { close(); });
    for (int tab = kRewardTab; tab <= kRankingTab; ++tab) {
        const auto k = static_cast<std::size_t>(tab - 1);
        // The tab number is captured by value, since the loop variable is gone by the time of the
        // click.
        DialogParts::onClick(widgets_->tabs[k], [this, tab] { selectTab(tab); });
    }

    // The count is a callback rather than a number, so a reload follows the list the pool holds at
    // that moment. The bind step looks up a row's widgets, and the draw step fills them for an
    // index.
    bands_.create(*this, *widgets_->panels[0], *binder.need<engine::Node>("//Panel_rewardModel"),
                  {.count = [] { return pool().getRankRewardTab().size(); },
                   .bind =
                       [](WidgetBinder& row) {
                           return std::make_shared<BandRow>(BandRow{
                               .rank = row.ref<engine::ui::Text>("//Text_rank"),
                               .slots = {PeakRoadViews::bindSlot(row, "//Panel_reward1//Panel_icon"),
                                         PeakRoadViews::bindSlot(row, "//Panel_reward2//Panel_icon")},
                           });
                       },
                   .draw = [this](BandRow& row, std::size_t index) { drawBand(row, index); }});
    players_.create(*this, *widgets_->panels[1], *binder.need<engine::Node>("//Panel_playerModel"),
                    {.count = [] { return pool().getRankList().size(); },
                     .bind =
                         [](WidgetBinder& row) {
                             auto parts = std::make_shared<PlayerRow>(PlayerRow{
                                 .icon = row.ref<engine::ui::ImageView>("//Panel_icon//Image_icon"),
                                 .frame = row.ref<engine::ui::ImageView>("//Panel_icon//Image_color"),
                                 .level = row.ref<engine::ui::Text>("//Panel_icon//Text_level"),
                                 .rank = row.ref<engine::ui::Text>("//Panel_info//Text_rank"),
                                 .name = row.ref<engine::ui::Text>("//Panel_info//Text_name"),
                                 .power = row.ref<engine::ui::Text>("//Panel_info//Text_atk"),
                                 .score = row.ref<engine::ui::Text>("//Panel_info//Text_score"),
                                 .playerId = {},
                             });
                             // The handler reads playerId at the click, not at binding, when it is
                             // still empty. drawPlayer rewrites the id, so a row drawn again for
                             // another index opens the lineup of the player it shows now. The
                             // captured pointer does not own the parts; the shared pointer
                             // returned below has to be kept for as long as the button can be
                             // clicked.
                             DialogParts::onClick(
                                 row, "//Panel_info//Button_zhenrong",
                                 [shown = parts.get()] { sendCheckLinupEvent(shown->playerId, false); });
                             return parts;
                         },
                     .draw = [this](PlayerRow& row, std::size_t index) { drawPlayer(row, index); }});
    // Comes after both create calls because it reloads the ranking table. The window thus opens on
    // the ranking.
    selectTab(kRankingTab);
    fillOwnRank();
}

void PeakRoadRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

void PeakRoadRankUI::selectTab(int tab) {
    tab_ = tab;
    // Both tabs are set on each call, so the old choice is cleared without looking at tab_. The
    // hidden panel also loses its touch, which leaves input to the visible one.
    for (int k = kRewardTab; k <= kRankingTab; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        const bool chosen = k == tab;
        widgets_->tabs[index]->setSelected(chosen);
        widgets_->panels[index]->setVisible(chosen);
        widgets_->panels[index]->setTouchEnabled(chosen);
    }
    // Just the table being shown is reloaded; the other is brought up to date when its own tab is
    // selected.
    if (tab == kRewardTab) {
        bands_.reload();
    } else {
        players_.reload();
    }
}

// Called once, at the end of build, so the own rank stays as it was at opening even if the pool's
// ranking changes later.
void PeakRoadRankUI::fillOwnRank() {
    const std::size_t rank = myRank();
    widgets_->noRank->setVisible(rank == 0);
    widgets_->rankReward->setVisible(rank > 0);
    // An unranked player sees the notice instead of the reward panel, so the labels in it need no
    // values.
    if (rank == 0) {
        return;
    }
    widgets_->myRank->setString(std::to_string(rank));
    const std::vector<SubmitArenaRankRow>& bands = pool().getRankRewardTab();
    const SubmitArenaRankRow* band = nullptr;
    const SubmitArenaRankRow* better = nullptr;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const auto place = static_cast<std::int64_t>(rank);
        // Both ends of a band are inclusive, and the bands are expected best first, so the next
        // better one sits just before. With bands 1-1, 2-3 and 4-10, rank 5 finds 4-10 and gets
        // 2-3 as the better one. Rank 1 finds the first band and has no better one, so its next
        // rewards read "0".
        if (bands[k].StartRank <= place && place <= bands[k].EndRank) {
            band = &bands[k];
            better = k > 0 ? &bands[k - 1] : nullptr;
            break;
        }
    }
    // Below every band: nothing now, and the last band is the one to reach.
    if (band == nullptr && !bands.empty()) {
        // With the same bands, rank 50 matches none: its current rewards read "0" and the next
        // ones come from 4-10. If there are no bands at all, both stay null and all four labels
        // read "0".
        better = &bands.back();
    }
    for (std::size_t k = 0; k < 2; ++k) {
        widgets_->current[k]->setString(countOf(band, k));
        widgets_->next[k]->setString(countOf(better, k));
    }
}

void PeakRoadRankUI::drawBand(BandRow& row, std::size_t index) {
    const SubmitArenaRankRow* band = pool().getRankReward(index + 1);
    // The pool has no band for this index, so the row is left as it was.
    if (band == nullptr) {
        return;
    }
    // A band of one place, such as 1 to 1, uses the text with a single number; 4 to 10 uses the
    // one with both ends.
    row.rank->setString(band->StartRank == band->EndRank
                            ? GlobalFun::getConsStr(kTextOneRank, band->StartRank)
                            : GlobalFun::getConsStr(kTextRankSpan, band->StartRank, band->EndRank));
    for (std::size_t k = 0; k < row.slots.size(); ++k) {
        const bool shown = k < band->Reward.size();
        // Visibility is set both ways, so a slot hidden by a band with fewer rewards comes back
        // when the row is drawn for a fuller one.
        row.slots[k].root->setVisible(shown);
        if (shown) {
            PeakRoadViews::showReward(row.slots[k], band->Reward[k]);
        }
    }
}

void PeakRoadRankUI::drawPlayer(PlayerRow& row, std::size_t index) {
    const pkt::SortData* entry = pool().getRankData(index + 1);
    if (entry == nullptr) {
        return;
    }
    // Stored for the row's lineup button, which reads it when clicked.
    row.playerId = entry->playerid;
    row.icon->loadTexture(PeakRoadViews::headIcon(entry->icon));
    row.frame->loadTexture(PeakRoadViews::headFrame(entry->color));
    row.level->setString(GlobalFun::getConsStr(kTextLevel, entry->level));
    // The rank shown is the row's position, counted the same way as in myRank, so the list and the
    // player's own rank agree.
    row.rank->setString(std::to_string(index + 1));
    row.rank->enableOutline(kBlack);
    row.name->setString(entry->name);
    row.name->setTextColor(PeakRoadViews::qualityColour(entry->color));
    row.name->enableOutline(kBlack);
    row.power->setString(GlobalFun::GetWan(entry->power));
    row.score->setString(DialogParts::plainNumber(entry->value));
}
