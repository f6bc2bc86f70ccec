/*
 * Draws one hero's soul-tool page from the data pool and turns slot touches into the next window.
 * The hero position taken in init picks which data is read, and build binds the widgets once,
 * storing them in slot order. From then on redraw is the single refresh path, run on show and on
 * the equip event: it reloads the slot uuids, paints each slot and refills both attribute lists
 * through fillList. touchSlot reads the uuids that redraw stored, so a touch acts on what was last
 * loaded.
 */
#include "app/ui/hunqi/HQMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunqi/HQBaseInfo.h"
#include "app/ui/hunqi/HQChooseUI.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/hunqi/HunqiWindowIds.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(HQMainUI);
// The sample position 1 lies inside the 1 to 6 range that build accepts.
HG_WINDOW_SAMPLE(HQMainUI, [] { return UIArgs::of(LineupOpen::Position{1}); });

namespace {

std::string hqKindBadge(const std::string& kind) {
    if (kind == "hqz") {
        return "hunqi/ui_hunqi_zhan.png";
    }
    if (kind == "hqy") {
        return "hunqi/ui_hunqi_yu.png";
    }
    // A kind outside the three known ones gives an empty path instead of an error.
    return kind == "hql" ? "hunqi/ui_hunqi_ling.png" : "";
}

}  // namespace

void HQMainUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    // Kept in a member because build, redraw and touchSlot all work from this position.
    position_ = readArgs<Args>(uiArgs).position;
    registEvent([this](const evt::EQUIP_OPERATOR_SUCCESS&) { redraw(); });
}

void HQMainUI::build() {
    // Leaving here keeps widgets_ unset, which is why baseLines and setLines test it before
    // reading a list.
    if (position_ < 1 || position_ > 6) {
        engine::log::error("HQMainUI: {} is no battle position", position_);
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .slots = {},
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .baseList = binder.ref<engine::ui::ListView>("//ListView_base"),
        .setList = binder.ref<engine::ui::ListView>("//ListView_set"),
    };
    // Entries are pushed in slot order, so slot 1 lands at index 0; redraw pairs
    // widgets_->slots[i] with slots_[i] and depends on that order and on there being one entry per
    // slot.
    for (int slot = 1; slot <= HQDataPool::kSlots; ++slot) {
        auto& panel = binder.ref<engine::ui::Widget>("//Panel_slot" + std::to_string(slot));
        WidgetBinder part = binderFor(panel, "slot " + std::to_string(slot));
        widgets_->slots.push_back({
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .kind = part.ref<engine::ui::ImageView>("//Image_kind"),
            .levelBg = part.ref<engine::Node>("//Image_levelBg"),
            .level = part.ref<engine::ui::Text>("//Text_level"),
            .add = part.ref<engine::Node>("//Image_add"),
        });
        // slot is captured by value because the handler runs long after this loop variable is
        // gone.
        UIExtends::onClicked(&panel, [this, slot](engine::ui::Widget*) { touchSlot(slot); });
    }
    engine::Node* model = binder.need<engine::Node>("//Panel_line");
    // The layout's own line serves only as a pattern. The copy is made visible because fillList
    // clones it without touching visibility; the original is hidden so that no blank sample line
    // shows.
    lineModel_ = model->clone();
    lineModel_->setVisible(true);
    model->setVisible(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_decompose", [] { GlobalFun::openRecoverUI(kRecyclePage); });
    binder.onClick("//Button_back", [this] { close(); });
}

void HQMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    redraw();
}

void HQMainUI::redraw() {
    slots_ = HQDataPool::getSoulToolDataPos(position_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotWidgets& widgets = widgets_->slots[i];
        // An empty uuid marks an empty slot and skips the inventory lookup.
        const bag::SoulToolPtr tool =
            slots_[i].empty() ? nullptr : InventoryData::get().GetSoulToolWithUUID(slots_[i]);
        // A tool without its config row is drawn as empty, since the icon, border and badge below
        // are all read from that row.
        const bool filled = tool && tool->row != nullptr;
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (engine::Node* node :
             {static_cast<engine::Node*>(widgets.icon.get()), static_cast<engine::Node*>(widgets.frame.get()),
              static_cast<engine::Node*>(widgets.kind.get()), widgets.levelBg.get(),
              static_cast<engine::Node*>(widgets.level.get())}) {
            node->setVisible(filled);
        }
        widgets.add->setVisible(!filled);
        if (!filled) {
            continue;
        }
        UIExtends::setImage(widgets.icon, GlobalFun::getHunqiIcon(tool->row->icon), false);
        UIExtends::setImage(widgets.frame, GlobalFun::getQuilityBorder(tool->row->quality_color), false);
        UIExtends::setImage(widgets.kind, hqKindBadge(tool->row->pos), false);
        widgets.level->setString(std::to_string(tool->data.qhlevel));
    }
    fillList(widgets_->baseList, baseRows_, HQDataPool::getSoulToolBaseAtti(position_));
    fillList(widgets_->setList, setRows_, HQDataPool::getSoulToolTaoZhuangAtti(position_));
}

void HQMainUI::fillList(engine::ui::ListView* list, std::vector<std::string>& rows,
                        const gamedata::AttrMap& values) {
    // The list items and the text rows are emptied together, so repeated redraws replace the
    // content and the two stay in step.
    list->removeAllItems();
    rows.clear();
    for (const HQDataPool::AttrRow& row : HQDataPool::getSoulToolAttrShow(values)) {
        rows.push_back(row.key + ":" + row.value);
    }
    // Two rows share a line, left then right. With 5 rows, i takes 0, 2 and 4 and makes three
    // lines; at i = 4 there is no row 5, so the right text of the last line is hidden. No rows
    // make no lines.
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        engine::Node::Ptr line = lineModel_->clone();
        WidgetBinder part = binderFor(*line, "attribute line");
        part.need<engine::ui::Text>("//Text_left")->setString(rows[i]);
        auto* right = part.need<engine::ui::Text>("//Text_right");
        right->setVisible(i + 1 < rows.size());
        // Reading rows[i + 1] without this test would run past the end when the count is odd.
        if (i + 1 < rows.size()) {
            right->setString(rows[i + 1]);
        }
        list->pushBackCustomItem(line);
    }
}

// Counts drawn lines rather than rows, so 5 rows report 3; the result is 0 while no widgets are
// bound.
std::size_t HQMainUI::baseLines() const {
    return widgets_ ? widgets_->baseList->getItems().size() : 0;
}

std::size_t HQMainUI::setLines() const {
    return widgets_ ? widgets_->setList->getItems().size() : 0;
}

void HQMainUI::touchSlot(int slot) {
    if (slot < 1 || slot > HQDataPool::kSlots) {
        return;
    }
    // Slots count from 1 and the array from 0, so slot 4 reads index 3; the range check above
    // keeps the index valid.
    const std::string& uuid = slots_[static_cast<std::size_t>(slot - 1)];
    if (!uuid.empty()) {
        showUI(eUI::UI_HQBaseInfo, HQBaseInfo::Args{uuid, HQDataPool::slotKindName(slot),
                                                    HQDataPool::kindOfSlot(slot), position_});
        return;
    }
    // An empty slot passes on its kind, the hero position and the slot's name; the pick list and
    // callback stay empty because they belong to decompose mode.
    showUI(eUI::UI_HQChooseUI, HQChooseUI::Args{.mode = HQChooseUI::kWearMode,
                                                .posType = HQDataPool::kindOfSlot(slot),
                                                .partnerpos = position_,
                                                .chooselist = {},
                                                .formationPos = HQDataPool::slotKindName(slot),
                                                .onPicked = {}});
}
