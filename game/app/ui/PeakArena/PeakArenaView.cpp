/*
 * Paints a player's head and name into widgets bound from a layout. Head and name go through the
 * same quality clamp, so one colour value gives matching background, frame and name colour. The
 * beaten look is kept in the widgets as a tint, and isGrey reads it back from the icon.
 */
#include "app/ui/PeakArena/PeakArenaView.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"

#include <algorithm>

namespace PeakArenaView {
namespace {

constexpr engine::Color3B kGrey{128, 128, 128};
constexpr engine::Color3B kPlain{255, 255, 255};

}  // namespace

Head bindHead(WidgetBinder& binder) {
    return Head{.bg = binder.ref<engine::ui::ImageView>("//Image_headBg"),
                .icon = binder.ref<engine::ui::ImageView>("//Image_head"),
                .frame = binder.ref<engine::ui::ImageView>("//Image_headFrame"),
                .defeat = binder.ref<engine::Node>("//Image_bai")};
}

int qualityOf(std::int64_t color) {
    // The lower bound of 1 matters because callers subtract 1 to index tables that start at 0; a
    // color of 0 or less thus picks the first entry.
    return static_cast<int>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount));
}

void drawHead(const Head& head, const PeakArenaRounds::Player& player, bool beaten) {
    const auto quality = static_cast<std::size_t>(qualityOf(player.color) - 1);
    head.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    head.icon->loadTexture(GlobalFun::getKnightHead(std::to_string(player.icon)));
    head.frame->loadTexture(std::string(GlobaVar::hero_color[quality]));
    // The tint is written in both cases, so a head reused for an unbeaten player turns plain
    // again.
    for (engine::Node* part : std::initializer_list<engine::Node*>{head.bg, head.icon, head.frame}) {
        part->setColor(beaten ? kGrey : kPlain);
    }
    head.defeat->setVisible(beaten);
}

bool isGrey(const Head& head) {
    return head.icon->getColor() == kGrey;
}

void drawName(engine::ui::Text* label, const std::string& name, std::int64_t color) {
    const Color3B shown = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(qualityOf(color) - 1)];
    label->setString(name);
    label->setTextColor({shown.r, shown.g, shown.b, 255});
}

std::string levelText(std::uint32_t level) {
    return "LV." + std::to_string(level);
}

}  // namespace PeakArenaView
