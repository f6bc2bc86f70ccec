#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/treasure/Treasure.h"
#include "app/ui/treasure/TreasureEvents.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The treasure composition window (`UI_TREASURECOMPOSE`): a page per treasure with a slot per fragment, a
// strip of the treasures, compose (one copy, with its animation) or quick compose (several), the one-key
// snatch and the truce countdown. A missing fragment asks for its opponents. Its second layer smelts an
// undeveloped orange treasure into a fragment of one of four fixed treasures (TreasureComposeSmelt.cpp).
class TreasureComposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_TreasureCompose";
    static constexpr std::int64_t kTextCannotCompose = 110662;
    static constexpr std::int64_t kTextAlreadyComposable = 110661;
    static constexpr std::int64_t kTextTruce = 110346;
    static constexpr std::int64_t kHelpRow = 33;
    static constexpr std::int64_t kSnatchFunction = 10;
    static constexpr std::int64_t kOneKeyFunction = 52;
    static constexpr double kFlySeconds = 0.8;
    static constexpr int kMostSlots = 7;
    // Smelting.
    static constexpr std::array<std::int64_t, 4> kSmeltTargets{11017, 11018, 11019, 11020};
    static constexpr double kSmeltPrice = 250;
    static constexpr std::int64_t kSmeltFunction = 54;
    static constexpr std::int64_t kTextNoFodder = 110738;
    static constexpr std::int64_t kTextNoCandidate = 110739;
    static constexpr float kSmeltArrowStep = 134;

    using Args = treasures::ComposeArgs;

    // What survives the window for the run of the client.
    struct Kept {
        int currentPage = 0;
        std::int64_t remembered = 0;
        bool lastCanCompose = false;
    };
    static Kept& kept();

    // The can-compose state of the page last evaluated; the guide skips its treasure rows when false.
    static bool treasureIsCanCompose();
    static void setTreasureIsCanCompose(bool canCompose);

    // A treasure's page: its fragments by slot (entry i is part i + 1) and how many of each are held.
    struct Page {
        std::int64_t treasure = 0;
        // Its slot count: the fragments its recipe lists.
        int colour = 0;
        std::vector<std::int64_t> fragments;
        std::vector<std::int64_t> held;
        int heldParts() const;
        bool canCompose() const { return colour > 0 && heldParts() == colour; }
    };
    // The treasures with a page, in display order: experience and fuling kinds first, then by colour and id
    // descending.
    static std::vector<Page> pages();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    const std::vector<Page>& shownPages() const { return pages_; }
    int currentPage() const { return kept().currentPage; }
    bool canCompose() const { return canCompose_; }
    bool animating() const { return animating_; }
    void selectPage(int index);
    void touchSlot(int slot);
    void compose();
    void quickCompose();
    void oneKey();

    // Treasures that may be given up: unworn, undeveloped and orange; the chooser also leaves out the
    // experience and infusion kinds.
    static std::vector<bag::FabaoPtr> smeltCandidates(bool forChooser);
    bool smelting() const { return smelting_; }
    int smeltTarget() const { return smeltTarget_; }
    const bag::FabaoPtr& fodder() const { return fodder_; }
    bool couponsEnough() const { return couponsEnough_; }
    bool canSmelt() const { return couponsEnough_ && fodder_ != nullptr; }
    void switchLayer();
    void chooseTarget(int target);
    void addFodder();
    void autoAddFodder();
    void chooseFodder(bag::FabaoPtr treasure);
    void smelt();

    // Guide locators.
    engine::Node* getCircleFirstBtn(int slot) const;
    engine::Node* getBtn() const { return w_->compose; }
    std::optional<bool> getListIndexBy() const;

  private:
    struct PageWidgets {
        WidgetRef<engine::ui::Text> kind;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::Node> complete;
        // The glow made on the icon while the page can be composed.
        engine::Node::Ptr light;
        struct Slot {
            WidgetRef<engine::ui::Widget> root;
            WidgetRef<engine::ui::ImageView> bg;
            WidgetRef<engine::ui::ImageView> icon;
            WidgetRef<engine::ui::Text> count;
        };
        std::vector<Slot> slots;
    };
    struct StripWidgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::Node> canCompose;
        WidgetRef<engine::Node> selected;
    };
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::ui::ListView> strip;
        WidgetRef<engine::ui::Widget> compose;
        WidgetRef<engine::ui::Widget> quickCompose;
        WidgetRef<engine::ui::Widget> oneKey;
        WidgetRef<engine::ui::Widget> truce;
        WidgetRef<engine::ui::Text> truceTime;
        WidgetRef<engine::Node> truceLabels;
        WidgetRef<engine::ui::Widget> achieve;
        WidgetRef<engine::Node> achieveRed;
    };

    struct SmeltWidgets {
        WidgetRef<engine::Node> layer;
        WidgetRef<engine::Node> composeLayer;
        std::array<WidgetRef<engine::ui::Text>, 4> names;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> result;
        WidgetRef<engine::ui::ImageView> targetIcon;
        WidgetRef<engine::ui::Text> detail;
        std::array<WidgetRef<engine::ui::Text>, 2> attrName;
        std::array<WidgetRef<engine::ui::Text>, 2> attrValue;
        WidgetRef<engine::ui::ImageView> fodderIcon;
        WidgetRef<engine::Node> plus;
        WidgetRef<engine::Node> smeltEffect;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::Node> arrow;
        WidgetRef<engine::Node> panel;
        float arrowTop = 0;
    };

    void build() override;
    void teardown() override;
    void buildSmelt(WidgetBinder& binder);
    void showSmeltLayer(bool shown);
    void showTarget(int target);
    void recheckCoupons();
    void onSmelted(const evt::RONGLIAN_GETHG& got);
    void onSmeltRefused(const evt::RONGLIAN_REFUSED& refused);
    std::int64_t rebuild(bool fromShow);
    void drawPage(int index);
    void evaluate();
    void highlight(int index);
    void flyToTreasure();
    void onComposed(const evt::UPDATE_FRAGECOMPOSE& composed);
    void updateTruce();
    void drawAchieveRed();

    Args args_;
    std::optional<Widgets> w_;
    engine::Node::Ptr pageTemplate_;
    engine::Node::Ptr stripTemplate_;
    std::vector<Page> pages_;
    // A page's widgets, bound when it is first drawn.
    std::vector<std::optional<PageWidgets>> pageWidgets_;
    std::vector<StripWidgets> strip_;
    std::int64_t composeTarget_ = 0;
    // The compose button's glow while the page can be composed, made on the first such page.
    engine::Armature::Ptr composeGlow_;
    // The layout's places of the two compose buttons, beside the one-key button.
    engine::Vec2 composeHome_;
    engine::Vec2 quickHome_;
    bool animating_ = false;
    bool canCompose_ = false;
    int truceTimer_ = 0;
    int flying_ = 0;
    std::optional<SmeltWidgets> sw_;
    bool smelting_ = false;
    int smeltTarget_ = 1;
    bag::FabaoPtr fodder_;
    bool couponsEnough_ = false;
};
