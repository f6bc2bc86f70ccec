/*
 * Lists the win-count rewards and sends claims for one or all of them. The member rows_ holds the
 * win counts in display order; the table asks for its size and draws row i from rows_[i], so
 * redraw sorts it and then reloads the table. Progress and claimed marks are read from
 * CrossServerDataPoll at each draw. A claim only sends a request, and the list changes when
 * UPDATE_JIFEN_WIN_REWARD arrives.
 */
#include "app/ui/crossserver/JiFenSaiWinRewardUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerRewardRows.h"
#include "app/ui/crossserver/CrossServerTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(JiFenSaiWinRewardUI);

namespace {

// Gives nullptr both for an unknown win count and for a row with no rewards, so callers must check
// it. Only the first reward of a row is used.
const gamedata::JifenWinEncEntry* firstWinReward(std::int64_t wins) {
    const auto* row = gamedata::loader().row<gamedata::JifenWinEncRow>(wins);
    return row != nullptr && !row->enclist.empty() ? &row->enclist.front() : nullptr;
}

}  // namespace

void JiFenSaiWinRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(
        [this](const evt::UPDATE_JIFEN_WIN_REWARD& claimed) {
            redraw();
            // The list is redrawn after any claim, but only an answer with onekey 1 closes the
            // window.
            if (claimed.onekey == 1) {
                close();
            }
        },
        this);
    // Asks for the win rewards again when the day changes, silently because no tap is waiting for
    // the answer.
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([](const EventArgs&) { reqWinTimsEnc(true); }), this);
}

struct JiFenSaiWinRewardUI::WinsRow {
    WidgetRef<engine::ui::Text> condition;
    WidgetRef<engine::ui::Text> progress;
    WidgetRef<engine::ui::Text> points;
    crossserver::RewardMarks reward;
    // Stays 0 until drawRow stores the win count that the tap handlers read.
    std::int64_t wins = 0;
};

void JiFenSaiWinRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Takes the table's keys, the win counts, before the dialog is built, since its callbacks read
    // rows_.
    for (const auto& [wins, entry] : gamedata::loader().table<gamedata::JifenWinEncRow>().rows()) {
        rows_.push_back(wins);
    }
    engine::Node& content = crossserver::buildRewardDialog<WinsRow>(
        *this, binder, table_,
        {.count = [this] { return rows_.size(); },
         .bind = [this](WidgetBinder& row) { return bindRow(row); },
         .draw = [this](WinsRow& row, std::size_t index) { drawRow(row, rows_[index]); }});
    widgets_ = Widgets{
        .content = content,
        .wins = binder.ref<engine::ui::Text>("//Text_wins"),
    };
    binder.onClick("//Button_getAll", [this] { claimAll(); });
    widgets_->wins->setString(std::to_string(CrossServerDataPoll::get().getWinTimes()));
}

std::shared_ptr<JiFenSaiWinRewardUI::WinsRow> JiFenSaiWinRewardUI::bindRow(WidgetBinder& row) {
    auto parts = std::make_shared<WinsRow>(WinsRow{
        .condition = row.ref<engine::ui::Text>("//Text_condition"),
        .progress = row.ref<engine::ui::Text>("//Text_progress"),
        .points = row.ref<engine::ui::Text>("//Text_reward"),
        .reward = crossserver::bindReward(row),
    });
    // The handlers keep a plain pointer, valid while the returned shared pointer is held. They
    // read wins at the moment of the tap, so a row drawn again for another win count claims or
    // describes that one.
    WinsRow* shown = parts.get();
    crossserver::onRowTaps(
        row, [this, shown] { claim(shown->wins); },
        [shown] {
            if (const gamedata::JifenWinEncEntry* reward = firstWinReward(shown->wins)) {
                const auto [id, showType] = GlobalFun::rewardType2ItemShowType(reward->id, reward->enctype);
                GlobalFun::showInfo(id, showType);
            }
        });
    return parts;
}

void JiFenSaiWinRewardUI::drawRow(WinsRow& row, std::int64_t wins) {
    row.wins = wins;
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    const std::int64_t current = pool.getWinTimes();
    const gamedata::JifenWinEncEntry* reward = firstWinReward(wins);
    // Without a configured reward the row shows 0 points, and its icon is left alone.
    const std::int64_t points = reward != nullptr ? reward->num : 0;
    row.condition->setString("胜利" + std::to_string(wins) + "场");
    row.progress->setString(std::to_string(current) + "/" + std::to_string(wins));
    row.points->setString("争霸点 " + std::to_string(points));
    if (reward != nullptr) {
        crossserver::drawRewardIcon(row.reward.icon, reward->enctype, reward->id, points);
    }
    const bool claimed = pool.isGetedWinTimesEnc(wins);
    row.reward.claimed->setVisible(claimed);
    // Claimable needs enough wins and no earlier claim: with 3 wins the row for 5 shows 3/5 and no
    // mark, and at 5 wins the mark appears.
    row.reward.claimable->setVisible(!claimed && current >= wins);
}

void JiFenSaiWinRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    // Drawn at each showing, so wins or claims that changed while the window was hidden are seen.
    redraw();
}

// Puts unclaimed rows first and orders each group by rising win count: rows 1, 3 and 5 with 1
// claimed become 3, 5, 1. The reload must follow the sort, since rows are drawn by their index.
void JiFenSaiWinRewardUI::redraw() {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    std::stable_sort(rows_.begin(), rows_.end(), [&pool](std::int64_t a, std::int64_t b) {
        const bool claimedA = pool.isGetedWinTimesEnc(a);
        const bool claimedB = pool.isGetedWinTimesEnc(b);
        return claimedA != claimedB ? !claimedA : a < b;
    });
    table_.reload();
}

void JiFenSaiWinRewardUI::claim(std::int64_t wins) {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    // The tap handler does not look at the claimable mark, so the same condition is tested here; a
    // tap on a row not yet reached or already claimed sends nothing.
    if (wins <= pool.getWinTimes() && !pool.isGetedWinTimesEnc(wins)) {
        reqGetWinEnc(static_cast<std::uint8_t>(wins), 0);
    }
}

// Collects the rows that claim would accept and sends them in one request. With 4 wins, rows 1, 3
// and 5 and row 1 claimed, only 3 is sent.
void JiFenSaiWinRewardUI::claimAll() {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    std::vector<std::uint8_t> due;
    for (const std::int64_t wins : rows_) {
        if (wins <= pool.getWinTimes() && !pool.isGetedWinTimesEnc(wins)) {
            due.push_back(static_cast<std::uint8_t>(wins));
        }
    }
    // With nothing due a tip is shown and no empty request goes out.
    if (due.empty()) {
        GlobalFun::showErroTips(gamedata::getConsStr(kNothingToClaimText));
        return;
    }
    reqGetWinEnc(due, 1);
}
