#pragma once

// Breakthrough talents (`partnertianfu`) and promotion talents (`partnerpromotionattr`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gamedata {

struct PartnerTianfuRow {
    static constexpr std::string_view kTable = "partnertianfu";
    std::int64_t defineid = 0;
    std::string name;
    std::string tianfuinfo;
    std::int64_t addtype = 0;  // 0 the owner, 100 every lineup hero, 1 to 4 the lineup heroes of that camp
    AttrMap addvalue;
};
HG_CONFIG_ROW(PartnerTianfuRow, defineid, name, tianfuinfo, addtype, addvalue);

inline constexpr std::int64_t kTalentOwner = 0;
inline constexpr std::int64_t kTalentWholeLineup = 100;

struct PromotionEntry {
    std::int64_t defineid = 0;
    std::int64_t talent = 0;
    std::int64_t level = 0;
    std::vector<AttrMap> addvalue;
    std::vector<std::vector<std::int64_t>> lvupconsume;
    std::string attrdesc;
    std::int64_t no = 0;
};
HG_CONFIG_ROW(PromotionEntry, defineid, talent, level, addvalue, lvupconsume, attrdesc, no);

// `partnerpromotionattr`: a promotion tree's entries, one per position and level, in no order.
using PromotionTree = std::vector<PromotionEntry>;
inline constexpr std::string_view kPromotionTable = "partnerpromotionattr";

// "[" + name + "] " + description.
std::string talentDisplayText(const PartnerTianfuRow& row);

// A promotion title's (`partnerpromotiontitle`) column as text, "" (logged) without a row or column; its
// icon path "icon/talenttitle/" + `icon` + ".png", "" without an icon. The lineup viewer shows them too.
std::string promotionTitleText(std::int64_t titleId, const char* column);
std::string promotionTitleIcon(std::int64_t titleId);

// `getPromotiionAttr`: the first entry of the tree with that position and level; null when none.
const PromotionEntry* getPromotiionAttr(std::int64_t treeId, std::int64_t position, std::int64_t level);

struct PromotionBonus {
    AttrMap attributes;     // keys added to the hero's attributes
    double eqgmaddper = 0;  // strengthen-master bonus × (1 + value)
    double eqjladdper = 0;  // refine-master bonus × (1 + value)
    double lyghaddper = 0;  // reinforcement-domain bonus × (1 + value)
    double aqaddper = 0;    // added to the hidden weapon's factor
};
// The bonus of a hero's promotion state (position, level pairs): each level counts its own entry only.
PromotionBonus promotionBonus(std::int64_t treeId,
                              const std::vector<std::pair<std::int64_t, std::int64_t>>& talents);

}  // namespace gamedata
