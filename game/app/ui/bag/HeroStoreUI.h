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
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

class HeroStoreUI : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_Main.csb";
    static constexpr float kBlankRowHeight = 100;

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
        engine::Node* heroPart = nullptr;
        engine::Node* actionPart = nullptr;
        engine::ui::ImageView* iconBg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::ImageView* vipFrame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* tmlevel = nullptr;
        engine::ui::Text* jx = nullptr;
        engine::ui::ImageView* badge = nullptr;
        engine::Node* stars = nullptr;
        std::array<engine::ui::ImageView*, 7> star{};
        engine::ui::ImageView* fsBadge = nullptr;
        engine::ui::Text* fsText = nullptr;
        engine::ui::Button* expand = nullptr;
        engine::ui::Button* collapse = nullptr;
        std::array<engine::ui::Button*, 8> sub{};
        std::array<engine::ui::Text*, 8> status{};
        std::size_t row = 0;
    };
    // The shared fragment row with the lower item-source button beside compose.
    struct FragmentCell : StoreListParts::FragmentCell {
        engine::Node* content = nullptr;
        engine::ui::Button* lowerSource = nullptr;
    };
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
    UITableViewEx* currentTable() const;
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
    // The guide's handles on the shown rows' buttons.
    std::map<int, WidgetRef<engine::ui::Widget>> menuTb_;
    std::vector<WidgetRef<engine::ui::Widget>> subMenu_;
    FragmentCell* curOperatorCell_ = nullptr;
    std::optional<std::size_t> curOperatorIndex_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    engine::Node::Ptr heroTemplate_;
    engine::Node::Ptr fragmentTemplate_;
    std::unique_ptr<UITableViewEx> heroTable_;
    std::unique_ptr<UITableViewEx> fragmentTable_;
    HeroStoreParts::EntryAnimation heroAnimation_;
    HeroStoreParts::EntryAnimation fragmentAnimation_;
};
