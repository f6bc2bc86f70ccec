/*
 * Lists the matches of the running round in which the player cheered, under the cheering totals.
 * build takes the pool's base info, filters the round's pairs by the player's own cheers, fits the
 * row list to them and draws each pair. The phase decides the pairs, the title and the moment when
 * wins may be revealed, so roundPairs and roundOf must agree on which states belong to a round. No
 * event handler is registered here, so an open window keeps the state it was built with.
 */
#include "app/ui/PeakArena/PeakArenaPowerRecordUI.h"

#include "app/public/PeakArenaBetPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaView.h"
#include "app/ui/common/TopBarUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(PeakArenaPowerRecordUI);

namespace {

using PeakArenaRounds::Pair;
using namespace ETopArenaState;

using PeakArenaView::kTopBarStyle;
// In minutes, since resultsShown subtracts whole minutes from it.
constexpr std::int64_t kLead = 600;

std::vector<Pair> concat(std::vector<Pair> first, const std::vector<Pair>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Both phases of a round lead to the same round's data; from the last 16 on, the flag passed to
// getTopData tells betting from battle. A state outside the listed phases gives an empty list, and
// the window then has no rows.
std::vector<Pair> PeakArenaPowerRecordUI::roundPairs(const pkt::SC_TopAreanGetMain& info) {
    namespace R = PeakArenaRounds;
    const R::Groups& g = info.TopList;
    switch (static_cast<int>(info.NowState)) {
        case eTop64Bet:
        case eTop64Battle:
            return R::getTop64Data(g);
        case eTop32Bet:
        case eTop32Battle:
            return R::getTop32Data(g);
        case eTop16Bet:
        case eTop16Battle:
            return R::pairUp(R::getTopData(g, 2, info.NowState == eTop16Bet));
        case eTop8Bet:
        case eTop8Battle:
            return R::pairUp(R::getTopData(g, 3, info.NowState == eTop8Bet));
        case eTop4Bet:
        case eTop4Battle:
            return R::pairUp(R::getTopData(g, 4, info.NowState == eTop4Bet));
        case eTop2Bet:
            // The order of the two lists is the order of the rows, as concat and cheeredPairs both
            // keep it.
            return concat(R::pairUp(R::getTopData(g, 5, true)), R::pairUp(R::getTopData(g, 4, true)));
        case eTop2Battle:
            return concat(R::pairUp(R::getTop2Data(g)), R::pairUp(R::getTop3Or4Data(g)));
        default:
            return {};
    }
}

std::vector<Pair> PeakArenaPowerRecordUI::cheeredPairs(const pkt::SC_TopAreanGetMain& info) {
    std::vector<Pair> cheered;
    for (const Pair& pair : roundPairs(info)) {
        if (pair.first.mybet == 1 || pair.second.mybet == 1) {
            cheered.push_back(pair);
        }
    }
    return cheered;
}

// The match count only feeds resultsShown. It halves from round to round, and the final counts as
// one match although roundPairs joins two lists for it.
PeakArenaPowerRecordUI::Round PeakArenaPowerRecordUI::roundOf(std::uint32_t state) {
    switch (static_cast<int>(state)) {
        case eTop64Bet:
        case eTop64Battle:
            return {"64  强", 32};
        case eTop32Bet:
        case eTop32Battle:
            return {"32  强", 16};
        case eTop16Bet:
        case eTop16Battle:
            return {"16  强", 8};
        case eTop8Bet:
        case eTop8Battle:
            return {"8  强", 4};
        case eTop4Bet:
        case eTop4Battle:
            return {"半 决 赛", 2};
        case eTop2Bet:
        case eTop2Battle:
            return {"决 赛", 1};
        case eTopEnd:
            return {"冠 军", 0};
        default:
            return {"", 0};
    }
}

bool PeakArenaPowerRecordUI::resultsShown(std::uint32_t state, std::uint32_t lastTime) {
    // Signed 64-bit, so that more than 600 minutes left makes the difference negative instead of
    // wrapping round. With 3599 seconds left this is 59, and 541 is compared with the round's
    // total.
    const std::int64_t wholeMinutes = lastTime / 60;
    return kLead - wholeMinutes >= static_cast<std::int64_t>(roundOf(state).matches) * PEAKARENA_BATTLE_TIME;
}

void PeakArenaPowerRecordUI::build() {
    const PeakArenaDataPool& pool = PeakArenaDataPool::get();
    const pkt::SC_TopAreanGetMain& info = pool.baseInfo();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.need<engine::ui::Text>("//Label_gold")->setString(std::to_string(pool.getPoolCounte()));
    binder.need<engine::ui::Text>("//Lable_myzwScore")
        ->setString("我的助威积分：" + std::to_string(pool.getMyBetScore()));
    binder.need<engine::ui::Text>("//Lable_totalzwScore")
        ->setString("总助威积分：" + std::to_string(pool.getTotalBetScore()));
    // Has to come before fit, which returns no rows while no list is bound.
    list_.bind(*this, binder.ref<engine::ui::ListView>("//ListView_record"),
               std::string(kLayout) + " record row");
    pairs_ = cheeredPairs(info);
    rows_ = list_.fit(pairs_.size());
    const Round round = roundOf(info.NowState);
    const bool shown = resultsShown(info.NowState, info.LastTime);
    // Runs over the rows and not the pairs, because fit can return fewer rows than asked for when
    // the list has no item model. Row i belongs to pair i.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        PeakArenaRecordRows::Row& row = rows_[i];
        PeakArenaRecordRows::drawPair(row, pairs_[i], shown);
        if (row.title) {
            (*row.title)->setString(round.title);
        }
        for (std::size_t s = 0; s < 2; ++s) {
            const PeakArenaRounds::Player& player = s == 0 ? pairs_[i].first : pairs_[i].second;
            PeakArenaRecordRows::Side& side = row.sides[s];
            if (side.count) {
                (*side.count)->setString("助威人数：" + std::to_string(player.betsnum));
            }
            if (side.bet) {
                (*side.bet)->setVisible(player.mybet == 1);
            }
        }
    }
}

// Needs the top bar reference that build stores in widgets_.
void PeakArenaPowerRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}
