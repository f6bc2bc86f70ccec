#pragma once

// A client on the main scene that fights main-line checkpoint 101 with the devserver's fixture battle: the
// dungeon messages and the battle module loaded, the sample armatures registered, and the replies pushed as
// the devserver sends them (the dungeon result, then the battle). Everything runs on virtual time; the road
// is watched through the driver's events and read when BATTLE_SHOW_RESULT comes.

#include "engine/base/SourceRoot.h"
#include "support/TestClient.h"

#include "devserver/Dungeon.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace battleroadtest {

inline constexpr std::uint8_t kMainLine = 1;
inline constexpr std::uint32_t kChapter = 11001;
inline constexpr std::uint32_t kCheckpoint = 101;
inline constexpr std::uint32_t kStamina = 6;
inline constexpr const char* kRole = "天启剑客";
// Generous bounds of virtual time: a hang ends the case instead of the run.
inline constexpr double kPlayLimit = 300;
inline constexpr double kStepLimit = 20;

// What the road looks like when the result is about to show, and after.
struct EndState {
    int results = 0;
    bool win = false;
    double damage = 0;
    // The sum over every enemy fighter model of its hit points lost.
    double enemyHpLost = 0;
    int enemiesStanding = 0;
    // The player's fighters by battle position.
    std::map<int, double> ownHp;
    // The battle window's drop counters by reward type.
    std::map<std::int64_t, std::string> dropCounters;
    double virtualSeconds = 0;
};

class CheckpointBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.enterMainScene();
        client.connectGameServer();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        player.name = kRole;
        player.level = 30;
        player.AutoIncValue[11].curcount = 80;
        const std::optional<pkt::SC_BattleReply> battle = devserver::loadBattleFixture(
            std::string(HG_SOURCE_ROOT) + "/tools/devserver/fixtures/battle.json");
        ASSERT_TRUE(battle.has_value());
        battle_ = *battle;
        // The drops the devserver grants a first victory of 101: its preview and its first drop.
        battle_.droplist = {{4, 40002, 1}, {4, 40001, 5}};

        on(EVT::BATTLE_SHOW_RESULT, [this](const EventArgs&) { atResult(); });
        on(EVT::BATTLE_OVER, [this](const EventArgs& args) {
            over.push_back(args.get<std::int64_t>(0));
            poolEmptyAtOver = BattleDataPool::get().getTotalStep() == 0 &&
                              BattleDataPool::get().getAllHeros(eArmyType::AT_Enemy).empty();
        });
        on(EVT::BATTLE_UPDATE_HURT, [this](const EventArgs& args) { lastHurt = args.get<double>(0); });
        on(EVT::BATTLE_UPDATE_ROUND, [this](const EventArgs&) { started_ = true; });
    }

    void TearDown() override {
        for (const EvtId id : registered_) {
            EventManager::removeObjectAllFunc(id, this);
        }
    }

    void on(EvtId id, EventHandler handler) {
        EventManager::registEvent(id, std::move(handler), this);
        registered_.push_back(id);
    }

    // The checkpoint list the devserver answers, with 101 at `stars`.
    void knowCheckpoint(std::uint8_t stars) {
        pkt::S2C_GetCheckPoints list;
        list.Type = kMainLine;
        list.ChapterID = kChapter;
        for (const std::uint32_t id : {101U, 102U, 103U}) {
            pkt::S2C_GetCheckPointInfo info;
            info.Type = kMainLine;
            info.DefineID = id;
            info.Star = id == kCheckpoint ? stars : 0;
            list.Container.push_back(info);
        }
        client.push(PktType::S2C_GetCheckPoints, list);
    }

    // The fight as the checkpoint info panel starts it, answered as the devserver answers it.
    void fight() {
        started_ = false;
        begin_ = engine::Clock::now();
        ASSERT_TRUE(ChapterMsg::reqEnterDup(kMainLine, kCheckpoint, kStamina));
        ASSERT_TRUE(client.lastSent<pkt::C2S_EnterDup>(PktType::C2S_EnterDup).has_value());
        pkt::S2C_DupResult result;
        result.Type = kMainLine;
        result.DefineID = kCheckpoint;
        result.WinFlag = battle_.win > 0;
        result.Star = 3;
        result.Exp = 300;
        result.Coins = 1940;
        result.Items = {{4, 40002, 1}, {4, 40001, 5}};
        client.push(PktType::S2C_DupResult, result);
        client.push(PktType::S2C_BattleQueue, battle_);
    }

    // The walk of this fight has begun (its first round marker).
    bool battleRunning() const { return started_; }

    // Plays until the result shows; false on a time-out.
    bool playToResult() {
        return client.runUntil([this] { return end.results > 0; }, kPlayLimit);
    }

    // The window's tap panel, once it takes taps: tapped until the window goes.
    bool tapAway(WindowId id, const std::string& panel) {
        return client.runUntil(
            [&] {
                if (!client.isOpen(id)) {
                    return true;
                }
                if (auto window = client.window(id)) {
                    if (engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//" + panel)) {
                        engine::ui::tap(*node);
                    }
                }
                return !client.isOpen(id);
            },
            kStepLimit);
    }

    // The result window, and the drop reward it hands on to, tapped away; true once BATTLE_OVER came.
    bool closeResult() {
        if (!client.runUntil([this] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, kStepLimit)) {
            ADD_FAILURE() << "no win window";
            return false;
        }
        if (!tapAway(eUI::UI_DUP_NORMAL_WIN, "Panel_Bg")) {
            ADD_FAILURE() << "the win window took no tap";
            return false;
        }
        if (client.isOpen(eUI::UI_DROP_REWARD) && !tapAway(eUI::UI_DROP_REWARD, "Panel_bg")) {
            ADD_FAILURE() << "the drop reward took no tap";
            return false;
        }
        return client.runUntil([this] { return !over.empty(); }, kStepLimit);
    }

    std::string text(const std::string& name) {
        auto window = client.window(eUI::UI_BATTLE);
        const auto* label = window ? dynamic_cast<const engine::ui::Text*>(
                                         engine::ui::findByName(window->frameNode.get(), "//" + name))
                                   : nullptr;
        return label != nullptr ? label->getString() : "";
    }

    TestClient client;
    EndState end;
    std::vector<std::int64_t> over;
    bool poolEmptyAtOver = false;
    double lastHurt = 0;

  private:
    void atResult() {
        ++end.results;
        BattleDataPool& pool = BattleDataPool::get();
        end.win = pool.isBattleWin();
        end.damage = BattleManager::getDamage();
        for (int wave = 1; wave <= pool.getEnemyTotalGroups(); ++wave) {
            if (const FighterGroupList* group = pool.getOneGroupHero(eArmyType::AT_Enemy, wave)) {
                for (const FighterPtr& enemy : *group) {
                    end.enemyHpLost += enemy->maxhp - std::max(0.0, enemy->hp);
                }
            }
        }
        end.enemiesStanding = static_cast<int>(pool.getAllHeros(eArmyType::AT_Enemy).size());
        for (const FighterPtr& own : pool.getAllHeros(eArmyType::AT_Friend)) {
            end.ownHp[own->battlePos] = own->hp;
        }
        end.virtualSeconds = engine::Clock::now() - begin_;
    }

    pkt::SC_BattleReply battle_;
    double begin_ = 0;
    bool started_ = false;
    std::vector<EvtId> registered_;
};

}  // namespace battleroadtest
