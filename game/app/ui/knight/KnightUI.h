#pragma once

// The lineup screen `KnightUI` (`UI_Knight`), the second tab of the start bar: a page view with one page per
// unlocked battle position (the hero's model), then the hidden weapon in battle, then the six
// reinforcements; a head strip above selects a page. Beside a battle page stand the hero's panel and its
// equipment slots. The screen never changes the lineup: pickers and info windows send the requests, and the
// one-change reply reaches `updateLogic`, which redraws the changed position and opens the attribute-change
// popup. The drawing is split over KnightUI.cpp (the shell), KnightUIPanel.cpp (hero panel and slots) and
// KnightUIPages.cpp (reinforcement and hidden-weapon pages, food buffs).

#include "app/public/enum/LineupEnums.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace KnightScreen {

// Kept for the whole run: the page (from 1) the screen shows next and whether that show plays the entrance.
struct Remembered {
    int position = 1;
    bool entrance = false;
    std::int64_t lockLevel = 1;
};
Remembered& remembered();
// Whether the player's lock level opens the lineup position.
inline bool lockOpen(int position) {
    return remembered().lockLevel >= FormationLockLevel[static_cast<std::size_t>(position)];
}
// `setSelectPos`, the handler of `KNIGHT_SET_SELECTPOS`.
void setSelectPos(int position, bool playEntrance);
// Registers the handler; the lineup folder's init step calls it.
void onModuleLoad();

}  // namespace KnightScreen

class KnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_cast.csb";
    static constexpr const char* kPageLayout = "knight_pageItem.csb";
    static constexpr const char* kPartnerLayout = "knight_partner.csb";
    static constexpr const char* kBoxLayout = "boxEquip_onBatleBoxShow.csb";
    static constexpr const char* kHeroTag = "hero";
    static constexpr const char* kBoxTag = "boxweapon";
    static constexpr float kTurnThreshold = 80;
    static constexpr double kEnteringScrollDelay = 0.8;
    static constexpr double kShowScrollDelay = 0.1;
    static constexpr double kMoveSeconds = 0.3;
    // The reinforcement domain's button shows from this function on.
    static constexpr std::int64_t kDomainFunction = 46;
    static constexpr std::int64_t kBlessFunction = 76;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    // Called by the lineup's one-change handling while the window exists (shown or hidden).
    void updateLogic(int position, int slot, const std::string& uuid);

    // Guide locators.
    engine::ui::Widget* getAddBtn(int index) const;
    engine::ui::Widget* getEquipBtn(int slot) const;
    engine::ui::Widget* getDressBtn() const { return w_->dress; }

    // What tests and the guide read back.
    int selectedPosition() const { return selected_; }
    int unlockTotal() const { return unlockTotal_; }
    std::int64_t domainLevel() const { return domainLevel_; }
    bool domainWindowOpen() const { return domainOpen_; }
    engine::ui::PageView* pageView() const { return w_->pages; }
    long boxPageIndex() const;
    long partnerPageIndex() const;
    const AllFateLinks& fateLinks() const { return fate_; }
    // The strip's list items in order (positions 2-6, 7 the reinforcement head, 8 the hidden-weapon head).
    const std::vector<int>& stripHeads() const { return stripHeads_; }
    bool heroPanelsShown() const;

  private:
    // A head of the strip.
    struct Head {
        engine::Node::Ptr root;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> touch;
        WidgetRef<engine::ui::ImageView> add;
        WidgetRef<engine::ui::ImageView> lock;
        WidgetRef<engine::ui::Text> lockText;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::ImageView> select;
        WidgetRef<engine::ui::ImageView> dot;
    };
    // The widgets of one equipment slot (suffix 1-6, "wing", "hunbing", 7 for the blessing slot).
    struct SlotWidgets {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> dot;
        WidgetRef<engine::ui::Button> add;
        WidgetRef<engine::ui::ImageView> levelBackground;
        // Only the slots that open late (5, 6, wing, hunbing) have a lock.
        std::optional<WidgetRef<engine::ui::ImageView>> lock;
    };
    struct SlotState {
        bool canPutOn = false;
        bool worn = false;
        std::string uuid;
    };
    struct BattlePage {
        engine::Node::Ptr root;
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::Node> effect;
    };
    struct PartnerSlot {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> touch;
        WidgetRef<engine::ui::ImageView> lock;
        WidgetRef<engine::ui::Text> unlock;
        WidgetRef<engine::ui::ImageView> add;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
    };
    struct Portrait {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> model;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> count;
    };
    struct PartnerPage {
        engine::Node::Ptr root;
        std::array<PartnerSlot, 6> slots;
        std::array<Portrait, 6> portraits;
        WidgetRef<engine::ui::Text> total;
        WidgetRef<engine::ui::ListView> list;
        engine::Node::Ptr nameBar;
        WidgetRef<engine::Node> title1;
        WidgetRef<engine::Node> title2;
        WidgetRef<engine::Node> overview;
        WidgetRef<engine::Node> effects;
        WidgetRef<engine::ui::Button> domain;
    };
    struct BoxPage {
        engine::Node::Ptr root;
        WidgetRef<engine::Node> display;
        WidgetRef<engine::Node> boxAnimation;
        std::string figureFile{};
        bool touchBound = false;
    };
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::Node> shadow;
        WidgetRef<engine::Node> appear;
        WidgetRef<engine::Node> slotPanel;
        WidgetRef<engine::Node> slotArea;
        WidgetRef<engine::Node> baseInfo;
        WidgetRef<engine::Node> left;
        WidgetRef<engine::Node> right;
        WidgetRef<engine::Node> fatePanel;
        WidgetRef<engine::Node> awake;
        WidgetRef<engine::ui::Button> master;
        WidgetRef<engine::ui::Button> dress;
        WidgetRef<engine::ui::Button> change;
        WidgetRef<engine::ui::Button> soulTools;
        WidgetRef<engine::ui::Button> detail;
        WidgetRef<engine::ui::Button> bless;
        WidgetRef<engine::ui::Button> xinfa;
        WidgetRef<engine::ui::Text> xinfaLevel;
        WidgetRef<engine::ui::ImageView> xinfaDot;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::ImageView> faction;
        WidgetRef<engine::ui::ImageView> titleIcon;
        WidgetRef<engine::ui::Text> titleName;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        std::map<std::string, WidgetRef<engine::ui::Text>> attributes;
        std::array<WidgetRef<engine::ui::Text>, 6> fateNames;
        std::array<WidgetRef<engine::ui::ImageView>, 6> fateDots;
        std::array<WidgetRef<engine::ui::ImageView>, 7> awakeStars;
        WidgetRef<engine::ui::ImageView> awakeDot;
        WidgetRef<engine::Node> strip;
        WidgetRef<engine::ui::ListView> heads;
        Head mainHead;
        // Hidden-weapon info panel.
        WidgetRef<engine::Node> boxInfo;
        WidgetRef<engine::ui::Text> boxName;
        WidgetRef<engine::ui::Text> boxLevel;
        std::map<std::string, WidgetRef<engine::ui::Text>> boxValues;
        std::array<WidgetRef<engine::ui::ImageView>, 5> boxStars;
        WidgetRef<engine::ui::Button> boxChange;
        WidgetRef<engine::Node> boxTop;
        std::array<WidgetRef<engine::Node>, 2> boxSkills;
        std::array<WidgetRef<engine::Node>, 4> boxFlyIns;
        // Food buffs.
        WidgetRef<engine::Node> foodBuff;
        std::array<WidgetRef<engine::ui::ImageView>, 3> foodIcons;
        WidgetRef<engine::Node> foodDetail;
    };

    void build() override;
    void teardown() override;

    // Shell.
    void bindHeads(WidgetBinder& binder);
    Head bindHead(engine::Node& root, const std::string& name);
    void showToolbar();
    void drawHead(int position);
    void markHead(int page);
    void moveFoucsToView(int page);  // (sic) the strip scroll
    void changeShowOne(int page, bool animate);
    void onPageTurn();
    void turnedTo(long index);
    void scrollToPage(long index);
    void updateHeroIcon();
    void ensureBattlePage(int position);
    void drawBattlePage(int position);
    void onBattlePageTouch(int position, const std::string& phase);
    void setHeroPanelsVisible(bool visible);
    void closeAttrTips();
    void playEntrance();
    void keepRest(engine::Node& node);
    engine::Vec2 restOf(const engine::Node* node) const;
    void playSlotFlyIn();
    void playPageDrop(bool atOnce);
    void onMainHeroModel();
    void onShowProcedure();

    // Hero panel and slots.
    void bindWidgets(WidgetBinder& binder);
    void bindPanel(WidgetBinder& binder);
    void showone(int position);
    void drawBaseInfo(int position);
    void drawAwake(int position);
    void drawXinfa(int position);
    void drawSlot(const std::string& uuid, int slot, int position);
    void drawBlessSlot(int position);
    void touchSlot(int slot);
    void touchBless();
    SlotWidgets& slotWidgets(int slot);

    // Reinforcement page.
    void createYuanJunLayer();
    void showYuanJunLayer();
    void updateYuanJunLevel();
    void drawPartnerSlot(int position);
    void drawPortrait(int position);
    void fillFateList();
    void showPartnerOverview(bool overview);
    void refreshDomainButton();
    void onYuanJunHead();

    // Hidden-weapon page.
    void addBoxWeaponPage();
    void updateBoxWeaponUI();
    void onBoxBattleOn(const evt::on_box_battle_on& change);
    void onBoxHead();
    void playBoxFlyIn();
    bool boxWeaponInBattle() const;
    bool onBoxPage() const;

    // Food buffs.
    void refreshBuffIcon();
    void foodBuffCountDown(int index);
    void fillFoodDetail(int index);

    std::optional<Widgets> w_;
    int selected_ = 1;
    int unlockTotal_ = 1;
    std::int64_t domainLevel_ = 0;
    bool domainOpen_ = false;
    bool entering_ = false;
    bool dragging_ = false;
    AllFateLinks fate_;
    std::vector<int> stripHeads_;
    // Heads for positions 2-6 at 2..6, the reinforcement head at 7, the hidden-weapon head at 8.
    std::map<int, Head> heads_;
    // [1..6]; a page is made when its position first shows.
    std::array<std::optional<BattlePage>, 7> battlePages_{};
    std::optional<BoxPage> boxPage_;
    std::optional<PartnerPage> partnerPage_;
    bool partnerHeadEnabled_ = false;
    const engine::Node* currentPage_ = nullptr;
    engine::Node::Ptr pageTemplate_;
    std::map<int, SlotWidgets> slots_;
    std::map<int, SlotState> slotState_;
    // Where the widgets that fly in stand at rest.
    struct Rest {
        WidgetRef<engine::Node> node;
        engine::Vec2 position;
    };
    std::map<const engine::Node*, Rest> rest_;
};
