#pragma once

// What the pub and the well show after play: the result text of the player's places and the top three.

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>

#include <cstdint>
#include <string>
#include <vector>

class MysteryGame;

namespace MysteryEndPanel {

struct TopEntry {
    std::string name;
    std::int64_t value = 0;
    std::uint8_t color = 0;
};
// The high list in order, then, while fewer than three, normal entries whose name is not yet taken.
std::vector<TopEntry> topThree(const std::vector<pkt::KFSortPlayerData>& high,
                               const std::vector<pkt::SortData>& normal);
// Text 110648 with the normal place and text 110649 of a rewarded high place, or text 110650 when the normal
// place is not rewarded.
std::string resultText(std::int64_t normalPlace, std::int64_t highPlace);

// The end panel's widgets: `Text_ex`, `Button_get`, `Image_geted` and `Panel_rank` 1 to 3 with `Text_name`
// and `Text_scoreNum`.
struct View {
    WidgetRef<engine::ui::Text> text;
    WidgetRef<engine::ui::Button> get;
    WidgetRef<engine::Node> geted;
    std::array<WidgetRef<engine::Node>, 3> panels;
    std::array<WidgetRef<engine::ui::Text>, 3> names;
    std::array<WidgetRef<engine::ui::Text>, 3> scores;

    static View bind(WidgetBinder& binder, std::function<void()> claim);
    // The result, the claim state and the top three of the game.
    void draw(const MysteryGame& game) const;
    // Flag 0: the claimed mark; else the claim button.
    void setBtnState(std::int64_t flag) const;
};

}  // namespace MysteryEndPanel
