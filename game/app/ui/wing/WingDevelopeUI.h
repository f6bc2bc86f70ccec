#pragma once

// The wing development window `UI_WingDevelopUI`, opened with (tab, wing uuid): five tabs over one content
// area, each a page made the first time it is chosen and kept while the window lives. Tab 1 strengthens
// (WingStrengthUI), tab 2 refines (WingRefiningUI, with the refine dialog `UI_WingAutoRefineUI`), tab 3
// feathers (WingEclosionLayer), tab 4 advances (WingAdvanceLayer, with the result `UI_WingAdvanceOK`) and
// tab 5 inlays gems (WingInsetLayer, with `UI_WingGemSelLayer`, `UI_WingGemDetailLayer`,
// `UI_WingGemResonanceLayer`); the awakening skills `UI_WingjueXingUI` open from the refine page.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/wing/Wing.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingRules.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class WingDevelopeUI;

// The current level against the next, with their attribute rows, that the strengthen and refine pages share.
template <std::size_t Rows>
struct WingLevelPanel {
    WidgetRef<engine::ui::Text> curLevel;
    WidgetRef<engine::ui::Text> nextLevel;
    std::array<WidgetRef<engine::ui::Text>, Rows> curTitle;
    std::array<WidgetRef<engine::ui::Text>, Rows> curValue;
    std::array<WidgetRef<engine::ui::Text>, Rows> nextTitle;
    std::array<WidgetRef<engine::ui::Text>, Rows> nextValue;

    static WingLevelPanel bind(WidgetBinder& binder) {
        const auto rows = [&binder](const char* name) {
            return refsOf<engine::ui::Text, Rows>([&binder, name](std::size_t i) -> engine::ui::Text& {
                return binder.ref<engine::ui::Text>(name + std::to_string(i + 1));
            });
        };
        return WingLevelPanel{
            .curLevel = binder.ref<engine::ui::Text>("//Label_curLevel"),
            .nextLevel = binder.ref<engine::ui::Text>("//Label_nextLevel"),
            .curTitle = rows("//Label_curTitle"),
            .curValue = rows("//Label_curValue"),
            .nextTitle = rows("//Label_nextTitle"),
            .nextValue = rows("//Label_nextValue"),
        };
    }
};

// A tab page: a plain layer made with its layout, given the wing on every selection of its tab.
class WingPage {
  public:
    virtual ~WingPage() = default;
    virtual engine::Node* getRootCtrl() const = 0;
    virtual void updateUI(const bag::WingPtr& wing) = 0;
    // Called when the tab is deselected.
    virtual void stopRunning() {}

  protected:
    // The page's layout, or (logged under `page`) an empty layer when it cannot be loaded.
    static engine::Node::Ptr loadLayer(const char* layout, const char* page);
};

class WingDevelopeUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "wing_wingDevelopLayer";
    static constexpr int kTabs = 5;
    using Args = wings::DevelopArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;
    std::optional<bool> onRedPoineEvent(int) override { return false; }
    std::optional<std::vector<bool>> onStatusEvent() override;

    int pageIndex() const { return pageIndex_; }
    const std::string& uuid() const { return uuid_; }
    const bag::WingPtr& wingData() const { return wingData_; }
    // The page of a tab, once made.
    WingPage* page(int tab) const;
    // A binder over a page's own layout, so its misses count as the window's.
    WidgetBinder pageBinder(engine::Node& root, std::string name) { return binderFor(root, std::move(name)); }
    void refresh();

  private:
    void build() override;

    int pageIndex_ = 1;
    std::string uuid_;
    bag::WingPtr wingData_;
    std::shared_ptr<CheckPageUI> tabs_;
    struct Widgets {
        std::array<WidgetRef<engine::ui::Widget>, kTabs> buttons;
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
    std::map<int, std::unique_ptr<WingPage>> pages_;
};

// Tab 1: one strengthen step, ten, or the breakthrough due at a tenth level.
class WingStrengthUI : public WingPage {
  public:
    static constexpr const char* kLayout = "wing_wingStrengthLayer";
    static constexpr double kCountUpDelay = 1.6;

    explicit WingStrengthUI(WingDevelopeUI& host);
    ~WingStrengthUI() override;
    engine::Node* getRootCtrl() const override { return root_.get(); }
    void updateUI(const bag::WingPtr& wing) override;

    // 1 strengthen once, 10 ten times, 2 the breakthrough.
    void sendQhMessage(int times);
    bool busy() const { return upgrade_; }
    const bag::WingsQianghuaRow* qhData() const { return qhData_; }

  private:
    void onStrengthened(const evt::WINGQIANGHUA_OK& done);
    void fillCost();

    WingDevelopeUI& host_;
    engine::Node::Ptr root_;
    std::string uuid_;
    bag::WingPtr wingData_;
    const bag::WingsQianghuaRow* qhData_ = nullptr;
    bool upgrade_ = false;
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> wingArea;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::Text> coin;
        WidgetRef<engine::ui::ImageView> itemIcon;
        WidgetRef<engine::ui::ImageView> itemFrame;
        WidgetRef<engine::ui::Text> itemName;
        WidgetRef<engine::ui::Text> itemCount;
        WidgetRef<engine::ui::Widget> qh;
        WidgetRef<engine::ui::Widget> qhTen;
        WidgetRef<engine::ui::Widget> tp;
    };
    std::optional<Widgets> widgets_;
    // The wing's effect, made here.
    engine::Node::Ptr effect_;
    std::optional<WingLevelPanel<4>> panel_;
    AttrTipsUI::Ptr tips_;
    std::int64_t costItem_ = 0;
};

// Tab 2: refine stones fed one by one (a held slot repeats) or through the refine dialog.
class WingRefiningUI : public WingPage {
  public:
    static constexpr const char* kLayout = "wing_wingRefiningLayer";
    static constexpr std::int64_t kTextNotEnough = 110622;
    static constexpr std::int64_t kTextAtTop = 110623;
    static constexpr std::int64_t kTextStoneExp = 110233;
    static constexpr double kShowGainDelay = 2;

    explicit WingRefiningUI(WingDevelopeUI& host);
    ~WingRefiningUI() override;
    engine::Node* getRootCtrl() const override { return root_.get(); }
    void updateUI(const bag::WingPtr& wing) override;

    // A touch on stone slot 1-4, as the slot's listener receives it.
    void touchSlot(int grade, engine::ui::TouchEventType type, engine::Vec2 at);
    // The refine button.
    void oneKey();
    bool locked() const { return isUpgrade_; }
    const WingRules::Stones& counts() const { return jlsCount_; }

  private:
    void feed(int grade);
    void onRefined(const evt::WINGREFINE_OK& done);
    bool atTop() const;
    // A slot feeds while stones were held at the last refill and not all of them have been sent since.
    bool canFeed(std::size_t index) const;

    WingDevelopeUI& host_;
    engine::Node::Ptr root_;
    std::string uuid_;
    bag::WingPtr wingData_;
    WingRules::Stones jlsCount_{};
    std::array<bool, 4> status_{};
    std::int64_t needExp_ = 0;
    bool isUpgrade_ = false;
    WingRules::StoneHold hold_;
    int holding_ = 0;
    std::int64_t countAtPress_ = 0;
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> wingArea;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::Node> stones;
        WidgetRef<engine::ui::Text> stoneLevel;
        std::array<WidgetRef<engine::ui::ImageView>, 4> slots;
        std::array<WidgetRef<engine::ui::Text>, 4> slotCounts;
        WidgetRef<engine::ui::Widget> refine;
        WidgetRef<engine::ui::Widget> awake;
    };
    std::optional<Widgets> widgets_;
    // The wing's effect, made here.
    engine::Node::Ptr effect_;
    std::optional<WingLevelPanel<2>> panel_;
    AttrTipsUI::Ptr tips_;
};

// The refine dialog: how many levels to gain, and the stones that buys, cheapest grade first.
class WingAutoRefine : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_auto_JingJian";
    static constexpr std::int64_t kTextLevel = 110362;
    static constexpr std::int64_t kTextStones = 110288;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // +1, +10, -1 or -10.
    void change(std::int64_t by);
    void confirm();
    std::int64_t addLevel() const { return addLevel_; }
    std::int64_t maxAddLevel() const { return maxAddLevel_; }
    const WingRules::Stones& useJlsCount() const { return use_; }

  private:
    void build() override;
    void drawSplit();

    std::string uuid_;
    bag::WingPtr wing_;
    std::int64_t colour_ = 0;
    WingRules::Stones held_{};
    std::int64_t addLevel_ = 1;
    std::int64_t maxAddLevel_ = 0;
    WingRules::Stones use_{};
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> addText;
        WidgetRef<engine::ui::Text> target;
        std::array<WidgetRef<engine::ui::Text>, 4> rows;
    };
    std::optional<Widgets> widgets_;
};

// One cost of a feathering or advance step as the pages draw and check it.
struct WingCostStatus {
    bool enough = true;
    std::int64_t id = 0;
    std::int64_t rewardType = 0;
    std::int64_t kind = 0;
};

// Tab 3: feathering experience toward the next star, by hand or automatically.
class WingEclosionLayer : public WingPage {
  public:
    static constexpr const char* kLayout = "wing_eclosion";
    static constexpr const char* kAutoImage = "wing/zidongyuhua.png";
    static constexpr const char* kStopImage = "Equip/tingzhia.png";
    static constexpr const char* kStarEffect = "effect_wing_upstar";
    static constexpr double kAutoDelay = 0.5;

    explicit WingEclosionLayer(WingDevelopeUI& host);
    ~WingEclosionLayer() override;
    engine::Node* getRootCtrl() const override { return root_.get(); }
    void updateUI(const bag::WingPtr& wing) override;
    void stopRunning() override;

    void onEclosion();
    void onEclosionAuto();
    bool autoOn() const { return isAutoUpStar_; }
    bool waiting() const { return iswaiting_; }
    const std::vector<WingCostStatus>& costs() const { return costs_; }
    // Feathering attributes of a wing with these stars and experience toward the next.
    static gamedata::AttrMap currentAttributes(const std::vector<const bag::WingsUpstarRow*>& rows,
                                               std::int64_t colour, std::int64_t stars, double exp);

  private:
    void refreshLayer();
    void sendUpStarMsg();
    void setAuto(bool on);
    void onEclosionResp(const evt::WINGYUHUA_OK& done);

    WingDevelopeUI& host_;
    engine::Node::Ptr root_;
    std::string uuid_;
    bag::WingPtr wing_;
    std::vector<const bag::WingsUpstarRow*> rows_;
    std::vector<WingCostStatus> costs_;
    bool isAutoUpStar_ = false;
    bool iswaiting_ = false;
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> wingArea;
        std::array<WidgetRef<engine::Node>, 7> stars;
        std::array<WidgetRef<engine::Node>, 7> lights;
        WidgetRef<engine::Node> current;
        std::array<WidgetRef<engine::ui::Text>, 4> curLines;
        WidgetRef<engine::Node> next;
        std::array<WidgetRef<engine::ui::Text>, 4> nextLines;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::ui::Text> maxText;
        WidgetRef<engine::Node> costPanel;
        WidgetRef<engine::ui::Widget> feather;
        WidgetRef<engine::ui::Widget> autoButton;
        WidgetRef<engine::ui::ImageView> autoTitle;
        WidgetRef<engine::Node> starUp;
        WidgetRef<engine::Node> floatArea;
    };
    std::optional<Widgets> widgets_;
    // The wing's effect, made here.
    engine::Node::Ptr effect_;
};

// Tab 4: a fully feathered wing becomes the next wing of its line.
class WingAdvanceLayer : public WingPage {
  public:
    static constexpr const char* kLayout = "wing_advance";

    explicit WingAdvanceLayer(WingDevelopeUI& host);
    ~WingAdvanceLayer() override;
    engine::Node* getRootCtrl() const override { return root_.get(); }
    void updateUI(const bag::WingPtr& wing) override;

    void onClickAdvance();
    std::int64_t nextWing() const { return next_; }

  private:
    void onAdvanceResp(const evt::WINGJINJIE_OK& done);

    WingDevelopeUI& host_;
    engine::Node::Ptr root_;
    bag::WingPtr wing_;
    std::int64_t next_ = 0;
    gamedata::AttrMap oldProp_;
    gamedata::AttrMap curProp_;
    std::vector<WingCostStatus> costs_;
    struct Widgets {
        WidgetRef<engine::Node> nextSide;
        WidgetRef<engine::Node> costPanel;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::ui::Widget> advance;
    };
    std::optional<Widgets> widgets_;
};

// The advance result: the old and the new wing, their attributes side by side; a tap closes it.
class WingAdvanceOK : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_wingAdvanceOK";
    struct Args {
        std::int64_t oldCfg = 0;  // the old wing's definition id
        std::int64_t curCfg = 0;
        gamedata::AttrMap oldProp;
        gamedata::AttrMap curProp;
    };
    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

// A filled gem slot as the inlay page saw it at its last redraw.
struct WingGemStatus {
    bool canCompose = false;
    std::int64_t defineid = 0;
    std::string gemtype;
    int pos = 0;
    std::string uuid;
};
// A bag gem the chooser may offer.
struct WingBagGem {
    std::int64_t defineid = 0;
    std::int64_t count = 0;
    std::string gemtype;
    std::int64_t level = 0;
    gamedata::AttrMap prop;
};

// Tab 5: seven gem slots, one gem per type; the inlaid levels add up to the resonance level.
class WingInsetLayer : public WingPage {
  public:
    static constexpr const char* kLayout = "wing_inlay";
    static constexpr int kSlots = 7;
    static constexpr std::int64_t kComposeBelowLevel = 10;

    explicit WingInsetLayer(WingDevelopeUI& host);
    ~WingInsetLayer() override;
    engine::Node* getRootCtrl() const override { return root_.get(); }
    void updateUI(const bag::WingPtr& wing) override;

    void onClickedGemPos(int pos);
    // The open slots of a wing (`gemstone` of its `wings_xiangqian` row, 0 without one).
    static std::int64_t openSlots(std::int64_t defineid);
    // The quality name of the first wing along the line that opens the slot; "" when none does.
    static std::string unlockQuality(std::int64_t defineid, int pos);
    static std::int64_t resonanceLevel(const std::vector<std::uint32_t>& gems);
    // The bag gems whose type no inlaid gem has.
    std::vector<WingBagGem> candidates() const;
    const std::vector<WingGemStatus>& statuses() const { return statuses_; }
    const std::vector<WingBagGem>& bagGems() const { return gemList_; }

  private:
    void refreshLayer();

    WingDevelopeUI& host_;
    engine::Node::Ptr root_;
    bag::WingPtr wing_;
    std::vector<WingBagGem> gemList_;
    std::vector<WingGemStatus> statuses_;
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> wingArea;
    };
    std::optional<Widgets> widgets_;
    // The wing's effect, made here.
    engine::Node::Ptr effect_;
};

class WingGemSelLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_gem_selLayer";
    static constexpr int kNoGoodsGemPage = 9;
    struct Args {
        pkt::InventoryWing wingdata;
        std::vector<WingBagGem> gemlist;
        int pos = 0;
    };
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    // The candidates in their shown order: highest level first.
    const std::vector<WingBagGem>& shown() const { return args_.gemlist; }
    void choose(std::size_t index);

  private:
    void build() override;
    Args args_;
};

class WingGemDetailLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_gem_info";
    void init(const UIArgs& args) override;
    void compose();
    void takeOut();
    bool costShort() const { return short_; }

  private:
    void build() override;
    WingGemStatus args_;
    bool short_ = false;
    std::int64_t costId_ = 0;
    std::int64_t costKind_ = 0;
    std::int64_t costType_ = 0;
};

class WingGemResonanceLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_gem_resonance";
    struct Line {
        std::string text;
        bool active = false;
    };
    static std::vector<Line> lines(std::int64_t resonance);
    void init(const UIArgs& args) override;

  private:
    void build() override;
    pkt::InventoryWing wing_;
};

class WingjueXingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wing_juexing_skill";
    static constexpr std::int64_t kTextSkill = 110612;
    static constexpr std::int64_t kTextUnlock = 110617;
    static constexpr std::int64_t kTextLevel = 110362;
    struct Line {
        std::string text;
        bool active = false;
    };
    static std::vector<Line> lines(std::int64_t defineid, std::int64_t jllevel);
    void init(const UIArgs& args) override;

  private:
    void build() override;
    pkt::InventoryWing wing_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_WingAdvanceOK, WingAdvanceOK::Args);
HG_WINDOW_ARGS(UI_WingGemSelLayer, WingGemSelLayer::Args);
