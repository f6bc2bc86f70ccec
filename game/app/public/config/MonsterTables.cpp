/*
 * Answers questions about monster and boss rows without changing them. Monster lookups go through
 * the loader, while the name plate, shout, grade word and escape time depend only on their
 * arguments and on fixed tables written here. Unmatched input gives a neutral result (0, an empty
 * string or nothing), so callers must test for it before use.
 */
#include "app/public/config/MonsterTables.h"

#include "app/public/config/ConfigValue.h"

#include <algorithm>

namespace gamedata {

MonsterRow* monsterForReader(const TableId& monsterId, std::string_view reader) {
    return loader().requireRow<MonsterRow>(monsterId, reader);
}

NamePlate monsterNamePlate(std::string_view fighterName, const MonsterRow& row, std::string_view playerName) {
    if (!fighterName.empty()) {
        return NamePlate{std::string(fighterName), false, std::nullopt};
    }
    // This test comes after the record's own name, so a named fighter keeps that name even when
    // its row is 主角.
    if (row.name == kMainHeroMonsterName) {
        return NamePlate{std::string(playerName), true, ColorType::Blue};
    }
    return NamePlate{row.name, true, std::nullopt};
}

std::int64_t monsterShoutSound(const MonsterRow& row, std::int64_t skillId, bool normalAttack) {
    if (normalAttack || row.skillsound == 0) {
        return 0;
    }
    // The search uses the numeric `skilllist`; the text column `skills` plays no part in the
    // shout.
    const bool own = std::find(row.skilllist.begin(), row.skilllist.end(), skillId) != row.skilllist.end();
    return own ? row.skillsound : 0;
}

std::int64_t MonsterUprisingRow::portraitHeroId() const {
    // Text that does not parse as an integer becomes 0 here, while demonFallbackPicture uses the
    // same text unparsed.
    return parseInteger(icon).value_or(0);
}

std::string demonGradeWord(std::int64_t color) {
    switch (color) {
        case 1:
        case 2:
            return "普通";
        case 3:
            return "勇猛";
        case 4:
        // Colours 6 and 7 share the word of 4, and 5 has its own, so the words do not rise with
        // the colour number.
        case 6:
        case 7:
            return "无双";
        case 5:
            return "疯狂";
        default:
            return {};
    }
}

const std::map<std::int64_t, std::int64_t>& MonsterLife() {
    // Stronger bosses stay longer so that a shared boss can still be finished by friends.
    static const std::map<std::int64_t, std::int64_t> kLife = {
        {1, 3600}, {2, 3600}, {3, 5400}, {4, 7200}, {5, 9000}, {6, 10800}, {7, 14400},
    };
    return kLife;
}

std::optional<std::int64_t> demonEscapeTime(std::int64_t cretime, std::int64_t color) {
    const auto found = MonsterLife().find(color);
    if (found == MonsterLife().end()) {
        return std::nullopt;
    }
    // A boss of colour 5 created at 1000 escapes at 1000 + 9000 = 10000; both values are in
    // seconds.
    return cretime + found->second;
}

std::string demonFallbackPicture(const MonsterUprisingRow& row) {
    return "pic/knight/" + row.icon + ".png";
}

}  // namespace gamedata
