/*
 * Gathers compile-time tables of texts, colours, image names and resource folders, plus the
 * declarations of the functions that look things up in them. Most tables are parallel arrays: the
 * entry for number n sits at index n - 1, and arrays about the same thing must keep the same
 * order. The lookup functions do that shift and the range check; code that indexes an array
 * directly must do both itself. Only the two counted maxima change at run time, and
 * setCountedMaxima has to run before they mean anything.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Constants that many windows share. Tables
// indexed by a quality, occupation or position are read through the lookup functions below, which take the
// 1-based numbers the game uses and give an empty value for a number out of range.

namespace config {
namespace interval {
inline constexpr double sceneHeartbeat = 0.02;
inline constexpr double uiHeartbeat = 0.02;
}  // namespace interval

// Resource folders prefixed to file names; relative to the resource search paths.
namespace dirRes {
inline constexpr std::string_view ui = "";
// The folder constants that hold a path end in a slash, so a file name is appended directly:
// common + "a.png" gives "common/a.png".
inline constexpr std::string_view common = "common/";
inline constexpr std::string_view icon = "icon/";
// Spelled out in full, not built from `icon`, so moving the icon folder means editing this
// constant and the two treasure folders as well.
inline constexpr std::string_view item = "icon/item/";
inline constexpr std::string_view effect = "uieffect/";
inline constexpr std::string_view battle = "battle/";
// The capital E counts on platforms whose file systems distinguish case.
inline constexpr std::string_view equip = "ui/Equip/";
inline constexpr std::string_view fabao = "icon/treasure/";
inline constexpr std::string_view fabaosp = "icon/treasure_fragment/";
inline constexpr std::string_view hero = "pic/knight/";
inline constexpr std::string_view pic = "pic/";
inline constexpr std::string_view font = "font/";
inline constexpr std::string_view setting = "setting/";
inline constexpr std::string_view shader = "shaders/";
inline constexpr std::string_view animation = "animation/";
inline constexpr std::string_view txt = "text/txt/";
inline constexpr std::string_view txt_common = "text/txt-common/";
}  // namespace dirRes
}  // namespace config

// Server-list statuses (the `status` of a server-list entry).
inline constexpr int GameStatus_None = -1;
// New is 0, so a zero-initialised status reads as New; "no status" has to be set to
// GameStatus_None explicitly.
inline constexpr int GameStatus_New = 0;
inline constexpr int GameStatus_Busy = 1;
inline constexpr int GameStatus_Normal = 2;
inline constexpr int GameStatus_Stop = 3;
inline constexpr int GameStatus_NoOpen = 4;
inline constexpr int GameStatus_Forbidden = 5;

// Local-store key names.
inline constexpr std::string_view Login_UserAreaData = "UserAreaData";
inline constexpr std::string_view Login_UserName = "UserName";
inline constexpr std::string_view Login_Pwd = "Pwd";
// The store sees the text, not the constant's name. Changing one of these strings makes values
// saved under the old key unreachable.
inline constexpr std::string_view AppleOrderKey = "OrderKey";
inline constexpr std::string_view QkitOrder = "QkitOrder";

// Already includes the font folder; putting dirRes::font in front would give "font/font/...".
inline constexpr std::string_view GAME_FONT = "font/FZYiHei-M20S.ttf";

inline constexpr int DefaultBattleBase = 1001;

// An aggregate, which the brace-initialised tables below depend on: adding a constructor would
// change how they are built. Components run from 0 to 255, and a constant such as 256 in braces
// does not compile.
struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Color3B&) const = default;
};

// Alpha defaults to opaque, so Color4B{255, 0, 0} equals commonRed. No conversion to or from
// Color3B is defined.
struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Color4B&) const = default;
};

namespace GlobaVar {

// Qualities 1 (white) to 8 (seven-colour).
inline constexpr int kQualityCount = 8;
// Index is quality - 1. Adding a quality means extending each eight-entry table here: too many
// initialisers do not compile, but too few compile and leave the last entries empty.
inline constexpr std::array<std::string_view, 8> kGlobvarColorShowText{"白色", "绿色", "蓝色", "紫色",
                                                                       "橙色", "红色", "金色", "七彩"};
inline constexpr std::array<Color3B, 8> COLOR_ARRAY{{{255, 255, 255},
                                                     {20, 161, 1},
                                                     {0, 222, 255},
                                                     {255, 69, 248},
                                                     {255, 117, 5},
                                                     {215, 15, 15},
                                                     {255, 255, 0},
                                                     {255, 255, 0}}};
// COLOR_ARRAY as RRGGBB hex text, to be changed together with it: quality 2 is {20, 161, 1}, which
// is 14, A1, 01.
inline constexpr std::array<std::string_view, 8> COLOR_VALUE{"FFFFFF", "14A101", "00DEFF", "FF45F8",
                                                             "FF7505", "D70F0F", "FFFF00", "FFFF00"};
// Bare file names, without a folder. Spellings vary between the tables, so one name cannot be
// derived from another: quality 7 is "jing" here and "jin" in Knight_head_colorBg.
inline constexpr std::array<std::string_view, 8> COLOR_FRAM{
    "yanse_bai.png",   "yanse_lv.png",   "yanse_lan.png",  "yanse_zi.png",
    "yanse_cheng.png", "yanse_hong.png", "yanse_jing.png", "yanse_qicai.png"};
// hero_color repeats these names with "common/" in front, so an edit to one table belongs in the
// other too.
inline constexpr std::array<std::string_view, 8> Knight_head_colorBg{
    "touxiangkuang_bai.png",   "touxiangkuang_lv.png",   "touxiangkuang_lan.png", "touxiangkuang_zhi.png",
    "touxiangkuang_cheng.png", "touxiangkuang_hong.png", "touxiangkuang_jin.png", "touxiangkuang_qicai.png"};
// With the common folder already in front.
inline constexpr std::array<std::string_view, 8> hero_color{
    "common/touxiangkuang_bai.png", "common/touxiangkuang_lv.png",    "common/touxiangkuang_lan.png",
    "common/touxiangkuang_zhi.png", "common/touxiangkuang_cheng.png", "common/touxiangkuang_hong.png",
    "common/touxiangkuang_jin.png", "common/touxiangkuang_qicai.png"};
// These names include their folder, so no dirRes prefix goes in front. Quality 1 uses "hui" where
// the neighbouring tables use "bai".
inline constexpr std::array<std::string_view, 8> icon_equip_bg{
    "common/kuangd-hui.png",   "common/kuangd-lv.png",   "common/kuangd-lan.png", "common/kuangd-zi.png",
    "common/kuangd-cheng.png", "common/kuangd-hong.png", "common/kuangd-jin.png", "common/kuangd-qicai.png"};
inline constexpr std::array<std::string_view, 8> ColorKnight{
    "zhengrong/jiang_bai.png", "zhengrong/jiang_lv.png",    "zhengrong/jiang_lan.png",
    "zhengrong/jiang_zi.png",  "zhengrong/jiang_cheng.png", "zhengrong/jiang_hong.png",
    "zhengrong/jiang_jin.png", "zhengrong/jiang_qicai.png"};

// Tables of seven qualities.
inline constexpr std::array<Color3B, 7> XF_COLOR{{{255, 255, 255},
                                                  {41, 246, 45},
                                                  {38, 103, 250},
                                                  {220, 39, 247},
                                                  {248, 83, 2},
                                                  {248, 2, 2},
                                                  {255, 220, 27}}};
// Seven entries, so quality 8, valid for COLOR_ARRAY, is past the end here. No lookup function
// covers this table, and std::array's operator[] does not check the index.
inline constexpr std::array<std::string_view, 7> Wing_Quality_Img{
    "wing/fanp.png", "wing/liangp.png", "wing/shangp.png", "wing/jingp.png",
    "wing/jip.png",  "wing/xianp.png",  "wing/shenp.png"};
// The named images belong to qualities 4 to 6, at indexes 3 to 5; the other slots keep quality - 1
// usable as the index.
inline constexpr std::array<std::string_view, 7> ShenHe_colorBg{
    "", "", "", "shenhe/boder_zise.png", "shenhe/boder_chengse.png", "shenhe/boder_hongse.png", ""};

// Hidden-weapon stage images, indexed by stage + 1.
inline constexpr std::array<std::string_view, 6> ColorAnqi{"anqi/fanpin.png",   "anqi/liangpin.png",
                                                           "anqi/shangpin.png", "anqi/jingpin.png",
                                                           "anqi/jipin.png",    "anqi/xianpin.png"};

namespace COLOR_3B {
// Plain named colours, not the quality palette: GREEN is {0, 255, 0}, while quality 2 in
// COLOR_ARRAY is {20, 161, 1}.
inline constexpr Color3B WHITE{255, 255, 255};
inline constexpr Color3B YELLOW{255, 255, 0};
inline constexpr Color3B GREEN{0, 255, 0};
inline constexpr Color3B BLUE{0, 0, 255};
inline constexpr Color3B RED{255, 0, 0};
inline constexpr Color3B MAGENTA{255, 0, 255};
inline constexpr Color3B BLACK{0, 0, 0};
inline constexpr Color3B ORANGE{255, 127, 0};
inline constexpr Color3B GRAY{166, 166, 166};
inline constexpr Color3B QICAI{166, 166, 166};
}  // namespace COLOR_3B

namespace AboutFont {
// Checked and unchecked tabs share one size, so with these values only the colour differs between
// the two states.
inline constexpr int tabCheckFontSize = 26;
inline constexpr int tabUncheckFontSize = 26;
inline constexpr Color4B tabCheckFontColor{255, 255, 255, 255};
inline constexpr Color4B tabUncheckFontColor{206, 188, 153, 255};
inline constexpr Color4B commonRed{255, 0, 0, 255};
inline constexpr Color4B commonGreen{0, 255, 0, 255};
inline constexpr Color4B commonCoffee{202, 171, 146, 255};
inline constexpr Color4B commonDeepCoffee{79, 51, 44, 255};
inline constexpr Color4B commonYellow{244, 228, 51, 255};
// From here on the greys are Color3B and carry no alpha, unlike the Color4B constants above, so
// the two groups are not interchangeable as arguments.
inline constexpr Color3B commonGrey{105, 110, 120};
inline constexpr Color3B commonDeepGrey{92, 89, 89};
inline constexpr Color3B commonDeepDeepGrey{40, 40, 40};
}  // namespace AboutFont

// Occupations 1 to 4: physical attack, magic attack, defence, support.
inline constexpr std::array<std::string_view, 4> OCCUPATION_TXT_TYPE{"物攻型", "法攻型", "防御型", "辅助型"};
inline constexpr std::array<std::string_view, 4> Occupation_Picture{
    "leixing_wuli.png", "leixing_fashu.png", "leixing_fangyu.png", "leixing_fuzhu.png"};
// The names of Occupation_Picture with the common folder already in front, in the same order:
// occupation 3 is "fangyu" in both.
inline constexpr std::array<std::string_view, 4> OccupationType{
    "common/leixing_wuli.png", "common/leixing_fashu.png", "common/leixing_fangyu.png",
    "common/leixing_fuzhu.png"};

// Treasure positions, in the order atkfabao, deffabao, expfabao, flfabao.
inline constexpr std::array<std::string_view, 4> kFaBaoPositions{"atkfabao", "deffabao", "expfabao",
                                                                 "flfabao"};
// Parallel to kFaBaoPositions, which treasureText searches first: "expfabao" is found at index 2
// and gives "经验". Reordering one array alone would mislabel treasures without any error.
inline constexpr std::array<std::string_view, 4> FABAO_TXT_TYPE{"攻击", "防御", "经验", "附灵"};
inline constexpr std::array<std::string_view, 4> FABAO_TXT_BASEINFO{"攻击灵宝", "防御灵宝", "经验灵宝",
                                                                    "附灵灵宝"};
inline constexpr std::array<std::string_view, 2> kFaBaoSkillName{"浴血", "灵佑"};
// Skill grades 0 to 3.
inline constexpr std::array<std::string_view, 4> kFaBaoSkillLevel{"铜纹", "紫金", "神纹", "神纹"};

// Equipment slots, in the order weapon, body, head, gridle.
inline constexpr std::array<std::string_view, 4> EQUIP_TYPE{"weapon", "body", "head", "gridle"};
// Differs from EQUIP_TYPE only in letter case: that one holds the lookup keys, this one the
// bracketed display texts in the same order.
inline constexpr std::array<std::string_view, 4> equip_type{"【武器】", "【铠甲】", "【头盔】", "【腰带】"};
// The same slots without brackets; equipSlotText does not read this table.
inline constexpr std::array<std::string_view, 4> Equipment_Type_BaseInfo{"武器", "铠甲", "头盔", "腰带"};

// The views do not own their text. The entries below point at string literals, which last for the
// whole program.
struct GoodsLink {
    std::string_view linkType;
    int gameUI = 0;  // the `getWay` row the bag's button jumps to; 0: the button uses the item
    std::string_view title;
};
// Searched from the front by exact linkType, so the order is free but a type must appear once; a
// second entry would never be found. "link-4-3" gives row 501 and "去突破". Keep the size equal to
// the number of entries: a spare slot would have an empty linkType and match an empty search.
inline constexpr std::array<GoodsLink, 32> GoodsDesTab{{
    {"link-1-1", 0, "使用"},       {"open-2-2", 804, "去抽卡"},     {"open-3-2", 804, "去抽卡"},
    {"link-4-3", 501, "去突破"},   {"link-4-4", 501, "去炼魂"},     {"link-4-5", 501, "使用"},
    {"link-4-6", 501, "去天启"},   {"link-5-7", 601, "装备精炼"},   {"link-5-8", 601, "宝石淬炼"},
    {"link-6-8", 701, "灵宝精炼"}, {"link-7-9", 2501, "神格"},      {"link-8-10", 1701, "机关商店"},
    {"link-9-11", 2601, "去激活"}, {"link-9-12", 3201, "去强化"},   {"link-4-7", 501, "去洗练"},
    {"link-4-8", 501, "去封神"},   {"link-4-9", 4234, "去神佑"},    {"link-6-9", 701, "灵宝附灵"},
    {"link-7-1", 501, "去晋升"},   {"link-12-1", 5306, "勋章激活"}, {"link-13-1", 5402, "去强化"},
    {"link-13-2", 5402, "去突破"}, {"link-13-3", 5402, "去精炼"},   {"link-13-4", 5402, "去羽化"},
    {"link-13-5", 5402, "去进阶"}, {"link-13-6", 5401, "去合成"},   {"link-13-7", 5402, "去镶嵌"},
    {"link-13-8", 5402, "去拆卸"}, {"link-13-9", 5402, "去转换"},   {"link-14-2", 5404, "去镜像"},
    {"link-14-1", 5403, "使用"},   {"link-15-1", 4200, "去激活"},
}};

// The entry of a link type; nothing for "none" or an unknown type.
const GoodsLink* goodsLink(std::string_view linkType);

// 1-based lookups; "" (or black) for a number out of range.
std::string_view qualityName(int quality);
// COLOR_ARRAY holds no black entry, so black from here means the quality was outside 1 to 8.
Color3B qualityColor(int quality);
// Gives the bare name from COLOR_FRAM; the caller supplies the folder.
std::string_view qualityFrame(int quality);
std::string_view occupationText(int occupation);
// This and equipSlotText take a text key, not a number; the match is exact and case-sensitive, and
// an unknown key gives "".
std::string_view treasureText(std::string_view position);
std::string_view equipSlotText(std::string_view slot);

// Counted from the config tables when the module loads: the number of rows of `vip` and of `equip_duanjin`.
int kGlobalVar_MaxVipLevel();
// A row count, not the highest level read from the rows; like the VIP maximum it is 0 until
// setCountedMaxima has run.
int kGlobalVar_MaxDjLevel();
// Counts the two maxima from the given row counts (the module load passes the config tables').
void setCountedMaxima(int vipRows, int duanjinRows);

}  // namespace GlobaVar
