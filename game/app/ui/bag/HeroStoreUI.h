#pragma once

// The hero store `HeroStoreUI` (`UI_HEROSTORESTORE`): tab 1 lists the heroes, the main hero first, and opens
// under one chosen hero an action row of eight growth entries; tab 2 lists the hero fragments and composes a
// hero from a full stack. Openers pass the two tab records and then send HEROSTORE_UPDATE_PAGE with 1.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/ItemStoreWindow.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/CheckPageUI.h"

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

class HeroStoreUI : public ItemStoreWindow<HeroStoreRules::HeroEntry, &HeroStoreRules::HeroEntry::hero> {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_Main.csb";

    using HeroRow = Row;

    HeroStoreUI();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFuncEvent(int page) override;

    // Builds the list of the kind, sets the current kind, writes the count label and updates UI_NoGoods.
    void getInvantoryData(std::int64_t kind) override;
    void reloadData(bool animate = true);
    void updateCompose(std::int64_t defineid, const std::string& typeId) override;
    void pressCompose(std::size_t row) override;
    void pressSource(std::size_t row) override;
    // Button n (1-8) of the action row.
    void pressSubMenu(int n);

    int pageIndex() const { return pageIndex_.value_or(1); }
    const std::vector<HeroRow>& heroRows() const { return list_.rows; }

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
    void build() override;
    void buildHeroList();
    void buildFragmentList();
    std::shared_ptr<HeroCell> bindHeroCell(WidgetBinder& binder);
    std::shared_ptr<FragmentCell> bindFragmentCell(WidgetBinder& binder);
    void drawHeroCell(HeroCell& cell, std::size_t row);
    void drawHeroRow(HeroCell& cell, const HeroStoreRules::HeroEntry& entry, std::size_t row);
    void drawActionRow(HeroCell& cell, const bag::HeroRecord& hero);
    void drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment, std::size_t row);
    const bag::HeroRecord* actionHero() const;
    void openGrowth(const bag::HeroPtr& hero, int childPage);

    std::optional<std::int64_t> operatorFragment_;
    std::set<std::int64_t> battleHeroDefineidList_;
    std::optional<std::size_t> curOperatorIndex_;
};
