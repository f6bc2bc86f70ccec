/*
 * Brings a test client up to a connected game and records which windows and events a jump causes.
 * Window rows are pointed at a recording class that adds its id and arguments to one shared log,
 * and the take functions hand that log over and empty it. The data tables are copied to a
 * temporary folder, so a test can replace one without touching the source data. The order in SetUp
 * matters: client, copied tables, gate table, login, and only then the recording of tips.
 */
#include "game/jumps/JumpsFixture.h"
#include "engine/base/SourceRoot.h"

#include "app/global/PoolRegistry.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <sstream>

// The class name of the recording rows.
using JumpsRecordingUI = jumps::RecordingUI;
// recordWindow writes this name into a row as text, so a rename has to be made in both places.
HG_REGISTER_WINDOW(JumpsRecordingUI);

namespace jumps {

namespace {

// Every function a jump or a source row checks opens at kGateLevel, without a VIP route.
std::string gateTable() {
    // The separator is empty for the first entry and a comma afterwards, so none is left trailing,
    // which JSON does not allow.
    std::ostringstream out;
    out << "{";
    const char* separator = "";
    for (int id : {8,  9,  10, 14, 16, 17, 20, 21, 23,  24,  25,  26,  27,  34,  41, 42,
                   43, 44, 50, 62, 69, 74, 77, 99, 100, 101, 102, 105, 106, 111, 112}) {
        out << separator << "\"" << id << "\": {\"defineid\": " << id << ", \"OpenLevel\": " << kGateLevel
            << ", \"VipLevel\": 0, \"des\": \"功能" << id << "\"}";
        separator = ", ";
    }
    out << "}";
    return out.str();
}

void resetPools() {
    GlobalFun::resetHelperState();
    DropinfoComposeData::get().clearData();
}

}  // namespace

// A single list, created on first use and alive until the program ends. It outlasts each test,
// which is why SetUp and TearDown clear it.
std::vector<Opened>& openedLog() {
    static std::vector<Opened> log;
    return log;
}

// build gets no arguments, so they are kept here until it writes the log entry.
void RecordingUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = args;
}

void RecordingUI::build() {
    openedLog().push_back({id(), args_});
}

void JumpsTest::SetUp() {
    client = std::make_unique<TestClient>();
    openedLog().clear();
    // Lies inside the client's own temporary folder, so the client has to exist first.
    tables_ = client->tempDir() / "tables";
    std::filesystem::create_directories(tables_);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
        if (entry.path().extension() == ".json") {
            std::filesystem::copy_file(entry.path(), tables_ / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    gamedata::loader().setDataFolder(tables_.string() + "/");
    // Written after the copying, which would otherwise put the original table back over it.
    table("level_limit", gateTable());
    // The login screen, its announcement closed; a recording window holds the login window's place, since the
    // real one fetches the server list over HTTP and answers with a box of its own at no set time.
    recordWindow(eUI::UI_LOGIN);
    client->enterLoginScene();
    client->close(eUI::UI_LoginGongGao);
    // Drops what the login opened, so that a test starts with its own windows only.
    openedLog().clear();
    client->connectGameServer();
    recordWindow(eUI::UI_CommonUIShowTips);
}

void JumpsTest::TearDown() {
    for (const SentEvent& event : events) {
        EventManager::removeObjectAllFunc(event.id, this);
    }
    resetPools();
    client.reset();
    openedLog().clear();
}

// The stream is a temporary and closes at the end of its statement, so the file is complete before
// a reload reads it. A table not loaded yet needs no reload: its first load finds the new file.
void JumpsTest::table(std::string_view name, std::string_view json) {
    std::ofstream(tables_ / (std::string(name) + ".json"), std::ios::binary) << json;
    if (gamedata::loader().isLoaded(name)) {
        gamedata::loader().reloadConfig(name);
    }
}

void JumpsTest::recordWindows(std::initializer_list<WindowId> ids) {
    for (const WindowId id : ids) {
        recordWindow(id);
    }
}

// Replaces the window's row in the table, so it affects openings from now on.
void JumpsTest::recordWindow(WindowId id) {
    UiRow row;
    row.defineid = static_cast<std::int64_t>(id);
    row.ClassName = "JumpsRecordingUI";
    row.IsSingle = 0;
    row.UiType = 2;
    row.IsClose = 1;
    row.UiName = std::string(eUIToString(id));
    UiTable::setRow(row);
}

void JumpsTest::watch(std::initializer_list<EvtId> ids) {
    for (const EvtId id : ids) {
        // The id is captured by value, since the arguments alone do not tell which event they
        // belong to.
        EventManager::registEvent(id, EventHandler([this, id](const EventArgs& args) {
                                      events.push_back({id, args});
                                  }),
                                  this);
    }
}

std::vector<SentEvent> JumpsTest::eventsOf(EvtId id) const {
    std::vector<SentEvent> found;
    for (const SentEvent& event : events) {
        if (event.id == id) {
            found.push_back(event);
        }
    }
    return found;
}

std::vector<Opened> JumpsTest::takeOpened() {
    std::vector<Opened> taken = std::move(openedLog());
    // A moved-from vector may hold anything valid, so only this call makes the log surely empty.
    openedLog().clear();
    return taken;
}

std::vector<WindowId> JumpsTest::takeOpenedIds() {
    std::vector<WindowId> ids;
    for (const Opened& opened : takeOpened()) {
        ids.push_back(opened.id);
    }
    return ids;
}

// Takes just the tips out of the log; other windows stay in their order for a later takeOpened. A
// tip opened without arguments gives an empty text.
std::vector<std::string> JumpsTest::takeTips() {
    std::vector<std::string> tips;
    std::vector<Opened> kept;
    for (Opened& opened : openedLog()) {
        if (opened.id == eUI::UI_CommonUIShowTips) {
            tips.push_back(opened.args.getOr<CommonUIShowTips::Args>(0, {}).text);
        } else {
            kept.push_back(std::move(opened));
        }
    }
    openedLog() = std::move(kept);
    return tips;
}

void JumpsTest::joinGuild(bool member) {
    pkt::SC_FactionBaseInfo info;
    // A faction id of 0 stands for no guild; the 7 is just an id other than 0.
    info.facid = member ? 7 : 0;
    g_getLegionActor().setBaseInfo(info);
}

// Each pair is an item id and its count, sent to the bag as one list in the way a server update
// would arrive.
void JumpsTest::giveItems(std::vector<std::pair<std::uint32_t, std::uint32_t>> stacks) {
    std::vector<pkt::InventoryItem> items;
    for (const auto& [id, count] : stacks) {
        items.push_back({id, count, 0});
    }
    InventoryData::get().onRecvDataList("updateall", items);
}

}  // namespace jumps
