/*
 * Declares a window whose table shows two kinds of row, equipment and fragments, each with its own
 * cell struct. A bind function looks up a cell's widgets once through the binder and returns them
 * in a shared struct; a draw function then fills that struct for a given row. The list, the open
 * page and the row type come from the base template, so this class adds the equipment-specific
 * drawing and button handling.
 */
#pragma once

// The equipment store `EquipmentStoreUI` (`UI_EQUIPMENTSTORE`), built like the hero store: tab 1 lists the
// equipment, the worn pieces first, with an action row of the five development pages (opened through jump
// 33); tab 2 lists the equipment fragments and composes a piece from a full stack.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/EquipStoreRules.h"
#include "app/ui/bag/ItemStoreWindow.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// The second template argument is a pointer to member: it tells the base where an entry keeps its
// piece, so the base can work on entries without knowing their type.
class EquipmentStoreUI
    : public ItemStoreWindow<EquipStoreRules::EquipEntry, &EquipStoreRules::EquipEntry::equip> {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentMainLayer.csb";

    using EquipRow = Row;

    EquipmentStoreUI();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFuncEvent(int page) override;

    void getInvantoryData(std::int64_t kind) override;
    void updateCompose(std::int64_t defineid, const std::string& typeId) override;
    void pressCompose(std::size_t row) override;
    void pressSource(std::size_t row) override;
    // Button n (1-5) of the action row: the development page n.
    void pressSubMenu(int n);

    // Empty is a possible answer, so callers have to test it before using the number.
    std::optional<int> pageIndex() const { return pageIndex_; }
    // Refers to the window's own list, not a copy; don't hold it across a reload or past the
    // window's life.
    const std::vector<EquipRow>& equipRows() const { return list_.rows; }

    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
    // Carries the widgets of both shapes a row of tab 1 can take, the piece and the action row, so
    // one cell type serves either.
    struct EquipCell {
        WidgetRef<engine::Node> equipPart;
        WidgetRef<engine::Node> actionPart;
        StoreListParts::ItemFace face;
        WidgetRef<engine::ui::Text> kind;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> wearer;
        WidgetRef<engine::Node> stars;
        WidgetRef<engine::ui::ImageView> jewel;
        WidgetRef<engine::ui::Text> jewelLevel;
        WidgetRef<engine::Node> attr1;
        WidgetRef<engine::ui::Text> attrName;
        WidgetRef<engine::ui::Text> attrValue;
        WidgetRef<engine::Node> attr2;
        std::array<WidgetRef<engine::ui::Text>, 2> attrNames;
        std::array<WidgetRef<engine::ui::Text>, 2> attrValues;
        WidgetRef<engine::ui::Text> refine;
        WidgetRef<engine::ui::Text> forge;
        StoreListParts::Arrows arrows;
        // Indexed 0 to 4, whereas `pressSubMenu` counts from 1 to 5.
        std::array<StoreListParts::ActionButton, 5> sub;
        // The initial 0 is also a real row number, so it can't mark a cell as not yet drawn.
        std::size_t row = 0;
    };
    using FragmentCell = StoreListParts::FragmentCell;
    void build() override;
    std::shared_ptr<EquipCell> bindEquipCell(WidgetBinder& binder);
    std::shared_ptr<FragmentCell> bindFragmentCell(WidgetBinder& binder);
    void drawEquipCell(EquipCell& cell, std::size_t row);
    void drawEquipRow(EquipCell& cell, const EquipStoreRules::EquipEntry& entry, std::size_t row);
    void drawActionRow(EquipCell& cell, const bag::EquipRecord& piece);
    void drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment);
    // A borrowed pointer, so test it for null and don't keep it.
    const bag::EquipRecord* actionPiece() const;

    std::set<std::int64_t> equipDefineidList_;
};
