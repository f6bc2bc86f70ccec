#pragma once

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A treasure's development (`UI_TREASUREDEVELOPE`), opened by jump 34 with its uuid and then told the page:
// strengthen (feeding other treasures as experience), refine, up-colour or soul transform, and infusion or
// tempering, each tab enabled by quality, wear and function. The strengthen page lives here, the refine page
// in TreasureDevelopeRefine.cpp, the up-colour and soul-transform page in TreasureDevelopeSoul.cpp and the
// infusion and tempering forms of tab 4 in TreasureDevelopeFuling.cpp.
class TreasureDevelopeUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "treasure_TreasureDevelopeLayer";
    static constexpr int kTabs = 4;
    static constexpr int kCells = 5;
    // `TreasureGrowLevelLimit.qianghua`, at most the rows of `fabao_qianghua`.
    static constexpr std::int64_t kStrengthenLimit = 80;
    static constexpr const char* kAtCap = "灵宝已经强化到顶级";
    static constexpr const char* kExpOnly = "强化成功！灵宝经验增加";
    static constexpr std::int64_t kTextLevelGain = 110233;
    static constexpr std::int64_t kTextNoFodder = 110037;
    static constexpr std::int64_t kTextNoUsable = 110160;
    static constexpr std::int64_t kTextAskHighQuality = 110183;
    static constexpr std::int64_t kTextAskAuto = 112020;
    static constexpr std::int64_t kTextCancel = 110735;
    static constexpr std::int64_t kTextConfirm = 8201;
    static constexpr std::int64_t kTextNewLevel = 110347;

    // Refining.
    static constexpr std::int64_t kRefineStone = 40017;
    // `TreasureGrowLevelLimit.jinglian`, at most the rows of `fabao_jinglian`.
    static constexpr std::int64_t kRefineLimit = 20;
    static constexpr const char* kRefineAtCap = "灵宝已经精炼到顶级";
    static constexpr std::int64_t kTextRefined = 110348;
    // Up-colour and soul transform.
    static constexpr double kUpColourUnit = 550;
    static constexpr std::int64_t kSoulFallbackTarget = 11019;
    static constexpr const char* kShortCoupons = "礼券不足！";
    static constexpr std::int64_t kTextSoulLevel = 110362;
    static constexpr std::int64_t kTextSoulAttr = 110721;
    static constexpr std::int64_t kTextAskTakeOff = 110734;
    static constexpr std::int64_t kTextTakeOff = 110736;
    static constexpr std::int64_t kHelpUpColour = 17;
    static constexpr std::int64_t kHelpSoulTransform = 26;
    static constexpr double kSoulLockSeconds = 10;

    // What the up-colour result window shows of a treasure (`makeLhShowData`).
    struct LianHunShow {
        std::int64_t icon = 0;
        std::string name{};
        std::int64_t color = 0;
        std::int64_t qhLevel = 0;
        gamedata::AttrMap qhAttr{};
        std::int64_t jlLevel = 0;
        gamedata::AttrMap jlAttr{};
    };
    static LianHunShow makeLhShowData(const bag::FabaoRecord& record);
    // The result window's arguments (`UI_TreasureLianHunOK`): the treasure before and after.
    struct LianHunResult {
        LianHunShow before;
        LianHunShow after;
    };
    const LianHunShow& lhLeftData() const { return lhLeftData_; }

    // One refine step to `toLevel` for a treasure of the quality; all 0 without its row.
    struct RefineCost {
        std::int64_t stones = 0;
        std::int64_t copies = 0;
        std::int64_t soulCoins = 0;
    };
    static RefineCost refineCost(std::int64_t quality, std::int64_t toLevel);
    static std::int64_t refineCap();
    // C(q, j): the copies a treasure of the quality consumed refining up to level j.
    static std::int64_t copiesConsumed(std::int64_t quality, std::int64_t refineLevel);
    static double upColourPrice(std::int64_t refineLevel);
    static double soulTransformPrice(std::int64_t defineid, std::int64_t quality, std::int64_t refineLevel);
    // The red treasure an orange one becomes; 0 outside the four pairs.
    static std::int64_t upColourTarget(std::int64_t defineid);
    static std::int64_t soulTransformTarget(std::int64_t defineid);
    // The strengthen level that a treasure's cumulative experience reaches in another quality.
    static std::int64_t upColourTargetLevel(std::int64_t quality, std::int64_t targetQuality,
                                            std::int64_t level, std::int64_t exp);

    // Infusion (red treasures) and tempering (gold ones).
    static constexpr std::int64_t kTemperLimit = GlobalFun::TreasureGrowLevelLimit.duancai;
    static constexpr const char* kCannotTemper = "该装备无法锻彩！";
    static constexpr const char* kTemperShort = "材料不足！";
    static constexpr const char* kInfused = "附灵成功";
    static constexpr const char* kTempered = "锻彩成功";
    static constexpr double kInfusionResultDelay = 0.6;
    // What the infusion result windows show of a treasure (`makeFLShowData`).
    struct FuLingShow {
        std::int64_t icon = 0;
        std::string name{};
        std::int64_t color = 0;
        std::string pos{};
        std::int64_t qhLevel = 0;
        gamedata::AttrMap qhAttr{};
        std::int64_t jlLevel = 0;
        gamedata::AttrMap jlAttr{};
        std::int64_t flLevel = 0;
        gamedata::AttrMap flAttr{};
    };
    static FuLingShow makeFLShowData(const bag::FabaoRecord& record);
    // The arguments of `UI_TreasureShengHunOK` and `UI_TreasureShenJingOK`.
    struct FuLingResult {
        FuLingShow before;
        FuLingShow after;
    };
    // One cost of an infusion or tempering step, with what the inventory holds of it.
    struct StepCost {
        std::int64_t defineid = 0;
        std::int64_t kind = 0;
        std::int64_t needed = 0;
        std::int64_t held = 0;
    };
    // The costs of the infusion step from `level` (`getCost`): row level + 1, `baseuse` before `piece`.
    static std::vector<StepCost> fulingCost(std::int64_t level);
    static std::int64_t fulingCap();
    static std::vector<StepCost> temperCost(std::int64_t level);
    // The seven-colour treasure whose tempering rows a gold one reads below the top; 0 outside the pairs.
    static std::int64_t temperPair(std::int64_t defineid);
    // The tempering attributes shown for row `row` of a treasure at tempering level `dclevel`.
    static gamedata::AttrMap temperRowAttributes(std::int64_t defineid, std::int64_t row,
                                                 std::int64_t dclevel);
    // The five tempering nodes at a level: how many show, their labels, the marked one (0 none).
    struct TemperNodes {
        int shown = 0;
        std::array<std::string, 5> labels{};
        int marked = 0;
    };
    static TemperNodes temperNodes(std::int64_t dclevel);
    void infuse();
    void temper();
    bool infuseTouchable() const { return infuseTouchable_; }
    bool temperTouchable() const { return temperTouchable_; }
    const FuLingShow& floldData() const { return floldData_; }

    // The tab a page number of TREASUREDEV_UPDATE_PAGE selects; nothing for an unknown page.
    static std::optional<int> tabOfPage(std::int64_t page);
    // The strengthen cap: the limit, or the table's rows when fewer.
    static std::int64_t strengthenCap();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Tab group host.
    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    int currentTab() const { return curtabno_; }
    const bag::FabaoPtr& record() const { return data_; }
    const std::vector<bag::FabaoPtr>& chosen() const { return chooselist_; }
    std::int64_t totalCost() const { return totalCost_; }
    bool autoMode() const { return autoMode_; }

    // Strengthen page controls.
    void autoAdd();
    void removeCell(int cell);
    void strengthen();

    // Refine page.
    std::int64_t refineCopyId() const;
    std::int64_t untouchedCopies() const;
    void refine();
    bool refineAnimating() const { return haveAni_; }
    // Up-colour and soul-transform page.
    void soulAction();
    int hhType() const { return hhType_; }
    double soulPrice() const;
    bool soulLocked() const { return soulLocked_; }

  private:
    // A cost slot: a refining material, a soul step's item.
    struct CostSlot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };
    struct RefineWidgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> level;
        std::array<WidgetRef<engine::ui::Text>, 2> nowTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> nowValue;
        std::array<WidgetRef<engine::ui::Text>, 2> nextTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> nextValue;
        WidgetRef<engine::Node> nextPanel;
        WidgetRef<engine::Node> topPanel;
        std::array<CostSlot, 2> materials;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::Widget> skills;
    };
    struct FulingWidgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::Node> ringBg;
        std::array<WidgetRef<engine::ui::ImageView>, 18> gems;
        std::array<WidgetRef<engine::Node>, 3> rings;
        WidgetRef<engine::ui::Text> now;
        WidgetRef<engine::ui::Text> next;
        WidgetRef<engine::ui::Text> desc;
        std::array<WidgetRef<engine::ui::Text>, 2> nowTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> nowValue;
        std::array<WidgetRef<engine::ui::Text>, 2> nextTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> nextValue;
        std::array<WidgetRef<engine::Node>, 2> arrows;
        WidgetRef<engine::Node> nextPanel;
        WidgetRef<engine::Node> topPanel;
        WidgetRef<engine::Node> costPanel;
        std::array<CostSlot, 2> costs;
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::ImageView> buttonImage;
        WidgetRef<engine::Node> note;
        WidgetRef<engine::Node> effect;
    };
    struct TemperWidgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        std::array<WidgetRef<engine::Node>, 5> nodeEffects;
        std::array<WidgetRef<engine::Node>, 5> nodeBacks;
        std::array<WidgetRef<engine::ui::Text>, 5> nodeLabels;
        WidgetRef<engine::Node> marker;
        std::array<WidgetRef<engine::ui::Text>, 3> attrTitle;
        std::array<WidgetRef<engine::ui::Text>, 3> attrValue;
        WidgetRef<engine::Node> costPanel;
        std::array<CostSlot, 2> costs;
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::Node> top;
        WidgetRef<engine::Node> effect;
    };
    struct SoulColumn {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> qhLevel;
        std::array<WidgetRef<engine::ui::Text>, 2> qhTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> qhValue;
        WidgetRef<engine::ui::Text> jlLevel;
        std::array<WidgetRef<engine::ui::Text>, 2> jlTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> jlValue;
    };
    struct SoulWidgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> heading;
        WidgetRef<engine::ui::Text> leftHeading;
        WidgetRef<engine::ui::Text> rightHeading;
        SoulColumn left;
        SoulColumn right;
        WidgetRef<engine::Node> rightPanel;
        WidgetRef<engine::Node> arrow;
        WidgetRef<engine::Node> cannot;
        WidgetRef<engine::Node> costPanel;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::LoadingBar> lock;
    };

    struct Cell {
        WidgetRef<engine::ui::Widget> add;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Widget> remove;
    };
    struct Widgets {
        std::array<WidgetRef<engine::Node>, kTabs> panels;
        std::array<WidgetRef<engine::ui::Text>, kTabs> tabNames;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> levelGain;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> barText;
        WidgetRef<engine::ui::LoadingBar> preview;
        WidgetRef<engine::ui::Text> previewText;
        WidgetRef<engine::Node> attrPanel;
        WidgetRef<engine::Node> topPanel;
        std::array<WidgetRef<engine::ui::Text>, 2> attrTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> attrValue;
        std::array<WidgetRef<engine::ui::Text>, 2> attrGain;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Widget> autoAdd;
        WidgetRef<engine::ui::Widget> strengthen;
        WidgetRef<engine::Node> autoImage;
        std::array<Cell, kCells> cells;
    };

    // A step's gain lines: each attribute's rise from old to now, flying to the first value line for the
    // first attribute kind, else to the second.
    static void appendGainLines(std::vector<AttrTipsUI::TextData>& lines, const gamedata::AttrMap& old,
                                gamedata::AttrMap now,
                                const std::array<WidgetRef<engine::ui::Text>, 2>& values);
    void build() override;
    void buildRefine(WidgetBinder& binder);
    void buildSoul(WidgetBinder& binder);
    void refresh();
    void redrawRefine(bool animating = false);
    void onRefined(const evt::UPDATE_FABAO_SC_JINLIAN& done);
    void redrawSoul();
    void buildFuling(WidgetBinder& binder);
    void redrawFuling();
    void onInfused(const evt::UPDATE_FABAO_SC_FILING& done);
    void redrawTemper();
    void onTempered(const evt::FABAODC_SUCCESS& done);
    void drawCost(CostSlot& slot, const StepCost& cost, engine::Color3B normal, engine::Color3B shortColour);
    void drawSoulColumn(SoulColumn& column, std::int64_t defineid, std::int64_t level,
                        std::int64_t refineLevel);
    void recolourSoulCost();
    void sendUpColour();
    void onUpColoured(const evt::TREASURE_LIANHUNSUCCESS& done);
    void onSoulTransformed(const evt::EQUIP_HUAHUN& done);
    void onSoulResultEnd();
    void onEquipOperated(const evt::EQUIP_OPERATOR_SUCCESS& done);
    void playSoulSuccess();
    void onPage(const evt::TREASUREDEV_UPDATE_PAGE& asked);
    void onChosen(const evt::OPEN_TREASURE_BYCHOOSE& chosen);
    void onStrengthened(const evt::UPDATE_FABAO_SC_QIANGHUA& done);
    void resyncWorn();
    void redrawStrengthen();
    void redrawPreview();
    void openChooser();
    void setButtonMode();
    void setButtonsEnabled(bool enabled);
    void send(const std::vector<std::string>& uuids);
    std::int64_t quality() const;
    std::vector<bag::FabaoPtr> usableFodder();

    std::string uuid_;
    bag::FabaoPtr data_;
    std::string partnername_;
    std::optional<std::pair<int, int>> wornAt_;
    int curtabno_ = 0;
    std::vector<bag::FabaoPtr> chooselist_;
    std::int64_t needExp_ = 0;
    std::int64_t levelTotalExp_ = 0;
    std::int64_t totalCost_ = 0;
    std::int64_t totalAddExp_ = 0;
    bool autoMode_ = true;
    std::optional<Widgets> w_;
    std::shared_ptr<CheckPageUI> tabs_;
    AttrTipsUI::Ptr strengthenTips_;
    std::optional<RefineWidgets> rw_;
    AttrTipsUI::Ptr refineTips_;
    bool haveAni_ = false;
    std::optional<SoulWidgets> hw_;
    int hhType_ = 0;
    bool soulLocked_ = false;
    // The up-colour price of the last (quality, refine level).
    std::optional<std::pair<std::int64_t, std::int64_t>> priced_;
    double pricedAt_ = 0;
    LianHunShow lhLeftData_;
    std::optional<FulingWidgets> fw_;
    std::optional<TemperWidgets> tw_;
    AttrTipsUI::Ptr fulingTips_;
    AttrTipsUI::Ptr temperTips_;
    bool infuseTouchable_ = true;
    bool temperTouchable_ = true;
    FuLingShow floldData_;
};
