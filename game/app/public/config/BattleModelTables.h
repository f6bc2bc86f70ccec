#pragma once

// Battle models (`modal`) and battle effects (`effect`): what the playback draws for fighters and skills.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamedata {

struct ModalRow {
    static constexpr std::string_view kTable = "modal";
    std::int64_t defineid = 0;
    std::string name;
    std::string resName;
    double anchorX = 0;
    double anchorY = 0;
    double scale = 100;
    double hitedEffectPosX = 0;
    double hitedEffectPosY = 0;

    // `scale` is in percent; readers use the fraction.
    double scaleFactor() const { return scale / 100.0; }
};
HG_CONFIG_ROW(ModalRow, defineid, name, resName, anchorX, anchorY, scale, hitedEffectPosX, hitedEffectPosY);

struct EffectRow {
    static constexpr std::string_view kTable = "effect";
    std::int64_t defineid = 0;
    std::string described;
    std::string effectType;
    std::string effectRes;
    std::int64_t needTexture = 0;
    std::string parent;
    double positionX = 0;
    double positionY = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::int64_t flipType = 0;
    std::int64_t rank = 0;
    std::int64_t needmove = 0;
    double targetX = 0;
    double targetY = 0;
    double speed = 0;
    std::int64_t IsLoop = 0;
    double duration = 0;
    std::int64_t soundId = 0;
    std::int64_t order = 0;
};
HG_CONFIG_ROW(EffectRow, defineid, described, effectType, effectRes, needTexture, parent, positionX,
              positionY, offsetX, offsetY, flipType, rank, needmove, targetX, targetY, speed, IsLoop,
              duration, soundId, order);

// How an effect cast by the enemy side is turned (`flipType`).
namespace EffectFlip {
enum : std::int64_t {
    None = 0,
    MirrorX = 1,
    Rotate180 = 2,
};
}  // namespace EffectFlip

enum class EffectHost { MapLayer, BattleLayer, MaskLayer, EffectLayer, Hero, HeroBase };
// The host named by `parent`; nothing for an unknown name.
std::optional<EffectHost> parseEffectHost(std::string_view parent);
bool isBattleLayerHost(EffectHost host);

inline constexpr std::string_view kModelImageFolder = "battle/hero/";
inline constexpr std::string_view kMissingModelImage = "battle/hero/10011.png";
inline constexpr std::string_view kBattleAnimationFolder = "battle/animation/";
inline constexpr std::string_view kBattleEffectFolder = "battle/effect/";
// Model of the team-battle fighters when their own model has no row.
inline constexpr std::int64_t kTeamBattleFallbackModel = 20001;
// Height of the name and bars above a fighter's foot.
inline constexpr double kStandardFigureNameHeight = 230;
inline constexpr double kBossFigureNameHeight = 300;

// Image of a standard figure; the fallback image when `exists` says the file is missing.
std::string modelImagePath(const ModalRow& row, bool (*exists)(const std::string&));
// The boss-form animation file.
std::string bossAnimationPath(const ModalRow& row);
// The animation file of an effect: textured ("<res>/<res>.ExportJson") or data only
// ("ani_effect/<res>.json"). Hit effects always take the textured form.
std::string effectAnimationPath(const EffectRow& row, bool hitEffect);
// The movement an effect plays: its only one, else `effectRes` + "_d" for an enemy caster, "_u" otherwise.
std::string effectMovement(const EffectRow& row, int movementCount, const std::string& onlyMovement,
                           bool enemyCaster);

// Battle slots: 1-6 friend fighters, 7 its box weapon, 8-13 enemy fighters, 14 its box weapon.
// The centre slot of a slot's row (1-3 -> 2, 4-6 -> 5, 8-10 -> 9, 11-13 -> 12); 0 for other slots.
int rowCentreSlot(int slot);
// The two slots whose midpoint is the opposing formation's centre.
std::pair<int, int> opposingFormationSlots(bool friendCaster);

struct Point {
    double x = 0;
    double y = 0;
};

struct EffectPlacement {
    Point position;
    std::int64_t flip = EffectFlip::None;
};
// A skill effect's place from its base point: the side rule, then the offset rule; on a "hero" bone the
// point is applied with x and y exchanged.
EffectPlacement placeSkillEffect(const EffectRow& row, Point base, bool enemyCaster, EffectHost host);
// A hit or buff effect's place on its fighter.
Point placeHitEffect(const EffectRow& row);
// The flight of a moving effect: its vector (negated for an enemy caster) and its time in seconds.
struct Flight {
    Point delta;
    double seconds = 0;
};
std::optional<Flight> effectFlight(const EffectRow& row, bool enemyCaster);
// Life of a looping effect in seconds; nothing when the effect ends with its animation.
std::optional<double> effectLifeSeconds(const EffectRow& row);

// Checks the row as the playback uses it and logs the system's texts: a skill effect whose type is not
// "skill" plays anyway; one with an unknown host does not play. A hit effect whose type is not "hited"
// plays anyway; one whose host is neither "hero" nor "herobase" is not attached.
bool checkSkillEffect(const EffectRow& row);
bool checkHitEffect(const EffectRow& row);

}  // namespace gamedata
