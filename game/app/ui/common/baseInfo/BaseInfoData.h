#pragma once

// What the info windows read from the config tables beyond the shared row types, and the display tables they
// share: skill rows, the fate-link, suit and wing columns the shared rows leave out, the faction and
// skill-kind images, and the quality colours, backgrounds and frames.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SkillTables.h"

#include "engine/base/Geometry.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baseinfo {

// `skill`: a skill's kind (`SkillType` of the battle) and, for a combined skill, its heroes.
using SkillRow = gamedata::SkillRow;

// Columns of shared tables whose row types do not declare them. They are read from the raw row with the
// same typed readers, so a bad cell is logged against its table, row and column.
struct YuanfenText {
    std::string name;
    std::string yuanfeninfo;
};
HG_CONFIG_ROW(YuanfenText, name, yuanfeninfo);

struct SuitText {
    std::string name;
    std::vector<std::int64_t> zhuangbeiid;
};
HG_CONFIG_ROW(SuitText, name, zhuangbeiid);

struct WingText {
    std::string effect;
    std::string wingsname;
    std::string describe;
};
HG_CONFIG_ROW(WingText, effect, wingsname, describe);

struct DescribeText {
    std::string describe;
};
HG_CONFIG_ROW(DescribeText, describe);

// The columns of row `id` of the table; nothing when the table has no such row.
template <class Columns>
std::optional<Columns> readColumns(std::string_view table, std::int64_t id) {
    const gamedata::Json* raw = gamedata::loader().getConfigByID(table, id);
    if (raw == nullptr) {
        return std::nullopt;
    }
    Columns columns;
    gamedata::ReadContext context(table, std::to_string(id));
    gamedata::readValue(*raw, columns, context);
    return columns;
}

// The item's `describe` (a hero's `heroinfo`), by the table of its item kind; "" when it has no row.
std::string descriptionOf(std::int64_t defineId, std::int64_t showType);

// Image tables. `FactionTypeIcon` by hero faction (1-4) and `SkillType_Image` by skill kind; "" outside.
std::string FactionTypeIcon(std::int64_t faction);
std::string SkillType_Image(std::int64_t skillType);

// Quality 1-8 (white, and no picture, outside).
engine::Color3B qualityColour(std::int64_t quality);
std::string qualityBackground(std::int64_t quality);  // `icon_equip_bg`
std::string qualityFrame(std::int64_t quality);       // the common folder + `COLOR_FRAM`
// The name in its quality colour, with the black outline coloured texts get.
void setQualityName(engine::ui::Text* label, const std::string& name, std::int64_t quality);

// Occupation 1-4: `OCCUPATION_TXT_TYPE` and the common folder + `Occupation_Picture`; "" outside.
std::string occupationText(std::int64_t occupation);
std::string occupationIcon(std::int64_t occupation);
// `Equipment_Type_BaseInfo` by equipment `pos`, `FABAO_TXT_BASEINFO` by treasure `pos`; "" for others.
std::string equipmentSlotName(std::string_view pos);
std::string treasureTypeName(std::string_view pos);

// `COMPOSE_NUM`: fragments of a kind (`partnersp`, `equipmentsp`) that make one whole item of the quality.
std::int64_t composeNeed(std::int64_t fragmentKind, std::int64_t quality);

}  // namespace baseinfo
