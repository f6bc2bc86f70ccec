/*
 * Fills and answers the pick-one reward chooser. build binds four option panels and hides them;
 * SEVEN_CHOISEENTER then reaches onEnter, which keeps the caller's key, fills a panel for each
 * option it can show and ticks the first. A click on a panel moves the tick through select, and
 * onOk sends the key back with index_, the position counted from 1.
 */
#include "app/ui/sevenDay/SevenDayChoiseUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(SevenDayChoiseUI);

namespace {

// Turns a quality counted from 1 into an array index and keeps it inside the tables: 3 gives 2,
// while 0 gives 0 and anything above kQualityCount gives the last index.
std::size_t qualityIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount) - 1);
}

}  // namespace

void SevenDayChoiseUI::build() {
    registMember<&SevenDayChoiseUI::onEnter>();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .popPanel = binder.ref<engine::Node>("//Image_1_42"),
        .area = binder.ref<engine::Node>("//Image_selPanel"),
        .slots = partsOf<Slot, kSlots>([&](std::size_t i) {
            auto& panel = binder.ref<engine::ui::Widget>("//Image_bg_" + std::to_string(i + 1));
            // The option panels use the same child names, so each gets a binder of its own that
            // searches under that panel.
            WidgetBinder option = binderFor(panel, std::string(kLayout) + " option " + std::to_string(i + 1));
            return Slot{
                .panel = panel,
                .iconBg = option.ref<engine::ui::ImageView>("//Image_iconbg"),
                .icon = option.ref<engine::ui::ImageView>("//Image_icon"),
                .heroFrame = option.ref<engine::ui::ImageView>("//Image_color1"),
                .qualityFrame = option.ref<engine::ui::ImageView>("//Image_color2"),
                .name = option.ref<engine::ui::Text>("//Label_name"),
                .num = option.ref<engine::ui::Text>("//Label_num"),
                .check = option.ref<engine::ui::CheckBox>("//CheckBox_btn"),
            };
        }),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->popPanel); });
    binder.onClick("//Button_ok", [this] { onOk(); });
    for (std::size_t i = 0; i < kSlots; ++i) {
        const Slot& slot = widgets_->slots[i];
        // The tick is display only: with its own touch off it changes through select(), which
        // keeps it in step with index_.
        slot.check->setTouchEnabled(false);
        const int position = static_cast<int>(i + 1);
        GlobalFun::minMoveClick(slot.panel, [this, position](engine::ui::Widget*) { select(position); });
        slot.panel->setVisible(false);
    }
}

void SevenDayChoiseUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->popPanel);
}

void SevenDayChoiseUI::onEnter(const evt::SEVEN_CHOISEENTER& enter) {
    uiType_ = enter.key;
    const std::vector<ChoiceReward>& options = enter.options;
    // A refill starts over from the first option.
    index_ = 1;
    // All panels are hidden and made untouchable first, so a refill with fewer options leaves no
    // old one behind.
    for (Slot& slot : widgets_->slots) {
        slot.panel->setVisible(false);
        slot.panel->setTouchEnabled(false);
    }
    shown_ = std::min(options.size(), kSlots);
    for (std::size_t i = 0; i < shown_; ++i) {
        fillSlot(i, options[i], options.size());
    }
    select(index_);
}

// Draws one option into its panel; position counts from 0 here, unlike in select(). optionCount
// sets the spacing across the area.
void SevenDayChoiseUI::fillSlot(std::size_t position, const ChoiceReward& option, std::size_t optionCount) {
    Slot& slot = widgets_->slots[position];
    slot.panel->setVisible(true);
    slot.panel->setTouchEnabled(true);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(option.itemType, option.id);
    const std::size_t quality = qualityIndex(info.color);
    slot.iconBg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    UIExtends::setImage(slot.icon, info.icon);
    GlobalFun::showFragment(slot.icon, option.id, option.itemType);
    slot.icon->setTouchEnabled(true);
    // The click handler holds its own copy, as the option belongs to the event's list and may be
    // gone when the icon is pressed.
    const ChoiceReward shownOption = option;
    UIExtends::onClicked(slot.icon, [shownOption](engine::ui::Widget*) {
        const auto [defineid, showType] =
            GlobalFun::rewardType2ItemShowType(shownOption.id, shownOption.itemType);
        GlobalFun::showInfo(defineid, showType);
    });
    // A partner reward uses the hero frame and any other the quality frame. Both visibilities are
    // set each time because the slot may have held the other kind before.
    const bool hero = option.itemType == RewardType::partner;
    slot.heroFrame->setVisible(hero);
    if (hero) {
        slot.heroFrame->loadTexture(GlobalFun::getHeroBorder(info.color));
    }
    slot.qualityFrame->setVisible(!hero);
    if (!hero) {
        slot.qualityFrame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
    const Color3B colour = GlobaVar::COLOR_ARRAY[quality];
    slot.name->setString(info.name);
    slot.name->setTextColor({colour.r, colour.g, colour.b, 255});
    slot.num->setString(GlobalFun::numberChange(static_cast<double>(option.num)));
    if (optionCount > 0) {
        // Each option is placed in the middle of an equal share of the area: two options in a
        // width of 600 get shares of 300 and stand at 150 and 450.
        const float share = widgets_->area->getContentSize().width / static_cast<float>(optionCount);
        slot.panel->setPositionX((static_cast<float>(position) + 0.5f) * share);
    }
}

// Ticks the box at this position and clears the others, so one option at most is marked.
void SevenDayChoiseUI::select(int position) {
    index_ = position;
    for (std::size_t i = 0; i < kSlots; ++i) {
        widgets_->slots[i].check->setSelected(static_cast<int>(i + 1) == position);
    }
}

void SevenDayChoiseUI::onOk() {
    // Key and position are copied before closing, so the callback that runs after the animation
    // needs nothing from the window.
    const ChoiceKey key = uiType_;
    const int chosen = index_;
    GlobalFun::closeMsgBoxAni(this, widgets_->popPanel, [key, chosen] {
        EventManager::sendEvent(evt::SEVEN_CHOISERESULT{key, chosen});
    });
}
