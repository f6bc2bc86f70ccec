/*
 * Puts a connected client into the main scene and swaps the listed windows for recorders. A
 * recorder adds its arguments to one process-wide log when it is initialised and its id when it is
 * built, and the fixture's take functions read and empty that log. Sent packets are told apart by
 * a mark into the client's full list, and events by an EventLog with a handler for each event it
 * is asked to follow.
 */
#include "game/wanfa/WanFaFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/famousPerson/FamousPersonWindowIds.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

#include "engine/base/Clock.h"

namespace wanfatest {
namespace {

std::vector<Opened>& openedLog() {
    static std::vector<Opened> log;
    return log;
}

}  // namespace

}  // namespace wanfatest

namespace wanfatest {

void RecordingUI::init(const UIArgs& args) {
    openedLog().push_back({static_cast<WindowId>(0), args});
}

// Completes the entry that init() pushed with id 0. That is the last one as long as a window is
// built before the next is initialised; a log emptied in between stays empty.
void RecordingUI::build() {
    if (!openedLog().empty()) {
        openedLog().back().id = id();
    }
}

// The handlers capture this object, so they must be removed before it is gone.
EventLog::~EventLog() {
    for (const EvtId event : listened_) {
        EventManager::removeObjectAllFunc(event, this);
    }
}

void EventLog::listen(std::initializer_list<EvtId> events) {
    for (const EvtId event : events) {
        listened_.push_back(event);
        EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                      calls_[static_cast<int>(event)].push_back(args);
                                  }),
                                  this);
    }
}

const std::vector<EventArgs>& EventLog::calls(EvtId event) const {
    static const std::vector<EventArgs> none;
    const auto found = calls_.find(static_cast<int>(event));
    return found == calls_.end() ? none : found->second;
}

// All opens are listed before all closes, each group in the order sent.
std::vector<std::pair<WindowId, bool>> EventLog::redPoints() const {
    std::vector<std::pair<WindowId, bool>> keys;
    for (const EventArgs& args : calls(EVT::UI_RED_POINT_OPEN)) {
        keys.emplace_back(args.get<WindowId>(0), true);
    }
    for (const EventArgs& args : calls(EVT::UI_RED_POINT_CLOSE)) {
        keys.emplace_back(args.get<WindowId>(0), false);
    }
    return keys;
}

const std::vector<WindowId>& recordedWindows() {
    static const std::vector<WindowId> ids{
        eUI::UI_ArenaUI,
        eUI::UI_TREASURECOMPOSE,
        eUI::UI_VIP_CHAPTER,
        eUI::UI_CROSS_SERVER_ENTRY,
        eUI::UI_DRAGON_ENTRY,
        eUI::UI_KuangDongMainUI,
        eUI::UI_PEAKARENA_MAINUI,
        eUI::UI_GROUPDUP_MAINUI,
        eUI::UI_SJZDMain,
        eUI::UI_SJZDChooseProp,
        eUI::UI_SJZDNEW_ROLERANKUI,
        eUI::UI_GROUPDUP_RANKUI,
        eUI::UI_AncientRuinsRankUI,
        eUI::UI_KuangDongRankUI,
        eUI::UI_FamousPersonRanking,
        eUI::UI_HELP,
        eUI::UI_CommonUIShowTips,
    };
    return ids;
}

void WanFaTest::SetUp() {
    openedLog().clear();
    GlobalFun::setServerUtcOffset(0);
    client_.connectGameServer();
    client_.enterMainScene();
    for (const WindowId window : recordedWindows()) {
        UiRow row;
        row.defineid = static_cast<std::int64_t>(window);
        // The table finds the recorder by this string, so it must match the class name registered
        // at the end.
        row.ClassName = "WanFaRecordingUI";
        // Tips come one after another, each a window of its own.
        row.IsSingle = window == eUI::UI_CommonUIShowTips ? 0 : 1;
        row.UiType = 3;
        row.UiName = std::string(eUIToString(window));
        UiTable::setRow(row);
    }
    setLevel(120);
    PlayerData::get().guid = "me";
    // Login traffic is skipped here and the windows it opened are dropped below, so a case starts
    // from its own first request.
    takeSent();
    openedLog().clear();
}

void WanFaTest::TearDown() {
    openedLog().clear();
}

std::vector<Opened> WanFaTest::takeOpened() {
    std::vector<Opened> taken = std::move(openedLog());
    openedLog().clear();
    return taken;
}

std::vector<WindowId> WanFaTest::takeOpenedIds() {
    std::vector<WindowId> ids;
    for (const Opened& opened : takeOpened()) {
        ids.push_back(opened.id);
    }
    return ids;
}

// A mark beyond the end is pulled back to it: with a mark of 12 and 5 ids in the list, the result
// is empty and the new mark is 5.
std::vector<std::uint16_t> WanFaTest::takeSent() {
    const std::vector<std::uint16_t> all = client_.sentIds();
    std::vector<std::uint16_t> taken(
        all.begin() + static_cast<std::ptrdiff_t>(std::min(sentMark_, all.size())), all.end());
    sentMark_ = all.size();
    return taken;
}

// Leaves the mark alone, so several ids can be counted over the same span.
std::size_t WanFaTest::sentSince(PacketId type) {
    const std::vector<std::uint16_t> all = client_.sentIds();
    std::size_t count = 0;
    for (std::size_t i = std::min(sentMark_, all.size()); i < all.size(); ++i) {
        count += all[i] == packetId(type) ? 1 : 0;
    }
    return count;
}

// Reads the log without emptying it, so it has to come before takeOpened() in a case that needs
// both.
std::vector<std::string> WanFaTest::tips() {
    std::vector<std::string> texts;
    for (const Opened& opened : openedLog()) {
        if (opened.id == eUI::UI_CommonUIShowTips) {
            texts.push_back(opened.args.getOr<CommonUIShowTips::Args>(0, {}).text);
        }
    }
    return texts;
}

void WanFaTest::setLevel(std::int64_t level) {
    PlayerData::get().level = level;
}

void WanFaTest::setServerClock(int hour, int minute) {
    constexpr std::int64_t kDay = 19'700;  // a day well after the epoch
    // 12:30 becomes 45000 seconds after that day's midnight, which is 12:30 on the server because
    // SetUp() sets the zone offset to zero.
    engine::Clock::setFixed(static_cast<double>(kDay * 86'400 + hour * 3'600 + minute * 60));
}

}  // namespace wanfatest

// The registry names the class; it is the recording window under a name of its own.
class WanFaRecordingUI : public wanfatest::RecordingUI {};
HG_REGISTER_WINDOW(WanFaRecordingUI);
