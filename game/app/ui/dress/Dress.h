#pragma once

// Outfits (the outfit model, its messages and the outfit, atlas and breakthrough windows): this header is
// what the rest of the client may use of them.

#include <cstdint>
#include <map>

namespace dress {

// What the lineup store hands on of its outfit pushes: the strengthen and breakthrough levels of the full
// lineup (stored, then the model rebuilds), and a change of the worn outfit (kind 1 put on by the player, 2
// a timed outfit that ran out).
void loadLevels(std::map<std::int64_t, std::int64_t> qianghua, std::map<std::int64_t, std::int64_t> tupo);
void wornChanged(std::int64_t dressid, int kind = 1);
// (Re)starts the once-a-second check of the worn outfit.
void watchWornOutfit();

}  // namespace dress
