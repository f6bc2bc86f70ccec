/*
 * Turns quality numbers, icon ids and reward entries into colours, picture names and painted
 * widgets. A quality is tested with `isQuality` before it indexes one of the `GlobaVar` arrays,
 * and a value out of range gets a neutral result instead. A reward slot is bound once with
 * `bindSlot` and can then be repainted with `showReward` as often as needed.
 */
#include "app/ui/peakroad/PeakRoadViews.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace PeakRoadViews {
namespace {

// Call only after `isQuality` has passed: quality 1 gives index 0, but 0 would wrap round to a
// huge index.
std::size_t qualityIndex(std::int64_t colour) {
    return static_cast<std::size_t>(colour - 1);
}

bool isQuality(std::int64_t colour) {
    return colour >= 1 && colour <= GlobaVar::kQualityCount;
}

}  // namespace

engine::Color4B qualityColour(std::int64_t colour) {
    if (!isQuality(colour)) {
        return {255, 255, 255, 255};
    }
    const auto rgb = GlobaVar::COLOR_ARRAY[qualityIndex(colour)];
    return {rgb.r, rgb.g, rgb.b, 255};
}

std::string headFrame(std::int64_t colour) {
    return isQuality(colour) ? std::string(GlobaVar::hero_color[qualityIndex(colour)]) : std::string();
}

std::string headIcon(std::int64_t icon) {
    return GlobalFun::getKnightHead(std::to_string(icon));
}

// `held` carries the line from one call to the next, so the caller must pass the same variable
// each time for the old line to be removed. It is null before the first call.
void replaceRichText(engine::Node& panel, engine::ui::RichText::Ptr& held, const std::string& markup) {
    if (held) {
        held->removeFromParent();
    }
    held = engine::ui::RichText::createWithMarkup(markup);
    held->setName("RichText_line");
    held->setAnchorPoint({0, 0});
    held->setPosition({0, 0});
    panel.addChild(held);
}

// The path prefix keeps slots apart whose inner widgets share names. `reward` stays at its default
// until `showReward` fills it.
RewardSlot bindSlot(WidgetBinder& binder, const std::string& path) {
    return {.root = binder.ref<engine::Node>(path),
            .background = binder.ref<engine::ui::ImageView>(path + "//Image_iconbg"),
            .icon = binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
            .frame = binder.ref<engine::ui::ImageView>(path + "//Image_color"),
            .count = binder.ref<engine::ui::Text>(path + "//Text_num")};
}

void showReward(RewardSlot& slot, const gamedata::RewardEntry& reward) {
    slot.reward = reward;
    DialogParts::paintReward({slot.background, slot.icon, slot.frame}, slot.count, reward.RewardType,
                             reward.DefineID, static_cast<double>(reward.Count), false);
}

}  // namespace PeakRoadViews
