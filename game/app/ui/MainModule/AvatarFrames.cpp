/*
 * Picks the avatar frames to list, reads a frame's number out of its condition text, and works out
 * which face stands for the player. The face is found by falling back step by step: special
 * avatar, then outfit, then the main hero's breakthrough level. No result is kept between calls,
 * so a caller has to ask again after the player's state changes.
 */
#include "app/ui/MainModule/AvatarFrames.h"

#include "app/global/CoreHooks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace AvatarFrames {

std::vector<const AvatarBoxRow*> vipFrames() {
    std::vector<const AvatarBoxRow*> rows;
    try {
        for (const auto& [key, row] : gamedata::GameDataLoader::get().table<AvatarBoxRow>().rows()) {
            if (row->Group == 1) {
                // The rows stay owned by the loader's table; the result only points at them.
                rows.push_back(row.get());
            }
        }
    } catch (const std::exception& error) {
        engine::log::error("avatar frames: {}", error.what());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AvatarBoxRow* a, const AvatarBoxRow* b) { return a->defineid < b->defineid; });
    return rows;
}

std::optional<std::int64_t> frameNumber(std::string_view condition) {
    const auto first = std::find_if(condition.begin(), condition.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    if (first == condition.end()) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    for (auto it = first; it != condition.end() && std::isdigit(static_cast<unsigned char>(*it)) != 0; ++it) {
        // A run too long for a frame id is not one.
        if (number > 100'000'000) {
            return std::nullopt;
        }
        // For "VIP12_3" this gives 1, then 1 * 10 + 2 = 12, and the underscore ends the run. The
        // check above keeps the result at 1'000'000'009 or less, far from overflow.
        number = number * 10 + (*it - '0');
    }
    return number;
}

std::string frameImage(std::int64_t frameId) {
    return "vipframe/vip" + std::to_string(frameId) + ".png";
}

std::optional<std::int64_t> ownFace() {
    const bag::HeroPtr hero = BagServices::mainHero();
    if (!hero) {
        return std::nullopt;
    }
    // A dress id of 0 or a dress without a face record falls through to the hero's own face.
    if (const std::int64_t dress = CoreHooks::helper().lineupDressId(); dress > 0) {
        if (const auto outfit = GlobalFun::getFashionFaceMode(dress)) {
            return outfit->face;
        }
    }
    return GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel).face;
}

std::optional<std::int64_t> shownFace() {
    if (const std::int64_t special = PlayerData::get().specialavatar.value_or(0); special != 0) {
        return special;
    }
    return ownFace();
}

}  // namespace AvatarFrames
