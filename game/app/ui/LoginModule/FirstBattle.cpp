/*
 * Loads the recorded battle reply for the character's job, checks that it can be played, and hands
 * it to the battle data for the battle window. prepareFirstBattle relies on loadRecord for every
 * check and touches the battle state only once a record has passed. install gives the scenes
 * access to this and to the first-battle flag, which BattleManager keeps.
 */
#include "app/ui/LoginModule/FirstBattle.h"

#include "app/public/config/GameDataLoader.h"
#include "app/scene/SceneServices.h"
#include "app/ui/battle/Battle.h"

#include "engine/base/Log.h"
#include "engine/net/Json.h"
#include "engine/platform/FileUtils.h"

#include <nlohmann/json.hpp>

#include <string>

namespace FirstBattle {
namespace {

// Server numbering: 0-6 the player's side (6 its hidden weapon), 7-13 the enemy's.
constexpr int kFirstEnemyPos = 7;
constexpr int kLastPos = 13;

// What the pool cannot play: a side or the step queue missing, a fighter on the wrong side's positions.
std::optional<std::string> fault(const pkt::SC_BattleReply& record) {
    // `down` is the player's side and `up` the enemy's. The checks stop at the first fault, so the
    // log names one reason even if there are several.
    if (record.down.empty() || record.up.empty()) {
        return "needs both sides";
    }
    if (record.battlequeue.empty()) {
        return "has no steps";
    }
    // Gives the first position outside first..last, both ends included, or nothing when all fit. A
    // group without fighters passes.
    const auto misplaced = [](const std::vector<pkt::FighterGroup>& groups, int first, int last) {
        for (const pkt::FighterGroup& group : groups) {
            for (const pkt::Fighter& fighter : group.fighterlist) {
                if (fighter.pos < first || fighter.pos > last) {
                    return std::optional<int>(fighter.pos);
                }
            }
        }
        return std::optional<int>();
    };
    // Allows 0 to 7 - 1 = 6; a player's fighter at 7 is reported with that number.
    if (const auto pos = misplaced(record.down, 0, kFirstEnemyPos - 1)) {
        return "has a fighter of the player at position " + std::to_string(*pos);
    }
    if (const auto pos = misplaced(record.up, kFirstEnemyPos, kLastPos)) {
        return "has an enemy at position " + std::to_string(*pos);
    }
    return std::nullopt;
}

}  // namespace

std::optional<pkt::SC_BattleReply> loadRecord(int job) {
    // Must come before the path is chosen: the choice below tests only for 1, so a job of 2 would
    // otherwise load the woman's record.
    if (job != 0 && job != 1) {
        engine::log::error("first battle: no record for job {}", job);
        return std::nullopt;
    }
    const std::string path = gamedata::loader().tablePath(job == 1 ? kManRecord : kWomanRecord);
    const std::optional<std::string> text = engine::FileUtils::get().getStringFromFile(path);
    if (!text) {
        engine::log::error("first battle: no record {}", path);
        return std::nullopt;
    }
    // With exceptions turned off, broken text gives a discarded value instead of a throw, which
    // the next check turns into a logged failure.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        engine::log::error("first battle: {} is not JSON", path);
        return std::nullopt;
    }
    pkt::SC_BattleReply record;
    std::string error;
    if (!engine::net::fromJson(root, record, error)) {
        engine::log::error("first battle: {}: {}", path, error);
        return std::nullopt;
    }
    if (const std::optional<std::string> why = fault(record)) {
        engine::log::error("first battle: {} {}", path, *why);
        return std::nullopt;
    }
    if (record.battletype != g_BattleType::BattlePlay) {
        // It still plays and ends, but without the heroes' entrances.
        engine::log::error("first battle: {} is of server battle type {}, not a scripted battle", path,
                           record.battletype);
    }
    return record;
}

// The record is loaded first, so on failure the battle data and talk group keep what they had.
bool prepareFirstBattle(int job) {
    std::optional<pkt::SC_BattleReply> record = loadRecord(job);
    if (!record) {
        return false;
    }
    // The record is moved into the pool, so it must not be read after this line.
    BattleData::initForomServerData(std::move(*record));
    // Overwrites any checkpoint and fight type set for an earlier battle, so that neither carries
    // over into this one.
    BattleData::setCheckpointId(std::nullopt);
    BattleData::setBattleType(eFightType::None);
    BattleManager::setBattleTalkGroupId(kTalkGroup);
    return true;
}

void install() {
    auto& services = SceneServices::get();
    services.isFirstBattle = [] { return BattleManager::isFirstBattle(); };
    services.prepareFirstBattle = prepareFirstBattle;
    services.endFirstBattle = [] { BattleManager::setFirstBattle(false); };
}

}  // namespace FirstBattle
