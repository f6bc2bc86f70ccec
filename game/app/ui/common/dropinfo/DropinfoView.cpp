#include "app/ui/common/dropinfo/DropinfoView.h"

#include "app/global/GlobaVar.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"

namespace DropinfoView {

namespace {

template <class T>
T* quietFind(const engine::Node* root, const std::string& name) {
    return dynamic_cast<T*>(engine::ui::findByName(root, name));
}

}  // namespace

ItemHead findHead(const engine::Node* root, const std::string& background, const std::string& icon,
                  const std::string& frame, const std::string& name) {
    const auto find = [root]<class T>(const std::string& path, T*) -> T* {
        return path.empty() ? nullptr : GlobalFun::findUIObject<T>(root, path);
    };
    return ItemHead{find(background, static_cast<engine::ui::ImageView*>(nullptr)),
                    find(icon, static_cast<engine::ui::ImageView*>(nullptr)),
                    find(frame, static_cast<engine::ui::ImageView*>(nullptr)),
                    find(name, static_cast<engine::ui::Text*>(nullptr))};
}

void drawHead(const ItemHead& head, const GlobalFun::ShowInfo& info, std::int64_t defineid,
              std::int64_t rewardType, std::int64_t showType) {
    if (head.background != nullptr && info.color >= 1 && info.color <= 8) {
        head.background->loadTexture(
            std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(info.color - 1)]));
    }
    if (head.icon != nullptr) {
        head.icon->loadTexture(info.icon);
        GlobalFun::showFragment(head.icon, defineid, rewardType);
    }
    if (head.frame != nullptr && info.color > 0) {
        GlobalFun::setFrameImg(head.frame, info.color, showType);
    }
    setQualityName(head.name, info.name, info.color);
}

void setQualityName(engine::ui::Text* label, const std::string& text, std::int64_t color) {
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    // A label that is drawn again must not keep the cycling of the item it showed before.
    label->stopAllActions();
    label->setColor({255, 255, 255});
    if (color >= 8) {
        GlobalFun::setLableTintAction(label);
        return;
    }
    const auto colour = GlobaVar::qualityColor(static_cast<int>(color));
    UIExtends::setColor(label, {colour.r, colour.g, colour.b});
}

void drawSourceRow(engine::Node& row, const TransitionManager::GetWayItem& source,
                   std::function<void()> onGo) {
    if (auto* icon = quietFind<engine::ui::ImageView>(&row, "//Image_icon")) {
        UIExtends::setImage(icon, source.icon);
    }
    if (auto* title = quietFind<engine::ui::Text>(&row, "//Label_title")) {
        title->setString(source.title);
    }
    if (auto* desc = quietFind<engine::ui::Text>(&row, "//Label_desc")) {
        desc->setString(source.desc);
    }
    if (auto* go = quietFind<engine::ui::Button>(&row, "//Button_go")) {
        go->setVisible(source.isOpen);
        GlobalFun::BindClickEventWithCtrl(go, std::move(onGo));
    }
    if (auto* lock = quietFind<engine::Node>(&row, "//Image_lock")) {
        lock->setVisible(!source.isOpen);
    }
}

void followSource(const std::vector<std::int64_t>& args) {
    GlobalFun::closePopView();
    TransitionManager::jumpToUI(args);
}

}  // namespace DropinfoView
