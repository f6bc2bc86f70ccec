#pragma once

// The battle data pool: the context a feature sets before its fight request (fight type, checkpoint,
// display settings) and the unpacked battle reply being shown (fighter groups per wave, step queue, end
// results, drops), the fighters alive on the field per side, the battle talk groups and the saved speed.

#include "app/public/CommonPacketCore.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/battle/data/FightTalkRow.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using FighterPtr = std::shared_ptr<Hero>;
using FighterGroupList = std::vector<FighterPtr>;

// One step of the queue, positions shifted to 1-14.
struct BattleStep {
    std::vector<int> srclist;
    std::uint32_t skillid = 0;  // 0: a step that only applies effects
    std::vector<TargetRecord> targetinfolist;
    std::uint8_t round = 0;  // above 0: a round marker
};

class BattleDataPool {
  public:
    static BattleDataPool& get();

    // --- Context, set by the feature before its fight request. ---
    void setBattleType(std::int64_t type) { battleType_ = type; }
    // eFightType::None (0) when none is set.
    std::int64_t getBattleType() const { return battleType_; }
    void setCheckpointId(std::optional<std::int64_t> id) { checkpointId_ = id; }
    std::optional<std::int64_t> getCheckpointId() const { return checkpointId_; }
    void setBattleUiCfg(std::optional<BattleUiCfg> cfg) { uiCfg_ = std::move(cfg); }
    // A fresh record with showDrop and showJump true when none is set.
    BattleUiCfg getBattleUiCfg() const { return uiCfg_.value_or(BattleUiCfg{}); }
    void setVipDropNum(std::int64_t count) { vipDropNum_ = count; }
    std::int64_t getVipDropNum() const { return vipDropNum_; }
    void setFristPassChapter(bool flag) { firstPassChapter_ = flag; }
    bool isFirstPassChapter() const { return firstPassChapter_; }

    // --- Reply and lifecycle. ---
    // Unpacks a battle reply (or the scripted tutorial record of the same form).
    // "Forom" (sic): the name the battle openers call.
    void initForomServerData(pkt::SC_BattleReply reply);
    // Empties the battle; the context, win flag, server type, other info and drops stay.
    void clear();
    // Spreads the drop list over the enemy fighters, at most one each.
    void splitDrop();
    // Given how many enemy fighters are still free (at least one), the index of the one that carries the
    // next drop; unset, the run's random source (engine::Random) draws it.
    using DropPicker = std::function<std::size_t(std::size_t count)>;
    void setDropPicker(DropPicker picker) { dropPicker_ = std::move(picker); }

    // --- Queries on the reply. ---
    // By the current numbering (server 0-13 or shifted 1-14); nothing for a position out of range.
    std::optional<int> getArmyType(int pos) const;
    bool isShiftedNumbering() const { return shifted_; }
    const BattleFightResult& getFightResult() const { return result_; }
    bool isBattleWin() const { return win_; }
    int getServerBattleType() const { return serverBattleType_; }
    // Entry 1 describes the player's side, entry 2 the enemy's; null when the reply had none.
    const pkt::BattleOtherInfo* getOtherInfo(int side) const;
    const std::vector<pkt::OneReward>& getDropList() const { return dropList_; }
    const std::vector<pkt::OneReward>& getShowDropList() const { return showDropList_; }
    int getTotalStep() const { return static_cast<int>(steps_.size()); }
    // Step n from 1; null past the end.
    const BattleStep* getBattleInfoByStep(int n) const;
    int getEnemyTotalGroups() const { return static_cast<int>(enemyGroups_.size()); }
    int getFriendTotalGroups() const { return static_cast<int>(friendGroups_.size()); }
    // Null for a side other than the two.
    const std::vector<FighterGroupList>* getHeroGroups(int side) const;
    // Group n from 1; null for a bad side or number.
    const FighterGroupList* getOneGroupHero(int side, int n) const;
    double getTotalHpByGroup(int side, int n) const;
    double getFriendTotalHp() const { return getTotalHpByGroup(eArmyType::AT_Friend, 1); }
    double calcEnemyTotalHp() const;
    // The `method_attack` of the side's hidden weapon in group 1, or nothing.
    std::optional<std::string> isExistFazhen(int side) const;

    // --- Live fighters. ---
    // False (logged) for a bad side or group number.
    bool setGroupActivity(int side, int n);
    bool supplement(int side, int n);
    FighterPtr getHeroByPos(int pos) const;
    // The side's live list itself; an empty list for a bad side.
    FighterGroupList& getAllHeros(int side);
    int getLiveEnemyNum() const { return static_cast<int>(liveEnemies_.size()); }
    int getLiveFriendNum() const { return static_cast<int>(liveFriends_.size()); }
    bool removeHero(int pos);
    bool isAllDead(int side) const;
    bool isAllDeadByPos(int pos) const;

    // --- Talks and checkpoints. ---
    // The `fight_talk` rows of the group in table order; null when it has none.
    const std::vector<gamedata::FightTalkRow>* getTalkGroups(std::int64_t group);
    bool isLastTalkInChapter(std::int64_t talkGroupId);
    std::int64_t getShenGeSuiPianNum() const;

    // --- Saved playback speed, under "<role name>_BattleTimeScale". ---
    std::string getBattleTimeScale() const;
    void setBattleTimeScale(double speed);

    // Back to the state of a fresh run (tests, account change).
    void reset();

  private:
    BattleDataPool();

    FighterGroupList* liveList(int side);
    const FighterGroupList* liveList(int side) const;
    std::vector<FighterGroupList>* groups(int side);
    const std::vector<FighterGroupList>* groups(int side) const;
    void loadTalkGroups();
    // clear() without reading the talk table.
    void dropBattle();

    std::int64_t battleType_ = eFightType::None;
    std::optional<std::int64_t> checkpointId_;
    std::optional<BattleUiCfg> uiCfg_;
    std::int64_t vipDropNum_ = 0;
    bool firstPassChapter_ = false;

    std::vector<FighterGroupList> enemyGroups_;
    std::vector<FighterGroupList> friendGroups_;
    FighterGroupList liveEnemies_;
    FighterGroupList liveFriends_;
    std::vector<BattleStep> steps_;
    BattleFightResult result_;
    bool win_ = false;
    int serverBattleType_ = 0;
    std::vector<pkt::BattleOtherInfo> otherInfo_;
    std::vector<pkt::OneReward> dropList_;
    std::vector<pkt::OneReward> showDropList_;
    bool shifted_ = false;

    DropPicker dropPicker_;

    bool talksLoaded_ = false;
    std::map<std::int64_t, std::vector<gamedata::FightTalkRow>> talkGroups_;
};
