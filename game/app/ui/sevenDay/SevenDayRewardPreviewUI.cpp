/*
 * Shows what a day of the opening event will give, in two scrolling grids. `init` keeps the day,
 * `build` asks the data pool for the day's two reward lists, and `fill` lays each one out by
 * cloning a hidden icon template. The clones are placed by hand from the top row down, and heroes
 * and high-quality rewards get a glowing effect.
 */
#include "app/ui/sevenDay/SevenDayRewardPreviewUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

HG_REGISTER_WINDOW(SevenDayRewardPreviewUI);

int SevenDayRewardPreviewUI::gridRows(std::size_t count) {
    // Adding `kPerRow - 1` rounds the division up: 9 rewards give 12 / 4 = 3 rows, while an empty
    // list gives 0 and is raised to 2.
    return std::max(2, static_cast<int>((count + kPerRow - 1) / kPerRow));
}

bool SevenDayRewardPreviewUI::highlighted(const sevenday::Reward& reward) {
    return reward.itemType == static_cast<std::int64_t>(RewardType::partner) ||
           GlobalFun::getRewardUiInfo(reward.itemType, reward.id).color > 5;
}

void SevenDayRewardPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    day_ = request.day;
    closeOpener_ = request.closeOpener;
}

void SevenDayRewardPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick("//Button_close", [this] {
        // The flag was set by `init`, so a preview opened from inside the event window closes
        // alone, and only one standing in for it takes it along.
        close();
        if (closeOpener_) {
            close(eUI::UI_SevenDayUI);
        }
    });
    engine::Node* iconTemplate = binder.need<engine::Node>("//Panel_item");
    // The template itself stays hidden; each clone is made visible in `fill`.
    iconTemplate->setVisible(false);
    std::tie(signIn_, other_) = SevenDayDataPool::get().getRewardInfo(day_);
    fill(*binder.need<engine::Node>("//ScrollView_area1"), *iconTemplate, signIn_);
    fill(*binder.need<engine::Node>("//ScrollView_area2"), *iconTemplate, other_);
}

void SevenDayRewardPreviewUI::fill(engine::Node& area, engine::Node& iconTemplate,
                                   const std::vector<sevenday::Reward>& rewards) {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&area);
    // Two rows fill the visible area, which is why `gridRows` never goes below two: the inner
    // container is then at least as high as the view.
    const float rowHeight = area.getContentSize().height / 2;
    const float height = rowHeight * static_cast<float>(gridRows(rewards.size()));
    if (scroll != nullptr) {
        scroll->setInnerContainerSize({area.getContentSize().width, height});
    }
    const float width = iconTemplate.getContentSize().width;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const sevenday::Reward& reward = rewards[i];
        engine::Node::Ptr icon = iconTemplate.clone();
        icon->setVisible(true);
        const auto column = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        // y grows upwards, so rows are counted down from the container's top. With an area 200
        // high and 9 rewards, a row is 100 and the container 300: the first icon sits at y 200 and
        // the ninth, in row 2, at y 0. With icons 80 wide, column 1 starts at 5 + 85 = 90.
        icon->setPosition({kGap + column * (width + kGap), height - (row + 1) * rowHeight});
        WidgetBinder head = binderFor(*icon, std::string(kLayout) + " icon");
        DialogParts::paintReward({head.need<engine::ui::ImageView>("//Image_iconbg"),
                                  head.need<engine::ui::ImageView>("//Image_icon"),
                                  head.need<engine::ui::ImageView>("//Image_color")},
                                 nullptr, reward.itemType, reward.id, static_cast<double>(reward.num), false);
        head.need<engine::ui::Text>("//Label_num")->setVisible(false);
        if (highlighted(reward)) {
            // When no effect is created the icon simply stays without a glow.
            if (engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlow, 0)) {
                glow->setName("Effect_glow");
                glow->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
                icon->addChild(glow);
            }
        }
        area.addChild(icon);
    }
    if (scroll != nullptr) {
        // The first rewards are at the top of the container, so the view is moved there once its
        // size and icons are set.
        scroll->jumpToTop();
    }
}

void SevenDayRewardPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Needs `widgets_`, which `build` sets, so the window must be built before it is shown.
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
