/*
 * Answers lookups on promotion trees and works out, from the nodes a hero has taken, how each
 * node, connector and bubble of the tree should appear. Titles and attributes are passed through
 * from `gamedata`, while trees come from the loader's table. The state functions keep nothing
 * between calls: the caller hands in the `TalentMap`, so results follow that map alone.
 * `connectorArm` yields the arm number that `segmentLit` takes.
 */
#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"

#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

#include <array>
#include <charconv>

namespace WJJingShengDataPool {
namespace {

// The whole key must be a number: "12" gives 12, while "", "12a" or a value too large for 64 bits
// gives nullopt.
std::optional<std::int64_t> positionOf(std::string_view key) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return value;
}

bool isTaken(const TalentMap& taken, std::int64_t position) {
    return taken.contains(position);
}

// Connectors: the nodes that light one, and the pair that chooses its arm (0 for none).
struct Connector {
    std::array<std::int64_t, 2> lighting;
    std::array<std::int64_t, 2> pair;
};
// Row 0 is connector 1. A 0 in `lighting` fills an unused slot, so it must not be looked up as a
// node.
constexpr std::array<Connector, kConnectors> kConnectorTable{{
    {{2, 3}, {2, 3}},
    {{4, 0}, {0, 0}},
    {{5, 0}, {0, 0}},
    {{6, 0}, {0, 0}},
    {{7, 0}, {0, 0}},
    {{8, 9}, {8, 9}},
    {{10, 11}, {10, 11}},
    {{12, 0}, {8, 9}},
    {{13, 0}, {10, 11}},
    {{14, 0}, {0, 0}},
    {{15, 0}, {0, 0}},
    {{16, 17}, {16, 17}},
    {{18, 19}, {18, 19}},
    {{20, 0}, {16, 17}},
    {{21, 0}, {18, 19}},
    {{22, 0}, {20, 21}},
}};

}  // namespace

std::optional<TitleInfo> getTitleInfo(std::int64_t titleId) {
    TitleInfo info{.icon = gamedata::promotionTitleText(titleId, "icon"),
                   .name = gamedata::promotionTitleText(titleId, "name")};
    // One missing text is tolerated: the title counts as absent only when both are empty.
    if (info.icon.empty() && info.name.empty()) {
        return std::nullopt;
    }
    return info;
}

std::string getTitleInfoIcon(std::int64_t titleId) {
    return gamedata::promotionTitleIcon(titleId);
}

std::string getTitleInfoName(std::int64_t titleId) {
    return gamedata::promotionTitleText(titleId, "name");
}

const gamedata::PromotionEntry* getPromotiionAttr(std::int64_t treeId, std::int64_t position,
                                                  std::int64_t level) {
    return gamedata::getPromotiionAttr(treeId, position, level);
}

const TalentTree* getTree(std::int64_t treeId) {
    return gamedata::loader().requireRow<TalentTree>(kTreeTable, treeId, "promotion talents");
}

// Positions count from 1, so position 1 reads index 0. The result points into the tree's own row
// and is null for an unknown tree or a position outside it.
const TalentNodeRow* getNode(std::int64_t treeId, std::int64_t position) {
    const TalentTree* tree = getTree(treeId);
    if (tree == nullptr || position < 1 || position > static_cast<std::int64_t>(tree->size())) {
        return nullptr;
    }
    return &(*tree)[static_cast<std::size_t>(position - 1)];
}

// The order of the checks decides: a taken node stays ACTIVATED even if a mutex node is taken too,
// and a mutex outranks any met prerequisite.
NodeState nodeState(const TalentTree& tree, std::int64_t position, const TalentMap& taken) {
    if (isTaken(taken, position)) {
        return ACTIVATED;
    }
    if (position == 1) {
        return CAN_ACTIVATED;
    }
    if (position < 1 || position > static_cast<std::int64_t>(tree.size())) {
        return NOT_ACTIVATED;
    }
    const TalentNodeRow& node = tree[static_cast<std::size_t>(position - 1)];
    for (const auto& [key, value] : node.mutex) {
        const std::optional<std::int64_t> other = positionOf(key);
        if (other && isTaken(taken, *other)) {
            return NOT_ACTIVATED2;
        }
    }
    // One met prerequisite is enough. With node 2 required at 3, a taken level of 3 or more opens
    // this node whatever the other entries say.
    for (const auto& [key, required] : node.perconditions) {
        const std::optional<std::int64_t> other = positionOf(key);
        if (!other) {
            engine::log::error("promotion tree {} node {}: prerequisite '{}' is no position", node.defineid,
                               position, key);
            continue;
        }
        const auto found = taken.find(*other);
        if (found != taken.end() && static_cast<double>(found->second) >= required) {
            return CAN_ACTIVATED;
        }
    }
    return NOT_ACTIVATED;
}

// Returns 0 for unlit, else arm 1 or 2. Connector 8 is lit by node 12: with 12 and 9 taken it
// gives 2, with 12 alone 1, with 9 alone 0.
int connectorArm(int connector, const TalentMap& taken) {
    if (connector < 1 || connector > kConnectors) {
        return 0;
    }
    const Connector& one = kConnectorTable[static_cast<std::size_t>(connector - 1)];
    int arm = 0;
    for (const std::int64_t node : one.lighting) {
        if (node != 0 && isTaken(taken, node)) {
            arm = 1;
        }
    }
    if (arm == 0 || one.pair[0] == 0) {
        return arm;
    }
    // The second of the pair wins when both are taken.
    if (isTaken(taken, one.pair[1])) {
        return 2;
    }
    if (isTaken(taken, one.pair[0])) {
        return 1;
    }
    return arm;
}

// Segments other than 2 to 5 light for both arms; 2 and 3 belong to arm 1, 4 and 5 to arm 2.
bool segmentLit(int arm, int segment) {
    switch (arm) {
        case 1:
            return segment != 4 && segment != 5;
        case 2:
            return segment != 2 && segment != 3;
        default:
            return false;
    }
}

int bubbleOf(std::int64_t position, const TalentMap& taken) {
    constexpr int kLeft = 1;
    constexpr int kRight = 2;
    int bubble = 0;
    if (isTaken(taken, 2) && (position == 4 || position == 12 || position == 22)) {
        bubble = kLeft;
    }
    // Not an else branch: with nodes 2 and 3 both taken, position 4 keeps its left bubble while
    // position 5 gets a right one.
    if (isTaken(taken, 3)) {
        if (position == 5 || position == 13) {
            bubble = kRight;
        } else if (position == 22) {
            bubble = kLeft;
        }
    }
    return bubble;
}

}  // namespace WJJingShengDataPool
