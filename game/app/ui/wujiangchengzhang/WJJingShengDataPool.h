#pragma once

// Functions over the promotion-talent tables: the tree of a hero kind (`partnerpromotion`), the talent
// levels (`partnerpromotionattr`) and the titles (`partnerpromotiontitle`); the node states and connector
// arms of a tree for a hero's taken talents. It keeps no state.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TalentTables.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WJJingShengDataPool {

inline constexpr std::int64_t kNodes = 22;
inline constexpr int kConnectors = 16;

// One node of a tree; its place in the tree's list is its position.
struct TalentNodeRow {
    std::int64_t defineid = 0;
    std::int64_t talent = 0;
    std::string name;
    std::int64_t icon = 0;
    std::int64_t maxlevel = 0;
    std::int64_t bigtitle = 0;
    std::int64_t titleid = 0;
    std::string espdescribe;
    // Node position (as text) -> level required; the node opens when one of them is met.
    gamedata::AttrMap perconditions;
    // Node position (as text) -> 1; the node is shut while one of them is taken.
    gamedata::AttrMap mutex;
};
HG_CONFIG_ROW(TalentNodeRow, defineid, talent, name, icon, maxlevel, bigtitle, titleid, espdescribe,
              perconditions, mutex);
using TalentTree = std::vector<TalentNodeRow>;
inline constexpr std::string_view kTreeTable = "partnerpromotion";

enum NodeState { ACTIVATED = 1, CAN_ACTIVATED = 2, NOT_ACTIVATED = 3, NOT_ACTIVATED2 = 4 };

// Node position -> level of a taken talent.
using TalentMap = std::map<std::int64_t, std::int64_t>;

struct TitleInfo {
    std::string icon;
    std::string name;
};
// The `partnerpromotiontitle` row; nothing (logged) without one.
std::optional<TitleInfo> getTitleInfo(std::int64_t titleId);
// The first level row of the tree with that node position and level; null without one.
const gamedata::PromotionEntry* getPromotiionAttr(std::int64_t treeId, std::int64_t position,
                                                  std::int64_t level);

// The tree of a tree id; null (logged) when the table has none.
const TalentTree* getTree(std::int64_t treeId);
// The node of a position 1 to 22; null when the tree lacks it.
const TalentNodeRow* getNode(std::int64_t treeId, std::int64_t position);

NodeState nodeState(const TalentTree& tree, std::int64_t position, const TalentMap& taken);
// The arm index of connector 1 to 16: 0 dark, 1 the first arm (or the whole connector), 2 the second.
int connectorArm(int connector, const TalentMap& taken);
// Whether a segment "Image_line_<n>" of a connector is lit for its arm index.
bool segmentLit(int arm, int segment);
// The bubble a title node shows on the tree: 0 none, 1 left, 2 right.
int bubbleOf(std::int64_t position, const TalentMap& taken);

}  // namespace WJJingShengDataPool
