/*
 * Shows the rewards of the two places the player reached in the game chosen for claiming, and
 * starts the claim. build binds the layout, hides the reward model and calls updateInfo, which
 * reads the claim type from MysteryDataPool, shows the panels of rewarded places and lets fill lay
 * out a clone of the model for each reward. The claim type has to be set before the window is
 * built, since the content is drawn once there.
 */
#include "app/ui/mystery/MysteryEndRewardUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryGame.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(MysteryEndRewardUI);

namespace {

constexpr std::int64_t kEndNormalPlace = 110651;
constexpr std::int64_t kEndHighPlace = 110652;

}  // namespace

void MysteryEndRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .model = binder.ref<engine::Node>("//Panel_model"),
        .normal = {.panel = binder.ref<engine::Node>("//Panel_normal"),
                   .text = binder.ref<engine::ui::Text>("//Panel_normal/Text_str"),
                   .scroll = binder.ref<engine::ui::ScrollView>("//Panel_normal/ScrollView_scroll")},
        .high = {.panel = binder.ref<engine::Node>("//Panel_high"),
                 .text = binder.ref<engine::ui::Text>("//Panel_high/Text_str"),
                 .scroll = binder.ref<engine::ui::ScrollView>("//Panel_high/ScrollView_scroll")},
    };
    // The model is a pattern: it stays hidden, and fill makes its clones visible.
    widgets_->model->setVisible(false);
    // The outcome is handled in MysteryDataPool, so nothing in this window has to outlive the
    // close.
    binder.onClick("//Button_get", [this] {
        MysteryDataPool::get().getRewardEvent();
        close();
    });
    updateInfo();
}

void MysteryEndRewardUI::updateInfo() {
    const std::optional<g_qzmztype> type = MysteryDataPool::get().getRewardType();
    // With no type chosen or no game registered for it, both places read as 0, the value for not
    // ranked.
    const MysteryGame* game = type ? MysteryGames::byType(Mystery::toNumber(*type)) : nullptr;
    const std::int64_t normalPlace = game ? game->normalSortNo() : 0;
    const std::int64_t highPlace = game ? game->highSortNo() : 0;
    widgets_->normal.panel->setVisible(MysteryRewards::rewarded(normalPlace));
    widgets_->high.panel->setVisible(MysteryRewards::rewarded(highPlace));
    // The calls below dereference the type, so the method ends here without one, after the panels'
    // visibility is set.
    if (!type) {
        return;
    }
    if (MysteryRewards::rewarded(normalPlace)) {
        fill(widgets_->normal, kEndNormalPlace, normalPlace,
             MysteryRewards::of(*type, MysteryRewards::Ranking::Normal, normalPlace));
    }
    if (MysteryRewards::rewarded(highPlace)) {
        fill(widgets_->high, kEndHighPlace, highPlace,
             MysteryRewards::of(*type, MysteryRewards::Ranking::High, highPlace));
    }
}

void MysteryEndRewardUI::fill(const Part& part, std::int64_t textId, std::int64_t place,
                              const std::vector<MysteryRankReward>& rewards) {
    part.text->setString(GlobalFun::getConsStr(textId, place));
    // Cells of an earlier fill go first, so a repeated call does not stack them, and an empty
    // reward list leaves an empty area.
    part.scroll->getInnerContainer()->removeAllChildren();
    if (rewards.empty()) {
        return;
    }
    const engine::Size area = part.scroll->getContentSize();
    const engine::Size size = widgets_->model->getContentSize();
    // Each reward gets an equal share of the width and its cell is centred in it. An area 600 wide
    // with three rewards gives shares of 200; a model 100 wide then stands at x 50, 250 and 450.
    // The empty list has returned above, so the divisor is at least 1.
    const float share = area.width / static_cast<float>(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::Node::Ptr cell = widgets_->model->clone();
        cell->setVisible(true);
        // The position computed next is that of the cell's lower left corner, so the anchor has to
        // be there too.
        cell->setAnchorPoint({0, 0});
        cell->setPosition(
            {(share - size.width) / 2 + static_cast<float>(i) * share, (area.height - size.height) / 2 + 10});
        // Bound to the clone, so the same widget names find this cell's own parts and not those of
        // the model or of another cell.
        WidgetBinder parts = binderFor(*cell, std::string(kLayout) + " reward");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_iconbg"),
                                  parts.need<engine::ui::ImageView>("//Image_icon"),
                                  parts.need<engine::ui::ImageView>("//Image_color")},
                                 parts.need<engine::ui::Text>("//Text_num"), rewards[i].enctype,
                                 rewards[i].id, static_cast<double>(rewards[i].num), false);
        const DialogParts::ItemLook look = DialogParts::lookOf(rewards[i].enctype, rewards[i].id);
        engine::ui::Text* name = parts.need<engine::ui::Text>("//Text_name");
        DialogParts::paintName(name, look.name, look.color);
        name->enableOutline({0, 0, 0, 255});
        part.scroll->addChild(cell);
    }
}
