#pragma once

// Typed rows of the config tables that the item model and the formation runtime read and that the config
// layer does not type itself: cultivation, fates, reinforcement aura, masters, constellation, jewels, wings,
// soul-weapon washes, bag limits, compose recipes and the hero growth tables of the growth windows.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bag {

using gamedata::AttrMap;
using gamedata::Json;
using gamedata::ReadContext;

// `partnerpystar` (star position × 1000 + level) and `partnerpyhunge` (lattice type × 1000 + level). Row
// L + 1 governs the climb from level L.
struct CultivationRow {
    std::int64_t defineid = 0;
    AttrMap addvalue;
    AttrMap maxvalue_total;
    double maxexp = 0;
    double addexp = 0;
    // One key: the attribute the row's star spirit or soul grid adds.
    AttrMap maxvalue;
    // One training's cost: up to two {item kind, item id, count}.
    std::vector<std::vector<std::int64_t>> use;
    std::int64_t israre = 0;
};
HG_CONFIG_ROW(CultivationRow, defineid, addvalue, maxvalue_total, maxexp, addexp, maxvalue, use, israre);
inline constexpr std::string_view kStarTable = "partnerpystar";
inline constexpr std::string_view kLatticeTable = "partnerpyhunge";

struct YuanfenRow {
    static constexpr std::string_view kTable = "partneryuanfen";
    std::int64_t defineid = 0;
    std::string combination;
    std::vector<std::int64_t> yuanfen;
    AttrMap yuanfenvalue;
    // What the lineup's fate-link list shows.
    std::string name;
    std::string yuanfeninfo;
};
HG_CONFIG_ROW(YuanfenRow, defineid, combination, yuanfen, yuanfenvalue, name, yuanfeninfo);

struct YuanjunRow {
    static constexpr std::string_view kTable = "partneryuanjun";
    std::int64_t needlevel = 0;
    std::vector<double> addvalue;  // atk, maxhp, def, mdef, defpercent, mdefpercent
};
HG_CONFIG_ROW(YuanjunRow, needlevel, addvalue);

struct ZhentuChengjiuRow {
    static constexpr std::string_view kTable = "zhentuchengjiu";
    std::int64_t defineid = 0;
    AttrMap property;
    std::int64_t zhentunum = 0;  // chart value that unlocks the achievement
};
HG_CONFIG_ROW(ZhentuChengjiuRow, defineid, property, zhentunum);

struct XinfaAttributeRow {
    static constexpr std::string_view kTable = "xinfaattributeStock";
    std::int64_t defineid = 0;
    AttrMap attribute;  // `value`: gain per heart-method level; other keys: base amounts
    std::int64_t dressaddtype = 0;
    std::string attrilbutename;  // (sic) the display name
    std::int64_t quality = 1;    // index into XF_COLOR
};
HG_CONFIG_ROW(XinfaAttributeRow, defineid, attribute, dressaddtype, attrilbutename, quality);

struct QianghuadashiRow {
    static constexpr std::string_view kTable = "qianghuadashi";
    std::int64_t defineid = 0;
    std::string pos;
    std::int64_t level = 0;
    std::int64_t needlevel = 0;
    AttrMap qianghuadashivalue;
};
HG_CONFIG_ROW(QianghuadashiRow, defineid, pos, level, needlevel, qianghuadashivalue);

struct SanguozhiRow {
    static constexpr std::string_view kTable = "sanguozhi";
    std::int64_t defineid = 0;
    std::int64_t level = 0;
    AttrMap sgzvalue;
};
HG_CONFIG_ROW(SanguozhiRow, defineid, level, sgzvalue);

struct JewelUpgradeStep {
    AttrMap Attr;
    std::vector<gamedata::RewardEntry> Cost;
};
HG_CONFIG_ROW(JewelUpgradeStep, Attr, Cost);

struct JewelUpgrade {
    std::int64_t UpgradeLevel = 0;
    AttrMap Attr;
    AttrMap ExtraAttr;
    std::vector<JewelUpgradeStep> Quenching;
    std::vector<gamedata::RewardEntry> Cost;
    double UpgradeMaxExp = 0;
};
HG_CONFIG_ROW(JewelUpgrade, UpgradeLevel, Attr, ExtraAttr, Quenching, Cost, UpgradeMaxExp);

// `equip_jewel`, keyed by text: position "_" colour ("gridle_7"); `Upgrade` is indexed from level 0.
struct EquipJewelRow {
    static constexpr std::string_view kTable = "equip_jewel";
    std::string Pos;
    std::int64_t Color = 0;
    std::int64_t HoleCount = 0;
    std::vector<JewelUpgrade> Upgrade;
};
HG_CONFIG_ROW(EquipJewelRow, Pos, Color, HoleCount, Upgrade);
inline constexpr std::string_view kJewelTable = EquipJewelRow::kTable;

struct WingsRow {
    static constexpr std::string_view kTable = "wings";
    std::int64_t defineid = 0;
    std::string name;
    std::string typeId;  // column `typeid`
    std::string pos;
    std::int64_t color = 0;
    std::int64_t icon = 0;
    AttrMap basevalue;
    AttrMap jllevelvalue;
    std::map<std::int64_t, gamedata::RefineSkillRef> jlskills2;
    std::int64_t star_type = 0;
    std::string hecheng;  // "a-b-fragments needed"
    std::string wingsname;
    std::string effect;
    // Awakening skills (`equip_jinglianskill` ids): entry n wakes at refine level 10 n.
    std::vector<std::int64_t> jlskills;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(WingsRow, defineid, name, pos, color, icon, basevalue, jllevelvalue, jlskills2, star_type,
              hecheng, wingsname, effect, jlskills);

// One entry of a wing strengthen row's cost.
using WingCost = gamedata::RewardRecord;

struct WingsQianghuaRow {
    static constexpr std::string_view kTable = "wings_qianghua";
    std::int64_t defineid = 0;
    std::int64_t level = 0;
    std::int64_t breakthrough = 0;
    std::array<std::optional<AttrMap>, 9> qhlevelvalue{};  // by wing colour: column "qhlevelvalue" + colour
    std::vector<WingCost> use;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(WingsQianghuaRow, defineid, level, breakthrough, use);

struct WingsGemstoneRow {
    static constexpr std::string_view kTable = "wings_gemstone";
    std::int64_t defineid = 0;
    std::int64_t level = 0;
    std::string type;
    AttrMap attribute;
    std::int64_t price = 0;
};
HG_CONFIG_ROW(WingsGemstoneRow, defineid, level, type, attribute, price);

struct WingsResonanceRow {
    static constexpr std::string_view kTable = "wings_resonance";
    std::int64_t defineid = 0;
    std::int64_t level = 0;
    AttrMap attribute;
};
HG_CONFIG_ROW(WingsResonanceRow, defineid, level, attribute);

struct WingsUpstarRow {
    static constexpr std::string_view kTable = "wings_upstar";
    std::int64_t defineid = 0;
    std::int64_t star_type = 0;
    std::int64_t equip_star = 0;
    AttrMap equip_maxatk;
    AttrMap equip_extatk;
    double equip_maxexp = 0;
};
HG_CONFIG_ROW(WingsUpstarRow, defineid, star_type, equip_star, equip_maxatk, equip_extatk, equip_maxexp);

struct SoulwpTitleRow {
    static constexpr std::string_view kTable = "soulwp_title";
    std::int64_t defineid = 0;
    AttrMap attr;
    std::string swp_title;
};
HG_CONFIG_ROW(SoulwpTitleRow, defineid, attr, swp_title);

struct SoulwpWashgmRow {
    static constexpr std::string_view kTable = "soulwp_washgm";
    std::int64_t defineid = 0;
    std::map<std::int64_t, std::int64_t> act_condition;  // colour -> wash entries of that colour needed
    AttrMap attr;
};
HG_CONFIG_ROW(SoulwpWashgmRow, defineid, act_condition, attr);

// `viptimes`, one row per VIP level keyed by the level itself (row 0 for VIP 0); the columns
// "bagLimit_" + the number of a show type.
struct VipTimesRow {
    static constexpr std::string_view kTable = "viptimes";
    std::int64_t defineid = 0;
    std::map<std::int64_t, std::int64_t> bagLimit;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(VipTimesRow, defineid);
inline constexpr std::string_view kVipTable = "vip";

struct ComposeProduct : gamedata::RewardRecord {
    std::int64_t power = 0;
};
HG_CONFIG_ROW_EXTENDING(ComposeProduct, gamedata::RewardRecord, power);

struct CommodityComposeRow {
    static constexpr std::string_view kTable = "commoditycompose";
    std::int64_t defineid = 0;
    std::int64_t page = 0;
    std::vector<std::int64_t> src;  // reward type (also the show type that counts it), id, count
    std::vector<ComposeProduct> dec;
    std::vector<std::int64_t> use;  // reward type of the currency, 0, amount
};
HG_CONFIG_ROW(CommodityComposeRow, defineid, page, src, dec, use);

struct CommodityComposePageRow {
    static constexpr std::string_view kTable = "commoditycomposepage";
    std::string name;
    std::int64_t page = 0;
};
HG_CONFIG_ROW(CommodityComposePageRow, name, page);

struct FactorUse {
    std::int64_t tuposhi = 0;
    std::int64_t partner = 0;
};
HG_CONFIG_ROW(FactorUse, tuposhi, partner);

struct PartnerFactorRow {
    static constexpr std::string_view kTable = "partnerfactor";
    std::int64_t defineid = 0;
    std::int64_t minlevel = 0;
    std::int64_t bind = 0;
    FactorUse baseuse;
    FactorUse otheruse;
};
HG_CONFIG_ROW(PartnerFactorRow, defineid, minlevel, bind, baseuse, otheruse);

struct PartnerPeiyangRow {
    static constexpr std::string_view kTable = "partnerpeiyang";
    std::int64_t defineid = 0;
    std::int64_t needlevel = 0;
    std::vector<double> pyfactor;  // by quality colour 1 to 7
};
HG_CONFIG_ROW(PartnerPeiyangRow, defineid, needlevel, pyfactor);

struct PartnerTianmingRow {
    static constexpr std::string_view kTable = "partnertianming";
    std::int64_t defineid = 0;
    std::int64_t peruse = 0;
    double maxexp = 0;
    // Chance tiers in order: {progress threshold in percent, the server's chance}.
    std::vector<std::vector<double>> directup;
};
HG_CONFIG_ROW(PartnerTianmingRow, defineid, peruse, maxexp, directup);

}  // namespace bag
