#pragma once

// The main city screen `MainUI` (`UI_Main`): the day or night town with its six buildings, the pager of the
// lineup's battle heroes with a speech bubble, the status bar, the side menu behind the More button, the
// strip of fifty top buttons, the shop button with its sub-menu and a few fixed buttons. The start bar opens
// it as its first tab; it lives until the main scene is left.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MainModule/ShopMenu.h"
#include "app/ui/MainModule/TopBtn.h"
#include "app/ui/day7target/Day7target.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SSPageView;

class MainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "MainUI.csb";
    static constexpr const char* kDayLayout = "mainui_daytime.csb";
    static constexpr const char* kNightLayout = "mainui_night.csb";
    static constexpr const char* kReviewBackdrop = "background/denglu2.png";
    static constexpr const char* kTitleEffect = "effect_chenghao_sg";
    // The barrage follows the screen only from this player level on.
    static constexpr std::int64_t kBarrageLevel = 15;
    static constexpr std::size_t kGuideTargets = 10;

    // Night from 18:00 to 05:59 of the server clock.
    static bool isNightHour(int hour) { return hour < 6 || hour >= 18; }
    // The page map of hero index i (1-based) among n heroes: (previous, i, next) wrapping round for n > 1,
    // (i) for one hero, empty when i is outside 1..n.
    static std::vector<std::size_t> makePreviousAndNextData(std::size_t i, std::size_t n);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    // Guide locators.
    engine::ui::Widget* getBtn(std::size_t number) const;
    engine::ui::Widget* getRecycleBtn() const { return widgets_->recycleBtn; }
    // Slides every guide target in from x = 800 to where it was created, one after another.
    void showBtnAnim();

    void moreBtnAnim(bool open);
    void showBarrage(bool on);
    void updateTopBtnState(int index, bool visible) { topBtns_.updateTopBtnState(index, visible); }
    void updateTopBtnCD(int index, bool visible, const std::string& text) {
        topBtns_.updateTopBtnCD(index, visible, text);
    }
    void initLiuliangActivity();
    void updateMailBtn();
    void showGDInvitation();
    void updateCircle();

    bool isNight() const { return isNight_; }
    const TopBtnStrip& topBtns() const { return topBtns_; }
    ShopMenu* shopMenu() const { return shopMenu_.get(); }
    SSPageView* pager() const { return pageView_.get(); }
    std::size_t curShowIndex() const { return curShowIndex_; }
    const std::vector<std::size_t>& pageViewData() const { return pageViewData_; }
    const std::vector<bag::HeroPtr>& heroes() const { return data_; }
    bool isSideMenuOpen() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Layout> root;
        WidgetRef<engine::ui::Layout> proty;
        WidgetRef<engine::ui::Widget> panelMoreBtn;
        WidgetRef<engine::ui::Widget> moreBtn;
        WidgetRef<engine::Node> moreArrow;
        WidgetRef<engine::Node> moreBackdrop;
        WidgetRef<engine::Node> imgCircle;
        WidgetRef<engine::ui::Widget> qiPao;
        WidgetRef<engine::ui::Text> talk;
        WidgetRef<engine::ui::Widget> mailBubble;
        WidgetRef<engine::ui::Text> mailCount;
        WidgetRef<engine::ui::Widget> onlineGiftBtn;
        WidgetRef<engine::ui::Widget> groupDupInvitationBtn;
        WidgetRef<engine::ui::Widget> recycleBtn;
        WidgetRef<engine::Node> shenyouRedPoint;
        WidgetRef<engine::Node> shenyiRedPoint;
    };
    // A hero page, bound once when it is made; kept in the page's user data.
    struct Page {
        WidgetRef<engine::ui::Widget> picture;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> plate;
        WidgetRef<engine::Node> title;
        WidgetRef<engine::ui::ImageView> badge;
        WidgetRef<engine::Node> effect;
        // Made on the first showing of a title.
        MadeWidget<engine::Armature> titleEffect = nullptr;
    };

    void build() override;
    void loadDayOrNight();
    void addBuildingEffects();
    void adaptScreen();
    void wireSideMenu();
    void wireBuildings();
    void wireFixedButtons();
    void bindSideMenuRedPoints();
    void registerEvents();
    void collectGuideTargets();
    void showWeekTargets(const WeekTargetFaces& faces);

    engine::ui::Widget::Ptr makePage(std::size_t heroIndex);
    void fillPage(engine::ui::Widget& page, std::size_t heroIndex) const;
    void updatePageViewItem(Page& page, const bag::HeroRecord& hero) const;
    void createDesignEffect(Page& page, std::int64_t titleId) const;
    void showWingEffect(engine::Node& effectPanel, const bag::HeroRecord& hero) const;
    void refreshPages();
    void pageViewEvent(const std::string& name);
    void showQIPao(const bag::HeroRecord& hero);
    void stopHeroVoice();

    // While the screen is built: a part of the day or night layout, else of the main layout, by name at any
    // depth, through their binders.
    template <class T = engine::ui::Widget>
    T* bindPart(std::string_view name);

    bool isNight_ = false;
    // The chat window and its shortcuts were made (at the first show).
    bool chatMade_ = false;
    engine::Node::Ptr layout_;
    engine::Node::Ptr dayNight_;
    WidgetBinder* screenBinder_ = nullptr;
    WidgetBinder* sceneryBinder_ = nullptr;
    std::optional<Widgets> widgets_;
    std::shared_ptr<SSPageView> pageView_;
    engine::Node::Ptr pageTemplate_;
    std::vector<bag::HeroPtr> data_;
    std::size_t curShowIndex_ = 1;
    std::vector<std::size_t> pageViewData_;
    std::optional<int> soundeffect_;
    struct GuideTarget {
        MadeWidget<engine::ui::Widget> widget = nullptr;
        engine::Vec2 position;
    };
    std::array<GuideTarget, kGuideTargets> btnList_{};
    TopBtnStrip topBtns_;
    // A week-target top button (41 to 44) with the picture inside it (its child `Image_1`); either may be
    // missing.
    struct WeekTargetButton {
        MadeWidget<engine::ui::Widget> button = nullptr;
        MadeWidget<engine::ui::ImageView> picture = nullptr;
    };
    std::vector<WeekTargetButton> weekTargets_;
    std::unique_ptr<ShopMenu> shopMenu_;
};
