/*
 * Lists the arena championship's place rewards and sends the player's claim for one of them. The
 * window keeps no reward state of its own: drawRow and claim both read the end time and the two
 * place lists from CrossServerDataPoll. Opening the window sends a request, and
 * UPDATE_ARENA_WIN_REWARD then triggers redraw, which lets the rows appear once the claimable list
 * is there. While the championship runs, the heartbeat refreshes the countdown. When the end time
 * turns 0 it stops and sends the request again.
 */
#include "app/ui/crossserver/ArenaWinRewardUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerRewardRows.h"
#include "app/ui/crossserver/CrossServerTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(ArenaWinRewardUI);

namespace {

// An absent list counts as holding nothing, so callers need no separate check for data that has
// not arrived.
bool listHolds(const std::optional<std::vector<std::uint32_t>>& list, std::uint32_t place) {
    return list && std::find(list->begin(), list->end(), place) != list->end();
}

// Places start at 1 and are the key of the reward table. A place without a row gives item 0.
std::int64_t arenaPlaceItem(std::uint32_t place) {
    const auto* row = gamedata::loader().row<gamedata::KfArenaOtherEncRow>(place);
    return row != nullptr ? row->encid : 0;
}

}  // namespace

bool ArenaWinRewardUI::isClaimTime(std::int64_t serverTime) {
    const GlobalFun::TimeData day = GlobalFun::getTimeData(serverTime);
    if (day.WeekDay == 7) {
        return true;
    }
    // The hour and minute are tested together so that later hours pass whatever their minute.
    // Saturday 22:03 fails, 22:04 passes by the minute test and 23:00 passes by the hour test.
    return day.WeekDay == 6 && (day.Hour > 22 || (day.Hour == 22 && day.Minute > 3));
}

void ArenaWinRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::UPDATE_ARENA_WIN_REWARD, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(
        [](const evt::SHOW_ARENA_REWARD& claimed) {
            // The event brings only a rank, so the item shown is looked up in the reward table,
            // with a count of 1.
            openWindow(eUI::UI_CommonAwardTips,
                       CommonAwardTips::Args{
                           .rewards = {CommonAwardTips::make(
                               RewardType::commodity, static_cast<int>(arenaPlaceItem(claimed.rank)), 1)}});
        },
        this);
}

// The widgets of one cloned row. `shown` is the place last drawn into it, and the tap handlers
// read it to know which reward they act on.
struct ArenaWinRewardUI::PlaceRow {
    WidgetRef<engine::ui::Text> place;
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> server;
    WidgetRef<engine::Node> notEnded;
    crossserver::RewardMarks reward;
    std::uint32_t shown = 0;
};

void ArenaWinRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The row count comes from the config table, not from the ranking, so a place nobody holds
    // still shows its reward. It stays 0 until redraw sets `listed_`.
    engine::Node& content = crossserver::buildRewardDialog<PlaceRow>(
        *this, binder, rows_,
        {.count =
             [this] { return listed_ ? gamedata::loader().table<gamedata::KfArenaOtherEncRow>().size() : 0; },
         .bind = [this](WidgetBinder& row) { return bindRow(row); },
         .draw = [](PlaceRow& row, std::size_t index) { drawRow(row, index); }});
    widgets_ = Widgets{
        .content = content,
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    binder.onClick("//Button_ok", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    showHeader();
    // Sent on every build, so the lists are asked for anew even if the pool still holds some from
    // before.
    reqOpenArenaSortEnc(false);
}

std::shared_ptr<ArenaWinRewardUI::PlaceRow> ArenaWinRewardUI::bindRow(WidgetBinder& row) {
    auto parts = std::make_shared<PlaceRow>(PlaceRow{
        .place = row.ref<engine::ui::Text>("//Text_place"),
        .name = row.ref<engine::ui::Text>("//Text_name"),
        .server = row.ref<engine::ui::Text>("//Text_server"),
        .notEnded = row.ref<engine::Node>("//Image_notEnded"),
        .reward = crossserver::bindReward(row),
    });
    // The handlers read `shown` when tapped, not when bound. The place is therefore the one from
    // the latest drawRow, and a raw pointer is enough as long as the row keeps its parts.
    PlaceRow* shown = parts.get();
    crossserver::onRowTaps(
        row, [this, shown] { claim(shown->shown); },
        [shown] { GlobalFun::showPreview(arenaPlaceItem(shown->shown)); });
    return parts;
}

void ArenaWinRewardUI::drawRow(PlaceRow& row, std::size_t index) {
    // Row indexes start at 0 and places at 1, so index 0 draws place 1.
    const auto place = static_cast<std::uint32_t>(index + 1);
    row.shown = place;
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    row.place->setString("第" + std::to_string(place) + "名");
    const auto& ranking = pool.getArenaPlayerList();
    // The reward table can be longer than the ranking. With 10 reward rows and 7 ranked players,
    // rows 8 to 10 get an empty name and server.
    const bool ranked = index < ranking.size();
    row.name->setString(ranked ? ranking[index].name : "");
    row.server->setString(ranked ? GlobalFun::getServer(static_cast<int>(ranking[index].gsid)).name : "");
    crossserver::drawRewardIcon(row.reward.icon, RewardType::commodity, arenaPlaceItem(place), 1);
    // An end time of 0 means the championship is over. Both reward marks depend on it, so a
    // running championship shows only the "not ended" picture.
    const bool ended = pool.getArenaEndTime() == 0;
    const bool claimable = listHolds(pool.getCanGetList(), place);
    const bool claimed = listHolds(pool.getGetedList(), place);
    row.notEnded->setVisible(!ended);
    // A collected place is expected in both lists. The claimed mark needs both, and the claimable
    // mark needs the first without the second, so the two never show together.
    row.reward.claimed->setVisible(ended && claimable && claimed);
    row.reward.claimable->setVisible(ended && claimable && !claimed);
}

void ArenaWinRewardUI::showHeader() {
    const std::int32_t end = CrossServerDataPoll::get().getArenaEndTime();
    if (end == 0) {
        widgets_->time->setString("争霸赛已结束");
        return;
    }
    widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(end));
    // Registered only while time is left. The branch above returns first, so an ended championship
    // starts no ticking.
    registHearbeat();
}

void ArenaWinRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    redraw();
}

void ArenaWinRewardUI::heartbeat(double) {
    const std::int32_t end = CrossServerDataPoll::get().getArenaEndTime();
    if (end != 0) {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(end));
        return;
    }
    // Unregistering first makes the end branch run once. The request then asks for the state after
    // the end, as the one from build was sent while the championship was still running.
    unregistHearbeat();
    widgets_->time->setString("争霸赛已结束");
    reqOpenArenaSortEnc(false);
}

void ArenaWinRewardUI::redraw() {
    if (CrossServerDataPoll::get().getCanGetList()) {
        // No rows at all until the server's list is first here.
        listed_ = true;
        rows_.reload();
    }
}

void ArenaWinRewardUI::claim(std::uint32_t place) {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    // The same three conditions that light the claimable mark in drawRow. A tap on a row without
    // that mark ends here with no message.
    if (pool.getArenaEndTime() != 0 || !listHolds(pool.getCanGetList(), place) ||
        listHolds(pool.getGetedList(), place)) {
        return;
    }
    // The window is checked last, so only a player who could otherwise claim is told about the
    // claim days. It uses server time, so the device clock has no influence.
    if (!isClaimTime(GlobalFun::getServerTime())) {
        GlobalFun::showErroTips(gamedata::getConsStr(kOutsideClaimDaysText));
        return;
    }
    reqGetArenaSortEnc(place);
}
