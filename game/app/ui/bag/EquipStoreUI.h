#pragma once

// The equipment store `EquipmentStoreUI` (`UI_EQUIPMENTSTORE`), built like the hero store: tab 1 lists the
// equipment, the worn pieces first, with an action row of the five development pages (opened through jump
// 33); tab 2 lists the equipment fragments and composes a piece from a full stack.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/EquipStoreRules.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/UITableViewEx.h"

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

class EquipmentStoreUI : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentMainLayer.csb";

    using ActionRow = StoreListParts::ActionRow;
    using EquipRow = std::variant<EquipStoreRules::EquipEntry, ActionRow>;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void onFuncEvent(int page) override;
    std::optional<bool> onRedPoineEvent(int tab) override;

    void getInvantoryData(std::int64_t kind);
    void updatePage(bool animate = true, std::size_t row = 0);
    void updateCompose(std::int64_t defineid, const std::string& typeId);
    void toggleActionRow(std::size_t row);
    void pressCompose(std::size_t row);
    void pressQuickCompose(std::size_t row);
    void pressSource(std::size_t row);
    // Button n (1-5) of the action row: the development page n.
    void pressSubMenu(int n);

    engine::ui::Widget* getMenuBtn(int n) const;
    engine::ui::Widget* getSubMenuBtn(int n) const;

    std::optional<int> pageIndex() const { return pageIndex_; }
    std::int64_t curTab() const { return curTab_; }
    const std::vector<EquipRow>& equipRows() const { return equipList_.rows; }
    const std::vector<bag::StackPtr>& fragments() const { return fragments_; }
    std::string countText() const { return widgets_->count->getString(); }
    bool entryAnimationRunning() const { return fragmentAnimation_.running(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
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
        std::array<StoreListParts::ActionButton, 5> sub;
        std::size_t row = 0;
    };
    using FragmentCell = StoreListParts::FragmentCell;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Layout> equipArea;
        WidgetRef<engine::ui::Layout> fragmentArea;
        WidgetRef<engine::Node> countPanel;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::ImageView> sellIcon;
        WidgetRef<engine::ui::Button> add;
    };

    void build() override;
    void rebuildCurrent();
    const StoreListParts::StoreTable& currentTable() const;
    std::shared_ptr<EquipCell> bindEquipCell(WidgetBinder& binder);
    std::shared_ptr<FragmentCell> bindFragmentCell(WidgetBinder& binder);
    void drawEquipCell(EquipCell& cell, std::size_t row);
    void drawEquipRow(EquipCell& cell, const EquipStoreRules::EquipEntry& entry, std::size_t row);
    void drawActionRow(EquipCell& cell, const bag::EquipRecord& piece);
    void drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment);
    const bag::EquipRecord* actionPiece() const;
    const bag::StackRecord* fragmentAt(std::size_t row) const;

    BagTab tab1_;
    BagTab tab2_;
    std::int64_t curTab_ = 0;
    std::optional<int> pageIndex_;
    std::optional<std::string> operatorGuid_;
    std::optional<bool> operatorMenuHidden_;
    std::set<std::int64_t> equipDefineidList_;
    StoreListParts::ActionRowList<EquipStoreRules::EquipEntry, &EquipStoreRules::EquipEntry::equip>
        equipList_;
    std::vector<bag::StackPtr> fragments_;
    StoreListParts::GuideButtons guide_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    StoreListParts::StoreTable equipTable_;
    StoreListParts::StoreTable fragmentTable_;
    HeroStoreParts::EntryAnimation equipAnimation_;
    HeroStoreParts::EntryAnimation fragmentAnimation_;
};
