#pragma once

// Hero kinds (`partnerbase`), their growth rows, deification steps, gold-promotion rows and the level-up
// table, with the rules that turn a kind and its levels into base attributes, faces, models and skills.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct PartnerBaseRow {
    static constexpr std::string_view kTable = "partnerbase";
    std::int64_t defineid = 0;
    std::string pos;
    std::string name;
    std::string heroinfo;
    std::string say;
    std::int64_t sound = 0;
    std::int64_t skillsound = 0;
    std::int64_t color = 0;
    std::int64_t faction = 0;
    std::int64_t occupation = 0;
    std::int64_t israre = 0;
    std::int64_t shownum = 0;
    std::int64_t exptype = 0;
    std::int64_t atrtype = 0;
    std::int64_t juexingid = 0;
    std::int64_t talentid = 0;
    std::int64_t baselv = 0;
    std::int64_t baseexp = 0;
    std::int64_t money = 0;
    std::int64_t faceID = 0;
    std::int64_t modelID = 0;
    std::vector<std::int64_t> tpface;
    std::vector<std::int64_t> tpmodel;
    std::int64_t upfaceID = 0;
    std::int64_t upmodelID = 0;
    std::int64_t goldfaceID = 0;
    std::int64_t goldmodelID = 0;
    std::vector<std::int64_t> skill;
    std::vector<std::int64_t> upskill;
    std::vector<std::int64_t> maxskill;
    std::vector<std::int64_t> goldskill;
    std::vector<std::int64_t> qicaiskill;
    std::vector<std::int64_t> tianfu;
    std::vector<std::int64_t> uptianfu;
    std::vector<std::int64_t> goldtianfu;
    std::vector<std::int64_t> yuanfen;
    std::vector<std::int64_t> bothpartner;
    std::int64_t bothmark = 0;
    std::vector<std::vector<std::int64_t>> getway;
    std::vector<std::int64_t> isopen;
    std::vector<std::int64_t> soulwp;
    // Written by the hero atlas when it marks the kind collected.
    bool isActive = false;
};
HG_CONFIG_ROW(PartnerBaseRow, defineid, pos, name, heroinfo, say, sound, skillsound, color, faction,
              occupation, israre, shownum, exptype, atrtype, juexingid, talentid, baselv, baseexp, money,
              faceID, modelID, tpface, tpmodel, upfaceID, upmodelID, goldfaceID, goldmodelID, skill, upskill,
              maxskill, goldskill, qicaiskill, tianfu, uptianfu, goldtianfu, yuanfen, bothpartner, bothmark,
              getway, isopen, soulwp, isActive);

struct PerRecord {
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
};
HG_CONFIG_ROW(PerRecord, atk, maxhp, def, mdef);

// A growth row (`partnerchengzhang`) or gold-promotion growth row (`jinjiangchengzhang`).
struct GrowthRow {
    std::int64_t defineid = 0;
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
    PerRecord per;
    double anger = 0;
    double hit = 0;
    double dodge = 0;
    double crichance = 0;
    double anticrichance = 0;
    double damadd = 0;
    double damsub = 0;
    double atkpercent = 0;
    double maxhppercent = 0;
    double defpercent = 0;
    double mdefpercent = 0;
};
HG_CONFIG_ROW(GrowthRow, defineid, atk, maxhp, def, mdef, per, anger, hit, dodge, crichance, anticrichance,
              damadd, damsub, atkpercent, maxhppercent, defpercent, mdefpercent);

// A gold-promotion growth row: a growth row that may also hold these five columns.
struct GoldGrowthRow : GrowthRow {
    double maxanger = 0;
    double hurtadd = 0;
    double hurtsub = 0;
    double speed = 0;
    double atkanger = 0;
};
HG_CONFIG_ROW(GoldGrowthRow, defineid, atk, maxhp, def, mdef, per, anger, hit, dodge, crichance,
              anticrichance, damadd, damsub, atkpercent, maxhppercent, defpercent, mdefpercent, maxanger,
              hurtadd, hurtsub, speed, atkanger);

inline constexpr std::string_view kGrowthTable = "partnerchengzhang";
inline constexpr std::string_view kGoldGrowthTable = "jinjiangchengzhang";

struct FengshenStep {
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
    PerRecord per;
};
HG_CONFIG_ROW(FengshenStep, atk, maxhp, def, mdef, per);

// `partnerfengshen`: the deification steps 1 to 24 of a growth key (numeric keys of the row, or a `steps`
// list).
struct PartnerFengshenRow {
    static constexpr std::string_view kTable = "partnerfengshen";
    std::int64_t defineid = 0;
    std::map<std::int64_t, FengshenStep> steps;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(PartnerFengshenRow, defineid);

// `partnershengji`: the level-up table, one row per level. The `total_` columns are computed at load.
struct PartnerShengjiRow {
    static constexpr std::string_view kTable = "partnershengji";
    std::int64_t defineid = 0;
    double exp_base = 0;
    std::array<double, 8> exp_color{};  // [1..7]
    double total_exp_base = 0;
    std::array<double, 8> total_exp_color{};

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(PartnerShengjiRow, defineid, exp_base, total_exp_base);

// Attribute keys of the formation runtime used by the rules below.
inline constexpr std::array<std::string_view, 4> kGrowthKeys = {"atk", "maxhp", "def", "mdef"};

bool IsMainPartner(std::int64_t kind);
// `isMainPlayerType`: the kind's row has `pos` "first".
bool isMainPlayerType(std::int64_t kind);
// Growth key `atrtype` × 10 + breakthrough + 1; 0 for a kind without a row.
std::int64_t getTPDefineid(std::int64_t kind, std::int64_t tplevel);
// `IsLimitOpen`: the kind's growth branch is open unless its `isopen` entry is 0.
bool IsLimitOpen(std::int64_t kind, std::size_t branch);

// Base attributes (level L, breakthrough t, deification d).
AttrMap GetPartnerAllAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);
// The level view the level-up and breakthrough previews compare.
AttrMap GetPartnerAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);
// The deification share alone.
AttrMap GetPartnerFSAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);
// Base attributes plus the gold-promotion growth at level L − 1 (the promotion result window).
AttrMap GetJinJiangAllAttr(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);
// The record read from the gold-promotion row (missing optional columns 0).
AttrMap GetPartnerJinJiangAttr(std::int64_t kind, std::int64_t tplevel, std::int64_t fslevel);
// What a gold-promoted hero counts in place of its soul-spirit bonuses: the record plus `per` × L.
AttrMap goldPromotionBonus(std::int64_t kind, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);

struct PartnerIcon {
    std::string path;
    std::string name;
    std::int64_t color = ColorType::Green;
};
// `getPartnerIconName`: face path, name and colour of a kind.
PartnerIcon getPartnerIconName(std::int64_t kind, std::int64_t fslevel = 0, std::int64_t tplevel = 0);

struct FaceModel {
    std::int64_t face = 0;
    std::int64_t model = 0;
};
// `getTuPoFaceModel`: face and model by breakthrough (lowered to the length of `tpmodel`) and deification.
FaceModel getTuPoFaceModel(const PartnerBaseRow& row, std::int64_t tplevel = 0, std::int64_t fslevel = 0);
// The same with gold promotion (gold face and model win).
FaceModel heroFaceModel(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                        bool goldPromoted);
// The battle figure's model of a hero not wearing an outfit.
std::int64_t heroBattleModel(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                             bool goldPromoted);

// The skill list a hero's state chooses (`skill` for the base form), for a hero outside lineup position 1:
// the battle slots and the info window read the same choice.
enum class HeroSkillForm { Base, Up, Max, Gold };
HeroSkillForm heroSkillForm(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                            bool goldPromoted);
const std::vector<std::int64_t>& heroSkillList(const PartnerBaseRow& row, HeroSkillForm form);

// The three battle skill slots. The hero in lineup position 1 takes a worn outfit's skills where present.
std::array<std::int64_t, 3> heroSkillSlots(const PartnerBaseRow& row, std::int64_t tplevel,
                                           std::int64_t fslevel, bool goldPromoted, bool inFirstPosition,
                                           const std::vector<std::int64_t>* outfitSkills = nullptr);

// `getFsMaxlLevel`: 24 up to orange, 12 above.
std::int64_t getFsMaxlLevel(std::int64_t color);
struct FsLevel {
    std::int64_t color = 0;
    std::int64_t stage = 0;
    std::int64_t step = 0;
};
// `getFsLevel`: an orange kind from level 12 shows as red with the level less 12; stage = level ÷ 4.
FsLevel getFsLevel(std::int64_t color, std::int64_t fslevel);
// `checkPartnerOpenHunLing` for a held hero of that kind.
bool checkPartnerOpenHunLing(const PartnerBaseRow& row, std::int64_t tplevel, std::int64_t fslevel,
                             bool isMainHero);

// Colour words of the deification texts ("白色" ... "七彩"); "" for an unknown colour.
std::string colorWord(std::int64_t color);
// Atlas progress label of a camp ("善良进度" ...), "" for camp 0.
std::string campProgressLabel(std::int64_t faction);
// Damage and resistance keys against one camp ("damaddshan", "hurtsubshan" ...); empty for camp 0.
std::pair<std::string, std::string> campAttributeKeys(std::int64_t faction);
// Occupation label and icon ("物攻型", "leixing_wuli.png" ...); empty for another occupation.
std::pair<std::string, std::string> occupationLabelIcon(std::int64_t occupation);

// A hero's worth as level-up material: the cumulative experience of its level plus `baseexp` and `curexp`.
double heroExperienceWorth(const PartnerBaseRow& row, std::int64_t level, double curexp);

// The atlas: kinds with a camp and `shownum` above 0, by camp and colour, in ascending `shownum`.
std::map<std::int64_t, std::map<std::int64_t, std::vector<PartnerBaseRow*>>> heroAtlas();

}  // namespace gamedata
