/*
 * Builds the client, the player and the battle data that tests of the battle window start from. A
 * test describes its battle in a Battle; openBattle turns that into a server reply, loads it into
 * the shared BattleDataPool and only then opens the window. The player record and the pool are
 * global, so a case sets whatever the window reads at opening before it calls openBattle.
 */
#pragma once

// A clean client on the main scene with a battle in the battle data pool, ready for the battle window.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/window/BattleUI.h"

#include "engine/ui/TextureSizes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battlewindowtest {

// Tests fill this with designated initialisers, which must follow the order of the fields, so
// moving a field can stop them compiling.
struct Battle {
    std::int64_t fightType = eFightType::FT_Arena;
    int enemyWaves = 1;
    bool win = true;
    int serverType = g_BattleType::Normal;
    // Each wave gets one fighter; without, the groups are empty (enough for the window's own displays).
    bool withFighters = false;
    std::optional<BattleUiCfg> cfg = std::nullopt;
    std::optional<std::int64_t> checkpoint = std::nullopt;
};

class BattleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.enterMainScene();
        player(30, 0);
        PlayerData::get().name = "阿青";
    }
    // The sizes live in a singleton that outlasts the test.
    void TearDown() override { engine::ui::TextureSizes::get().reset(); }

    // Replaces the whole VIP record, not just its level.
    static void player(std::int64_t level, std::int64_t vipLevel) {
        PlayerData::get().level = level;
        VipRecord vip;
        vip.level = vipLevel;
        PlayerData::get().vip = vip;
    }

    static pkt::Fighter fighter(std::uint8_t serverPos) {
        pkt::Fighter one;
        one.pos = serverPos;
        one.defineid = 10001;
        one.maxhp = 100;
        one.hp = 100;
        one.fightertype = 0;
        return one;
    }

    static void setBattle(const Battle& battle) {
        pkt::SC_BattleReply reply;
        reply.win = battle.win ? 1 : 0;
        reply.battletype = static_cast<std::uint8_t>(battle.serverType);
        pkt::FighterGroup own;
        if (battle.withFighters) {
            own.fighterlist.push_back(fighter(0));
        }
        // The group is added even when it is empty, and likewise for each enemy wave below.
        reply.down.push_back(own);
        for (int wave = 0; wave < battle.enemyWaves; ++wave) {
            pkt::FighterGroup enemies;
            if (battle.withFighters) {
                enemies.fighterlist.push_back(fighter(7));
            }
            reply.up.push_back(enemies);
        }
        BattleDataPool& pool = BattleDataPool::get();
        pool.initForomServerData(reply);
        pool.setBattleType(battle.fightType);
        // Written on each call, also when empty, so settings from an earlier battle do not carry
        // over.
        pool.setBattleUiCfg(battle.cfg);
        pool.setCheckpointId(battle.checkpoint);
    }

    std::shared_ptr<BattleUI> openBattle(const Battle& battle) {
        setBattle(battle);
        client.open(eUI::UI_BATTLE);
        return client.window<BattleUI>(eUI::UI_BATTLE);
    }

    engine::Node* node(const std::string& name) { return client.find("//" + name); }
    // A node that does not exist counts as not visible.
    bool visible(const std::string& name) {
        engine::Node* found = node(name);
        return found != nullptr && found->isVisible();
    }
    // Empty when no tip window is open, which lets a case expect "" for no tip.
    std::string tip() { return client.isOpen(eUI::UI_CommonUIShowTips) ? client.text("//Text_1") : ""; }

    TestClient client;
};

}  // namespace battlewindowtest
