#pragma once

// What the lucky draw's windows share: the draw animation, the prizes a draw reply names on the current
// draw page, the prize cell and the bobbing of a shown prize.

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace luckydraw {

// Movement 0 the draw, movement 1 the idle loop after it.
inline constexpr const char* kDrawEffect = "effect_luckydraw_chou";

// The entries of the current draw page's prize list at the reply's 1-based positions; a position outside
// the list is logged and left out.
std::vector<pkt::LuckyEncOne> drawnPrizes(const pkt::SC_LuckyDrawRet& reply);

struct PrizeCell {
    WidgetRef<engine::Node> node;
    WidgetRef<engine::ui::ImageView> board;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> color;
    WidgetRef<engine::ui::Text> num;
};
// Binds the cell `node` found at `path` of the binder's root ("" for the root itself): its children
// `Image_board`, `Image_Icon`, `Image_color`, `Text_num`.
PrizeCell bindPrizeCell(WidgetBinder& binder, engine::Node& node, const std::string& path = "");
void paintPrize(const PrizeCell& cell, const pkt::LuckyEncOne& prize);
// Up 5 in 0.5 s, down 10 in 1 s, up 5 in 0.5 s, 500 times.
void bob(engine::Node* node);

}  // namespace luckydraw
