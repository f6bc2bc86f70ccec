/*
 * Helper functions the shop dialogs and reward lists call to bind taps and to paint items. A
 * painter gets its icon, name and colour from GlobalFun by reward type and item id, directly or
 * through an ItemLook that lookOf filled earlier, then writes them into whichever widgets it was
 * given, so a layout may lack some parts. The functions keep no state between calls. rewardHead
 * builds its own widgets and then goes through paintReward, so slots made in code and slots from a
 * layout are painted by the same steps.
 */
#include "app/ui/common/shop/DialogParts.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace DialogParts {

void onClick(engine::ui::Widget* widget, std::function<void()> fn) {
    if (widget == nullptr) {
        return;
    }
    widget->setTouchEnabled(true);
    GlobalFun::BindClickEventWithCtrl(widget, std::move(fn));
}

// Looks the widget up through the binder, passes it to the overload above and returns it, so a
// caller can go on with it in the same statement, for example to set its visibility.
engine::ui::Widget* onClick(WidgetBinder& binder, std::string_view name, std::function<void()> fn) {
    engine::ui::Widget* widget = binder.need<engine::ui::Widget>(name);
    onClick(widget, std::move(fn));
    return widget;
}

void setVisible(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

RewardSlot bindRewardSlot(WidgetBinder& binder) {
    return RewardSlot{
        .background = binder.ref<engine::ui::ImageView>("//Image_iconbg"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_color"),
        .num = binder.ref<engine::ui::Text>("//Label_num"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
    };
}

// Joins two lookups. The shown id and kind come from rewardType2ItemShowType, which takes the id
// first, while the icon, name and colour come from getRewardUiInfo, which takes the reward type
// first. The returned defineid can differ from the one passed in: use it for info windows and
// owned counts, and the original pair for paintHead.
ItemLook lookOf(std::int64_t rewardType, std::int64_t defineid) {
    ItemLook look;
    const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(defineid, rewardType);
    look.defineid = shownId;
    look.showType = showType;
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    look.icon = info.icon;
    look.name = info.name;
    look.color = info.color;
    return look;
}

std::string qualityBackground(std::int64_t color) {
    // Colours count from 1 and the table from 0, so colour 1 takes entry 0 and colour 3 entry 2.
    // Anything outside 1 to kQualityCount takes the first entry instead of indexing past the
    // table.
    if (color < 1 || color > GlobaVar::kQualityCount) {
        return std::string(GlobaVar::icon_equip_bg.front());
    }
    return std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(color - 1)]);
}

void paintHead(const ItemHead& head, const ItemLook& look, std::int64_t rewardType, std::int64_t defineid) {
    if (head.background != nullptr) {
        head.background->loadTexture(qualityBackground(look.color));
    }
    if (head.icon != nullptr) {
        head.icon->loadTexture(look.icon);
        GlobalFun::showFragment(head.icon.get(), defineid, rewardType);
    }
    // A colour of 0 or less leaves the frame as the layout made it. The background above has no
    // such test, because qualityBackground has a fallback picture.
    if (head.frame != nullptr && look.color > 0) {
        GlobalFun::setFrameImg(head.frame.get(), look.color, look.showType);
    }
}

void paintReward(const ItemHead& head, engine::ui::Text* count, std::int64_t rewardType,
                 std::int64_t defineid, double num, bool outlined) {
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    if (head.background != nullptr) {
        head.background->loadTexture(qualityBackground(info.color));
    }
    if (head.icon != nullptr) {
        head.icon->loadTexture(info.icon);
        GlobalFun::showFragment(head.icon.get(), defineid, rewardType);
        // The handler copies the reward type and id, as it runs long after this call has returned,
        // and works out the shown id and kind at the tap.
        onClick(head.icon.get(), [rewardType, defineid] {
            const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(defineid, rewardType);
            GlobalFun::showInfo(shownId, showType);
        });
    }
    if (head.frame != nullptr) {
        head.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
    if (count != nullptr) {
        count->setString(GlobalFun::getConsStr(kTextCount, GlobalFun::numberChange(num)));
        count->setTextColor({255, 255, 255, 255});
        if (outlined) {
            GlobalFun::addOutLine(count, engine::Color4B{0, 0, 0, 255});
        }
    }
}

// With a slot of 100 by 110 the pictures are centred at (50, 60), so a frame 100 high covers 10 to
// 110 and the count sits at its lower edge. The views are added from back to front: background,
// icon, frame, then the count.
engine::Node::Ptr rewardHead(std::int64_t rewardType, std::int64_t defineid, double num) {
    auto slot = engine::ui::Layout::create();
    slot->setContentSize(kRewardHeadSize);
    // The frame, as wide as the slot, stays inside it; the count stands under the icon.
    const engine::Vec2 centre{kRewardHeadSize.width / 2, kRewardHeadSize.height - kRewardHeadSize.width / 2};
    ItemHead head;
    for (auto [name, part] : {std::pair{"Image_iconbg", &head.background},
                              std::pair{"Image_icon", &head.icon}, std::pair{"Image_color", &head.frame}}) {
        auto view = engine::ui::ImageView::create();
        view->setName(name);
        view->setAnchorPoint({0.5F, 0.5F});
        view->setPosition(centre);
        slot->addChild(view);
        *part = view;
    }
    auto count = engine::ui::Text::create("", std::string(GAME_FONT), 18);
    count->setName("Label_num");
    count->setAnchorPoint({0.5F, 0.5F});
    count->setPosition({centre.x, 10});
    slot->addChild(count);
    paintReward(head, count.get(), rewardType, defineid, num, true);
    // Comes after painting, and before the size is set, so that the icon keeps 80 by 80 whatever
    // the size of the texture paintReward loaded.
    head.icon->ignoreContentAdaptWithSize(false);
    head.icon->setContentSize({80, 80});
    return slot;
}

void paintName(engine::ui::Text* label, const std::string& name, std::int64_t color) {
    if (label == nullptr) {
        return;
    }
    label->setString(name);
    const Color3B colour = color >= 1 && color <= GlobaVar::kQualityCount
                               ? GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(color - 1)]
                               : GlobaVar::COLOR_ARRAY.front();
    label->setTextColor({colour.r, colour.g, colour.b, 255});
}

std::string plainNumber(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace DialogParts
