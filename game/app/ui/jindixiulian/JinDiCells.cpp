/*
 * Turns reward records into filled cells and plays a figure's entrance, for windows that share
 * these pieces. A window takes a panel copy from cloneTemplate and hands it to fillCell or
 * fillRow, which look the reward up with getRewardUiInfo and use its colour number to pick
 * background, border and name colour. Nothing is stored between calls: each touch handler carries
 * its own copy of the reward. playFigureEntrance stands apart from the cells and works only on the
 * nodes it is given.
 */
#include "app/ui/jindixiulian/JinDiCells.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace JinDiCells {

engine::Color4B qualityColour(std::int64_t quality) {
    // Quality 1 reads entry 0 and quality 8 entry 7. The range test comes before the cast because
    // 0 would wrap to a huge index after the subtraction.
    const ::Color3B c = quality >= 1 && quality <= 8
                            ? GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(quality) - 1]
                            : GlobaVar::COLOR_ARRAY[0];
    return {c.r, c.g, c.b, 255};
}

engine::Node::Ptr cloneTemplate(GameUI& window, const std::string& layout, const std::string& node) {
    if (engine::Node::Ptr root = GlobalFun::loadUI(layout)) {
        // The loaded root is held only inside this branch, so the caller gets a clone that doesn't
        // depend on it.
        return WidgetBinder(window, *root, layout).ref<engine::ui::Layout>(node).clone();
    }
    return engine::ui::Layout::create();
}

std::string qualityImage(std::span<const std::string_view, 8> table, std::int64_t quality) {
    return quality >= 1 && quality <= 8 ? std::string(table[static_cast<std::size_t>(quality) - 1])
                                        : std::string();
}

void playFigureEntrance(engine::ui::ImageView* figure, engine::Vec2 place, engine::Node* bubble,
                        engine::Node* namePlate, engine::Node* appear) {
    bubble->setScale(0.01F);
    namePlate->setVisible(false);
    // Actions left from an earlier run would keep moving and scaling the figure against the new
    // sequence.
    figure->stopAllActions();
    // The squash and the return are worked out from the figure's own scale. At scale 0.8 the
    // height goes to 0.72 and back to 0.8.
    const float scale = figure->getScale();
    figure->setPosition(place.x, place.y + 80);
    // Five steps of 0.1 seconds each, so the last callback comes about half a second after the
    // start. The callbacks hold plain pointers: the bubble, the plate and the effect node must
    // live as long as this sequence can run.
    figure->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1), engine::MoveTo::create(0.1, place),
        engine::CallFunc::create([appear] { appear->setVisible(true); }),
        engine::ScaleTo::create(0.1, scale, scale * 0.9F), engine::ScaleTo::create(0.1, scale, scale),
        engine::DelayTime::create(0.1), engine::CallFunc::create([figure, bubble, namePlate, appear, scale] {
            appear->setVisible(false);
            namePlate->setVisible(true);
            bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1F),
                                                       engine::ScaleTo::create(0.1, 0.9F),
                                                       engine::ScaleTo::create(0.1, 1.0F)));
            GlobalFun::breatheAni(figure, scale);
        })));
}

void showRewardInfo(const gamedata::RewardRecord& reward) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(reward.id, reward.enctype);
    GlobalFun::showInfo(id, showType);
}

void fillCell(GameUI& window, engine::Node& cell, const gamedata::RewardRecord& reward, bool showCount) {
    WidgetBinder binder(window, cell, kCellNode);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    icon->loadTexture(info.icon);
    GlobalFun::showFragment(icon, reward.id, reward.enctype);
    binder.need<engine::ui::ImageView>("//Image_51")
        ->loadTexture(qualityImage(GlobaVar::icon_equip_bg, info.color));
    binder.need<engine::ui::ImageView>("//Image_frame")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* amount = binder.need<engine::ui::Text>("//Label_amount");
    amount->setVisible(showCount);
    amount->setString(gamedata::getConsStr(kCountText, {reward.num}));
    binder.need<engine::Node>("//Image_sure")->setVisible(false);
    // The record is captured by value, since the caller's reference may be gone when the icon is
    // touched.
    DialogParts::onClick(icon, [reward] { showRewardInfo(reward); });
}

void fillRow(GameUI& window, engine::Node& row, std::span<const gamedata::RewardRecord> entries) {
    WidgetBinder binder(window, row, kRowNode);
    // Widget names count from 1 and entries from 0. With two entries, slots 1 and 2 are filled and
    // 3 and 4 are hidden; entries after the fourth are not shown, so longer lists must be split
    // into rows by the caller.
    for (std::size_t k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        auto* slot = binder.need<engine::ui::ImageView>("//ImageView_item" + n);
        slot->setVisible(k <= entries.size());
        if (k > entries.size()) {
            continue;
        }
        const gamedata::RewardRecord& reward = entries[k - 1];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
        slot->loadTexture(qualityImage(GlobaVar::icon_equip_bg, info.color));
        auto* head = binder.need<engine::ui::ImageView>("//ImageView_head" + n);
        head->loadTexture(info.icon);
        // Set after the texture, so that the icon ends at 80 by 80 whatever size its image has.
        head->setContentSize({80, 80});
        GlobalFun::showFragment(head, reward.id, reward.enctype);
        binder.need<engine::ui::ImageView>("//ImageView_frame" + n)
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        auto* name = binder.need<engine::ui::Text>("//Label_name" + n);
        name->setString(info.name);
        name->setTextColor(qualityColour(info.color));
        auto* amount = binder.need<engine::ui::Text>("//Label_amount" + n);
        // Here the count itself decides, while fillCell leaves the choice to its caller.
        amount->setVisible(reward.num > 0);
        amount->setString(gamedata::getConsStr(kCountText, {reward.num}));
        DialogParts::onClick(head, [reward] { showRewardInfo(reward); });
    }
}

}  // namespace JinDiCells
