/*
 * Builds a row of reward icons: make clones a model node and fills it, place adds the node to a
 * strip and hands back the next x, and finish sets the scroll range from a total width. Nothing is
 * remembered between calls, so the caller has to carry x from one place call to the next. A strip
 * may be a plain node or a scroll view, and a cast in place and in finish tells the two apart.
 */
#include "app/ui/activity/WelfareItems.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/extends/UIExtends.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace WelfareItems {

engine::Node::Ptr make(const engine::Node& model, const Item& item) {
    engine::Node::Ptr node = model.clone();
    node->setVisible(true);
    WidgetBinder binder(ActivityPages::host(), *node, "welfare item");
    auto& bg = binder.ref<engine::ui::ImageView>("Image_bg");
    auto& icon = binder.ref<engine::ui::ImageView>("Image_icon");
    auto& frame = binder.ref<engine::ui::ImageView>("Image_frame");
    auto& count = binder.ref<engine::ui::Text>("Text_count");
    // Only some pages' models carry a badge.
    auto* badge = binder.maybe<engine::ui::Text>("Text_badge");
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(item.type, item.id);
    // Colours count from 1 and the array from 0: colour 3 gives index 2. The clamp keeps 0 or an
    // oversized colour inside the array.
    const std::size_t quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
    const engine::Color3B grey{120, 120, 120};
    const engine::Color3B plain{255, 255, 255};
    bg.loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    bg.setColor(item.grey ? grey : plain);
    UIExtends::setImage(&icon, info.icon);
    GlobalFun::showFragment(&icon, item.id, item.type);
    icon.setColor(item.grey ? grey : plain);
    icon.setTouchEnabled(true);
    // Copied to locals because the click handler can run long after the `item` reference has gone.
    const std::int64_t type = item.type;
    const std::int64_t id = item.id;
    UIExtends::onClicked(&icon, [type, id](engine::ui::Widget*) {
        // This call takes the id before the type, the reverse of getRewardUiInfo above.
        const auto [defineid, showType] = GlobalFun::rewardType2ItemShowType(id, type);
        GlobalFun::showInfo(defineid, showType);
    });
    frame.loadTexture(GlobalFun::getQuilityBorder(info.color));
    frame.setColor(item.grey ? grey : plain);
    count.setString(item.count);
    if (badge != nullptr) {
        badge->setVisible(!item.badge.empty());
        badge->setString(item.badge);
    }
    return node;
}

float place(engine::Node& strip, const engine::Node::Ptr& node, float x) {
    node->setPosition({x, 0});
    engine::Node* inner = &strip;
    // Nodes in a scroll view must sit in its inner container, or they would not move with the
    // content.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&strip)) {
        inner = scroll->getInnerContainer();
    }
    inner->addChild(node);
    // The gap also follows the last node: two 80-wide nodes from 0 give 90, then 180.
    return x + node->getContentSize().width + 10;
}

void finish(engine::Node& strip, float width) {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&strip);
    if (scroll == nullptr) {
        return;
    }
    const engine::Size view = scroll->getContentSize();
    // The inner area never gets smaller than the view: with a 300-wide view, a width of 270 gives
    // 300 and no scrolling, while 360 gives 360 and sideways scrolling.
    scroll->setInnerContainerSize({std::max(view.width, width), view.height});
    scroll->setDirection(width > view.width ? engine::ui::ScrollDirection::Horizontal
                                            : engine::ui::ScrollDirection::None);
    scroll->setTouchEnabled(false);
}

}  // namespace WelfareItems
