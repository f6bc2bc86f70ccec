#pragma once

// The battle's enumerations, shared by the data pool, the driver, the figures, the battle window and the
// result windows. Plain enumerators in namespaces so that they travel through events as numbers.

#include "app/public/enum/SkillEnums.h"

#include <cstdint>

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
