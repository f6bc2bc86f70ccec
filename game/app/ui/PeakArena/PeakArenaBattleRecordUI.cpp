/*
 * Picks the revealed matches of the running battle phase that have a stored battle and lists them
 * for replay. init works the records out from the data pool before build draws them, and nothing
 * here computes them again later. shown_ points at one of the two lists inside records_, so
 * showMine moves the pointer and redraws, and the row callback finds its replay key through the
 * same pointer.
 */
#include "app/ui/PeakArena/PeakArenaBattleRecordUI.h"

#include "app/public/PeakArenaBetPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ListView.h"

HG_REGISTER_WINDOW(PeakArenaBattleRecordUI);

namespace {

using PeakArenaRounds::Pair;
using namespace ETopArenaState;

constexpr engine::Size kListWithoutAnimation{576, 550};

// The first entry under the player's id wins; an empty result means that no battle is stored for
// that player.
std::optional<std::string> keyOf(const std::vector<pkt::BattleList>& list, const std::string& playerId) {
    for (const pkt::BattleList& entry : list) {
        if (entry.PlayerId == playerId) {
            return entry.Key;
        }
    }
    return std::nullopt;
}

}  // namespace

PeakArenaBattleRecordUI::Records PeakArenaBattleRecordUI::recordsOf(const pkt::SC_TopAreanGetMain& info,
                                                                    const std::vector<pkt::BattleList>& list,
                                                                    const std::string& playerId) {
    namespace R = PeakArenaRounds;
    const R::Groups& g = info.TopList;
    std::vector<std::vector<Pair>> lists;
    // Half the players of the round: 64 players make 32 matches, the last 8 make 4.
    int matches = 0;
    switch (static_cast<int>(info.NowState)) {
        case eTop64Battle:
            lists = {R::getTop64Data(g)};
            matches = 32;
            break;
        case eTop32Battle:
            lists = {R::pairUp(R::getTopData(g, 1, false))};
            matches = 16;
            break;
        case eTop16Battle:
            lists = {R::pairUp(R::getTopData(g, 2, false))};
            matches = 8;
            break;
        case eTop8Battle:
            lists = {R::pairUp(R::getTopData(g, 3, false))};
            matches = 4;
            break;
        case eTop4Battle:
            lists = {R::pairUp(R::getTopData(g, 4, false))};
            matches = 2;
            break;
        case eTop2Battle:
            // The final and the match for third place are two lists of one pair, so a revealed
            // count of 1 brings out both.
            lists = {R::pairUp(R::getTop2Data(g, false)), R::pairUp(R::getTop3Or4Data(g, false))};
            matches = 1;
            break;
        default:
            break;
    }
    Records records;
    const int revealed = R::getMaxBattledCount(info.LastTime);
    // The round still runs while matches are hidden: in the last 8, 3 revealed of 4 gives true and
    // 4 of 4 gives false. A phase without a battle has no lists and also counts as true, with no
    // records.
    records.isBattle = lists.empty() || revealed < matches;
    for (const std::vector<Pair>& pairs : lists) {
        // Match numbers start at 1. With 2 revealed, k = 0 and 1 pass and k = 2 stops the loop, so
        // later results in the data stay hidden.
        for (std::size_t k = 0; k < pairs.size() && static_cast<int>(k) + 1 <= revealed; ++k) {
            const Pair& pair = pairs[k];
            // A battle entry carries one player id, so the key may be filed under either side of
            // the pair.
            std::optional<std::string> key = keyOf(list, pair.first.pid);
            if (!key) {
                key = keyOf(list, pair.second.pid);
            }
            if (!key) {
                continue;
            }
            records.all.push_back({*key, pair});
            if (pair.first.pid == playerId || pair.second.pid == playerId) {
                records.mine.push_back({*key, pair});
            }
        }
    }
    return records;
}

void PeakArenaBattleRecordUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    records_ = recordsOf(PeakArenaDataPool::get().baseInfo(), args_.list, PlayerData::get().getPalyerId());
    shown_ = &records_.all;
}

void PeakArenaBattleRecordUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
        .battleAnim = binder.ref<engine::Node>("//Armature_battle"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
        .listView = binder.ref<engine::ui::ListView>("//ListView_record"),
        .myButton = binder.onClickRef("//myRecordsBtn", [this] { showMine(true); }),
        .allButton = binder.onClickRef("//allRecordsBtn", [this] { showMine(false); }),
    };
    binder.onClick("//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    widgets_->myButton->setVisible(true);
    widgets_->allButton->setVisible(false);
    // The callback reads shown_ when it runs, so after showMine the index refers to the list then
    // on screen; the range check covers a row beyond a shorter list.
    list_.bind(*this, widgets_->listView, std::string(kLayout) + " record row", [this](std::size_t index) {
        if (index < shown_->size()) {
            reqPeakArenaReplayBattle((*shown_)[index].key);
        }
    });
    // Once the round is fully revealed the animation goes and the list gets its fixed larger size.
    if (!records_.isBattle) {
        widgets_->battleAnim->setVisible(false);
        widgets_->listView->setContentSize(kListWithoutAnimation);
    }
    draw();
}

void PeakArenaBattleRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void PeakArenaBattleRecordUI::showMine(bool mine) {
    shown_ = mine ? &records_.mine : &records_.all;
    widgets_->myButton->setVisible(!mine);
    widgets_->allButton->setVisible(mine);
    draw();
}

void PeakArenaBattleRecordUI::draw() {
    const std::vector<Record>& shown = *shown_;
    widgets_->empty->setVisible(shown.empty());
    widgets_->listView->setVisible(!shown.empty());
    // fit supplies the row widgets; the loop ends at the shorter of rows and records, so neither
    // is read past its end.
    std::vector<PeakArenaRecordRows::Row>& rows = list_.fit(shown.size());
    for (std::size_t i = 0; i < rows.size() && i < shown.size(); ++i) {
        PeakArenaRecordRows::drawPair(rows[i], shown[i].pair, true);
    }
}
