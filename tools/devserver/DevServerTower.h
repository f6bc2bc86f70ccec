#pragma once

// The devserver's layered forbidden-land tower: each role's layers, attempts, run in progress and offer
// (`featureState<TowerServerState>()`, roles keyed by guid), and the test hooks that set them.

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct TowerRole {
    // Layers cleared for the first time; layers 1 to `awardindex` + 1 are open.
    std::uint8_t awardindex = 0;
    std::uint8_t freetimes = 1;
    std::uint8_t unfreetimes = 0;
    std::uint32_t maxstar = 0;
    std::uint8_t maxlayer = 0;
    std::uint8_t maxlevel = 0;
    // Stars shown per layer, layers 1 to 10.
    std::vector<std::uint16_t> layerStars = std::vector<std::uint16_t>(10, 0);
    // The run: its layer (0 none), the stars of the stages cleared in it, the score and the bonuses bought.
    std::uint8_t curlayer = 0;
    std::vector<std::uint16_t> runStars;
    std::uint16_t score = 0;
    std::vector<pkt::SjzdAttr> attrlist;
    // Best stars ever per stage, by layer.
    std::map<std::uint8_t, std::vector<std::uint16_t>> everStars;
    pkt::SjzdSecret secret;
    // The offers.
    bool refuseChoice = false;
    std::vector<bool> choiceBought = std::vector<bool>(3, false);
    std::uint8_t boxBought = 5;
    std::uint8_t boxHeld = 0;
    std::uint8_t boxId = 0;
};

struct TowerServerState {
    std::map<std::string, TowerRole> roles;
};

namespace tower {

// The role's tower record (made on first use).
TowerRole& roleOf(DevServer& server, const std::string& guid);
// Pushes a discount reply with the text as it is to the newest session.
bool pushDiscount(DevServer& server, const std::string& rate);
// Pushes a box-state reply to the newest session.
bool pushBoxState(DevServer& server, std::uint8_t count, std::uint8_t type, std::uint8_t id);

}  // namespace tower
}  // namespace devserver
