/*
 * Lays out the groups of `jxcom` as grids of cells, one group for each section the layout's list
 * holds. `build` binds the sections and keeps one cell as a template; `onShow` then calls `fill`,
 * which gives each section its group, and `fillSection` resizes the section, evens out its cell
 * count and redraws every cell. `sections_` and `shown_` are parallel by section index, so `build`
 * must size both before the first fill.
 */
#include "app/ui/handbook/HandBookJueXingUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

HG_REGISTER_WINDOW(HandBookJueXingUI);

namespace {

using Materials = std::vector<std::pair<std::int64_t, std::int64_t>>;  // defineid, color

// Group n of `jxcom`; nothing when the table has no such group.
std::optional<Materials> groupOf(std::size_t n) {
    // A missing table or a row that is no array gives nullopt, which is not the same as an empty
    // list: `fill` leaves the section as it was for the first and empties it for the second.
    const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::kJxcomTable);
    const gamedata::Json* group = table != nullptr ? table->row(static_cast<std::int64_t>(n)) : nullptr;
    if (group == nullptr || !group->is_array()) {
        return std::nullopt;
    }
    Materials materials;
    for (const gamedata::Json& row : *group) {
        // A skipped material leaves no gap, because cells are placed by their index in the
        // finished list.
        if (!row.is_object() || !row.contains("defineid") || !row["defineid"].is_number()) {
            engine::log::error("jxcom group {} has a material without a defineid", n);
            continue;
        }
        const std::int64_t color =
            row.contains("color") && row["color"].is_number() ? row["color"].get<std::int64_t>() : 1;
        materials.emplace_back(row["defineid"].get<std::int64_t>(), color);
    }
    return materials;
}

}  // namespace

void HandBookJueXingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_main"),
        .list = binder.ref<engine::ui::ListView>("//ListView_1"),
    };
    binder.onClick<engine::ui::Button>("//Button_Back",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    // The template is cloned from a cell that was just hidden, so it is made visible explicitly
    // before other cells are cloned from it.
    auto* cell = binder.need<engine::ui::Layout>("//Panel_knight");
    cell->setVisible(false);
    cellTemplate_ = cell->clone();
    cellTemplate_->setVisible(true);
    WidgetBinder items = binderFor(*widgets_->list, std::string(kLayout) + " sections");
    for (std::size_t i = 0; i < widgets_->list->getItemCount(); ++i) {
        auto& item = items.ref<engine::ui::Layout>("//" + widgets_->list->getItem(i)->getName());
        WidgetBinder part = binderFor(item, "section " + std::to_string(i + 1));
        const Section section{.panel = item, .cells = part.ref<engine::ui::Layout>("//Panel_item")};
        auto* title = part.need<engine::ui::Text>("//Label_title");
        GlobalFun::addOutLine(title);
        // Sections count from 1 here, as the groups do, so the eighth section is index 7.
        if (i + 1 == kSevenColourSection) {
            GlobalFun::setLableTintAction(title);
        }
        sections_.push_back(section);
    }
    shown_.assign(sections_.size(), {});
}

void HandBookJueXingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    fill();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void HandBookJueXingUI::fill() {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // Index 0 shows group 1. A group numbered above the section count is not shown.
        if (const std::optional<Materials> group = groupOf(i + 1)) {
            fillSection(i, *group);
        }
    }
    // The sections may have new heights, so the list is laid out again before it jumps.
    widgets_->list->refreshView();
    widgets_->list->jumpToTop();
}

void HandBookJueXingUI::fillSection(std::size_t index, const Materials& materials) {
    Section& section = sections_[index];
    const engine::Size cellSize = cellTemplate_->getContentSize();
    // Rounds up to whole rows: 11 materials give (11 + 4) / 5 = 3 rows, and none give 0.
    const std::size_t rows = (materials.size() + kCellsPerRow - 1) / kCellsPerRow;
    const float gridHeight = cellSize.height * static_cast<float>(rows);
    const engine::Size panelSize = section.panel->getContentSize();
    const engine::Size cellsSize = section.cells->getContentSize();
    // The title strip is the part of the panel above the cell area. Both sizes are read before
    // either is set, so the strip survives refills: a panel of 260 with cells of 200 has a strip
    // of 60, and a grid of 300 makes them 360 and 300, again 60 apart.
    const float header = panelSize.height - cellsSize.height;
    section.panel->setContentSize({panelSize.width, header + gridHeight});
    section.cells->setContentSize({cellsSize.width, gridHeight});
    // A refill keeps the cells it has and adds or drops only the difference.
    while (section.cells->getChildrenCount() > materials.size()) {
        section.cells->getChildren().back()->removeFromParent();
    }
    while (section.cells->getChildrenCount() < materials.size()) {
        section.cells->addChild(cellTemplate_->clone());
    }
    std::vector<std::int64_t>& shown = shown_[index];
    shown.clear();
    for (std::size_t j = 0; j < materials.size(); ++j) {
        const auto [defineid, color] = materials[j];
        engine::Node& cell = *section.cells->getChildren()[j];
        WidgetBinder part = binderFor(cell, "material cell");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid);
        auto* icon = part.need<engine::ui::ImageView>("//Image_icon");
        UIExtends::setImage(icon, info.icon, false);
        GlobalFun::showFragment(icon, defineid, RewardType::commodity);
        baseinfo::setQualityName(part.need<engine::ui::Text>("//Text_name"), info.name, color);
        auto* border = part.need<engine::ui::ImageView>("//Image_frame");
        UIExtends::setImage(border, GlobalFun::getQuilityBorder(color), false);
        border->setTouchEnabled(true);
        GlobalFun::BindClickEventWithCtrl(border, [this, id = defineid] {
            // The event follows `showUI`, so that an info window which registers on opening can
            // receive it.
            showUI(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = id, .pageType = 3});
            EventManager::sendEvent(evt::JUEXING_HECHENG_ENTERTYPE{2});
        });
        // Rows fill from the top while y grows upwards, and the + 1 gives the cell's lower edge.
        // With 12 materials and cells 100 high the grid is 300; j = 7 falls in column 2, row 1, at
        // y = 300 - 200 = 100.
        const auto column = static_cast<float>(j % kCellsPerRow);
        const auto row = static_cast<float>(j / kCellsPerRow);
        cell.setPosition({column * cellSize.width, gridHeight - (row + 1) * cellSize.height});
        shown.push_back(defineid);
    }
}

std::size_t HandBookJueXingUI::cellCount(std::size_t section) const {
    // An index past the last section gives 0 instead of reading outside `sections_`.
    return section < sections_.size() ? sections_[section].cells->getChildrenCount() : 0;
}
