/*
 * Lists owned hidden weapons and sends the chosen one to a slot. init fixes the slot, build
 * creates the table, and rebuildRows fills rows_ from the store, filtered and sorted, before
 * reloading the table. Table cells are bound once and filled by row index, so each cell remembers
 * the row it currently shows and its button passes that row to choose. rows_ holds copies of the
 * items, while canChoose asks the store again at the moment of the press.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_EquipSelectUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_EquipSelectUI);
HG_WINDOW_SAMPLE(BoxEquip_EquipSelectUI, [] { return UIArgs::of(LineupOpen::Position{7}); });
HG_REGISTER_GUIDE_TARGET(BoxEquip_EquipSelectUI, eUI::BoxEquip_EquipSelectUI, "getBtn",
                         [](BoxEquip_EquipSelectUI& window, const GuideTargetArgs& args) {
                             return window.getBtn(static_cast<int>(args.integer(0, 1)));
                         });

namespace S = BoxEquip_Service;

namespace boxequipselect {

// With value 250 and ratio 0.125 a protection slot gives 31.25, written "+31"; the battle slot
// ignores the ratio and writes "250".
std::string attrValueText(double value, double ratio, bool protection) {
    if (protection) {
        return "+" + std::to_string(engine::floorWhole(value * ratio));
    }
    return std::to_string(engine::floorWhole(value));
}

}  // namespace boxequipselect

void BoxEquip_EquipSelectUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    const Args args = readArgs<Args>(uiArgs);
    // An out-of-range position is logged and slot_ keeps its default of 7, so the window still
    // opens, for the battle slot.
    if (args.position < 1 || args.position > BoxEquip_boxData::kSlotCount) {
        engine::log::error(
            "BoxEquip_EquipSelectUI: slot {} is no hidden-weapon slot; the battle slot is shown",
            args.position);
    } else {
        slot_ = args.position;
    }
}

void BoxEquip_EquipSelectUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_return", [this] { close(); });
    widgets_ = Widgets{
        .rowTemplate = binder.ref<engine::Node>("//Panel_row"),
        .check = binder.ref<engine::ui::CheckBox>("//CheckBox_show"),
    };
    widgets_->rowTemplate->setVisible(false);
    // Matches the default of hidePlaced_, so the box and the first list agree.
    widgets_->check->setSelected(true);
    widgets_->check->addEventListener([this](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType) {
        setHidePlaced(box->isSelected());
    });
    // The table gets a visible clone, because the template in the layout has just been hidden.
    engine::Node::Ptr model = widgets_->rowTemplate->clone();
    model->setVisible(true);
    table_.create(*this, *binder.need<engine::Node>("//Panel_list"), model,
                  {[this] { return rows_.size(); },
                   [this](WidgetBinder& part) {
                       auto cell = std::make_shared<Cell>(Cell{
                           .card = BoxEquip_WeaponCard::bind(part),
                           .bonusPanel = part.ref<engine::Node>("//Panel_bonus"),
                           .bonus = part.ref<engine::ui::Text>("//Text_bonus"),
                           .choose = part.ref<engine::ui::Widget>("//Button_choose"),
                       });
                       Cell* handle = cell.get();
                       // The row is read through the handle when pressed, not captured as a
                       // number, because fill writes a new row into the cell whenever it is
                       // reused. The raw pointer keeps the handler from owning the cell.
                       GlobalFun::BindClickEventWithCtrl(cell->choose,
                                                         [this, handle] { choose(handle->row); });
                       return cell;
                   },
                   [this](Cell& cell, std::size_t index) { fill(cell, index); }});
    // Has to follow table_.create, since it ends by reloading the table.
    rebuildRows();
}

// Reached from the check box and from direct calls, so it writes the state back to the box to keep
// both in step. Before build there is no box to update.
void BoxEquip_EquipSelectUI::setHidePlaced(bool hide) {
    hidePlaced_ = hide;
    if (widgets_) {
        widgets_->check->setSelected(hide);
    }
    rebuildRows();
}

void BoxEquip_EquipSelectUI::rebuildRows() {
    rows_.clear();
    const BoxEquip_boxData& store = BoxEquip_boxData::getInstance();
    for (const auto& [uuid, item] : store.getAllBoxEquip()) {
        if (!hidePlaced_ || !store.isFormationBoxEquip(uuid)) {
            rows_.push_back(item);
        }
    }
    // Highest quality first. The stable sort keeps weapons of equal quality in the store's order,
    // so they do not swap places between rebuilds of an unchanged store.
    std::stable_sort(rows_.begin(), rows_.end(), [](const pkt::AQItem& a, const pkt::AQItem& b) {
        return S::getBoxEquipQualityByDefineid(a.defineid) > S::getBoxEquipQualityByDefineid(b.defineid);
    });
    table_.reload();
}

// The bounds test comes first and protects the access to rows_. The placed test matters when the
// filter is off, since placed weapons are then listed too.
bool BoxEquip_EquipSelectUI::canChoose(std::size_t row) const {
    return row < rows_.size() && !BoxEquip_boxData::getInstance().isFormationBoxEquip(rows_[row].uuid);
}

void BoxEquip_EquipSelectUI::fill(Cell& cell, std::size_t row) {
    // Recorded before the bounds check, so a cell filled with a row past the end does not keep its
    // previous row; choose refuses such a row.
    cell.row = row;
    if (row >= rows_.size()) {
        return;
    }
    const pkt::AQItem& item = rows_[row];
    const double ratio = S::calculateBoxEquipUpStagePlusAttr(item.defineid, item.stage).value;
    // ratio is captured by value and applied to each attribute the card writes. The bonus panel
    // shows the same ratio as a percentage, 0.125 becoming "12.5%", and appears only for
    // protection slots.
    cell.card.draw(item, [this, ratio](double value) {
        return boxequipselect::attrValueText(value, ratio, protection());
    });
    cell.card.level->setString(GlobalFun::getConsStr(kTextLevel, S::boxEquipLevelToShowLevel(item.level)));
    cell.bonusPanel->setVisible(protection());
    cell.bonus->setString(gamedata::formatText("%.1f%%", {ratio * 100}));
    // The button state is fixed when the cell is filled; choose checks again on the press in case
    // the weapon has been placed since.
    UIExtends::setBtnStateEnable(cell.choose,
                                 !S::isBoxEquipOnBattle(item.uuid) && !S::isBoxEquipOnEquip(item.uuid));
}

void BoxEquip_EquipSelectUI::choose(std::size_t row) {
    if (!canChoose(row)) {
        return;
    }
    S::requestUseBox(rows_[row].uuid, static_cast<std::uint8_t>(slot_));
    close();
}

engine::Node* BoxEquip_EquipSelectUI::getBtn(int n) const {
    // Only logged: a row other than 1 is still looked up below, while n below 1 or a table not yet
    // created gives null.
    if (n != 1) {
        engine::log::info("BoxEquip_EquipSelectUI: the guide asks for row {}", n);
    }
    if (!table_.view() || n < 1) {
        return nullptr;
    }
    engine::ui::TableViewCell* cell = table_.view()->cellAtIndex(static_cast<std::size_t>(n - 1));
    // The guide's n = 1 is table index 0. If no bound row belongs to that cell, the result is
    // null.
    Cell* row = table_.rowOf(cell);
    return row == nullptr ? nullptr : row->choose.get();
}
