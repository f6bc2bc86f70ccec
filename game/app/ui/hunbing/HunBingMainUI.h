#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/AttrTipsUI_new.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// `UI_HunBingMainUI`: one soul weapon's development, four pages behind four tabs (strengthen, advance, wash,
// star-up). Each page checks its cost before it sends; the reply event for this soul weapon redraws the page
// of that operation and hands a worn soul weapon's new record to the formation runtime. The rank button,
// shown on every page, opens the strongest ranking.
class HunBingMainUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "hunbing_mainui";
    enum Page : int { qianghua = 1, jingjie = 2, xilian = 3, shengxing = 4 };
    static constexpr const char* kAtPlayerCap = "暂时不可升级";
    static constexpr const char* kAtTopLevel = "强化等级达到上限";
    static constexpr const char* kNothingToSpend = "没有可以消耗的物品";
    static constexpr const char* kNothingToAdd = "没有可选的道具";
    static constexpr const char* kAdvanceShort = "所需道具不足";
    static constexpr const char* kNoCastLine = "当前无可铸魂属性";
    static constexpr const char* kNoWashLine = "当前无可洗练属性";
    static constexpr const char* kStarShort = "升星道具不足！";
    static constexpr const char* kAutoLabel = "qianghua_zidongtianjia.png";
    static constexpr const char* kStrengthenLabel = "qianghua.png";

    using Args = SoulWeaponOpen::Main;

    // The experience one chosen entry adds to the preview.
    static std::int64_t materialExp(const HunBingDataPool::Material& material);
    // The strengthen level that refuses every strengthen control: twice the player's level.
    static std::int64_t playerCap();
    // The `exp_color` of the level's `soulwp_qianghua` row; 0 without one.
    static std::int64_t levelNeed(std::int64_t level);
    static std::int64_t topLevel();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    int page() const { return page_; }
    const bag::SoulWpPtr& record() const { return record_; }
    const HunBingDataPool::ChosenList& chosen() const { return chosen_; }
    bool autoMode() const;
    std::int64_t previewExp() const;

    // Strengthen page.
    void touchSlot(int slot);
    void pressAuto();
    void pressOneKey();
    // Advance, wash and star-up pages.
    void pressAdvance();
    void pressCastSoul();
    void pressWash();
    void pressUpStar();

  private:
    struct Head {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        std::array<WidgetRef<engine::ui::ImageView>, 5> stars;
        WidgetRef<engine::Node> picture;
        bool pictured = false;
    };
    struct Item {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
    };
    // A strengthening material slot.
    struct Slot : Item {
        WidgetRef<engine::Node> plus;
        WidgetRef<engine::Node> fragment;
    };
    // A cost of advancing or of a star.
    struct Cost : Item {
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> held;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        std::array<WidgetRef<engine::Node>, 4> panels;
        WidgetRef<engine::Node> gongming;
        WidgetRef<engine::Node> title;
        WidgetRef<engine::Node> normal;
        WidgetRef<engine::Node> advanceView;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::Node> tips;
        Head head;
        Head before;
        Head after;
        // Strengthen.
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> levelText;
        WidgetRef<engine::ui::Text> expText;
        std::array<WidgetRef<engine::ui::Text>, 4> now;
        std::array<WidgetRef<engine::ui::Text>, 4> next;
        std::array<Slot, HunBingDataPool::kMaterialSlots> slots;
        WidgetRef<engine::ui::ImageView> autoLabel;
        // Advance.
        WidgetRef<engine::ui::Text> skillBefore;
        WidgetRef<engine::ui::Text> skillAfter;
        WidgetRef<engine::Node> advanceCost;
        WidgetRef<engine::Node> advanceMax;
        std::array<Cost, 2> advanceItems;
        // Wash.
        WidgetRef<engine::Node> washHint;
        std::array<WidgetRef<engine::ui::Text>, 10> washLines;
        // Star-up.
        WidgetRef<engine::ui::Text> starExtra;
        WidgetRef<engine::Node> starCost;
        WidgetRef<engine::Node> starMax;
        std::array<Cost, 2> starItems;
    };

    void build() override;
    Head bindHead(WidgetBinder& binder, const std::string& path);
    Item bindItem(WidgetBinder& binder, const std::string& path);
    Cost bindCost(WidgetBinder& binder, const std::string& path);
    void showOnePanel(int page);
    void drawHeader();
    void drawHead(Head& head, std::int64_t advance);
    void drawStrengthen();
    void drawSlots();
    void drawPreview();
    void drawAdvance();
    void drawWash();
    void drawStarUp();
    void drawCost(Cost& item, std::int64_t rewardType, std::int64_t defineId, std::int64_t count);
    void playEffect();
    void syncFormation();
    bool atPlayerCap() const;
    void makeTips();

    // Whether an update is of the weapon shown, and the window has its record.
    bool concerns(const std::string& uuid, const bag::SoulWpPtr& record) const;
    // The same, and then the update's record replaces the shown one.
    bool take(const std::string& uuid, const bag::SoulWpPtr& record);
    void onStrengthened(const evt::HUNBING_QINGHUA_UPDATE& done);
    void onAdvanced(const evt::HUNBING_JINJIE_UPDATE& done);
    void onStarred(const evt::HUNBING_UPSTAR_UPDATE& done);
    // A wash and a soul cast both redraw the wash page.
    template <class Update>
    void onWashPage(const Update& done);
    void onLocked(const evt::HUNBING_LOCKATTR_UPDATE& done);
    void onAccepted(const evt::HUNBING_RPATTR_UPDATE& done);

    std::string uuid_;
    int page_ = qianghua;
    bag::SoulWpPtr record_;
    HunBingDataPool::ChosenList chosen_;
    std::optional<Widgets> w_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    AttrTipsUI_new::Ptr qhTips_;
    AttrTipsUI_new::Ptr sxTips_;
};
