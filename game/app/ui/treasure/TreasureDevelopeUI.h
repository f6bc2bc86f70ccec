#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/BagEvents.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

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
// in TreasureDevelopeRefine.cpp and the up-colour and soul-transform page in TreasureDevelopeSoul.cpp.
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
        std::string name;
        std::int64_t color = 0;
        std::int64_t qhLevel = 0;
        gamedata::AttrMap qhAttr;
        std::int64_t jlLevel = 0;
        gamedata::AttrMap jlAttr;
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
    struct RefineWidgets {
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* level = nullptr;
        std::array<engine::ui::Text*, 2> nowTitle{};
        std::array<engine::ui::Text*, 2> nowValue{};
        std::array<engine::ui::Text*, 2> nextTitle{};
        std::array<engine::ui::Text*, 2> nextValue{};
        engine::Node* nextPanel = nullptr;
        engine::Node* topPanel = nullptr;
        std::array<engine::Node*, 2> materials{};
        engine::ui::Text* cost = nullptr;
        engine::ui::Widget* button = nullptr;
        engine::ui::Widget* skills = nullptr;
    };
    struct SoulColumn {
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* qhLevel = nullptr;
        std::array<engine::ui::Text*, 2> qhTitle{};
        std::array<engine::ui::Text*, 2> qhValue{};
        engine::ui::Text* jlLevel = nullptr;
        std::array<engine::ui::Text*, 2> jlTitle{};
        std::array<engine::ui::Text*, 2> jlValue{};
    };
    struct SoulWidgets {
        engine::Node* panel = nullptr;
        engine::ui::ImageView* heading = nullptr;
        engine::ui::Text* leftHeading = nullptr;
        engine::ui::Text* rightHeading = nullptr;
        SoulColumn left;
        SoulColumn right;
        engine::Node* rightPanel = nullptr;
        engine::Node* arrow = nullptr;
        engine::Node* cannot = nullptr;
        engine::Node* costPanel = nullptr;
        engine::ui::Text* cost = nullptr;
        engine::ui::Widget* button = nullptr;
        engine::ui::LoadingBar* lock = nullptr;
    };

    struct Cell {
        engine::ui::Widget* add = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Widget* remove = nullptr;
    };
    struct Widgets {
        std::array<engine::Node*, kTabs> panels{};
        std::array<engine::ui::Text*, kTabs> tabNames{};
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* levelGain = nullptr;
        engine::ui::LoadingBar* bar = nullptr;
        engine::ui::Text* barText = nullptr;
        engine::ui::LoadingBar* preview = nullptr;
        engine::ui::Text* previewText = nullptr;
        engine::Node* attrPanel = nullptr;
        engine::Node* topPanel = nullptr;
        std::array<engine::ui::Text*, 2> attrTitle{};
        std::array<engine::ui::Text*, 2> attrValue{};
        std::array<engine::ui::Text*, 2> attrGain{};
        engine::ui::Text* cost = nullptr;
        engine::ui::Widget* autoAdd = nullptr;
        engine::ui::Widget* strengthen = nullptr;
        engine::Node* autoImage = nullptr;
        std::array<Cell, kCells> cells{};
    };

    void build() override;
    void buildRefine(WidgetBinder& binder);
    void buildSoul(WidgetBinder& binder);
    void refresh();
    void redrawRefine(bool animating = false);
    void onRefined(const evt::UPDATE_FABAO_SC_JINLIAN& done);
    void redrawSoul();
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
    Widgets w_;
    std::shared_ptr<CheckPageUI> tabs_;
    AttrTipsUI::Ptr strengthenTips_;
    RefineWidgets rw_;
    AttrTipsUI::Ptr refineTips_;
    bool haveAni_ = false;
    SoulWidgets hw_;
    int hhType_ = 0;
    bool openedOnPage4_ = false;
    bool soulLocked_ = false;
    bool waitingTakeOff_ = false;
    // The up-colour price of the last (quality, refine level).
    std::optional<std::pair<std::int64_t, std::int64_t>> priced_;
    double pricedAt_ = 0;
    LianHunShow lhLeftData_;
};
