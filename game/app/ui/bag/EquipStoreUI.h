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
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

class EquipmentStoreUI : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentMainLayer.csb";
    static constexpr float kBlankRowHeight = 100;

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
        engine::Node* equipPart = nullptr;
        engine::Node* actionPart = nullptr;
        engine::ui::ImageView* iconBg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* kind = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* wearer = nullptr;
        engine::Node* stars = nullptr;
        engine::ui::ImageView* jewel = nullptr;
        engine::ui::Text* jewelLevel = nullptr;
        engine::Node* attr1 = nullptr;
        engine::ui::Text* attrName = nullptr;
        engine::ui::Text* attrValue = nullptr;
        engine::Node* attr2 = nullptr;
        std::array<engine::ui::Text*, 2> attrNames{};
        std::array<engine::ui::Text*, 2> attrValues{};
        engine::ui::Text* refine = nullptr;
        engine::ui::Text* forge = nullptr;
        engine::ui::Button* expand = nullptr;
        engine::ui::Button* collapse = nullptr;
        std::array<engine::ui::Button*, 5> sub{};
        std::array<engine::ui::Text*, 5> status{};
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
    UITableViewEx* currentTable() const;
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
    // The guide's handles on the shown rows' buttons.
    std::map<int, WidgetRef<engine::ui::Widget>> menuTb_;
    std::vector<WidgetRef<engine::ui::Widget>> subMenu_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    engine::Node::Ptr equipTemplate_;
    engine::Node::Ptr fragmentTemplate_;
    std::unique_ptr<UITableViewEx> equipTable_;
    std::unique_ptr<UITableViewEx> fragmentTable_;
    HeroStoreParts::EntryAnimation equipAnimation_;
    HeroStoreParts::EntryAnimation fragmentAnimation_;
};
