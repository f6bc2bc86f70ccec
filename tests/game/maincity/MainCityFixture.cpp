/*
 * Puts a main city case into a known state, in a fixed order: recorded openings and player data
 * are reset, the covering tabs get their table rows, the client connects, and tips are redirected
 * into the fixture's list. Probe windows opened later add their id and arguments to one static
 * list, which a case reads back by window id. Sent events go into separate lists that the fixture
 * owns, keyed by event number.
 */
#include "game/maincity/MainCityFixture.h"

#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"

HG_REGISTER_WINDOW(MainCityProbeUI);

// The list is static, so it outlives the probe windows and the case itself; that is why the
// fixture's constructor clears it.
std::vector<MainCityProbeUI::Opening>& MainCityProbeUI::openings() {
    static std::vector<Opening> list;
    return list;
}

// Returns copies in opening order. A result taken earlier does not grow, so call it again after
// another opening.
std::vector<MainCityProbeUI::Opening> MainCityProbeUI::openingsOf(WindowId id) {
    std::vector<Opening> found;
    for (const Opening& opening : openings()) {
        if (opening.id == id) {
            found.push_back(opening);
        }
    }
    return found;
}

void MainCityProbeUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = args;
}

void MainCityProbeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A window shown again after being covered is not a new opening. The flag limits a probe
    // object to one entry, with the arguments that init stored.
    if (!recorded_) {
        recorded_ = true;
        openings().push_back(Opening{id(), args_});
    }
}

void probeRow(WindowId id, ProbeRow shape) {
    UiRow row;
    row.defineid = static_cast<std::int64_t>(id);
    row.ClassName = "MainCityProbeUI";
    row.UiType = shape.layer;
    row.HideOther = shape.hideOther;
    row.IsClose = shape.isClose;
    row.IsSingle = 1;
    UiTable::setRow(row);
}

MainCityTest::MainCityTest() {
    MainCityProbeUI::openings().clear();
    PlayerData::reload();
    // The tab windows of other features cover the screen and hide what lies below them.
    for (WindowId tab :
         {eUI::UI_Knight, eUI::UI_CHAPTER, eUI::UI_WanFaUI, eUI::UI_INVENTORY, eUI::UI_STORE}) {
        probeRow(tab, {.layer = 1, .hideOther = 1});
    }
    client.connectGameServer();
    CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
}

MainCityTest::~MainCityTest() = default;

MainUI& MainCityTest::enterMainCity() {
    client.enterMainScene();
    MainUI* screen = mainCity();
    if (screen == nullptr) {
        // The return type is a reference, so a fatal gtest assertion cannot be used here; the
        // throw ends the case instead.
        ADD_FAILURE() << "entering the main scene opened no main city screen";
        throw std::runtime_error("no main city screen");
    }
    return *screen;
}

std::vector<EventArgs>& MainCityTest::watch(EvtId event) {
    // The handler keeps this reference. A std::map does not move its elements, so it stays valid
    // when further events are watched.
    auto& seen = watched_[static_cast<int>(event)];
    EventManager::registEvent(event, EventHandler([&seen](const EventArgs& args) { seen.push_back(args); }),
                              this);
    return seen;
}

bool MainCityTest::visible(std::string_view path) {
    const engine::Node* node = client.find(path);
    if (node == nullptr) {
        // A missing widget is recorded as a failure, so a misspelt path cannot pass as merely
        // hidden.
        ADD_FAILURE() << "no widget " << path;
        return false;
    }
    return node->isVisibleInTree();
}

void MainCityTest::answerMarket() {
    // The store that handles the answer is another feature's; an answer nobody registers for ends no wait.
    ScriptPacketManager::RegistScriptPacket<pkt::SC_OpenMarket>(packetId(PktType::SC_OpenMarket),
                                                                [](const pkt::SC_OpenMarket&) {});
    client.push(PktType::SC_OpenMarket, pkt::SC_OpenMarket{});
    client.step();
}
