/*
 * Binds and paints the pieces that several item windows share: an item head and a row of a source
 * list. Binding and drawing are separate steps, so a window finds its widgets once and can then
 * paint them again for another item or source. Nothing is stored here: the widget references live
 * in the ItemHead or SourceRow that the caller holds, and a draw function needs one whose
 * references are already bound.
 */
#include "app/ui/common/dropinfo/DropinfoView.h"

#include "app/global/GlobaVar.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"

namespace DropinfoView {

ItemHead findHead(WidgetBinder& binder, const std::string& background, const std::string& icon,
                  const std::string& frame, const std::string& name) {
    return ItemHead{.background = binder.ref<engine::ui::ImageView>(background),
                    .icon = binder.ref<engine::ui::ImageView>(icon),
                    .frame = binder.ref<engine::ui::ImageView>(frame),
                    .name = name.empty() ? std::nullopt
                                         : std::optional<WidgetRef<engine::ui::Text>>(
                                               binder.ref<engine::ui::Text>(name))};
}

void drawHead(const ItemHead& head, const GlobalFun::ShowInfo& info, std::int64_t defineid,
              std::int64_t rewardType, std::int64_t showType) {
    // The texture table starts at 0 and colours at 1, so colour 5 loads entry 4. A colour outside
    // 1 to 8 leaves the background as it was, either from the layout or from the item drawn
    // before.
    if (info.color >= 1 && info.color <= 8) {
        head.background->loadTexture(
            std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(info.color - 1)]));
    }
    head.icon->loadTexture(info.icon);
    GlobalFun::showFragment(head.icon, defineid, rewardType);
    // Only the lower end is checked here: colour 0 keeps the old frame, and higher values are left
    // to setFrameImg.
    if (info.color > 0) {
        GlobalFun::setFrameImg(head.frame, info.color, showType);
    }
    if (head.name) {
        setQualityName(*head.name, info.name, info.color);
    }
}

void setQualityName(engine::ui::Text* label, const std::string& text, std::int64_t color) {
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    // A label that is drawn again must not keep the cycling of the item it showed before.
    label->stopAllActions();
    // Stopping the cycle leaves the label at whatever tint it had reached, so it goes back to
    // white before the new colour is applied.
    label->setColor({255, 255, 255});
    // Colour 8 and above leaves here, so the fixed colour below is set for lower qualities only
    // and can't disturb the cycle.
    if (color >= 8) {
        GlobalFun::setLableTintAction(label);
        return;
    }
    const auto colour = GlobaVar::qualityColor(static_cast<int>(color));
    UIExtends::setColor(label, {colour.r, colour.g, colour.b});
}

SourceRow bindSourceRow(WidgetBinder& row) {
    return SourceRow{
        .icon = row.ref<engine::ui::ImageView>("//Image_icon"),
        .title = row.ref<engine::ui::Text>("//Label_title"),
        .desc = row.ref<engine::ui::Text>("//Label_desc"),
        .go = row.ref<engine::ui::Button>("//Button_go"),
        .lock = row.ref<engine::Node>("//Image_lock"),
    };
}

void drawSourceRow(const SourceRow& row, const TransitionManager::GetWayItem& source,
                   std::function<void()> onGo) {
    UIExtends::setImage(row.icon, source.icon);
    row.title->setString(source.title);
    row.desc->setString(source.desc);
    row.go->setVisible(source.isOpen);
    // The handler is handed over on each draw because onGo belongs to the source and not to the
    // row copy. A closed source gets one too, but its button is hidden.
    GlobalFun::BindClickEventWithCtrl(row.go, std::move(onGo));
    row.lock->setVisible(!source.isOpen);
}

std::shared_ptr<CellTable<SourceRow>> sourceTable(GameUI& window, const engine::Node& rowTemplate,
                                                  std::function<std::size_t()> count,
                                                  std::function<void(SourceRow&, std::size_t)> fill,
                                                  std::function<void(SourceRow&, std::size_t)> touched) {
    return CellTable<SourceRow>::of(window, "source row", rowTemplate,
                                    {.count = std::move(count),
                                     .bind =
                                         [](WidgetBinder& binder) {
                                             // With the anchor in the lower left corner, a copy's
                                             // position means that corner, whatever anchor the
                                             // template has in the layout.
                                             binder.root().setAnchorPoint({0, 0});
                                             return bindSourceRow(binder);
                                         },
                                     .fill = std::move(fill),
                                     .touched = std::move(touched)});
}

// The order matters: closing after the jump could also take down a window that the jump had just
// opened.
void followSource(const std::vector<std::int64_t>& args) {
    GlobalFun::closePopView();
    TransitionManager::jumpToUI(args);
}

}  // namespace DropinfoView
