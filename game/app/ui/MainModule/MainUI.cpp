/*
 * Builds and runs the main city window: init() settles day or night, build() binds the layouts and
 * wires buttons, events and red points, and onShow() refreshes what may have changed meanwhile.
 * The lineup heroes turn in a ring of one or three pages: data_ holds the heroes, while
 * curShowIndex_ and pageViewData_ hold hero numbers counted from 1. The binders live only during
 * build(); later code works through widgets_ and pageView_, which may still be empty when an event
 * arrives. Features built above the screen are reached through MainCity::ports().
 */
#include "app/ui/MainModule/MainUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TopBarFields.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneEvents.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/activityNotice/ActivityNotice.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/MainCityEntryPorts.h"
#include "app/ui/common/SSPageView.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/day7target/Day7target.h"
#include "app/ui/designation/Designation.h"
#include "app/ui/famousPerson/FamousPerson.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/mail/Mail.h"
#include "app/ui/redPackets/RedPackets.h"
#include "config/Config.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <vector>

HG_REGISTER_WINDOW(MainUI);

// The guide passes a number counted from 1. A negative one turns into a huge std::size_t here, and
// getBtn() then answers null for it as for any number past the last target.
HG_REGISTER_GUIDE_TARGET(MainUI, eUI::UI_Main, "getBtn", [](MainUI& screen, const GuideTargetArgs& args) {
    return screen.getBtn(static_cast<std::size_t>(args.integer(0)));
});
HG_REGISTER_GUIDE_TARGET(MainUI, eUI::UI_Main, "getRecycleBtn",
                         [](MainUI& screen, const GuideTargetArgs&) { return screen.getRecycleBtn(); });

namespace {

constexpr double kButtonSlideSeconds = 0.15;
constexpr double kButtonSlideGap = 0.05;
constexpr float kButtonSlideStartX = 800;
constexpr double kMoreMenuSeconds = 0.2;
constexpr double kSpriteFrameCleanupDelay = 0.1;
constexpr float kWingEffectScale = 0.6f;
constexpr double kBarrageSpeed = 1.5;
constexpr int kHeroStoreJump = 5;
constexpr std::int64_t kChatFunction = 41;
constexpr std::int64_t kChatLockedText = 110401;
constexpr int kStatusBarStyle = 7;
// The week targets use consecutive top button indexes from this one, 41 to 44, so slot n of
// weekTargets_ is button 41 + n.
constexpr int kFirstWeekTarget = 41;
constexpr int kWeekTargets = 4;

// The building buttons' red-point images, which all carry the glow effect.
constexpr const char* kBuildingRedPoints[] = {"Image_readPoint_treasure", "Image_readPoint_equipment",
                                              "Image_readPoint_army",     "Image_readPoint_shenge",
                                              "Image_readPoint_recycle",  "Image_readPoint_anqi"};

// The guide targets in the order the guide numbers them.
constexpr const char* kGuideTargetNames[MainUI::kGuideTargets] = {
    "Panel_armyGuide",    "Panel_roleGuide", "Button_equipment", "Panel_treasureGuide", "Button_shenge",
    "Panel_recycleGuide", "Button_More",     "Button_chongzhi",  "Button_wxzy",         "Button_OnlineGift"};

void guideTouchEnd() {
    guide::touchEnd(eUI::UI_Main);
}

// The lineup position (1 to 12) of a hero, as the lineup store keeps it; nothing for a hero not in it.
std::optional<int> formationPosition(const std::string& uuid) {
    // The positions are tried in order and the first match wins. showWingEffect() needs the number
    // because a wing is stored under the same position as its hero.
    constexpr int kLineupPositions = 12;
    for (int position = 1; position <= kLineupPositions; ++position) {
        if (BagServices::get().lineupUuid(position, FormationPosType::partner) == uuid) {
            return position;
        }
    }
    return std::nullopt;
}

engine::Color4B qualityColour(std::int64_t quality) {
    // The quality is clamped to 1 to 8 before it becomes an index, so 0 gives entry 0 and 12 gives
    // entry 7, and the array is not read out of bounds.
    const std::size_t index = static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1);
    const auto colour = GlobaVar::COLOR_ARRAY[index];
    return {colour.r, colour.g, colour.b, 255};
}

}  // namespace

// --- Page maps ---------------------------------------------------------------------------------------------

std::vector<std::size_t> MainUI::makePreviousAndNextData(std::size_t i, std::size_t n) {
    // Hero numbers start at 1. An empty lineup (n = 0) also ends here, since every i of 1 or more
    // is above n.
    if (i < 1 || i > n) {
        return {};
    }
    if (n == 1) {
        return {i};
    }
    // The ends wrap round: of 5 heroes, 1 gives {5, 1, 2} and 5 gives {4, 5, 1}. With 2 heroes the
    // same neighbour stands on both sides, so 1 gives {2, 1, 2}.
    const std::size_t previous = i == 1 ? n : i - 1;
    const std::size_t next = i == n ? 1 : i + 1;
    return {previous, i, next};
}

// --- Lifecycle ---------------------------------------------------------------------------------------------

void MainUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The hour comes from the server's time, not the device's. The flag must be set before
    // build(), which picks the layout by it.
    isNight_ = isNightHour(GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour);
}

template <class T>
T* MainUI::bindPart(std::string_view name) {
    // The day or night scenery is searched first and the main layout second, so a part may sit in
    // either, and the scenery's wins when both have the name. Usable only while build() runs, as
    // it reads the binders build() sets.
    const std::string path = "//" + std::string(name);
    if (sceneryBinder_ != nullptr) {
        if (T* found = sceneryBinder_->maybe<T>(path)) {
            return found;
        }
    }
    return screenBinder_->need<T>(path);
}

void MainUI::build() {
    WidgetBinder screen = bindLayout(kLayout);
    // Points at a local of this function so that the helpers called below can use bindPart(); both
    // binder pointers are cleared at the end.
    screenBinder_ = &screen;
    layout_ = screen.root().sharedPtr();
    // Events can be handled from here on, before widgets_ and pageView_ are filled, which is why
    // the handlers that touch widgets test them first.
    registerEvents();
    loadDayOrNight();
    // Declared outside the if so that the binder outlives that block; sceneryBinder_ points into
    // it until the end of build(). Without scenery it stays empty and bindPart() looks in the main
    // layout alone.
    std::optional<WidgetBinder> scenery;
    if (dayNight_) {
        scenery.emplace(binderFor(*dayNight_, isNight_ ? kNightLayout : kDayLayout));
        sceneryBinder_ = &*scenery;
    }
    auto& moreBtn = *bindPart("Button_More");
    auto& panelMoreBtn = *bindPart("Panel_MoreBtn");
    widgets_ = Widgets{
        .root = screen.ref<engine::ui::Layout>("//Panel_Bg"),
        .proty = *bindPart<engine::ui::Layout>("Panel_RoleInfo"),
        .panelMoreBtn = panelMoreBtn,
        .moreBtn = moreBtn,
        .moreArrow =
            binderFor(moreBtn, std::string(kLayout) + " more button").ref<engine::Node>("//Image_btn"),
        .moreBackdrop =
            binderFor(panelMoreBtn, std::string(kLayout) + " side menu").ref<engine::Node>("//ImageView_Bg"),
        .imgCircle = *bindPart<engine::Node>("Panel_16"),
        .qiPao = *bindPart("Image_qi_pao"),
        .talk = *bindPart<engine::ui::Text>("Text_talk"),
        .mailBubble = *bindPart("ImageView_newMailBubble"),
        .mailCount = *bindPart<engine::ui::Text>("Label_newMailTxt_0"),
        .onlineGiftBtn = *bindPart("Button_OnlineGift"),
        .groupDupInvitationBtn = *bindPart("Button_GroupDup_invitation"),
        .recycleBtn = *bindPart("Button_recycle"),
        .shenyouRedPoint = *bindPart<engine::Node>("Image_Tips_shenyou"),
        .shenyiRedPoint = *bindPart<engine::Node>("Image_Tips_shenyi"),
    };
    // The hook captures nothing, so it does not depend on this object when the root is cleaned up.
    // It drops the title animation's data, which createDesignEffect() causes to be loaded.
    widgets_->root->addCleanupHook(
        [] { GlobalFun::removeArmatureData(GlobalFun::effectFilePath(MainUI::kTitleEffect)); });
    addBuildingEffects();
    adaptScreen();

    widgets_->qiPao->setVisible(false);
    if (auto* pagerPanel = bindPart<engine::ui::Layout>("PageView_role")) {
        pageView_ = SSPageView::create(std::static_pointer_cast<engine::ui::Layout>(pagerPanel->sharedPtr()));
        // A drag of a fifth of the panel's width turns the page, so 640 wide needs 128. The floor
        // of 1 keeps the threshold positive for a panel with no width.
        pageView_->setCustomScrollThreshold(std::max(1.0f, pagerPanel->getContentSize().width / 5));
    }
    if (engine::Node* pageTemplate = bindPart<engine::Node>("Panel_pageViewItem")) {
        // The template stays hidden and is never filled itself; makePage() clones it for each hero
        // page.
        pageTemplate_ = pageTemplate->sharedPtr();
        pageTemplate_->setVisible(false);
    }

    wireSideMenu();
    wireBuildings();
    wireFixedButtons();
    shopMenu_ = ShopMenu::create(*this, screen);
    // Comes after addBuildingEffects(), which has put the glow into the building points that are
    // registered here.
    bindSideMenuRedPoints();
    RedPacketsDataPool::initInfo();

    // Must run before the loop below, which reads the week target buttons out of topBtns_.
    TopBtn::build(*this, screen, topBtns_);
    for (int index = kFirstWeekTarget; index < kFirstWeekTarget + kWeekTargets; ++index) {
        engine::ui::Widget* button = topBtns_.button(index);
        // A missing button still gets its entry, with null pointers, so that the position in
        // weekTargets_ keeps matching the button index.
        weekTargets_.push_back(
            {.button = button,
             .picture =
                 button == nullptr
                     ? nullptr
                     : binderFor(*button, "week target button").maybe<engine::ui::ImageView>("//Image_1")});
    }
    // showWeekTargets() works on weekTargets_, so this handler is registered once the loop above
    // has filled it.
    registEvent(EventHandler([this](const evt::DAY7TARGET_SHOWUI& shown) { showWeekTargets(shown.faces); }),
                this);
    MainCity::ports().showHorse();

    widgets_->groupDupInvitationBtn->setVisible(false);
    if (auto* button = dynamic_cast<engine::ui::Button*>(widgets_->groupDupInvitationBtn.get())) {
        button->setPressedActionEnabled(false);
    }
    ActivityNoticeData::checkIsCanShowUI();
    // The hidden chat window and the chat shortcuts come once this screen has been shown the first time, so
    // that the screen stays the first window the start bar shows.
    registEvent(EventHandler([this](const evt::UI_SHOW& shown) {
                    // Every window's showing raises this event; only the main window's first one
                    // passes.
                    if (shown.window != static_cast<int>(eUI::UI_Main) || chatMade_) {
                        return;
                    }
                    // Set before the calls below, so that another UI_SHOW of this window raised
                    // while they run does not start the chat twice.
                    chatMade_ = true;
                    MainCity::ports().initChat();
                    showUI(eUI::UI_ChatSlotUI);
                }),
                this);
    // Unused textures would be freed at the next frame; the headless engine keeps no texture cache.
    if (!Config::get().IOS_JAILBREAK) {
        SdkMgr::orderChare();
    }
    SdkMgr::setStatusBar(1);
    MainCityEntryPorts::get().queryRechargeGoods();
    // Looks its targets up with bindPart(), so it has to come before the binders are cleared.
    collectGuideTargets();
    if (pageView_) {
        pageView_->addEventListener([this](const SSPageView::Event& event) { pageViewEvent(event.name); });
    }
    // Both binders are locals that end with this function. A bindPart() call after this point
    // would go through a null pointer, so anything needed later must be kept in a member now.
    screenBinder_ = nullptr;
    sceneryBinder_ = nullptr;
}

void MainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (pageView_) {
        // Runs before updateCircle() adds, removes or refills pages.
        pageView_->onUpdate();
    }
    if (widgets_.has_value()) {
        TopBarUI::entrance(widgets_->proty, this, kStatusBarStyle, false);
    }
    if (shopMenu_) {
        // The shop's sub-menu starts folded at each showing, whatever state it was left in.
        shopMenu_->subMenu()->setScale(0);
    }
    // The lineup may have changed while the window was hidden, so pages, names and the speech
    // bubble are brought up to date here.
    updateCircle();
    if (layout_) {
        GlobalFun::delayPerform(
            layout_.get(), [] { engine::log::debug("MainUI: sprite frames that nothing uses are freed"); },
            kSpriteFrameCleanupDelay);
    }
    engine::Audio::get().stopAllEffects();
    // Stopping all effects also ends a hero's voice, so the handle kept for it is dropped;
    // otherwise stopHeroVoice() would later act on a sound that is already gone.
    soundeffect_.reset();
    guide::mainUIOnShow();
    updateMailBtn();
    MainCity::ports().checkOpeningFundTime();
    // The time scale belongs to the shared scheduler, so a speed set by another screen would go on
    // here without this.
    engine::Director::get().scheduler().setTimeScale(1);
    showBarrage(true);
    showGDInvitation();
}

void MainUI::onHide() {
    // Folds the menu, ends the voice and closes the barrage window, which is a window of its own
    // and would otherwise stay over the next screen.
    moreBtnAnim(false);
    stopHeroVoice();
    showBarrage(false);
}

// --- Building the screen -----------------------------------------------------------------------------------

void MainUI::loadDayOrNight() {
    // The scenery is loaded into this holder of the main layout. When loading fails, dayNight_
    // stays empty and build() makes no scenery binder.
    auto* holder = screenBinder_->need<engine::ui::Layout>("//Panel_dayAndNight");
    dayNight_ = GlobalFun::loadUI(isNight_ ? kNightLayout : kDayLayout);
    if (!dayNight_) {
        return;
    }
    // The scenery is stretched to the visible area, so it fills the screen whatever size its
    // layout was drawn at.
    const auto& director = engine::Director::get();
    const engine::Size screen{director.visibleWidth(), director.visibleHeight()};
    dayNight_->setContentSize(screen);
    // Only the day layout has the picture to stretch.
    if (auto* day =
            binderFor(*dayNight_, isNight_ ? kNightLayout : kDayLayout).maybe<engine::Node>("//Image_day")) {
        day->setContentSize(screen);
    }
    holder->addChild(dayNight_);
    if (Config::get().IOSTISHEN) {
        auto backdrop = engine::ui::ImageView::create(kReviewBackdrop);
        backdrop->setName("Image_reviewBackdrop");
        backdrop->setAnchorPoint({0, 0});
        holder->addChild(backdrop);
        // The scenery is hidden but stays in the tree, so bindPart() still finds the parts inside
        // it and the rest of build() runs the same way.
        dayNight_->setVisible(false);
    }
}

void MainUI::addBuildingEffects() {
    for (const char* name : kBuildingRedPoints) {
        engine::Node* point = bindPart<engine::Node>(name);
        if (point == nullptr) {
            continue;
        }
        // Clears what the layout put inside the point, so that the glow is its only child.
        point->removeAllChildren();
        if (auto glow = GlobalFun::createUiEffect("effect_baoshi_faguang")) {
            const engine::Size size = point->getContentSize();
            // Half the point's own size puts the glow in its middle: a 40 by 40 point gives (20,
            // 20).
            glow->setPosition(size.width / 2, size.height / 2);
            point->addChild(glow);
        }
    }
    if (engine::Node* treasure = bindPart<engine::Node>("Image_readPoint_treasure")) {
        // The treasure point has no row in bindSideMenuRedPoints(), so its starting state is set
        // here.
        treasure->setVisible(false);
    }
}

void MainUI::adaptScreen() {
    engine::Node* middle = bindPart<engine::Node>("Image_middleSet");
    if (GlobalFun::isWideScene()) {
        if (middle != nullptr) {
            // The offsets are taken from the current position, so this method may run only once
            // per built layout; a second run would move the parts again.
            middle->setPositionY(middle->getPositionY() - 150);
        }
        if (widgets_.has_value()) {
            widgets_->imgCircle->setScale(0.8f);
            widgets_->imgCircle->setPositionY(widgets_->imgCircle->getPositionY() - 35);
        }
        // Returns so that the 640 by 960 correction below is not added on top of the wide-screen
        // one.
        return;
    }
    const auto& director = engine::Director::get();
    if (middle != nullptr && director.visibleWidth() == 640 && director.visibleHeight() == 960) {
        middle->setPositionY(middle->getPositionY() - 80);
    }
}

void MainUI::wireSideMenu() {
    widgets_->panelMoreBtn->setVisible(false);
    // The panel itself must take touches, or the click bound below for closing the menu would not
    // reach it.
    widgets_->panelMoreBtn->setTouchEnabled(true);
    // A touch on the panel outside its buttons closes the menu.
    GlobalFun::BindClickEventWithCtrl(widgets_->panelMoreBtn, [this] { moreBtnAnim(false); });
    GlobalFun::BindClickEventWithCtrl(widgets_->moreBtn, [this] { moreBtnAnim(true); });

    // Function N: the function-open check of row N of `level_limit` with its closed tip.
    const auto bind = [this](const char* name, std::int64_t function, std::function<void()> action) {
        // The function number and the action are copied or moved into the handler, as it runs long
        // after bind() has returned.
        GlobalFun::BindClickEventWithCtrl(bindPart(name), [this, function, action = std::move(action)] {
            // The menu folds before the check, so it closes even when the function is still locked
            // and only the tip appears.
            moreBtnAnim(false);
            // Function 0 means that the button has no lock: Button_Mail passes 0 and goes straight
            // to its action, while Button_Mirror passes 50 and is checked first.
            if (function != 0 && !GlobalFun::funcIsOpen(function, true)) {
                return;
            }
            action();
        });
    };
    bind("Button_Vip", 0, [this] {
        showUI(eUI::UI_VIPUI);
        showBarrage(false);
    });
    bind("Button_Friend", 0, [this] { showUI(eUI::UI_Friend); });
    bind("Button_Mail", 0, [this] {
        showUI(eUI::UI_MailUI);
        // Opening the mail window counts as reading everything: the counter goes to 0 first, so
        // that updateMailBtn() then takes the bubble and the top button away.
        MailDataPool::setUnRead(0);
        updateMailBtn();
    });
    bind("Button_HandBook", 0, [this] {
        showUI(eUI::UI_HandBookSelectUI);
        showBarrage(false);
    });
    // Bound without the helper because the order differs: the check comes first, so a locked
    // function shows its tip and leaves the menu open.
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_RongLian"), [this] {
        constexpr std::int64_t kTreasureComposeFunction = 54;
        if (!GlobalFun::funcIsOpen(kTreasureComposeFunction, true)) {
            return;
        }
        moreBtnAnim(false);
        showUIWithArgs(eUI::UI_TREASURECOMPOSE, CommonServices::features().treasureSmeltingArgs());
    });
    bind("Button_Chat", 0, [] {
        // The chat has its own check instead of a function number for bind(). A player below the
        // level gets a tip naming that level, unless gmcommand is 1; an absent gmcommand counts as
        // 0.
        const std::int64_t openLevel = GlobalFun::getOpenLevel(kChatFunction);
        const bool developer = PlayerData::get().gmcommand.value_or(0) == 1;
        if (!developer && PlayerData::get().getLevel() < openLevel) {
            GlobalFun::showTips(kChatLockedText, {openLevel});
            return;
        }
        MainCity::ports().checkChatOpen();
    });
    bind("Button_gongnue", 0, [this] {
        showUI(eUI::UI_StrategyMain);
        showBarrage(false);
    });
    bind("Button_HallOfFrame", 34, [this] {
        // No window is opened here, only the request is sent.
        SendC2S_GetHallOfFameData();
        showBarrage(false);
    });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_setting"), [this] {
        if (widgets_.has_value()) {
            // Hides the panel at once instead of after the shrink; moreBtnAnim() is still needed
            // to turn the arrow back.
            widgets_->panelMoreBtn->setVisible(false);
        }
        moreBtnAnim(false);
        showUI(eUI::UI_SystemSetUp);
        showBarrage(false);
    });
    bind("Button_Designation", 44, [this] { showUI(eUI::UI_Designation, std::int64_t{1}); });
    bind("Button_Mirror", 50, [this] { showUI(eUI::UI_MIRROR_FROM); });
    bind("Button_ShenYu", 25, [this] { showUI(eUI::UI_ShenYu); });
    bind("Button_ShenYou", 74, [this] { showUI(eUI::UI_ShenYouMainUI); });
    // The arguments are asked for at the click, not when the button is wired, so a feature that
    // fills its port later is still used.
    bind("Button_ShenYi", 102,
         [this] { showUIWithArgs(eUI::UI_WingStoreUI, MainCity::ports().wingStoreArgs(1)); });
    bind("Button_ShenHe", 105, [this] { showUI(eUI::UI_SHENHE_MAINUI); });
    bind("Button_sjg", 111,
         [this] { showUIWithArgs(eUI::UI_SHENJIANGGEMANAGEUI, MainCity::ports().pavilionArgs(1)); });

    if (Config::get().IOSTISHEN) {
        if (engine::ui::Widget* vip = bindPart("Button_Vip")) {
            vip->setVisible(false);
            // The container is hidden together with the button so that no empty frame is left in
            // the menu.
            if (engine::Node* container = vip->getParent()) {
                container->setVisible(false);
            }
        }
    }
}

void MainUI::bindSideMenuRedPoints() {
    // One row per red-point image: the keys that light it, and whether it starts hidden. Several
    // keys on one image make it a summary of those windows.
    struct Binding {
        const char* widget;
        std::vector<RedPoint::Key> keys;
        bool hidden;
    };
    // Rows without keys are only hidden here and are not registered. Image_Tips_shenyi is one of
    // them: moreBtnAnim() sets it each time the menu opens. Image_readPoint_recycle and
    // Image_readPoint_anqi share one key.
    const Binding bindings[] = {
        {"Image_friendTip", {RedPoint::key(eUI::UI_Friend)}, true},
        {"Image_Tips_handbook", {RedPoint::key(eUI::UI_HandBookSelectUI)}, true},
        {"Image_Tips_ronglian", {}, true},
        {"Image_tip_chat", {RedPoint::key(eUI::UI_CHAT)}, false},
        {"Image_Tips_HallOfFrame", {RedPoint::key(eUI::UI_FamousPersonMain)}, false},
        {"Image_Tips_Designation", {RedPoint::key(eUI::UI_Designation)}, false},
        {"Image_Tips_Mirror", {}, true},
        {"Image_Tips_shenyu", {RedPoint::key(eUI::UI_ShenYu)}, true},
        {"Image_Tips_shenyi", {}, true},
        {"Image_Tips_shenhe", {RedPoint::key(eUI::UI_SHENHE_MAINUI)}, true},
        {"Image_SjgTips", {RedPoint::key(eUI::UI_SHENJIANGGEMANAGEUI)}, true},
        {"Image_tip_new",
         {RedPoint::key(eUI::UI_Friend), RedPoint::key(eUI::UI_CHAT), RedPoint::key(eUI::UI_Designation),
          RedPoint::key(eUI::UI_FamousPersonMain), RedPoint::key(eUI::UI_HandBookSelectUI),
          RedPoint::key(eUI::UI_WingStoreUI), RedPoint::key(eUI::UI_SHENHE_MAINUI)},
         true},
        {"Image_readPoint_army", {RedPoint::key(eUI::UI_LegionMainUI)}, true},
        {"Image_readPoint_equipment", {RedPoint::key(eUI::UI_EQUIPMENTSTORE)}, true},
        {"Image_readPoint_shenge", {RedPoint::key(eUI::UI_XingMingUI)}, true},
        {"Image_readPoint_recycle", {RedPoint::key(eUI::UI_RecoverMain)}, false},
        {"Image_readPoint_anqi", {RedPoint::key(eUI::UI_RecoverMain)}, false},
    };
    for (const Binding& binding : bindings) {
        engine::Node* point = bindPart<engine::Node>(binding.widget);
        // An image the layout lacks is skipped, and the other rows are still bound.
        if (point == nullptr) {
            continue;
        }
        if (binding.hidden) {
            // Hidden before it is registered, so that a lit state applied by the registration is
            // not wiped out again.
            point->setVisible(false);
        }
        if (!binding.keys.empty()) {
            RedPoint::registRedPoint(point, binding.keys);
        }
    }
}

void MainUI::wireBuildings() {
    // Asks the port for the store's arguments at click time; the two numbers are the item types of
    // its tabs.
    const auto store = [](std::int64_t first, std::int64_t second) {
        return MainCity::ports().storeTabsArgs(first, second);
    };
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_army"), [] { MainCity::ports().openLegion(); });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_equipment"), [this, store] {
        showUIWithArgs(eUI::UI_EQUIPMENTSTORE, store(ItemShowType::equipment, ItemShowType::equipmentsp));
        // Sent after the window is opened, so that the store exists to hear which page to show.
        EventManager::sendEvent(evt::EQUIPSTORE_UPDATE_PAGE{1});
        guideTouchEnd();
    });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_treasure"), [this, store] {
        // Both tabs get the same item type here, unlike the equipment store above.
        showUIWithArgs(eUI::UI_TREASURESTORE, store(ItemShowType::fabao, ItemShowType::fabao));
        guideTouchEnd();
    });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_shenge"), [this] {
        constexpr std::int64_t kConstellationFunction = 9;
        if (!GlobalFun::funcIsOpen(kConstellationFunction, true)) {
            // A locked function leaves before guideTouchEnd(), so the guide is not told that its
            // step was done.
            return;
        }
        showUI(eUI::UI_XingMingUI);
        guideTouchEnd();
    });
    GlobalFun::BindClickEventWithCtrl(widgets_->recycleBtn, [this] {
        showUI(eUI::UI_RecoverMain);
        // The page is chosen by an event, so the window has to be open first, as with the
        // equipment store.
        EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{1});
        guideTouchEnd();
    });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_anqi"), [this] {
        constexpr std::int64_t kHiddenWeaponFunction = 75;
        if (!GlobalFun::funcIsOpen(kHiddenWeaponFunction, true)) {
            return;
        }
        showUIWithArgs(eUI::BoxEquip_MainLayerUI, MainCityEntryPorts::get().boxEquipmentArgs(1));
    });
}

void MainUI::wireFixedButtons() {
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_chongzhi"), [this] {
        // The windows opened by these three buttons close the barrage as well; onShow() opens it
        // again when this screen returns.
        showUI(eUI::UI_CHARGE);
        showBarrage(false);
    });
    GlobalFun::BindClickEventWithCtrl(bindPart("Button_wxzy"), [this] {
        showUI(eUI::UI_WUXIANZIYUAN_UI);
        showBarrage(false);
    });
    GlobalFun::BindClickEventWithCtrl(widgets_->onlineGiftBtn, [this] {
        showUI(eUI::UI_CHARGECARD);
        showBarrage(false);
    });
    if (widgets_.has_value()) {
        GlobalFun::BindClickEventWithCtrl(widgets_->groupDupInvitationBtn,
                                          [this] { showUI(eUI::UI_GROUPDUP_RECVINVITATIONUI); });
    }
}

void MainUI::registerEvents() {
    // Three events share this handler, because updateCircle() rebuilds everything a hero page
    // shows: model, title, badge and name.
    const auto refreshHeroes = [this](const EventArgs&) { updateCircle(); };
    registEvent(EVT::UPDATE_MAIN_HERO_MODEL, refreshHeroes);
    registEvent(EVT::CAHNGE_HUI_ZHANG_EVENT, refreshHeroes);
    registEvent(EVT::REFRESH_HUIZHANG_OPERATE, refreshHeroes);
    // The main hero's plate carries the player's name: a rename redraws it.
    registEvent([this](const evt::UPDATE_PRO& changed) {
        // An update without a field list counts as an empty list and redraws nothing. One listing
        // the name among others redraws the heroes once.
        const std::vector<int> fields = changed.fields.value_or(std::vector<int>{});
        if (std::find(fields.begin(), fields.end(), TopBarField::NAME) != fields.end()) {
            updateCircle();
        }
    });
    registEvent(EVT::UPDATE_MAIN_MAILBTN, [this](const EventArgs&) { updateMailBtn(); });
    registEvent(
        [this](const evt::UPDATE_MAIN_TOPBTN& button) { updateTopBtnState(button.index, button.visible); });
    registEvent([this](const evt::UPDATE_MAIN_TOPBTNCD& button) {
        updateTopBtnCD(button.index, button.visible, button.text);
    });
    registEvent(EVT::UPDATE_LIULIANG_ACTIVITY, [this](const EventArgs&) { initLiuliangActivity(); });
    registEvent([this](const evt::BRRRAGE_CONTROL& barrage) { showBarrage(barrage.show); });
    registEvent(EVT::GROUPDUP_INVITATION_TIPS, [this](const EventArgs&) { showGDInvitation(); });
    registEvent(EVT::CHAT_OPEN, [this](const EventArgs&) { showUI(eUI::UI_CHAT); });
    registEvent([this](const evt::ONLINEGIFT_ICON& icon) {
        if (widgets_.has_value()) {
            widgets_->onlineGiftBtn->setVisible(icon.visible);
        }
    });
    registEvent(EVT::SHOW_WORLDMAIN_UI, [this](const EventArgs&) { showUI(eUI::UI_WorldMainUI); });
    registEvent([this](const evt::SET_HEAD_STATE&) {
        if (widgets_.has_value()) {
            // Repeats the entrance onShow() makes with the same style, so the head area is drawn
            // anew while the screen stays open.
            TopBarUI::entrance(widgets_->proty, this, kStatusBarStyle, false);
        }
    });
}

void MainUI::showWeekTargets(const WeekTargetFaces& faces) {
    // A slot whose button is missing stops the faces there; the slots after the last face are hidden.
    std::size_t slot = 0;
    for (const WeekTargetFace& face : faces) {
        // Faces beyond the number of slots are dropped.
        if (slot >= weekTargets_.size()) {
            break;
        }
        const WeekTargetButton& shown = weekTargets_[slot];
        if (shown.button == nullptr) {
            continue;
        }
        // Slot 2, for example, is top button 43.
        const int index = kFirstWeekTarget + static_cast<int>(slot);
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{index, true});
        // The title picture can only be set on a real button; a widget of another type is shown
        // but keeps its own picture.
        if (auto* button = dynamic_cast<engine::ui::Button*>(shown.button.get())) {
            button->loadTextureNormal(face.title);
        }
        if (shown.picture != nullptr) {
            shown.picture->loadTexture(face.picture);
        }
        ++slot;
    }
    // Goes on from the first slot left unused: with two faces, slots 2 and 3 are hidden, which are
    // buttons 43 and 44.
    for (; slot < weekTargets_.size(); ++slot) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kFirstWeekTarget + static_cast<int>(slot), false});
    }
}

void MainUI::collectGuideTargets() {
    for (std::size_t i = 0; i < kGuideTargets; ++i) {
        engine::ui::Widget* target = bindPart(kGuideTargetNames[i]);
        // The position is remembered as the place showBtnAnim() slides the button back to. A
        // missing target keeps its empty entry, so the numbers of the ones after it do not shift.
        btnList_[i] = GuideTarget{target, target != nullptr ? target->getPosition() : engine::Vec2{}};
    }
}

// --- Guide locators ----------------------------------------------------------------------------------------

engine::ui::Widget* MainUI::getBtn(std::size_t number) const {
    // Valid numbers are 1 to kGuideTargets, and number 1 is entry 0. The answer is also null for a
    // valid number whose widget the layout lacks.
    if (number < 1 || number > kGuideTargets) {
        return nullptr;
    }
    return btnList_[number - 1].widget.get();
}

void MainUI::showBtnAnim() {
    double delay = 0;
    for (const GuideTarget& target : btnList_) {
        // A missing target adds no delay, so the slide has no gap where it would have been.
        if (target.widget == nullptr) {
            continue;
        }
        // A slide still running is stopped first, or two moves would pull at the same button.
        target.widget->stopAllActions();
        target.widget->setPositionX(kButtonSlideStartX);
        // The goal is the stored position, not the current one, so a slide broken off halfway
        // still ends in the right place. With a gap of 0.05 and a slide of 0.15 seconds, the third
        // button starts at 0.10 and arrives at 0.25.
        target.widget->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::MoveTo::create(kButtonSlideSeconds, target.position)));
        delay += kButtonSlideGap;
    }
}

// --- Side menu, barrage, mail, invitations -----------------------------------------------------------------

bool MainUI::isSideMenuOpen() const {
    // The panel is hidden only when the closing animation ends, so this still answers true during
    // those 0.2 seconds.
    return widgets_.has_value() && widgets_->panelMoreBtn->isVisible();
}

void MainUI::moreBtnAnim(bool open) {
    if (!widgets_) {
        return;
    }
    if (open) {
        // The panel has to be visible before its backdrop starts to grow.
        widgets_->panelMoreBtn->setVisible(true);
        if (widgets_.has_value()) {
            widgets_->moreArrow->stopAllActions();
            widgets_->moreArrow->runAction(engine::RotateTo::create(kMoreMenuSeconds, 180));
        }
        if (widgets_.has_value()) {
            // Also cancels a closing sequence still under way. Its last step would hide the panel
            // that has just been opened.
            widgets_->moreBackdrop->stopAllActions();
            widgets_->moreBackdrop->setScale(0);
            widgets_->moreBackdrop->runAction(engine::ScaleTo::create(kMoreMenuSeconds, 1));
        }
        if (widgets_.has_value()) {
            // These two points are not registered for any key, so their state is asked for at each
            // opening and stays as it is until the next.
            widgets_->shenyouRedPoint->setVisible(MainCityEntryPorts::get().shenYouRedPoint());
        }
        if (widgets_.has_value()) {
            widgets_->shenyiRedPoint->setVisible(MainCity::ports().wingRedPoint());
        }
        return;
    }
    if (widgets_.has_value()) {
        // Stops an opening turn that has not finished, so that the arrow goes back from wherever
        // it is.
        widgets_->moreArrow->stopAllActions();
        widgets_->moreArrow->runAction(engine::RotateTo::create(kMoreMenuSeconds, 0));
    }
    if (!widgets_) {
        widgets_->panelMoreBtn->setVisible(false);
        return;
    }
    widgets_->moreBackdrop->stopAllActions();
    engine::ui::Widget* panel = widgets_->panelMoreBtn;
    // The panel is hidden by the last step, after the backdrop has shrunk; hiding it at once would
    // cut the animation off.
    widgets_->moreBackdrop->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kMoreMenuSeconds, 0),
                                 engine::CallFunc::create([panel] { panel->setVisible(false); })));
}

void MainUI::showBarrage(bool on) {
    // Below the barrage level neither opening nor closing is done, so callers need no level check
    // of their own.
    if (PlayerData::get().getLevel() < kBarrageLevel) {
        return;
    }
    // The window's real state is asked for each time, so repeated calls with the same value
    // neither open it twice nor close it twice.
    const bool visible = GlobalFun::isUiVisible(eUI::UI_CHATBARRAGE);
    if (on && !visible) {
        showUI(eUI::UI_CHATBARRAGE, kBarrageSpeed);
    } else if (!on && visible) {
        close(eUI::UI_CHATBARRAGE);
    }
}

void MainUI::updateMailBtn() {
    if (widgets_.has_value()) {
        // The bubble and top button 19 are both cleared first and shown again only for a count
        // above 0, so the early return leaves nothing lit.
        widgets_->mailBubble->setVisible(false);
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{19, false});
    const std::int64_t unread = MailDataPool::getUnRead();
    if (unread <= 0) {
        return;
    }
    if (widgets_.has_value()) {
        widgets_->mailBubble->setVisible(true);
    }
    if (widgets_.has_value()) {
        widgets_->mailCount->setString(std::to_string(unread));
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{19, true});
}

void MainUI::showGDInvitation() {
    if (!widgets_) {
        return;
    }
    // Ends the breathing from an earlier call, as this runs at every showing and every invitation
    // event and the animations would pile up otherwise.
    widgets_->groupDupInvitationBtn->stopAllActions();
    if (!MainCity::ports().groupDupInvitations()) {
        widgets_->groupDupInvitationBtn->setVisible(false);
        return;
    }
    widgets_->groupDupInvitationBtn->setVisible(true);
    GlobalFun::breatheAni(widgets_->groupDupInvitationBtn, widgets_->groupDupInvitationBtn->getScale(), 0.2f);
}

void MainUI::initLiuliangActivity() {
    // Top button 7 follows the activity's state as it is now, so the event needs to carry no
    // value.
    updateTopBtnState(7, TopBtn::liuliangVisible());
}

// --- Hero show ---------------------------------------------------------------------------------------------

void MainUI::updateCircle() {
    // Brings pages and lineup into step: it reads the heroes again, corrects the shown number,
    // changes the page count between 0, 1 and 3, then refills the pages. Events can call it before
    // the pager exists.
    if (!pageView_) {
        return;
    }
    // Every hero number used below points into this list, so the shown number and the page numbers
    // have to be worked out again after it changes.
    data_ = InventoryData::get().getBattleHero(false);
    const std::size_t n = data_.size();
    if (n == 0) {
        // An empty lineup has no hero to show.
        while (pageView_->getPageCount() > 0) {
            // Page indexes start at 1, so the page count is the index of the last page; taking
            // pages from the end needs no renumbering.
            pageView_->removePageAtIndex(pageView_->getPageCount());
        }
        if (widgets_.has_value()) {
            widgets_->qiPao->setVisible(false);
        }
        return;
    }
    // The lineup may have shrunk: if hero 5 was shown and 3 are left, the show starts again at
    // hero 1.
    if (curShowIndex_ > n) {
        curShowIndex_ = 1;
    }
    if (pageView_->getPageCount() == 0) {
        // The first page may be made for hero 1 whichever hero is shown, because refreshPages()
        // fills it again below.
        pageView_->addPage(makePage(1));
    }
    if (pageView_->getPageCount() == 3 && n == 1) {
        // The lineup fell back to one hero: back to a single page.
        pageView_->removePageAtIndex(3);
        pageView_->removePageAtIndex(1);
        pageView_->setCurPageIndex(1);
    }
    pageViewData_ = makePreviousAndNextData(curShowIndex_, n);
    // Growing from one hero to several puts the previous hero in front and the next behind, so the
    // existing page becomes number 2 and stays in view.
    if (pageView_->getPageCount() == 1 && n > 1) {
        pageView_->insertPage(makePage(pageViewData_[0]), 1);
        pageView_->addPage(makePage(pageViewData_[2]));
        pageView_->setCurPageIndex(2);
    }
    refreshPages();
    // curShowIndex_ counts from 1 and data_ from 0.
    showQIPao(*data_[curShowIndex_ - 1]);
}

void MainUI::refreshPages() {
    const auto& pages = pageView_->getPages();
    // Page i shows hero pageViewData_[i], so the two lists must have the same length before any
    // page is filled.
    if (pageViewData_.size() != pages.size()) {
        return;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        fillPage(*pages[i], pageViewData_[i]);
    }
}

void MainUI::pageViewEvent(const std::string& name) {
    // Only a finished set of three pages can turn in a ring; with a single hero there is nothing
    // to move.
    if (name != "TURNING" || !pageView_ || pageView_->getPageCount() != 3 || data_.empty()) {
        return;
    }
    const std::size_t n = data_.size();
    const int current = pageView_->getCurPageIndex();
    // Turned back: with 5 heroes, pages {2, 3, 4} and page 1 in view, hero 2 becomes the shown one
    // and the pages become {1, 2, 3}.
    if (current == 1) {
        curShowIndex_ = pageViewData_[0];
        pageViewData_ = makePreviousAndNextData(curShowIndex_, n);
        // The far page is dropped and a new one put in front, which pushes the page in view from 1
        // to 2, so the index is set to 2 to stay on the same hero.
        pageView_->removePageAtIndex(3);
        pageView_->insertPage(makePage(pageViewData_[0]), 1);
        pageView_->setCurPageIndex(2);
    } else if (current == 3) {
        // Turned forward: pages {2, 3, 4} with page 3 in view become {3, 4, 5}. Removing the first
        // page moves the viewed one to 2, and the new one goes behind it.
        curShowIndex_ = pageViewData_[2];
        pageViewData_ = makePreviousAndNextData(curShowIndex_, n);
        pageView_->removePageAtIndex(1);
        pageView_->addPage(makePage(pageViewData_[2]));
        pageView_->setCurPageIndex(2);
    }
    // Also reached when the pager settles on page 2 again, so the hero's bubble and voice then
    // start anew.
    showQIPao(*data_[curShowIndex_ - 1]);
}

engine::ui::Widget::Ptr MainUI::makePage(std::size_t heroIndex) {
    if (!pageTemplate_) {
        // An empty layout stands in when there is no template, so the page count stays right. It
        // carries no Page data, and fillPage() therefore leaves it blank.
        return engine::ui::Layout::create();
    }
    auto page = std::dynamic_pointer_cast<engine::ui::Widget>(pageTemplate_->clone());
    if (!page) {
        engine::log::error("MainUI: Panel_pageViewItem is not a widget");
        return engine::ui::Layout::create();
    }
    // The clone takes over the template's hidden state.
    page->setVisible(true);
    WidgetBinder binder = binderFor(*page, std::string(kLayout) + " hero page");
    // The parts are looked up once and kept with the page, so each refill goes straight to them
    // and the title effect can be reused as long as the page lives.
    page->setUserData(std::make_shared<Page>(Page{
        .picture = binder.ref<engine::ui::Widget>("//Image_role"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .plate = binder.ref<engine::Node>("//Image_name"),
        .title = binder.ref<engine::Node>("//Panel_designation"),
        .badge = binder.ref<engine::ui::ImageView>("//img_huizhang"),
        .effect = binder.ref<engine::Node>("//Panel_effect"),
    }));
    fillPage(*page, heroIndex);
    return page;
}

void MainUI::fillPage(engine::ui::Widget& page, std::size_t heroIndex) const {
    // Hero numbers count from 1; 0 or a number past the lineup leaves the page untouched.
    if (heroIndex < 1 || heroIndex > data_.size()) {
        return;
    }
    // A hero whose tables cannot be read leaves its page as it was; the rest of the screen goes on.
    const auto* widgets = std::any_cast<std::shared_ptr<Page>>(&page.getUserData());
    if (widgets == nullptr) {
        return;
    }
    engine::guardedCall("MainUI.updatePageViewItem",
                        [&] { updatePageViewItem(**widgets, *data_[heroIndex - 1]); });
}

void MainUI::updatePageViewItem(Page& page, const bag::HeroRecord& hero) const {
    engine::ui::Widget* picture = page.picture;
    engine::ui::Text* name = page.name;
    engine::Node* title = page.title;
    engine::ui::ImageView* badge = page.badge;
    // A page is refilled for other heroes, so the title and badge of the one before are hidden
    // first and shown only for the main hero.
    title->setVisible(false);
    badge->setVisible(false);

    const bag::HeroData& data = hero.data;
    const gamedata::PartnerBaseRow* row = hero.row;
    std::int64_t model = 0;
    std::string heroName = row != nullptr ? row->name : std::string();
    // The hero at lineup position 1 is the main hero and stands for the player. The test for an
    // empty uuid keeps an unfilled position from matching a hero record without one.
    const std::string mainUuid = BagServices::get().lineupUuid(1, FormationPosType::partner);
    if (!mainUuid.empty() && data.uuid == mainUuid) {
        model = GlobalFun::getKnightIconAndModel(data.uuid, data.defineid, data.tplevel).model;
        heroName = PlayerData::get().getName();
        const std::int64_t titleId = designation::wornTitleId();
        if (titleId != 0) {
            title->setVisible(true);
            createDesignEffect(page, titleId);
        }
        if (const auto worn = designation::wornBadge()) {
            // A worn badge with no row in the table stays hidden, as there is no icon number to
            // build the path from.
            if (const gamedata::BadgeRow* badgeRow = designation::badgeRow(*worn)) {
                badge->setVisible(true);
                badge->loadTexture("icon/item/" + std::to_string(badgeRow->icon) + ".png");
            }
        }
    } else {
        model = GlobalFun::getKnightIconAndModel(data.uuid, data.defineid, data.tplevel, data.fslevel).model;
    }
    if (data.jinjiang == 1 && row != nullptr) {
        // Replaces the model chosen above, for the main hero as well as for the others; without a
        // table row the earlier model stays.
        model = row->goldmodelID;
    }
    GlobalFun::setHeroModle(picture, model);
    const bool wide = GlobalFun::isWideScene();
    GlobalFun::breatheAniEx(picture, wide ? 0.4f : 0.6f);
    picture->setTouchEnabled(true);
    GlobalFun::minMoveClick(picture, [](engine::ui::Widget*) {
        // The click uses only constants and captures neither the page nor the hero, so it stays
        // right when the page is refilled.
        TransitionManager::jump_(std::int64_t{kHeroStoreJump});
        guideTouchEnd();
    });
    name->setString(heroName);
    // A hero without a table row counts as colour 1.
    const std::int64_t colour = row != nullptr ? row->color : 1;
    // The jinjiang value is added to the colour: a colour of 5 with jinjiang 1 makes quality 6,
    // which is array entry 5. qualityColour() clamps a sum that goes past 8.
    name->setTextColor(qualityColour(GlobalFun::getFsLevel(colour, data.fslevel).color + data.jinjiang));
    if (GlobalFun::isWideScene()) {
        // These are fixed values, not offsets, so repeated refills do not shrink or shift the
        // parts further.
        page.plate->setScale(0.8f);
        title->setScale(0.6f);
        title->setPositionY(250);
        badge->setPositionY(250);
    }
    showWingEffect(*page.effect, hero);
}

void MainUI::createDesignEffect(Page& page, std::int64_t titleId) const {
    // The animation is made once per page and then reused; later calls only change the picture in
    // it. When it cannot be created the pointer stays null, and the next refill tries again.
    if (page.titleEffect == nullptr) {
        auto created = GlobalFun::createUiEffect(kTitleEffect);
        if (!created) {
            return;
        }
        created->setName("title");
        page.title->addChild(created);
        page.titleEffect = created;
    }
    engine::Armature* animation = page.titleEffect.get();
    const std::optional<DesignationRow> row = designation::titleRow(titleId);
    engine::Bone* bone = animation->getBone("Layer13");
    // Without a table row or the named bone, the animation keeps the picture it has.
    if (!row || bone == nullptr) {
        return;
    }
    // The title's icon is put in as display 0 of the bone and then selected, so the animation
    // carries it along.
    bone->addDisplay(engine::ui::Sprite::create(row->Icon), 0);
    bone->changeDisplayWithIndex(0, true);
}

void MainUI::showWingEffect(engine::Node& effectPanel, const bag::HeroRecord& hero) const {
    // Clears the previous hero's wing first, so every early return below leaves the panel empty.
    effectPanel.removeAllChildren();
    const std::optional<int> position = formationPosition(hero.data.uuid);
    if (!position) {
        return;
    }
    // The wing is found through the hero's lineup position: the store gives the uuid at that
    // position, the inventory gives the wing, and its define id gives the table row.
    const std::string wingUuid = BagServices::get().lineupUuid(*position, FormationPosType::wing);
    if (wingUuid.empty()) {
        return;
    }
    const bag::WingPtr wing = InventoryData::get().GetWingDataWithUUID(wingUuid);
    if (!wing) {
        return;
    }
    const gamedata::Json* row = gamedata::GameDataLoader::get().getConfigByID("wings", wing->data.defineid);
    // The effect field is checked for presence and type, because reading a missing or non-string
    // value as a string would throw.
    if (row == nullptr || !row->contains("effect") || !(*row)["effect"].is_string()) {
        return;
    }
    if (auto armature = GlobalFun::createUiEffect((*row)["effect"].get<std::string>())) {
        armature->setScale(kWingEffectScale);
        effectPanel.addChild(armature);
    }
}

void MainUI::showQIPao(const bag::HeroRecord& hero) {
    const gamedata::PartnerBaseRow* row = hero.row;
    // Without a table row there is neither text nor sound, so the bubble and the voice stay as
    // they were.
    if (row == nullptr) {
        return;
    }
    // A sound of 0 means that this hero has no voice; one already playing is then left to finish.
    if (row->sound != 0) {
        // The old voice is stopped before the new handle replaces its own. Otherwise both would
        // sound together and the first could no longer be stopped.
        stopHeroVoice();
        soundeffect_ = GlobalFun::PlaySoundEffect(static_cast<int>(row->sound));
    }
    if (widgets_.has_value()) {
        widgets_->talk->setString(row->say);
    }
    if (widgets_.has_value()) {
        widgets_->qiPao->setVisible(true);
        // The bubble pops to the scale that suits the screen, 0.8 on a wide one, in line with the
        // smaller hero circle set in adaptScreen().
        GlobalFun::popDialogBoxAni(widgets_->qiPao, GlobalFun::isWideScene() ? 0.8f : 1.0f);
    }
}

void MainUI::stopHeroVoice() {
    // The handle is emptied after the stop, so a second call in a row does nothing.
    if (soundeffect_) {
        engine::Audio::get().stopEffect(*soundeffect_);
        soundeffect_.reset();
    }
}
