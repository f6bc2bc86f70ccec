/*
 * Turns a short description of a finished battle into the state the result windows read, and gives
 * the cases the means to look at what opened. SetUp starts the client, swaps the listed windows
 * for probes and only then opens the battle window. A case fills the battle pool with setBattle,
 * adds a dungeon result with storeResult where it needs one, and calls dispatch last; after that
 * it reads a probe's arguments or the nodes on screen. The battleOvers counter is fed by a
 * listener tied to the fixture.
 */
#pragma once

// Each case runs a fresh client on the main scene. The battle window and every window the result windows
// hand over to (drop reward, trust, reconnect box, stores, result windows of other modes) are probes that
// record their arguments. The battle is set up through the battle data pool as a battle reply would.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/newshouchong/NewShouChongMsg.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace fightendtest {

using FightEndProbeUI = ProbeWindowUI;

// The defaults are a flawless win: six fighters of the player's own with none dead, six enemies
// all dead, no drops.
struct Battle {
    std::int64_t fightType = 0;
    bool win = true;
    int ownTotal = 6;
    int ownDead = 0;
    int enemyTotal = 6;
    int enemyDead = 6;
    std::vector<pkt::OneReward> drops;
};

// Only the type and the flag change, so of(type, false) is a defeat that still counts 0 of 6 own
// dead and all 6 enemies dead. A case that needs matching losses sets them itself.
inline Battle of(std::int64_t fightType, bool win = true) {
    Battle battle;
    battle.fightType = fightType;
    battle.win = win;
    return battle;
}
// Leaves win at true; for a defeat the caller clears it as well.
inline Battle losses(int ownDead, int enemyDead) {
    Battle battle;
    battle.ownDead = ownDead;
    battle.enemyDead = enemyDead;
    return battle;
}
inline Battle dropping(const pkt::OneReward& drop) {
    Battle battle;
    battle.drops = {drop};
    return battle;
}

class FightEndTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->enterMainScene();
        PlayerData::get().level = 10;
        for (WindowId probe : probes()) {
            probeWindow(probe, probe == eUI::UI_BATTLE ? 2 : 4);
        }
        EventManager::registEvent(EVT::BATTLE_OVER, EventHandler([this](const EventArgs&) { ++battleOvers; }),
                                  this);
        client_->open(eUI::UI_BATTLE);
    }

    void TearDown() override {
        // The handler captured this, so it has to go before the fixture does, or a later event
        // would write to a destroyed counter.
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
        client_.reset();
    }

    static std::vector<WindowId> probes() {
        return {eUI::UI_BATTLE,
                eUI::UI_DROP_REWARD,
                eUI::UI_FubenTrustUI,
                eUI::UI_CommonReconnectMsgBox,
                eUI::UI_STORE,
                eUI::UI_HEROSTORESTORE,
                eUI::UI_EQUIPMENTSTORE,
                eUI::UI_FightEndJXTZWin,
                eUI::UI_FightEndJXTZLose,
                eUI::UI_SJZD_WIN,
                eUI::UI_SJZD_LOSE,
                eUI::UI_LegionBattleFightEnd,
                eUI::UI_NewShouChongUI};
    }

    // Puts a probed window's own class back.
    static void useRealWindow(WindowId id, const std::string& className) {
        UiRow row;
        row.defineid = static_cast<std::int64_t>(id);
        row.ClassName = className;
        row.IsSingle = 1;
        row.UiType = 3;
        row.UiName = std::string(eUIToString(id));
        UiTable::setRow(row);
    }

    void setBattle(const Battle& battle) {
        pkt::SC_BattleReply reply;
        reply.win = battle.win ? 1 : 0;
        // The down side is the player's, the up side the enemy's. Counts are narrowed to one byte,
        // so they have to stay within 0 to 255.
        reply.downret.total = static_cast<std::uint8_t>(battle.ownTotal);
        reply.downret.dead = static_cast<std::uint8_t>(battle.ownDead);
        reply.upret.total = static_cast<std::uint8_t>(battle.enemyTotal);
        reply.upret.dead = static_cast<std::uint8_t>(battle.enemyDead);
        reply.droplist = battle.drops;
        BattleDataPool::get().initForomServerData(reply);
        BattleDataPool::get().setBattleType(battle.fightType);
    }

    // The stars do not follow win: a lost result also has 3 unless the caller passes another
    // count.
    static pkt::S2C_DupResult dupResult(bool win, std::uint8_t star = 3) {
        pkt::S2C_DupResult result;
        result.Type = 1;
        result.DefineID = 9101;
        result.WinFlag = win;
        result.Star = star;
        result.Coins = 120;
        result.Exp = 80;
        return result;
    }
    void storeResult(const pkt::S2C_DupResult& result) {
        ChapterDataPool::get().saveDupResult(ChapterDataPool::DupResult::from(result));
    }

    // What the battle window does on BATTLE_SHOW_RESULT.
    void dispatch();

    TestClient& client() { return *client_; }
    std::string text(std::string_view path) { return client_->text(path); }
    // False both for a hidden node and for a path that finds nothing, so an expectation of false
    // also holds for a mistyped path.
    bool visible(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    UIArgs probe(WindowId id) {
        auto window = client_->window<FightEndProbeUI>(id);
        if (!window) {
            // Fails the case but lets it run on with empty arguments; a function that returns a
            // value cannot use an ASSERT.
            ADD_FAILURE() << eUIToString(id) << " is not open";
            return {};
        }
        return window->opened;
    }
    // Lets the banner and the star pops finish.
    void playCells() { client_->runFor(1.6); }

    std::unique_ptr<TestClient> client_;
    int battleOvers = 0;
};

}  // namespace fightendtest
