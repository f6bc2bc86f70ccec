#pragma once

#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameUI;

// The soul-weapon bag page of the forging pavilion: the soul weapons held (worn ones first) and every kind
// of soul-weapon fragment with its count. A soul weapon opens its development window; a fragment its info
// window, or the quick compose once enough are held and the bag has room.
class hunBingBagUI {
  public:
    static constexpr const char* kLayout = "shenjiangge_hunbing";
    static constexpr int kPerRow = 5;
    static constexpr float kRowHeight = 120;
    static constexpr std::int64_t kTextRoom = 169002;
    static constexpr std::int64_t kTextLater = 110735;
    static constexpr std::int64_t kTextRecharge = 110809;
    static constexpr std::int64_t kTextNoRoom = 151029;

    struct Weapon {
        pkt::InventorySoulWp data;
        bool worn = false;
        int position = 0;
    };
    struct Fragment {
        std::int64_t defineid = 0;
        std::int64_t color = 0;
        std::int64_t icon = 0;
        std::int64_t count = 0;
    };

    // Worn first; then advance, strengthen level, stars and definition id, each descending.
    static std::vector<Weapon> getHunbingData();
    // The glow movement of a composable fragment by its colour.
    static int glowIndex(std::int64_t colour);
    static std::int64_t composeCount(std::int64_t fragment);

    static std::shared_ptr<hunBingBagUI> create(GameUI& host);
    ~hunBingBagUI();

    engine::Node* getRootCtrl() const { return root_.get(); }
    void updatePanelUI();

    const std::vector<Weapon>& weapons() const { return weapons_; }
    const std::vector<Fragment>& fragments() const { return fragments_; }
    std::string fillText() const;
    bool addShown() const;
    // Rows each grid lists: enough to fill its panel.
    std::size_t weaponRows() const;
    std::size_t fragmentRows() const;
    void touchWeapon(std::size_t index);
    void touchFragment(std::size_t index);
    void addBagCapacity();

  private:
    struct Slot {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> worn;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::Node> star;
        WidgetRef<engine::ui::Text> stars;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::Node> fragment;
        WidgetRef<engine::Node> select;
        WidgetRef<engine::Node> glowHolder;
        engine::Node::Ptr glow;
        std::int64_t glowColour = 0;
        std::size_t index = 0;
    };
    struct Row {
        std::array<Slot, kPerRow> slots;
    };
    struct Grid {
        WidgetRef<engine::Node> panel;
        engine::ui::TableView::Ptr table;
        std::shared_ptr<CellTable<std::shared_ptr<Row>>> delegate;
    };

    explicit hunBingBagUI(GameUI& host);
    void build();
    void updatePage();
    Grid makeGrid(engine::Node& panel, bool fragments);
    void drawWeapon(Slot& slot, const Weapon& weapon);
    void drawFragment(Slot& slot, const Fragment& fragment);
    // No grid while it is being made: its table asks for its rows before it is kept.
    std::size_t rowsFor(std::size_t entries, const std::optional<Grid>& grid) const;

    GameUI& host_;
    engine::Node::Ptr root_;
    std::optional<WidgetBinder> binder_;
    engine::Node::Ptr rowTemplate_;
    std::optional<Grid> weaponGrid_;
    std::optional<Grid> fragmentGrid_;
    struct Widgets {
        WidgetRef<engine::ui::Text> fill;
        WidgetRef<engine::Node> add;
    };
    std::optional<Widgets> widgets_;
    std::vector<Weapon> weapons_;
    std::vector<Fragment> fragments_;
    std::vector<Fragment> kinds_;
};
