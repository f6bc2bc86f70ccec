#pragma once

#include "app/public/AQPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/boxEquipment/ui/BoxEquip_WeaponCard.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace boxequipmain {

// The one action a piece row offers for h held of n needed.
enum class PieceAction { get, compose, quickCompose };
PieceAction pieceActionFor(std::int64_t held, std::int64_t needed);
// "+5.0%" for a percent attribute, "+1000" for another.
std::string bonusText(const std::string& key, double value);
// Where the members of a set stand: the centre of each of the first three, the panel cut into as many
// columns as the set has members.
std::vector<float> memberCentres(float panelWidth, std::size_t members);

}  // namespace boxequipmain

// `BoxEquip_MainLayerUI`: the owned hidden weapons with their development menus, the pieces with
// composition, and the sets. The page given at opening is read once; a later show keeps the player's page.
class BoxEquip_MainLayerUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "boxEquip_MainLayer";
    static constexpr const char* kSetLayout = "boxEquip_ComboListCell";
    static constexpr std::int64_t kTextBagFull = 310114;

    using Args = BoxEquipOpen::Main;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void onFuncEvent(int index) override;
    std::optional<bool> onRedPoineEvent(int index) override;

    int page() const { return page_; }
    void selectPage(int page);
    const std::vector<pkt::AQItem>& weaponRows() const { return weapons_; }
    const std::vector<std::int64_t>& pieceRows() const { return pieces_; }
    const std::vector<BoxEquip_Service::SetInfo>& setRows() const { return sets_; }
    const BoxEquip_Service::SetTotals& setTotals() const { return totals_; }
    const std::set<std::size_t>& expandedRows() const { return expanded_; }
    bool isRedPointShown(int tab) const;
    // The row actions, as their buttons run them; rows count from 0.
    void showMenu(std::size_t row);
    void hideMenu(std::size_t row);
    void pressPiece(std::size_t row);
    // The tables, for the guide and the tests.
    engine::ui::TableView* weaponTable() const { return weaponTable_.get(); }
    engine::ui::TableView* pieceTable() const { return pieceTable_.view().get(); }
    engine::ui::PageView* setPages() const { return w_->setPages; }
    // Guide locators: the show-menu button and the strengthen button of the n-th row (from 1).
    engine::Node* guide_Button1(int n) const;
    engine::Node* guide_Button2(int n) const;

  private:
    struct WeaponCell {
        BoxEquip_WeaponCard card;
        WidgetRef<engine::ui::Widget> show;
        WidgetRef<engine::ui::Widget> hide;
        WidgetRef<engine::Node> menu;
        WidgetRef<engine::ui::Widget> strengthen;
        WidgetRef<engine::ui::Widget> advance;
        WidgetRef<engine::Node> body;
        std::size_t row = 0;
    };
    struct PieceCell {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> des;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::ui::Widget> compose;
        WidgetRef<engine::ui::Widget> quick;
        std::size_t row = 0;
    };
    struct Widgets {
        std::array<WidgetRef<engine::Node>, 3> pages;
        std::array<WidgetRef<engine::Node>, 3> redPoints;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> weaponRow;
        WidgetRef<engine::Node> pieceRow;
        WidgetRef<engine::Node> weaponArea;
        WidgetRef<engine::ui::Text> activeCount;
        WidgetRef<engine::ui::ListView> totals;
        WidgetRef<engine::Node> totalLine;
        WidgetRef<engine::ui::PageView> setPages;
    };

    void build() override;
    void buildWeaponTable();
    void buildPieceTable(WidgetBinder& binder);
    std::shared_ptr<WeaponCell> bindWeapon(engine::Node& row);
    void fillWeapon(WeaponCell& cell, std::size_t row);
    void fillPiece(PieceCell& cell, std::size_t row);
    void reloadWeapons();
    void reloadPieces();
    void redrawSets();
    engine::Node::Ptr makeSetPage(const BoxEquip_Service::SetInfo& set);
    // Two bonuses to a line: the line template cloned per pair.
    void fillBonusLines(engine::ui::ListView* list, const engine::Node& lineTemplate,
                        const std::vector<BoxEquip_Service::SetValue>& values,
                        std::optional<engine::Color4B> colour);
    void recomputeRedPoints();
    float collapsedHeight() const;
    float expandedHeight() const;
    void onWeaponsChanged();
    void onComposed(const evt::on_box_piece_compose_ret& reply);

    Args args_;
    int page_ = 1;
    std::optional<Widgets> w_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::vector<pkt::AQItem> weapons_;
    std::vector<std::int64_t> pieces_;
    std::vector<BoxEquip_Service::SetInfo> sets_;
    BoxEquip_Service::SetTotals totals_;
    std::set<std::size_t> expanded_;
    float menuHeight_ = 0;
    std::array<bool, 3> redShown_{};
    std::shared_ptr<CellTable<std::shared_ptr<WeaponCell>>> weaponCells_;
    engine::ui::TableView::Ptr weaponTable_;
    ClonedRows<PieceCell> pieceTable_;
};

HG_WINDOW_ARGS(BoxEquip_MainLayerUI, BoxEquip_MainLayerUI::Args);
