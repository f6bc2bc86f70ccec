#pragma once

// What the hero and equipment stores share: tab 1 lists the items with one action row under a chosen item,
// tab 2 the fragments of that kind, each in its own table with its entry animation; the guide's handles on
// the rows drawn.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// `Item` is the entry's record pointer member.
template <class Entry, auto Item>
class ItemStoreWindow : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    // A list row: an item, or the action row under the item at that list position.
    using ActionRow = StoreListParts::ActionRow;
    using Row = std::variant<Entry, ActionRow>;

    void onHide() override;
    std::optional<bool> onRedPoineEvent(int tab) override;

    // Builds the list of the kind and sets the current kind.
    virtual void getInvantoryData(std::int64_t kind) = 0;
    virtual void updateCompose(std::int64_t defineid, const std::string& typeId) = 0;
    void updatePage(bool animate = true, std::size_t row = 0);
    // The action-row toggle of the item at the row index.
    void toggleActionRow(std::size_t row);
    void pressQuickCompose(std::size_t row);
    // The fragment row's compose and source buttons by row index.
    virtual void pressCompose(std::size_t row) = 0;
    virtual void pressSource(std::size_t row) = 0;

    // Guide getters: the expand arrow of row number n (from 1), button n of the last drawn action row.
    engine::ui::Widget* getMenuBtn(int n) const { return guide_.arrow(n); }
    engine::ui::Widget* getSubMenuBtn(int n) const { return guide_.action(n); }

    std::int64_t curTab() const { return curTab_; }
    const std::vector<bag::StackPtr>& fragments() const { return fragments_; }
    bool entryAnimationRunning() const { return fragmentAnimation_.running(); }
    std::string countText() const { return widgets_->count->getString(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;

  protected:
    // The store's window id (for the guide), its items' and its fragments' bag kinds.
    ItemStoreWindow(WindowId window, std::int64_t itemKind, std::int64_t fragmentKind)
        : window_(window), itemKind_(itemKind), fragmentKind_(fragmentKind) {}

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Layout> itemArea;
        WidgetRef<engine::ui::Layout> fragmentArea;
        WidgetRef<engine::Node> countPanel;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Button> sell;
        WidgetRef<engine::ui::ImageView> sellIcon;
        WidgetRef<engine::ui::Button> add;
    };

    // The tab records the openers pass, the first tab's kind the current one.
    void readTabs(const UIArgs& args);
    // What both layouts have: the top bar, the item list `itemArea` with its row `itemCell`, the fragment
    // list, the count, the sell, bag-expansion (offered with `expansionText`) and back buttons. The row
    // templates are taken out; `layTables` lays the tables (after any resize of the areas) and makes the
    // tabs.
    void bindFrame(WidgetBinder& binder, const char* itemArea, const char* itemCell,
                   std::int64_t expansionText);
    void layTables(WidgetBinder& binder);
    void rebuildCurrent();
    const StoreListParts::StoreTable& currentTable() const;
    const bag::StackRecord* fragmentAt(std::size_t row) const;
    // The fragment a press of its row acts on; none while the fragments' entry animation runs.
    const bag::StackRecord* pressedFragment(std::size_t row) const;
    // A fragment row whose compose, source and quick-compose buttons press for its row, and whose icon
    // tap runs `icon` with the row's fragment.
    std::shared_ptr<StoreListParts::FragmentCell> bindFragmentRow(
        WidgetBinder& binder, std::function<void(const bag::StackRecord&)> icon);
    const Entry* actionEntry() const { return list_.actionEntry(); }

    BagTab tab1_;
    BagTab tab2_;
    std::int64_t curTab_ = 0;
    std::optional<int> pageIndex_;
    std::optional<std::string> operatorGuid_;
    std::optional<bool> operatorMenuHidden_;
    StoreListParts::ActionRowList<Entry, Item> list_;
    std::vector<bag::StackPtr> fragments_;
    StoreListParts::GuideButtons guide_;
    StoreListParts::StoreTable itemTable_;
    StoreListParts::StoreTable fragmentTable_;
    HeroStoreParts::EntryAnimation itemAnimation_;
    HeroStoreParts::EntryAnimation fragmentAnimation_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;

  private:
    WindowId window_;
    std::int64_t itemKind_;
    std::int64_t fragmentKind_;
};
