#pragma once

// A client on the main scene with a clean battle data pool and driver. The step player records the steps
// and plays each at once (every target takes its hit points, every record and attacker reports back), and
// the battle window's part is played by the fixture: delayed calls, the wave switch with its start talk, and
// the result window that stops the battle. Story talks are captured as they open and closed by the case.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace battletest {

// Fighters without a figure of their own: the fighter type has no actor.
inline constexpr std::uint8_t kNoFigure = 9;

inline pkt::Fighter fighter(std::uint8_t serverPos, double hp, std::uint32_t defineid = 1) {
    pkt::Fighter record;
    record.pos = serverPos;
    record.defineid = defineid;
    record.maxhp = hp;
    record.hp = hp;
    record.fightertype = kNoFigure;
    return record;
}

inline pkt::FighterGroup group(std::vector<pkt::Fighter> fighters) {
    pkt::FighterGroup result;
    result.fighterlist = std::move(fighters);
    return result;
}

// A skill step from one server position hitting others down to the given hit points.
inline pkt::OneBattleQueue hit(std::uint8_t source, std::vector<std::pair<std::uint8_t, double>> targets,
                               std::uint32_t skill = 1) {
    pkt::OneBattleQueue step;
    step.srclist.push_back(pkt::FighterPos{source});
    step.skillid = skill;
    for (const auto& [pos, hp] : targets) {
        pkt::TargetInfo target;
        target.pos = pos;
        target.hp = hp;
        step.targetinfolist.push_back(target);
    }
    return step;
}

inline pkt::OneBattleQueue roundMarker(std::uint8_t round) {
    pkt::OneBattleQueue step;
    step.round = round;
    return step;
}

class RecordingStepPlayer : public BattleStepPlayer {
  public:
    bool parseStep(const BattleStep& step) override {
        steps.push_back(step);
        current = step;
        return step.skillid == 0;
    }
    void playEffectByBuff() override { play(false); }
    void playEffectBySkill() override { play(true); }

    std::vector<BattleStep> steps;

  private:
    void play(bool withAttackers) {
        const BattleStep step = current;
        if (withAttackers) {
            BattleManager::addPendingAttackers(static_cast<int>(step.srclist.size()));
        }
        BattleManager::addPendingHits(static_cast<int>(step.targetinfolist.size()));
        for (const TargetRecord& target : step.targetinfolist) {
            if (FighterPtr model = BattleDataPool::get().getHeroByPos(target.pos)) {
                model->setHp(target.hp);
                model->checkDead();
            }
            BattleManager::playHitedEffectFinish();
        }
        if (withAttackers) {
            for (std::size_t i = 0; i < step.srclist.size(); ++i) {
                BattleManager::attackFinish();
            }
        }
    }
    BattleStep current;
};

struct OpenedTalk {
    int talkId = 0;
    double timeScale = 0;
    std::function<void()> close;
};

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Story talk lines for the talk points the sample battle talks name.
        const std::filesystem::path update = client_.tempDir() / "update_data";
        std::filesystem::create_directories(update);
        std::ofstream(update / "storyTalkPoint.json") << R"({
  "1031": [{"heroDefineid": 0, "showName": "", "location": 1, "talkText": "第一波已退。"}],
  "1032": [{"heroDefineid": 0, "showName": "", "location": 1, "talkText": "第二波来了。"}],
  "1033": [{"heroDefineid": 0, "showName": "", "location": 1, "talkText": "全部击退。"}]
})";
        gamedata::loader().setUpdateDataFolder(update.string() + "/");
        gamedata::loader().reloadConfig("storyTalkPoint");
        // The pool reads its talk groups on a clear: these, not the shipped ones the start read.
        BattleDataPool::get().reset();
        BattleManager::setStepPlayer(&player_);
        client_.enterMainScene();
        client_.connectGameServer();
        PlayerData::get().name = "云中君";

        const auto on = [this](EvtId id, EventHandler handler) {
            EventManager::registEvent(id, handler, this);
            registered_.push_back(id);
        };
        on(EVT::GUIDE_STORYSTART, [this](const EventArgs& args) {
            talks.push_back(OpenedTalk{args.get<int>(0), engine::Director::get().scheduler().getTimeScale(),
                                       args.get<std::function<void()>>(2)});
        });
        on(EVT::BATTLE_DELAY_PERFORM, [](const EventArgs& args) {
            engine::Director::get().scheduler().scheduleOnce(args.get<std::function<void()>>(1),
                                                             args.get<double>(0));
        });
        on(EVT::BATTLE_MAP_MOVE, [this](const EventArgs&) {
            ++mapMoves;
            auto entered = std::make_shared<bool>(false);
            const auto enter = [entered] {
                if (!*entered) {
                    *entered = true;
                    BattleManager::initOneGroupEnemy([] { BattleManager::beginNextAttack(); });
                }
            };
            const std::optional<std::int64_t> talk =
                BattleManager::getStoryTalk(1, BattleManager::getCurGroupIndex() + 1, 1);
            if (talk && !GlobalFun::isStoryTalked(static_cast<int>(*talk))) {
                GlobalFun::openStoryTalk(static_cast<int>(*talk), enter);
            } else {
                enter();
            }
        });
        on(EVT::BATTLE_SHOW_RESULT, [this](const EventArgs&) {
            ++results;
            resultWin = BattleDataPool::get().isBattleWin();
            BattleManager::stopFight();
        });
        on(EVT::BATTLE_OVER,
           [this](const EventArgs& args) { battleOver.push_back(args.get<std::int64_t>(0)); });
        on(EVT::BATTLE_UPDATE_ROUND, [this](const EventArgs& args) { rounds.push_back(args.get<int>(0)); });
    }

    void TearDown() override {
        for (const EvtId id : registered_) {
            EventManager::removeObjectAllFunc(id, this);
        }
        BattleManager::setStepPlayer(nullptr);
    }

    // Plays the battle now in the pool as the battle window starts a battle without an intro: from the ready
    // action, whether wave 1 has entered or waits for the first step's wave switch.
    void start() {
        BattleManager::initBattleTalk();
        BattleManager::init([](bool) { BattleManager::startFight(); });
    }

    // Closes the talk that is open now.
    void closeTalk() {
        ASSERT_FALSE(talks.empty()) << "no talk is open";
        talks.back().close();
    }

    TestClient client_;
    RecordingStepPlayer player_;
    std::vector<OpenedTalk> talks;
    std::vector<std::int64_t> battleOver;
    std::vector<int> rounds;
    int mapMoves = 0;
    int results = 0;
    bool resultWin = false;

  private:
    std::vector<EvtId> registered_;
};

}  // namespace battletest
