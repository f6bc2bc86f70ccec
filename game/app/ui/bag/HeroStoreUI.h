#pragma once

// The hero store `HeroStoreUI` (`UI_HEROSTORESTORE`): tab 1 lists the heroes, the main hero first, and opens
// under one chosen hero an action row of eight growth entries; tab 2 lists the hero fragments and composes a
// hero from a full stack. Openers pass the two tab records and then send HEROSTORE_UPDATE_PAGE with 1.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

class HeroStoreUI : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_Main.csb";

    // A list row: a hero, or the action row under the hero at that list position.
    using ActionRow = StoreListParts::ActionRow;
    using HeroRow = std::variant<HeroStoreRules::HeroEntry, ActionRow>;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void onFuncEvent(int page) override;
    std::optional<bool> onRedPoineEvent(int tab) override;

    // Builds the list of the kind, sets the current kind, writes the count label and updates UI_NoGoods.
    void getInvantoryData(std::int64_t kind);
    void updatePage(bool animate = true, std::size_t row = 0);
    void reloadData(bool animate = true);
    void updateCompose(std::int64_t defineid, const std::string& typeId);
    // The action-row toggle of the hero at the row index.
    void toggleActionRow(std::size_t row);
    // The fragment row's buttons by row index.
    void pressCompose(std::size_t row);
    void pressQuickCompose(std::size_t row);
    void pressSource(std::size_t row);
    // Button n (1-8) of the action row.
    void pressSubMenu(int n);

    // Guide getters: the expand arrow of row number n (from 1), button n of the last drawn action row.
    engine::ui::Widget* getMenuBtn(int n) const;
    engine::ui::Widget* getSubMenuBtn(int n) const;

    int pageIndex() const { return pageIndex_; }
    std::int64_t curTab() const { return curTab_; }
    const std::vector<HeroRow>& heroRows() const { return heroList_.rows; }
    const std::vector<bag::StackPtr>& fragments() const { return fragments_; }
    std::string countText() const;
    bool entryAnimationRunning() const { return fragmentAnimation_.running(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
    struct HeroCell {
        WidgetRef<engine::Node> heroPart;
        WidgetRef<engine::Node> actionPart;
        StoreListParts::ItemFace face;
        WidgetRef<engine::ui::ImageView> vipFrame;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> tmlevel;
        WidgetRef<engine::ui::Text> jx;
        WidgetRef<engine::ui::ImageView> badge;
        WidgetRef<engine::Node> stars;
        std::array<WidgetRef<engine::ui::ImageView>, 7> star;
        WidgetRef<engine::ui::ImageView> fsBadge;
        WidgetRef<engine::ui::Text> fsText;
        StoreListParts::Arrows arrows;
        std::array<StoreListParts::ActionButton, 8> sub;
        std::size_t row = 0;
    };
    // With the lower item-source button beside compose.
    using FragmentCell = StoreListParts::FragmentCell;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Layout> heroArea;
        WidgetRef<engine::ui::Layout> fragmentArea;
        WidgetRef<engine::Node> countPanel;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Button> sell;
        WidgetRef<engine::ui::ImageView> sellIcon;
        WidgetRef<engine::ui::Button> add;
    };

    void build() override;
    void buildHeroList();
    void buildFragmentList();
    void rebuildCurrent();
    const StoreListParts::StoreTable& currentTable() const;
    std::shared_ptr<HeroCell> bindHeroCell(WidgetBinder& binder);
    std::shared_ptr<FragmentCell> bindFragmentCell(WidgetBinder& binder);
    void drawHeroCell(HeroCell& cell, std::size_t row);
    void drawHeroRow(HeroCell& cell, const HeroStoreRules::HeroEntry& entry, std::size_t row);
    void drawActionRow(HeroCell& cell, const bag::HeroRecord& hero);
    void drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment, std::size_t row);
    const bag::HeroRecord* actionHero() const;
    void openGrowth(const bag::HeroPtr& hero, int childPage);
    const bag::StackRecord* fragmentAt(std::size_t row) const;

    BagTab tab1_;
    BagTab tab2_;
    std::int64_t curTab_ = 0;
    int pageIndex_ = 1;
    std::optional<std::string> operatorGuid_;
    std::optional<std::int64_t> operatorFragment_;
    std::optional<bool> operatorMenuHidden_;
    std::set<std::int64_t> battleHeroDefineidList_;
    StoreListParts::ActionRowList<HeroStoreRules::HeroEntry, &HeroStoreRules::HeroEntry::hero> heroList_;
    std::vector<bag::StackPtr> fragments_;
    StoreListParts::GuideButtons guide_;
    std::optional<std::size_t> curOperatorIndex_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    StoreListParts::StoreTable heroTable_;
    StoreListParts::StoreTable fragmentTable_;
    HeroStoreParts::EntryAnimation heroAnimation_;
    HeroStoreParts::EntryAnimation fragmentAnimation_;
};
