/*
 * Fills a reward strip with clones of one template, draws a reward on each and puts a glow on
 * those from a given place on. The glow's movement follows the quality colour looked up for the
 * reward. A refill first empties the strip, so old items do not pile up under the new ones.
 */
#include "app/ui/common/SignInViews.h"

#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace SignInViews {
namespace {

constexpr float kStripStart = 5.0F;
constexpr const char* kGlow = "effect_arround_icon";

}  // namespace

// Colours 6 and 7 share a movement; a colour with no case, such as 5, falls back to 0.
int glowMovement(std::int64_t colour) {
    switch (colour) {
        case 2:
            return 4;
        case 3:
            return 1;
        case 4:
            return 3;
        case 6:
        case 7:
            return 2;
        default:
            return 0;
    }
}

void fillStrip(GameUI& host, engine::ui::ScrollView& strip, const engine::Node& item,
               const std::vector<gamedata::RewardRecord>& rewards, std::size_t glowFrom) {
    strip.removeAllChildren();
    strip.setTouchEnabled(false);
    const engine::Size size = item.getContentSize();
    const float step = size.width + kItemGap;
    // With a template 90 wide and 3 rewards, step is 100 and needed is 310; the last clone ends at
    // 5 + 200 + 90 = 295.
    const float needed = step * static_cast<float>(rewards.size()) + kItemGap;
    const engine::Size shown = strip.getContentSize();
    strip.setInnerContainerSize({std::max(shown.width, needed), shown.height});
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        const gamedata::RewardRecord& reward = rewards[k];
        engine::Node::Ptr node = item.clone();
        node->setVisible(true);
        node->setPosition({static_cast<float>(k) * step + kStripStart, node->getPosition().y});
        strip.addChild(node);
        WidgetBinder parts(host, *node, "reward strip item");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("Image_board"),
                                  parts.need<engine::ui::ImageView>("Image_Icon"),
                                  parts.need<engine::ui::ImageView>("Image_color")},
                                 parts.need<engine::ui::Text>("Text_num"), reward.enctype, reward.id,
                                 static_cast<double>(reward.num), false);
        // glowFrom counts from 1 and k from 0: glowFrom 3 lights k = 2 onwards.
        if (glowFrom > 0 && k + 1 >= glowFrom) {
            const std::int64_t colour = DialogParts::lookOf(reward.enctype, reward.id).color;
            // A null effect leaves the item without a glow.
            if (auto glow = GlobalFun::createUiEffect(kGlow, glowMovement(colour))) {
                glow->setName("Effect_glow");
                glow->setPosition({size.width / 2, size.height / 2});
                node->addChild(glow);
            }
        }
    }
}

}  // namespace SignInViews
