/*
 * Keeps the state of both wheels in one function-local object and turns server messages into
 * window events. onModuleLoad() hooks up the packet handlers, the table loading on entering the
 * main scene and the reset. A weekend draw leaves through sendWeekendSignEvent(), and its reply
 * reaches the window as a slot number. A data update that finds the pending flag set clears it and
 * sends no update event, so the flag has to be set before that update is handled. Both data
 * setters end in showRedPoint().
 */
#include "app/ui/roulette/RouletteDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/roulette/RouletteEvents.h"
#include "app/ui/roulette/RouletteWindowIds.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace RouletteDataPool {
namespace {

constexpr int kFirstWeekendDay = 6;

struct State {
    NormalData normal;
    // Tells data that was really set from the default value: getNormalData() returns nullopt until
    // this is true.
    bool normalHeld = false;
    std::optional<pkt::SC_WeekendSign> weekend;
    std::vector<pkt::WeekendSignRecord> records1;
    std::vector<pkt::WeekendSignRecord> records2;
    std::vector<const gamedata::SignRandomEncRow*> normalTable;
    std::vector<const gamedata::WeekendSignRow*> weekendTable;
    // One flag serves both wheels; whichever data setter runs next clears it.
    bool pending = false;
    bool lit = false;
};

State& state() {
    static State held;
    return held;
}

const int kRouletteListener = 0;

}  // namespace

bool isWeekend() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay >= kFirstWeekendDay;
}

void initNormalTab() {
    state().normalTable.clear();
    for (const auto& [key, row] : gamedata::loader().table<gamedata::SignRandomEncRow>().rows()) {
        // The list borrows the rows. The loader's table owns them, so the pointers hold only while
        // that table stays loaded.
        state().normalTable.push_back(row.get());
    }
}

// Loads on first use and returns a copy of the list. A table without rows is looked up again at
// each call.
std::vector<const gamedata::SignRandomEncRow*> getNormalTab() {
    if (state().normalTable.empty()) {
        initNormalTab();
    }
    return state().normalTable;
}

// Both bounds are inclusive, so with bands 1-10 and 10-20 level 10 gets the first one. A level in
// a gap between bands gives null.
const gamedata::SignRandomEncRow* bandFor(std::int64_t level) {
    for (const gamedata::SignRandomEncRow* row : getNormalTab()) {
        if (row->minlevel <= level && level <= row->maxlevel) {
            return row;
        }
    }
    return nullptr;
}

void initWeekendTab() {
    state().weekendTable.clear();
    for (const auto& [key, row] : gamedata::loader().table<gamedata::WeekendSignRow>().rows()) {
        state().weekendTable.push_back(row.get());
    }
}

const gamedata::WeekendSignRow* getWeekendTab(int stage) {
    if (state().weekendTable.empty()) {
        initWeekendTab();
    }
    const auto& table = state().weekendTable;
    // Stages count from 1 and the vector from 0: stage 4 reads index 3. The range test runs before
    // the cast, so 0 or a negative stage gives null and not a huge index.
    return stage >= 1 && stage <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(stage) - 1]
                                                                 : nullptr;
}

void setNormalData(NormalData data) {
    // The data is stored before the event goes out, so a window that redraws in its handler reads
    // the new values.
    state().normal = std::move(data);
    state().normalHeld = true;
    if (state().pending) {
        state().pending = false;
    } else {
        EventManager::sendEvent(EVT::ROULETTE_NORMALUPDATE);
    }
    showRedPoint();
}

const NormalData& normalData() {
    return state().normal;
}

std::optional<NormalData> getNormalData() {
    return state().normalHeld ? std::optional<NormalData>(state().normal) : std::nullopt;
}

bool luxuryDrawAvailable() {
    const auto& info = state().normal.info;
    // The entry is null until setNormalData() supplies one, hence the test before the counts are
    // read.
    return info && info->curtimes != info->alreaydtimes;
}

void setWeekendData(const pkt::SC_WeekendSign& data) {
    state().weekend = data;
    if (state().pending) {
        state().pending = false;
    } else {
        EventManager::sendEvent(EVT::ROULETTE_WEEKENDUPDATE);
    }
    showRedPoint();
}

const std::optional<pkt::SC_WeekendSign>& getWeekendData() {
    return state().weekend;
}

// Needs a known stage and data from the server; without either the stage counts as not attained. A
// recharge equal to the row's money is enough.
bool stageAttained(int stage) {
    const auto* row = getWeekendTab(stage);
    return row != nullptr && state().weekend &&
           static_cast<std::int64_t>(state().weekend->charge) >= row->money;
}

bool stageDrawn(int stage) {
    if (!state().weekend) {
        return false;
    }
    const auto& drawn = state().weekend->signlist;
    return std::find(drawn.begin(), drawn.end(), static_cast<std::uint32_t>(stage)) != drawn.end();
}

void setRecordList(const pkt::SC_WeekendRecord& message) {
    if (message.tp == 1) {
        // List 1 is only stored. A caller that wants both lists on screen asks for this one first,
        // because the other list's arrival opens the window.
        state().records1 = message.recordlist;
        return;
    }
    state().records2 = message.recordlist;
    openWindow(eUI::UI_RouletteRecord);
}

const std::vector<pkt::WeekendSignRecord>& getRecordList(int tab) {
    return tab == 1 ? state().records1 : state().records2;
}

void receiveWeekendSign(const pkt::SC_WeekendSignRet& message) {
    EventManager::sendEvent(evt::ROULETTE_WEEKENDSTARTRANDOM{static_cast<int>(message.encno)});
}

void setChou(bool pending) {
    state().pending = pending;
}

bool drawPending() {
    return state().pending;
}

void selectActivePage() {
    // Stage 1 goes out first as the fallback for when all stages are drawn. With stages 1 and 2
    // drawn the window is sent 1 and then 3; with no data yet, stageDrawn() is false and it is
    // sent 1 twice.
    EventManager::sendEvent(evt::ROULETTE_WEEKENDSELECT{1});
    for (int stage = 1; stage <= kStages; ++stage) {
        if (!stageDrawn(stage)) {
            EventManager::sendEvent(evt::ROULETTE_WEEKENDSELECT{stage});
            return;
        }
    }
}

void openEvent() {
    openWindow(isWeekend() ? eUI::UI_RouletteWeekendMain : eUI::UI_RouletteNormalMain);
}

void closeUI() {
    showRedPoint();
}

void initInfo() {
    showRedPoint();
}

void showRedPoint() {
    bool lit = false;
    if (isWeekend()) {
        // Compares only how many stages are drawn, not whether the others are attained: three
        // entries out of four stages still light the point. Before any data arrives it stays dark.
        lit = state().weekend && state().weekend->signlist.size() < static_cast<std::size_t>(kStages);
    } else {
        lit = luxuryDrawAvailable() ||
              InventoryData::get().GetItemCount(ItemShowType::nomalcom, kDrawTicket) > 0;
    }
    // Stands after both branches so that it overrides either result.
    if (Config::get().IOSTISHEN) {
        lit = false;
    }
    state().lit = lit;
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    // The weekend result goes out under the weekday window's key too, so both wheels share one red
    // point.
    RedPoint::sendRedPoint(lit, eUI::UI_RouletteNormalMain);
}

bool redPointLit() {
    return state().lit;
}

void reset() {
    // This also empties the row lists, which the getters then fill again on demand.
    state() = State();
}

namespace {

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_WeekendSign& data) { setWeekendData(data); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::SC_WeekendSignRet& message) { receiveWeekendSign(message); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::SC_WeekendRecord& message) { setRecordList(message); });
    EventManager::registEvent(EVT::ENTER_MAIN, EventHandler([](const EventArgs&) {
                                  // Rebuilds both lists even if they are filled, whereas the
                                  // getters load only an empty one.
                                  initNormalTab();
                                  initWeekendTab();
                              }),
                              &kRouletteListener);
    EnterMainCall::replace("RouletteDataPool.initInfo", [] { initInfo(); });
    MainSceneExit::keepForReconnect("RouletteDataPool", [] { reset(); });
}

HG_REGISTER_MODULE("app/ui/roulette/RouletteDataPool", onModuleLoad);

}  // namespace
}  // namespace RouletteDataPool

void sendWeekendSignEvent(int stage) {
    SendGamePacket(pkt::CS_WeekendSign{static_cast<std::uint32_t>(stage)}, awaits<pkt::SC_WeekendSignRet>);
}

void sendWeekendRecordEvent(int tp) {
    SendGamePacket(pkt::CS_WeekendRecord{static_cast<std::uint8_t>(tp)}, awaits<pkt::SC_WeekendRecord>);
}

void sendTicketDraw() {
    SendGamePacket(pkt::CS_SignUpItem{}, awaits<pkt::SC_SignUpOk>);
}

void sendLuxuryDraw(const pkt::SignOneData& info) {
    // The count of draws done goes before the count earned.
    SendGamePacket(
        pkt::CS_SignUp{static_cast<std::uint8_t>(SignType::High), info.alreaydtimes, info.curtimes},
        awaits<pkt::SC_SignUpOk>);
}

HG_REGISTER_POOL("RouletteDataPool", [] { RouletteDataPool::reset(); });
