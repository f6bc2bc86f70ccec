#pragma once

// The monster table (merged from its part files by the loader) and the demon-invasion bosses.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct MonsterRow {
    static constexpr std::string_view kTable = "MonsterDefine";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 0;
    std::int64_t faction = 0;
    std::int64_t occupation = 0;
    std::int64_t iconid = 0;
    std::int64_t modelID = 0;
    std::int64_t isboss = 0;
    std::string skills;
    std::vector<std::int64_t> skilllist;
    std::int64_t skillsound = 0;
    std::int64_t bothmark = 0;
    std::int64_t effect = 0;
    std::int64_t scale = 0;
    std::int64_t voiceid = 0;
};
HG_CONFIG_ROW(MonsterRow, defineid, name, color, faction, occupation, iconid, modelID, isboss, skills,
              skilllist, skillsound, bothmark, effect, scale, voiceid);

// The name that marks a monster row standing for the player's own main hero.
inline constexpr std::string_view kMainHeroMonsterName = "主角";

// The monster row for a reader that needs it (battle fighters, robot lineups, towers): a missing row is
// logged with the reader and the caller skips that fighter or slot.
MonsterRow* monsterForReader(const TableId& monsterId, std::string_view reader);

struct NamePlate {
    std::string name;
    // The name came from the row (the caller adds the breakthrough prefix).
    bool fromRow = false;
    // Quality colour forced by the row ("主角" draws in blue), else nothing.
    std::optional<std::int64_t> color;
};
// The battle name plate: the fighter record's name, else the row's, with "主角" replaced by the player's
// name.
NamePlate monsterNamePlate(std::string_view fighterName, const MonsterRow& row, std::string_view playerName);

// The shout of a cast skill: the row's sound when the skill is not the normal attack and is one of the
// row's skills; 0 for silence.
std::int64_t monsterShoutSound(const MonsterRow& row, std::int64_t skillId, bool normalAttack);

struct MonsterUprisingRow {
    static constexpr std::string_view kTable = "MonsterUprising";
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 0;
    std::string icon;  // a hero definition id as text
    std::int64_t playerLevel = 0;
    std::int64_t formation = 0;
    double monsterparam = 0;

    // The hero whose portrait pictures the boss; 0 when `icon` is not a number.
    std::int64_t portraitHeroId() const;
};
HG_CONFIG_ROW(MonsterUprisingRow, defineid, name, color, icon, playerLevel, formation, monsterparam);

// The grade word of a boss's arrival prompt by colour; "" for a colour without one.
std::string demonGradeWord(std::int64_t color);
// `MonsterLife`: seconds a boss of each colour stays before it escapes.
const std::map<std::int64_t, std::int64_t>& MonsterLife();
// Escape time of a boss created at `cretime`; nothing for a colour without a life.
std::optional<std::int64_t> demonEscapeTime(std::int64_t cretime, std::int64_t color);
// "pic/knight/" + icon + ".png": the picture the details dialog sets first.
std::string demonFallbackPicture(const MonsterUprisingRow& row);

}  // namespace gamedata
