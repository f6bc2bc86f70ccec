/*
 * Turns model and effect rows into what battle playback needs: file paths, movement names, hosts,
 * positions, flight and lifetime. The functions keep no state and work from their arguments, with
 * the enemy side mostly handled by negating coordinates or picking another suffix. The two row
 * checks log configuration mistakes and return false only when the host is unsuitable.
 */
#include "app/public/config/BattleModelTables.h"

#include "app/public/config/TextFormat.h"
#include "engine/base/Log.h"

#include <cmath>

namespace gamedata {

// Matching is exact and case-sensitive, so an empty or differently spelled name gives nothing.
std::optional<EffectHost> parseEffectHost(std::string_view parent) {
    if (parent == "maplayer") {
        return EffectHost::MapLayer;
    }
    if (parent == "battlelayer") {
        return EffectHost::BattleLayer;
    }
    if (parent == "masklayer") {
        return EffectHost::MaskLayer;
    }
    if (parent == "effectlayer") {
        return EffectHost::EffectLayer;
    }
    if (parent == "hero") {
        return EffectHost::Hero;
    }
    if (parent == "herobase") {
        return EffectHost::HeroBase;
    }
    return std::nullopt;
}

bool isBattleLayerHost(EffectHost host) {
    return host != EffectHost::Hero && host != EffectHost::HeroBase;
}

std::string modelImagePath(const ModalRow& row, bool (*exists)(const std::string&)) {
    std::string path = std::string(kModelImageFolder) + row.resName;
    // With a null callback the path is returned without looking for the file.
    if (exists != nullptr && !exists(path)) {
        return std::string(kMissingModelImage);
    }
    return path;
}

std::string bossAnimationPath(const ModalRow& row) {
    return std::string(kBattleAnimationFolder) + row.resName + "/" + row.resName + ".ExportJson";
}

std::string effectAnimationPath(const EffectRow& row, bool hitEffect) {
    if (hitEffect || row.needTexture == 1) {
        return std::string(kBattleEffectFolder) + row.effectRes + "/" + row.effectRes + ".ExportJson";
    }
    return std::string(kBattleEffectFolder) + "ani_effect/" + row.effectRes + ".json";
}

std::string effectMovement(const EffectRow& row, int movementCount, const std::string& onlyMovement,
                           bool enemyCaster) {
    // Any other count, zero included, ignores onlyMovement and builds the name from the side
    // suffix.
    if (movementCount == 1) {
        return onlyMovement;
    }
    return row.effectRes + (enemyCaster ? "_d" : "_u");
}

int rowCentreSlot(int slot) {
    if (slot >= 1 && slot <= 3) {
        return 2;
    }
    if (slot >= 4 && slot <= 6) {
        return 5;
    }
    if (slot >= 8 && slot <= 10) {
        return 9;
    }
    if (slot >= 11 && slot <= 13) {
        return 12;
    }
    return 0;
}

std::pair<int, int> opposingFormationSlots(bool friendCaster) {
    // These are the row centres that rowCentreSlot gives for the other side: a friend caster gets
    // the enemy's 9 and 12.
    return friendCaster ? std::pair{9, 12} : std::pair{2, 5};
}

EffectPlacement placeSkillEffect(const EffectRow& row, Point base, bool enemyCaster, EffectHost host) {
    EffectPlacement placement;
    if (enemyCaster) {
        placement.position = {base.x - row.positionX, base.y - row.positionY};
        placement.flip = row.flipType;
    } else {
        placement.position = {base.x + row.positionX, base.y + row.positionY};
    }
    const bool turned = enemyCaster && row.flipType == EffectFlip::Rotate180;
    // The offset is normally subtracted; only an enemy effect rotated by 180 degrees adds it. With
    // base (100, 200), position (10, 20) and offset (3, 4), a friend caster gets (107, 216), a
    // rotated enemy effect (93, 184) and any other enemy effect (87, 176).
    const double sign = turned ? 1.0 : -1.0;
    placement.position.x += sign * row.offsetX;
    placement.position.y += sign * row.offsetY;
    // The exchange comes last and covers the base point too, so (107, 216) becomes (216, 107).
    // HeroBase is not exchanged.
    if (host == EffectHost::Hero) {
        placement.position = {placement.position.y, placement.position.x};
    }
    return placement;
}

Point placeHitEffect(const EffectRow& row) {
    return {row.positionX - row.offsetX, row.positionY - row.offsetY};
}

std::optional<Flight> effectFlight(const EffectRow& row, bool enemyCaster) {
    // Rejecting a speed of zero or less also keeps the division below from yielding an infinite or
    // negative time.
    if (row.needmove != 1 || row.speed <= 0) {
        return std::nullopt;
    }
    Point delta{row.targetX - row.positionX, row.targetY - row.positionY};
    if (enemyCaster) {
        delta = {-delta.x, -delta.y};
    }
    // Negating the vector leaves its length alone, so both sides fly equally long: a delta of
    // (300, 400) at speed 250 takes 500 / 250 = 2 seconds.
    return Flight{delta, std::hypot(delta.x, delta.y) / row.speed};
}

std::optional<double> effectLifeSeconds(const EffectRow& row) {
    if (row.IsLoop != 1) {
        return std::nullopt;
    }
    // The duration is in milliseconds, so 1500 gives 1.5.
    return row.duration / 1000.0;
}

bool checkSkillEffect(const EffectRow& row) {
    if (row.effectType != "skill") {
        engine::log::error("{}", formatText(" 效果 effectId: %d 宿主应该为 skill", {row.defineid}));
    }
    if (!parseEffectHost(row.parent)) {
        engine::log::error("{}", formatText("配置有误，不存在宿主类型: %s", {row.parent}));
        return false;
    }
    return true;
}

bool checkHitEffect(const EffectRow& row) {
    if (row.effectType != "hited") {
        engine::log::error("{}", formatText("the effect:%d type should be \"hited\"", {row.defineid}));
    }
    // Narrower than parseEffectHost: layer hosts that a skill effect may use are refused here.
    if (row.parent != "hero" && row.parent != "herobase") {
        engine::log::error("{}", formatText("错误的挂载宿主配置, effectid：%d", {row.defineid}));
        return false;
    }
    return true;
}

}  // namespace gamedata
