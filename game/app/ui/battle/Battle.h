#pragma once

#include "app/global/EVT.h"
#include "app/global/EventIds.h"
#include "app/global/HookBag.h"

// The battle: the fight context a feature sets before its request, the playback's events and enumerations,
// the result of the battle shown, and the few battle helpers others call. This header is what the rest of
// the client may use of the battle.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/SkillTables.h"
#include "app/public/enum/SkillEnums.h"
#include "app/scene/SceneEvents.h"

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class GameUI;

// The enumerations: plain enumerators in namespaces so that they travel through events as numbers.

// Sides of a battle: the player's (the reply's `down`) and the enemy's (`up`).
namespace eArmyType {
enum : int {
    AT_Friend = 1,
    AT_Enemy = 2,
};
}  // namespace eArmyType

// The kind of battle a feature starts. The four dungeon types travel as their dungeon type; the other
// numbers are shared with the server and the guide rows.
namespace eFightType {
inline constexpr std::int64_t None = 0;
inline constexpr std::int64_t FT_Dup_Normal = 1;
inline constexpr std::int64_t FT_Dup_Elite = 2;
inline constexpr std::int64_t FT_Dup_Vip = 3;
inline constexpr std::int64_t FT_Dup_Gerneral = 4;
inline constexpr std::int64_t FT_Dup_Train = 7;
inline constexpr std::int64_t FT_Arena = 10;
inline constexpr std::int64_t FT_LEGION = 11;
inline constexpr std::int64_t FT_LEGIONBOSS_BATTLE = 12;
inline constexpr std::int64_t FT_LEGION_BATTLE = 13;
inline constexpr std::int64_t FT_WORLDBOSS = 14;
inline constexpr std::int64_t FT_MoShen = 15;
inline constexpr std::int64_t FT_ENEMYINVASION = 16;
inline constexpr std::int64_t FT_Ancient = 17;
inline constexpr std::int64_t FT_SJZD = 18;
inline constexpr std::int64_t FT_JDXL = 19;
inline constexpr std::int64_t FT_FaBao = 20;
inline constexpr std::int64_t FT_GENERICARENA_BATTLE = 21;
inline constexpr std::int64_t FT_CROSSSERVER_ARENA = 22;
inline constexpr std::int64_t FT_JIFENSAI = 23;
inline constexpr std::int64_t FT_PEAKROAD = 24;
inline constexpr std::int64_t FT_GROUPDUP_BATTLE = 25;
inline constexpr std::int64_t FT_JXTZ = 26;  // the star tower's extreme challenge
inline constexpr std::int64_t FT_SMKD_BATTLE = 27;
inline constexpr std::int64_t FT_SHENHE_BATTLE = 28;
inline constexpr std::int64_t FT_LOOKDOWNSERVICE_BATTLE = 29;

// The dungeon fights: the result is the dungeon message's and no main music follows them.
constexpr bool isDungeon(std::int64_t type) {
    return type == FT_Dup_Normal || type == FT_Dup_Elite || type == FT_Dup_Vip || type == FT_Dup_Gerneral;
}
}  // namespace eFightType

// The reply's `battletype`.
namespace g_BattleType {
enum : int {
    Normal = 0,
    BattlePlay = 1,     // scripted story battle, the tutorial included: no result window
    DupDailyRound = 2,  // daily dungeon: its round limit shows
    LegionBoss = 3,     // guild boss
};
}  // namespace g_BattleType

// The grade of a battle; 1 to 4 are wins.
namespace eFightResult {
enum : int {
    FR_WanSheng = 1,
    FR_ShengLi = 2,
    FR_XianSheng = 3,
    FR_FightOver = 4,
    FR_Shibai = 5,
    FR_CanBai = 6,
    FR_XiBai = 7,
};
}  // namespace eFightResult

// A target record's `type`.
namespace eEffectType {
enum : int {
    ET_DecHp = 1,
    ET_DecHpDirect,
    ET_DecHpDirectGodMode,
    ET_RecoverHp,
    ET_RecoverHpEffect,
    ET_RecoverHpAddEffect,
    ET_IncAnger,
    ET_DecAnger,
    ET_Cri,
    ET_CriDouble,
    ET_AttackDouble,
    ET_AttackStrike,
    ET_Dodge,
    ET_LethalEffect,
    ET_BeAttackRecoverHp,
    ET_AttackRecoverHpInc,
    ET_AttackRecoverHpDec,
    ET_BePhysicsAttack,
    ET_BeMagicAttack,
    ET_GodMode,
    ET_GodModeByAtk,
    ET_GodModeByPhysicsAttack,
    ET_GodModeByMagicAttack,
    ET_Fire,
    ET_Poison,
    ET_Freeze,
    ET_CanNotMove,
    ET_Property,
    ET_AntiDotEffect,
    ET_QuSan,
    ET_RemoveOne,
    ET_RemoveDebuff,
};
}  // namespace eEffectType

// The `skill` table's `triggertype<n>` columns: the order in which a hit reaches the columns; 0 none.
namespace eTriggerType {
enum : int {
    TT_ALL = 1,
    TT_LMR,
    TT_RML,
    TT_MLR,
    TT_MRL,
};
}  // namespace eTriggerType

// A target record's `selecttype`.
namespace eSelectTargetType {
enum : int {
    STT_Column = 1,
    STT_FrontRow,
    STT_BackRow,
};
}  // namespace eSelectTargetType

namespace eAttr {
enum : int {
    Attr_Anger = 1,
    Attr_MDef,
};
}  // namespace eAttr

// The `effect` table's `flipType`.
namespace eFlipType {
enum : int {
    FT_Horizontal = 1,
    FT_Turn,
};
}  // namespace eFlipType

// The phase of a step the driver is playing.
namespace eStage {
enum : int {
    None = 0,
    ES_Buff = 1,
    ES_Skill = 2,
};
}  // namespace eStage

// `eHostType`: the layer an effect is hosted on, as ADD_EFFECT_TO_BATTLE carries it. The two body hosts are
// the actor's, not the battle window's.
namespace eHostType {
enum : int {
    HT_MapLayer = 1,
    HT_BattleLayer = 2,
    HT_MaskLayer = 3,
    HT_EffectLayer = 4,
    HT_HeroBody = 5,
    HT_HeroBase = 6,
};
}  // namespace eHostType

// Battle positions inside the client, after the pool has shifted the server's 0-13 by one.
namespace BattlePos {
inline constexpr int kCount = 14;
// The own side fights from 1 to this; the enemy's fighters stand after it.
inline constexpr int kLastFriendFighter = 6;
inline constexpr int kFriendWeapon = 7;
inline constexpr int kEnemyWeapon = 14;
}  // namespace BattlePos

namespace evt {
// Reward type -> how many dropped.
using DropCounts = std::map<std::int64_t, std::int64_t>;
}  // namespace evt

// A figure's node for the hero layer, at its battle position (a position off the field logs and stays put).
HG_EVT(ADD_HERO_TO_BATTLE, 31);
HG_EVENT(ADD_HERO_TO_BATTLE, (engine::Node::Ptr, node), (int, position));
// An effect node for one of the window's layers (`eHostType`, the effect layer when none), placed at the
// point when one is given.
HG_EVENT(ADD_EFFECT_TO_BATTLE, (engine::Node::Ptr, node), (std::optional<engine::Vec2>, position),
         (std::optional<int>, host));
// Runs the call after the delay on the window, so that it dies with the battle.
HG_EVT(BATTLE_DELAY_PERFORM, 38);
HG_EVENT(BATTLE_DELAY_PERFORM, (double, seconds), (std::function<void()>, call));
HG_EVENT(BATTLE_UPDATE_ROUND, (int, round));
// Highlights the fighters at the positions.
HG_EVT(BATTLE_MASK_HERO, 35);
HG_EVENT(BATTLE_MASK_HERO, (std::set<int>, positions));
// The combined-skill curtain with the figures' ids; `then` runs when it is down.
HG_EVT(BATTLE_HEJI_BAOMU, 41);
HG_EVENT(BATTLE_HEJI_BAOMU, (int, skillId), (std::vector<int>, figureIds), (std::function<void()>, then));
HG_EVT(BATTLE_LIANJI_TIME, 43);
HG_EVENT(BATTLE_LIANJI_TIME, (int, count));
HG_EVT(BATTLE_TOTAL_HURT, 45);
HG_EVENT(BATTLE_TOTAL_HURT, (double, amount));
// The damage dealt so far in this battle.
HG_EVT(BATTLE_UPDATE_HURT, 46);
HG_EVENT(BATTLE_UPDATE_HURT, (double, damage));
// The hit points the player's side lost so far.
HG_EVT(BATTLE_UPDATE_LEFT_HP, 49);
HG_EVENT(BATTLE_UPDATE_LEFT_HP, (double, lostHp));
HG_EVT(BATTLE_POS_DIE, 48);
HG_EVENT(BATTLE_POS_DIE, (int, position));
// A dropped reward flies from the point to its counter.
HG_EVT(SHOW_DROP_CARD, 30441);
HG_EVENT(SHOW_DROP_CARD, (engine::Vec2, from), (pkt::OneReward, reward));
HG_EVT(DRIECT_INC_DROP, 30066);
HG_EVENT(DRIECT_INC_DROP, (evt::DropCounts, drops));
HG_EVT(SPEEDMOVEB, 30472);
HG_EVENT(SPEEDMOVEB, (double, timeScale));
// The barrage switch of the battle window: 1 shows its button, 0 hides it.
HG_EVT(BATTLE_BARRAGE, 8019);
HG_EVENT(BATTLE_BARRAGE, (int, shown));
// The guild contribution the damage so far earns, shown under the guild boss's damage.
HG_NAMED_EVENT(update_drop_extral, "update_drop_extral", (double, contribution));

// `g_BattleWinType`: how a tower level is won.
namespace g_BattleWinType {
enum : int {
    Normal = 1,
    MaxRound = 2,
    HpLeft = 3,
    FighterLeft = 4,
};
}  // namespace g_BattleWinType

// The text of a win-condition panel: title (formatted with the row's `param`), subtitle and first value.
struct WinConditionTexts {
    std::string title;
    std::string subtitle;
    std::string firstValue;
};
// Nothing for `Normal` and unknown win types: the panel stays hidden.
std::optional<WinConditionTexts> winConditionTexts(int winType, double param);

namespace gamedata {

// Rows of "sjzdwintype": how each forbidden-land tower level is won.
struct SjzdWinTypeRow {
    static constexpr std::string_view kTable = "sjzdwintype";
    std::int64_t defineid = 0;
    std::int64_t wintype = 0;  // a `g_BattleWinType` member
    double param = 0;
};
HG_CONFIG_ROW(SjzdWinTypeRow, defineid, wintype, param);

}  // namespace gamedata

namespace battleactor {

// `skill`: what a cast shows.
using SkillRow = gamedata::SkillRow;

// `wings`: the look a wing adds to the figure.
struct WingLookRow {
    static constexpr std::string_view kTable = "wings";
    std::int64_t defineid = 0;
    std::string effect;
};
HG_CONFIG_ROW(WingLookRow, defineid, effect);

}  // namespace battleactor

namespace battlewords {
// The twelve cells of a number image from '0' on: the signs sit where ':' and ';' would.
inline constexpr const char* kNumberCells = "0123456789+-";
}  // namespace battlewords

// The display settings of the coming battle.
struct BattleUiCfg {
    bool showDrop = true;
    bool showJump = true;
    std::optional<std::int64_t> Star;
    std::optional<std::int64_t> currlevel;
};

struct BattleFightResult {
    pkt::FightEndRet upret;
    pkt::FightEndRet downret;
};

// What others read and set of the battle data pool.
namespace BattleData {
// The context, set by a feature before its fight request.
void setBattleType(std::int64_t type);
// eFightType::None (0) when none is set.
std::int64_t getBattleType();
void setCheckpointId(std::optional<std::int64_t> id);
void setBattleUiCfg(std::optional<BattleUiCfg> cfg);
void setFristPassChapter(bool flag);
bool isFirstPassChapter();
// Unpacks a battle reply (or the scripted tutorial record of the same form).
void initForomServerData(pkt::SC_BattleReply reply);
// The battle shown.
const BattleFightResult& getFightResult();
bool isBattleWin();
const std::vector<pkt::OneReward>& getShowDropList();
bool isLastTalkInChapter(std::int64_t talkGroupId);
std::int64_t getShenGeSuiPianNum();
}  // namespace BattleData

namespace BattleManager {
// Ends the battle shown and leaves the battle scene.
void stopFight();
// Tutorial flag; it also moves the story-talk window between the third and the top layer.
void setFirstBattle(bool flag);
bool isFirstBattle();
void setBattleTalkGroupId(std::optional<std::int64_t> group);
}  // namespace BattleManager

namespace BattleHelper {
// "battle/effect/<name>/<name>.ExportJson"; null for an empty name. Each given value is applied: scale,
// local z-order, rotation in degrees. The file goes with the battle's animation data.
engine::Armature::Ptr createEffect(const std::string& name, std::optional<float> scale = std::nullopt,
                                   std::optional<int> zOrder = std::nullopt,
                                   std::optional<float> rotation = std::nullopt);
// "uieffect/<name>/<name>.ExportJson".
engine::Armature::Ptr createUiEffect(const std::string& name);
}  // namespace BattleHelper

// Hides the barrage of the battle window when the window is the battle's and shows one.
void hideBattleBarrage(GameUI& window);

// What the battle asks of the features above it. Each hook starts as a logged neutral answer and is set by
// its owner when the program starts (a static registrar in the owner's folder).
namespace BattleServices {

struct Hooks : hookbag::PortSet {
    // The dungeons: whether the checkpoint is the last of its chapter, and the god fragments a checkpoint's
    // chapter end gives.
    HG_PORT(isLastCheckpoint, bool(std::int64_t dupType, std::int64_t chapterId, std::int64_t checkpointId));
    HG_PORT(shenGeSuiPianNum, std::int64_t(std::int64_t checkpointId));
    // The player: level, VIP level and role name.
    HG_PORT(playerLevel, std::int64_t());
    HG_PORT(playerVipLevel, std::int64_t());
    HG_PORT(playerName, std::string());
    // The barrage: the player may send one now.
    HG_PORT(canSendBarrage, bool());
    // The result windows: the battle's result over the battle window.
    HG_PORT(showResult, void(GameUI& battleWindow));
    // The generic arena takes a fight reply of its own instead of the battle window.
    HG_PORT(genericArenaFightReceived, void());
    // The guide's trigger point.
    HG_PORT(checkBeginGuide, void(std::int64_t type, std::int64_t param));
    // The guild: the dungeon under attack, the member cap of the guild's level, the boss in its addition
    // fight, and the damage of the last finished dungeon attack.
    HG_PORT(legionAttackDungeon, std::optional<std::int64_t>());
    HG_PORT(legionMemberCap, std::int64_t());
    HG_PORT(legionBossAdditionFight, bool());
    HG_PORT(legionLastAttackHurt, std::optional<double>());
    // The lineup: the main hero's definition id; nothing before the lineup is known.
    HG_PORT(mainHeroDefineId, std::optional<std::int64_t>());
    // The demon invasion's fight kind (`pvmtype`: 1 damage, 2 the doubled fight).
    HG_PORT(demonFightKind, int());

  private:
    void defaults() override;
};

Hooks& get();

}  // namespace BattleServices
