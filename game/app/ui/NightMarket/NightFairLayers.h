#pragma once

// The night fair's windows: the main window with the four stalls and the close countdown
// (`NightFairMainLayer`, `UI_NIGHTFAIR_MAINUI`), a stall's six goods (`NightFairShopLayer`,
// `UI_NIGHTFAIR_SHOPING`) and the recipes (`NightFairCookingLayer`, `UI_NIGHTFAIR_COOKING`).

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/NightMarket/NightFairTables.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class NightFairMainLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "nightMarket_MainLayer.csb";
    static constexpr std::int64_t kHelp = 78;

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    void build() override;
    std::optional<Widgets> widgets_;
};

class NightFairShopLayer : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "nightMarket_store.csb";
    static constexpr const char* kSoldOut = "nightFair/ui_jishi_shouqing.png";
    static constexpr const char* kStallEffect = "effect_yeshi_tanwei_1";
    static constexpr std::int64_t kLeftText = 169001;

    struct Args {
        NightFairRow row{};
        int fairType = 1;
    };
    // What a purchase dialog hands back: the good, its position on the stall (1 to 6) and the fair.
    struct Pick {
        NightFairGood good{};
        int position = 0;
        int fairType = 1;
    };
    // n = the smaller of the count and what the coupons pay for, and its total.
    static std::pair<std::int64_t, double> calPurchaseNumber(const NightFairGood& good, std::int64_t count);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;
    // Remaining purchases of the good at that position (1 to 6).
    std::int64_t remaining(int position) const;

  private:
    // One good of the stall: its image, the sold-out mark over it and, while it sells, the glow.
    struct Stall {
        WidgetRef<engine::ui::ImageView> good;
        engine::ui::ImageView::Ptr soldOut;
        engine::Armature::Ptr glow;
    };
    struct Widgets {
        // The panel of the stall's keeper, the other one hidden.
        WidgetRef<engine::Node> panel;
    };
    void build() override;
    void refresh();
    void touchGood(int position);

    Args args_;
    std::optional<Widgets> widgets_;
    std::vector<Stall> stalls_;
};

class NightFairCookingLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "nightMarket_Cooking.csb";
    static constexpr const char* kShort = "材料不足";

    void onShow(const UIArgs& args) override;
    engine::ui::TableView* table() const { return table_.get(); }

  private:
    struct Slot {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> color;
        WidgetRef<engine::ui::Text> name;
        std::optional<WidgetRef<engine::ui::Text>> count;
        DialogParts::ItemLook look{};
    };
    struct RecipeCell {
        std::array<Slot, 3> slots;
        WidgetRef<engine::ui::Text> state;
        std::int64_t recipeId = 0;
        bool enough = false;
    };
    // Held behind a pointer: the buttons' handlers keep the cell's address.
    using Recipe = std::shared_ptr<RecipeCell>;

    void build() override;
    Recipe bindRecipe(WidgetBinder& binder);
    void drawCell(RecipeCell& cell, std::size_t index);

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> model;
    };
    std::optional<Widgets> widgets_;
    std::vector<std::int64_t> recipes_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<Recipe>> cells_;
};

HG_WINDOW_ARGS(UI_NIGHTFAIR_SHOPING, NightFairShopLayer::Args);
