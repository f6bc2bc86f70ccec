/*
 * Supplies shared pieces for store lists: binding a cell's widgets to handles, drawing an item or
 * a fragment count through them, wiring arrows and tabs, and sending the compose request. The bind
 * functions look names up through the caller's binder, so a cell template must carry the names
 * they ask for. The draw functions then work on the returned struct and look nothing up by name.
 */
#include "app/ui/bag/StoreListParts.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/extends/UIExtends.h"

namespace StoreListParts {

engine::ui::Widget* GuideButtons::arrow(int n) const {
    const auto found = arrows_.find(n);
    return found == arrows_.end() ? nullptr : found->second.get();
}

// Counts from 1, so `action(1)` is `actions_[0]`. The lower bound is tested first, which keeps a
// negative number away from the unsigned cast; a number out of range gives null.
engine::ui::Widget* GuideButtons::action(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= actions_.size()
               ? actions_[static_cast<std::size_t>(n - 1)].get()
               : nullptr;
}

ItemFace bindItemFace(WidgetBinder& binder) {
    return {binder.ref<engine::ui::ImageView>("//Image_iconBg"),
            binder.ref<engine::ui::ImageView>("//Image_icon"),
            binder.ref<engine::ui::ImageView>("//Image_frame"), binder.ref<engine::ui::Text>("//Label_name")};
}

void drawItemFace(const ItemFace& face, std::int64_t quality, const std::string& icon,
                  const std::string& frame, const std::string& name) {
    UIExtends::setImage(face.iconBg, HeroStoreParts::qualityBackground(quality), false);
    UIExtends::setImage(face.icon, icon, false);
    UIExtends::setImage(face.frame, frame, false);
    face.name->setString(name);
    HeroStoreParts::setQualityColor(face.name, quality);
}

// Quality 1 takes the first `COLOR_FRAM` entry; a quality outside 1 to `kQualityCount` gives an
// empty path.
std::string qualityFrame(std::int64_t quality) {
    return quality >= 1 && quality <= GlobaVar::kQualityCount
               ? "common/" + std::string(GlobaVar::COLOR_FRAM[static_cast<std::size_t>(quality - 1)])
               : std::string();
}

// Both buttons run the same callback, so it has to find out for itself which way to switch.
void Arrows::onToggle(const std::function<void()>& toggle) const {
    expand->addTouchEventListener(onTouchEnd(toggle));
    collapse->addTouchEventListener(onTouchEnd(toggle));
}

Arrows bindArrows(WidgetBinder& binder) {
    return {binder.ref<engine::ui::Button>("//Button_expand"),
            binder.ref<engine::ui::Button>("//Button_collapse")};
}

void refreshDrawnRows(engine::ui::TableView& view) {
    for (engine::ui::TableViewCell* cell : view.getUsedCells()) {
        // A negative index would turn into a huge row number in the cast, so such a cell is
        // skipped.
        if (cell->getIdx() >= 0) {
            view.updateCellAtIndex(static_cast<std::size_t>(cell->getIdx()));
        }
    }
}

std::shared_ptr<CheckPageUI> createTabs(GameUI& store, CheckPageHost& host, WidgetBinder& binder) {
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= 2; ++i) {
        auto* tab = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i));
        // Each tab gets a binder rooted at itself, so the same label names find that tab's own
        // children.
        WidgetBinder tabBinder(store, *tab, binder.layout() + " tab " + std::to_string(i));
        buttons.push_back({tab, tabBinder.need<engine::Node>("//Label_check"),
                           tabBinder.need<engine::Node>("//Label_uncheck"),
                           tabBinder.need<engine::Node>("//Image_redPoint"), nullptr});
    }
    return CheckPageUI::create(&host, std::move(buttons));
}

// `lowerSource` starts empty, and `drawFragmentCount` skips it while it is. A list whose cells
// have that button must fill it in after this call.
FragmentCell bindFragmentCell(WidgetBinder& binder) {
    return FragmentCell{
        .face = bindItemFace(binder),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .quick = binder.ref<engine::ui::Button>("//Button_quick"),
        .compose = binder.ref<engine::ui::Button>("//Button_compose"),
        .source = binder.ref<engine::ui::Button>("//Button_source"),
        .notEnough = binder.ref<engine::ui::Text>("//Label_notEnough"),
        .lowerSource = std::nullopt,
    };
}

void drawFragmentCount(const FragmentCell& cell, HeroStoreRules::FragmentRow kind, std::int64_t count,
                       std::int64_t need) {
    cell.count->setString(std::to_string(count) + "/" + std::to_string(need));
    // One rule decides the buttons from the row kind and the two numbers. Both shown and hidden
    // states are set on each draw, so a reused cell keeps nothing from its last row.
    const HeroStoreRules::FragmentButtons buttons = HeroStoreRules::fragmentButtons(kind, count, need);
    cell.quick->setVisible(buttons.quickCompose);
    cell.compose->setVisible(buttons.compose);
    cell.notEnough->setVisible(buttons.notEnough);
    cell.source->setVisible(buttons.source);
    if (cell.lowerSource) {
        (*cell.lowerSource)->setVisible(buttons.lowerSource);
    }
}

// A full bag of the given kind ends the call before a request goes out.
void composeFrom(const bag::StackRecord& fragment, std::int64_t bagKind) {
    if (GlobalFun::bagIsFull(bagKind)) {
        return;
    }
    sendMsg_ItemSPCompose(fragment.row != nullptr ? fragment.row->sp_target : 0, 1);
}

}  // namespace StoreListParts
