/*
 * Shows a tip and up to two shortcut slots for a page type, both taken from a fixed table. build()
 * binds the widgets and then listens for the page event, which drawPage() turns into text, icons
 * and visible slots. drawPage() stores the page type, and a tap in useShortcut() looks the page up
 * again from it, so a tap acts on the page last drawn.
 */
#include "app/ui/common/transition/NoGoodsUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <map>

HG_REGISTER_WINDOW(NoGoodsUI);

const NoGoodsUI::Page* NoGoodsUI::page(std::int64_t pageType) {
    static const std::map<std::int64_t, Page> pages{
        {1, {"Vashtor，当前没有人物英雄碎片，\n可以前往下面玩法获取哦！", {{1, "主线副本", 103}}}},
        {2,
         {"Vashtor，当前没有任何装备，\n可以前往下面玩法获取哦！",
          {{1, "主线副本", 103}, {14, "神禁之地", 117}}}},
        {3,
         {"Vashtor，当前没有任何装备碎片，\n可以前往下面玩法获取哦！",
          {{1, "主线副本", 103}, {14, "神禁之地", 117}}}},
        {4, {"Vashtor，当前没有任何灵宝，\n可以前往下面玩法获取哦！", {{13, "灵宝争夺", 117}}}},
        {5, {"Vashtor，当前没有任何道具，\n可以前往以下途径获取哦！", {{8, "商城", 129}}}},
        {6,
         {"Vashtor，当前没有任何天启道具，\n可以前往下面玩法获取哦！",
          {{2, "精英副本", 103}, {18, "天启商店", 136}}}},
        {7, {"Vashtor，当前没有任何神翼！", {{72, "神秘矿洞", 153}}}},
        {8, {"Vashtor，当前没有任何神翼碎片！", {{72, "神秘矿洞", 153}}}},
        {9, {"Vashtor，当前没有任何宝石！", {{72, "神秘矿洞", 153}}}},
        {10, {"Vashtor，当前没有任何神核！", {{78, "英雄挑战", 139}, {79, "神核祭坛", 50032}}}},
    };
    // The pointer leads into the static map, which never changes after construction, so callers
    // may hold it for the run.
    const auto found = pages.find(pageType);
    return found == pages.end() ? nullptr : &found->second;
}

void NoGoodsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .background = binder.ref<engine::Node>("//Image_25"),
        .tips = binder.ref<engine::ui::Text>("//Text_tips"),
        .role = binder.ref<engine::Node>("//Image_role"),
    };
    // Read once, before any animation runs. drawPage() can run many times, and taking the scale in
    // the middle of a breath would make the picture drift from its layout size.
    roleScale_ = widgets_->role->getScale();
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Slot widgets are numbered from 1 in the layout: i = 0 binds "//Image_func_1" and passes
        // 0 to useShortcut().
        const std::string slotName = "//Image_func_" + std::to_string(i + 1);
        Slot slot{
            .root = binder.ref<engine::Node>(slotName),
            .icon = binder.ref<engine::ui::ImageView>(slotName + "//Image_icon"),
            .name =
                binder.onClickRef<engine::ui::Text>(slotName + "//Text_name", [this, i] { useShortcut(i); }),
        };
        slot.name->setTouchEnabled(true);
        widgets_->slots.push_back(slot);
    }
    registEvent([this](const evt::NOGOODS_NOTIFY_PAGETYPE& page) { drawPage(page.pageType); });
}

void NoGoodsUI::drawPage(std::int64_t pageType) {
    const Page* shown = page(pageType);
    // An unknown type returns before pageType_ changes, so the earlier page stays drawn and its
    // shortcuts keep working.
    if (shown == nullptr) {
        engine::log::error("not-enough-goods page {} does not exist", pageType);
        return;
    }
    pageType_ = pageType;
    GlobalFun::breatheAni(widgets_->role, roleScale_);
    widgets_->tips->setString(std::string(shown->tip));
    if (shown->shortcuts.empty()) {
        widgets_->tips->setPositionY(widgets_->background->getContentSize().height / 2);
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        const Slot& slot = widgets_->slots[i];
        // Page 1 has one shortcut, so slot 0 is shown and slot 1 hidden. Hiding matters because
        // the window is reused and may still show a slot of the previous page.
        const bool used = i < shown->shortcuts.size();
        slot.root->setVisible(used);
        if (!used) {
            continue;
        }
        const Shortcut& shortcut = shown->shortcuts[i];
        slot.icon->loadTexture(GlobalFun::getBasicIcon(std::to_string(shortcut.icon)));
        slot.name->setString(std::string(shortcut.name));
    }
}

void NoGoodsUI::useShortcut(std::size_t slot) {
    const Page* shown = pageType_ ? page(*pageType_) : nullptr;
    if (shown == nullptr || slot >= shown->shortcuts.size()) {
        return;
    }
    // The answer of the jump is ignored: the window hides and the event goes out even when the
    // jump opened nothing.
    TransitionManager::jump_(shown->shortcuts[slot].jumpIndex);
    hide();
    EventManager::sendEvent(EVT::NOGOODS_NITIFY_JUMPTO);
}
