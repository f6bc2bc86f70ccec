/*
 * Lists the wings that unwornWings returns and turns a pick into the state the conversion window
 * needs. init copies the records, build draws one cell per copy in the same order, and each button
 * passes its index in that copy to choose. choose hands over through MirrorManager's static
 * setters, so both ids are stored before the next window opens.
 */
#include "app/ui/mirror/MirrorSelectFromKnightWingUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"
#include "app/ui/wing/Wing.h"
#include "engine/base/WholeNumber.h"

HG_REGISTER_WINDOW(MirrorSelectFromKnightWingUI);

void MirrorSelectFromKnightWingUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The records are copied by value, so the index a button captures keeps meaning the same wing
    // while the picker is open.
    for (const bag::WingPtr& wing : MirrorRules::unwornWings()) {
        wings_.push_back(*wing);
    }
}

void MirrorSelectFromKnightWingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_return", [this] { close(); });
    auto* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    for (std::size_t i = 0; i < wings_.size(); ++i) {
        const bag::WingRecord& wing = wings_[i];
        engine::Node::Ptr node = mirrorcells::cloneRow(*model, i);
        WidgetBinder cell = binderFor(*node, "wing " + std::to_string(i + 1));
        mirrorcells::drawWing(cell.need<engine::ui::ImageView>("//Image_bg"),
                              cell.need<engine::ui::ImageView>("//Image_icon"),
                              cell.need<engine::ui::ImageView>("//Image_frame"),
                              cell.need<engine::ui::Text>("//Text_name"), *wing.row);
        auto* stars = cell.need<engine::ui::Text>("//Text_star");
        // The star count comes from the first exdata entry; a wing with none shows 0.
        stars->setString(std::to_string(wing.data.exdata.empty() ? 0 : wing.data.exdata.front().upstarlevel));
        stars->enableOutline({0, 0, 0, 255}, 1);
        const gamedata::AttrMap attrs =
            wings::basicProp(wing.data.defineid, wing.data.level, wing.data.tplevel);
        std::size_t row = 0;
        for (const auto& [key, value] : attrs) {
            // Attributes past the fourth have no label in the cell and are left out.
            if (row >= kAttrRows) {
                break;
            }
            cell.need<engine::ui::Text>("//Text_attr_" + std::to_string(++row))
                ->setString(GlobalFun::ProtyName(key) + ":+" +
                            std::to_string(engine::saturatingWhole(value)));
        }
        // row now equals the number of labels filled: after two attributes it is 2, so labels 3
        // and 4 are hidden.
        for (std::size_t r = row + 1; r <= kAttrRows; ++r) {
            cell.need<engine::Node>("//Text_attr_" + std::to_string(r))->setVisible(false);
        }
        cell.need<engine::ui::Text>("//Text_level")->setString(std::to_string(wing.data.level) + "级");
        cell.onClick<engine::ui::Widget>("//Button_select", [this, i] { choose(i); });
        cells_.push_back(node);
    }
}

void MirrorSelectFromKnightWingUI::choose(std::size_t index) {
    // The pair is derived from the table row, so a wing without one cannot be chosen.
    if (index >= wings_.size() || wings_[index].row == nullptr) {
        return;
    }
    MirrorManager::setWingTargetDefineId(MirrorRules::pairedWing(*wings_[index].row));
    MirrorManager::setWingSelectedKnightId(wings_[index].data.uuid);
    close();
    showUI(eUI::UI_MIRROR_TO_WING);
}
