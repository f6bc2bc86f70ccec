#pragma once

// The result cells the extended sweep's progress window and the privileged sweep's run window share: the
// reward grid of a checkpoint cell, the demon-fight card and the coins a sold hero brings.

#include "app/public/CrossFunctionPacket.h"

#include "engine/base/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GameUI;
class WidgetBinder;
namespace engine::ui {
class ListView;
}

namespace CleanupExCells {

inline constexpr std::size_t kIconsPerRow = 5;

// A cell template taken out of the layout: cells are copies of it.
engine::Node::Ptr takeOut(engine::Node* node);

// "value", or "value+extra" when a privilege or an activity adds to it.
std::string withExtra(std::int64_t value, std::int64_t extra);

// The stamina items held, as the window's counter shows them.
std::string staminaItemsHeld();

// Shows a new cell at the end of the list and scrolls to it.
void append(engine::ui::ListView& list, const engine::Node::Ptr& cell);

// The soul coins a sold hero brings: its experience value at its kind's base level; 0 (logged) for a hero
// without a partnerbase row.
std::int64_t heroSellValue(std::int64_t heroId);

// The rewards in rows of five from the top, each a copy of `iconTemplate`; every row beyond the first grows
// the cell, its "Image_2" and its "Panel_item" by a row and moves "Image_2" and "Panel_base" up by it.
// `sell` marks the heroes as sold.
void drawRewards(GameUI& window, engine::Node& cell, WidgetBinder& binder, const engine::Node& iconTemplate,
                 const std::vector<pkt::CleanUpRewardItem>& rewards, bool sell, const std::string& layout);

// The name of the demon a fight was against, by its owner id; "兽族入侵" when no demon of that owner is held.
std::string demonName(const std::vector<std::string>& param);

// Fills a demon card (a copy of "Panel_model2") from one fight.
void fillDemonCard(WidgetBinder& binder, const pkt::S2C_CleanUp& reply);

}  // namespace CleanupExCells
