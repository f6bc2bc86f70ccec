/*
 * Frames the growth tabs of one hero: it works out which tabs are open, draws their buttons and
 * shows the window of the current tab. An opening event sets the hero, tab and position together,
 * a tap on a button changes only the tab, and both then redraw the buttons and show the tab's
 * window. Some tab windows receive the hero by an event raised after they are shown, the others
 * through their arguments. Going back may first pass through a tips window, whose continuation
 * finishes the step.
 */
#include "app/ui/wujiangchengzhang/ChengZhangMainUI.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJTianMingTipsUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(ChengZhangMainUI);

namespace {

using growth::kOrangeQuality;

// Tab numbers start at 1, while the table and the button array start at 0, so lookups subtract
// one.
constexpr int kLevelUp = 1;
constexpr int kBreakthrough = 2;
constexpr int kSoulGrid = 3;
constexpr int kDestiny = 4;
constexpr int kAwakening = 5;
constexpr int kDeification = 6;
constexpr int kSoulSpirit = 8;
// Opening this tab or a later one by event scrolls the button row to its right end.
constexpr int kFirstScrolledTab = 6;
constexpr std::int64_t kAwakeningLevel = 50;
constexpr const char* kLockedForHero = "该英雄尚未满足开启条件";
constexpr std::int64_t kTalentLevel = 100;
constexpr std::int64_t kDestinyCap = 18;
constexpr std::int64_t kDeificationBreakthrough = 8;
constexpr std::int64_t kSoulSpiritBreakthrough = 12;

const std::array<std::string, 8> kEffects{"effect_equip_jlfly",        "eff_ui_ui_huolu_2",
                                          "eff_ui_ui_huolu_3",         "eff_ui_function_huishou_1",
                                          "eff_ui_function_huishou_3", "effect_equip_qianghua",
                                          "effect_equip_jinglian",     "eff_ui_function_jinglian_1"};

// Compares uuids, so another hero with the same defineid is not taken for the main one. Without a
// main hero nothing matches.
bool isMainHero(const bag::HeroRecord& hero) {
    const bag::HeroPtr main = getMainPartner();
    return main != nullptr && main->data.uuid == hero.data.uuid;
}

}  // namespace

// The order of the entries is the tab order. The first number, less one, indexes the hero row's
// isopen flags; the second is the id given to getOpenLevel; the window is what the tab shows.
const std::array<ChengZhangMainUI::Tab, ChengZhangMainUI::kTabs>& ChengZhangMainUI::tabs() {
    static const std::array<Tab, kTabs> kTable{{
        {2, 3, eUI::UI_WuJiangChengZhang},
        {3, 5, eUI::UI_WJTuPo},
        {4, 7, eUI::UI_WJHUNGE},
        {5, 22, eUI::UI_WJTianMing},
        {6, 26, eUI::UI_WJAwake},
        {7, 71, eUI::UI_WJFengShen},
        {8, 101, eUI::UI_WJJingShengMianUI},
        {9, 100, eUI::UI_WJHunLingUI},
    }};
    return kTable;
}

std::optional<WindowId> ChengZhangMainUI::tabWindow(int tab) {
    if (tab < 1 || tab > kTabs) {
        return std::nullopt;
    }
    return tabs()[static_cast<std::size_t>(tab - 1)].window;
}

// A hero without a table row, below orange or sharing the main hero's defineid has the tab hidden.
// An exactly orange hero must also pass checkPartnerOpenHunLing, while a higher colour skips that
// check.
bool ChengZhangMainUI::isSoulSpiritHidden(const bag::HeroRecord& hero) {
    if (hero.row == nullptr) {
        return true;
    }
    const gamedata::PartnerBaseRow& row = *hero.row;
    if (row.color < kOrangeQuality) {
        return true;
    }
    const bag::HeroPtr main = getMainPartner();
    if (main != nullptr && main->data.defineid == hero.data.defineid) {
        return true;
    }
    return row.color == kOrangeQuality &&
           !gamedata::checkPartnerOpenHunLing(row, hero.data.tplevel, hero.data.fslevel,
                                              gamedata::IsMainPartner(row.defineid));
}

// Three gates must all pass: the hero row's own flag, the tab's condition in the switch, and the
// player's level. A tab number out of range or a hero without a row counts as locked.
bool ChengZhangMainUI::isTabEnabled(const bag::HeroRecord& hero, int tab) {
    if (tab < 1 || tab > kTabs || hero.row == nullptr) {
        return false;
    }
    const Tab& entry = tabs()[static_cast<std::size_t>(tab - 1)];
    const gamedata::PartnerBaseRow& row = *hero.row;
    const auto& isopen = row.isopen;
    // Tab 1 has function id 2 and so reads isopen[1]. A flag list too short to hold the entry does
    // not lock the tab; only an explicit 0 does.
    const std::size_t flag = static_cast<std::size_t>(entry.functionId) - 1;
    if (flag < isopen.size() && isopen[flag] == 0) {
        return false;
    }
    const auto& data = hero.data;
    switch (tab) {
        case kAwakening:
            // The tab locks again once the hero reaches the awakening cap, as there is no further
            // level to gain.
            if (data.level < kAwakeningLevel || data.jxlevel >= WJAwakeUI::maxJXLevel) {
                return false;
            }
            break;
        case kBreakthrough:
            // The number of tianfu entries is the breakthrough cap: with 12 entries, level 11
            // still passes and level 12 locks the tab.
            if (static_cast<std::size_t>(data.tplevel) >= row.tianfu.size()) {
                return false;
            }
            break;
        case kDestiny:
            if (data.tmlevel >= kDestinyCap) {
                return false;
            }
            break;
        case kDeification:
            if (data.tplevel < kDeificationBreakthrough || isMainHero(hero)) {
                return false;
            }
            break;
        case 7:
            // The main hero is excused from the colour requirement but not from the level one.
            if (data.level < kTalentLevel || (!isMainHero(hero) && row.color < kOrangeQuality)) {
                return false;
            }
            break;
        case kSoulSpirit:
            if (isSoulSpiritHidden(hero) || data.tplevel < kSoulSpiritBreakthrough) {
                return false;
            }
            break;
        default:
            break;
    }
    return PlayerData::get().getLevel() >= GlobalFun::getOpenLevel(entry.openLevelId);
}

void ChengZhangMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .background = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .tabRow = binder.ref<engine::ui::ScrollView>("//ScrollView_tab"),
        .tabs = partsOf<TabButton, kTabs>([&](std::size_t index) {
            // The tab number is captured by value, so each button keeps its own: index 0 reports a
            // tap on tab 1.
            const int tab = static_cast<int>(index) + 1;
            auto& button = binder.onClickRef<engine::ui::Button>("//Button_tab" + std::to_string(tab),
                                                                 [this, tab] { touchTab(tab); });
            WidgetBinder inner = binderFor(button, std::string(kLayout) + " tab " + std::to_string(tab));
            return TabButton{
                .button = button,
                .checked = inner.ref<engine::Node>("//Image_check"),
                .unchecked = inner.ref<engine::Node>("//Image_uncheck"),
                .disabled = inner.ref<engine::Node>("//Image_disable"),
            };
        }),
    };
    binder.onClick("//Button_back", [this] { back(); });

    registEvent(
        [this](const evt::OPEN_WJCZ_CHILD_UI& open) { onOpenChild(open.hero, open.tab, open.position); });
    // Only the held record is replaced here; the buttons and the tab window pick it up at their
    // next refresh.
    registEvent([this](const evt::UPDATE_KNIGHT_DATA& update) {
        if (update.hero) {
            hero_ = update.hero;
        }
    });
    // Shows the current tab again without recomputing the buttons.
    registEvent(EVT::WJCZ_MAINTOP_UPDATE, EventHandler([this](const EventArgs&) { showCurrentTab(); }), this);
    registEvent([this](const evt::RECV_TUPOOK&) { refreshSoulSpirit(); });
    registEvent([this](const evt::KNIGHT_FENGSHEN_SUCCESS&) { refreshSoulSpirit(); });
}

// Drops the armature data of the listed effects when the frame is torn down.
void ChengZhangMainUI::teardown() {
    for (const std::string& effect : kEffects) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

void ChengZhangMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    if (GameScene* scene = getScene(); scene != nullptr && scene->getUI(eUI::UI_KnightSelectPartner)) {
        scene->closeUI(eUI::UI_KnightSelectPartner);
    }
}

void ChengZhangMainUI::onHide() {
    // The tab's content is a window of its own, so it is hidden together with the frame.
    if (const std::optional<WindowId> window = tabWindow(tab_)) {
        hide(*window);
    }
}

void ChengZhangMainUI::onOpenChild(bag::HeroPtr hero, int tab, std::optional<int> position) {
    // Without a hero the event is dropped whole, leaving the previous hero, tab and position as
    // they were.
    if (!hero) {
        engine::log::error("ChengZhangMainUI: OPEN_WJCZ_CHILD_UI without a hero");
        return;
    }
    hero_ = std::move(hero);
    // The number is stored unchecked. One outside the table has no window, so showCurrentTab stops
    // after setting the background and no button is drawn as current.
    tab_ = tab;
    position_ = position;
    refreshTabs();
    showCurrentTab();
    if (tab >= kFirstScrolledTab) {
        widgets_->tabRow->jumpToRight();
    }
}

// Redraws the buttons from hero_ and tab_, so both must be set before the call.
void ChengZhangMainUI::refreshTabs() {
    if (!hero_) {
        return;
    }
    for (int tab = 1; tab <= kTabs; ++tab) {
        TabButton& button = widgets_->tabs[static_cast<std::size_t>(tab - 1)];
        if (tab == kSoulSpirit && isSoulSpiritHidden(*hero_)) {
            button.button->setVisible(false);
        }
        const bool enabled = isTabEnabled(*hero_, tab);
        const bool current = tab == tab_;
        // A locked tab still takes its tap, to say why it is locked, as the other locked buttons do.
        button.button->setEnabled(true);
        button.button->setTouchEnabled(true);
        button.button->setBright(enabled);
        // Exactly one of the three images shows. A locked tab shows the disabled one even while it
        // is the current tab.
        button.disabled->setVisible(!enabled);
        button.checked->setVisible(enabled && current);
        button.unchecked->setVisible(enabled && !current);
        button.button->setHighlighted(enabled && current);
    }
}

void ChengZhangMainUI::refreshSoulSpirit() {
    if (!hero_) {
        return;
    }
    // Sets the visibility both ways, whereas refreshTabs only hides the button. A breakthrough or
    // deification that fulfils the condition therefore makes the tab appear at once.
    widgets_->tabs[kSoulSpirit - 1].button->setVisible(!isSoulSpiritHidden(*hero_));
    refreshTabs();
}

void ChengZhangMainUI::showCurrentTab() {
    // Every showing starts from the common background, so one left by the soul grid or deification
    // tab does not stay behind; those two replace it further down.
    widgets_->background->loadTexture(kBackground);
    if (!hero_) {
        return;
    }
    // Only jinjiang is brought up to date from the inventory. A hero that is gone from there is
    // logged, and the tab still opens on the held record.
    if (const bag::HeroPtr current = InventoryData::get().GetHeroDataWithUUID(hero_->data.uuid)) {
        hero_->data.jinjiang = current->data.jinjiang;
    } else {
        engine::log::error("ChengZhangMainUI: hero {} is no longer in the inventory", hero_->data.uuid);
    }
    const std::optional<WindowId> window = tabWindow(tab_);
    if (!window) {
        return;
    }
    // While a window call is waiting, the soul grid window is not made anew and the special
    // backgrounds are not loaded.
    const bool pending = !PendingWindowCall::get().OpenCallback.empty();
    switch (tab_) {
        case kLevelUp:
            // In these four cases the window is shown before the event is raised, so that it
            // exists to receive the hero.
            showUI(*window);
            EventManager::sendEvent(evt::OPEN_WJCZ_BYHEROSTORE{hero_});
            break;
        case kBreakthrough:
            showUI(*window);
            EventManager::sendEvent(evt::OPEN_WJCZ_TUPO{hero_});
            break;
        case kDestiny:
            showUI(*window);
            EventManager::sendEvent(evt::OPEN_WJTM_DATA{hero_});
            break;
        case kAwakening:
            showUI(*window);
            EventManager::sendEvent(evt::OPEN_WJJX_DATA{hero_, true, std::nullopt});
            break;
        default:
            // The soul grid tab reads its hero once, when it is made: it is made again for every showing.
            if (tab_ == kSoulGrid && !pending) {
                if (GameScene* scene = getScene()) {
                    scene->closeUI(*window);
                }
            }
            if (!pending && tab_ == kSoulGrid) {
                widgets_->background->loadTexture(kSoulGridBackground);
            } else if (!pending && tab_ == kDeification) {
                widgets_->background->loadTexture(kDeificationBackground);
            }
            // The remaining tabs get the hero through their arguments and need no event
            // afterwards.
            showUI(*window, TabArgs{hero_});
            break;
    }
}

// The player's level is tested before the hero's, so a tab that fails both names the player level
// to reach. Any other cause, such as a finished breakthrough, falls through to the general text.
std::string ChengZhangMainUI::lockedReason(const bag::HeroRecord& hero, int tab) {
    if (tab < 1 || tab > kTabs) {
        return {};
    }
    const Tab& entry = tabs()[static_cast<std::size_t>(tab - 1)];
    if (const std::int64_t level = GlobalFun::getOpenLevel(entry.openLevelId);
        PlayerData::get().getLevel() < level) {
        return std::to_string(level) + "级开启";
    }
    if (tab == kAwakening && hero.data.level < kAwakeningLevel) {
        return "英雄等级达到" + std::to_string(kAwakeningLevel) + "级可觉醒";
    }
    return kLockedForHero;
}

void ChengZhangMainUI::touchTab(int tab) {
    // A locked tab only shows its reason and leaves tab_ alone. With no hero yet, the tap does
    // change the tab, but showCurrentTab then opens no window.
    if (hero_ && !isTabEnabled(*hero_, tab)) {
        showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = lockedReason(*hero_, tab)});
        return;
    }
    tab_ = tab;
    refreshTabs();
    showCurrentTab();
}

void ChengZhangMainUI::back() {
    if (const std::optional<WindowId> window = tabWindow(tab_)) {
        // The event is raised before the pending call is looked at, so it goes out on both ways
        // back.
        EventManager::sendEvent(evt::CHENGZHANG_CLOSE{toInt(*window)});
    }
    PendingWindowCall& pending = PendingWindowCall::get();
    if (!pending.OpenCallback.empty()) {
        // Clearing the callback marks the pending call as used, so the next press of back goes
        // straight to returnStep.
        pending.OpenCallback.clear();
        WJTianMingTipsUI::Args args;
        // The arguments are copied out because held points into PreCallBackData, which is reset
        // below before the tips window is shown.
        if (const auto* held = pending.PreCallBackData.single<WJTianMingTipsUI::Args>()) {
            args = *held;
        }
        // The tips window may outlast the frame. The weak pointer keeps the continuation from
        // extending the frame's life, and if the frame is gone it does nothing.
        const std::weak_ptr<GameUI> self = weak_from_this();
        args.continuation = [self] {
            if (const auto frame = std::dynamic_pointer_cast<ChengZhangMainUI>(self.lock())) {
                frame->returnStep();
            }
        };
        pending.PreCallBackData = UIArgs();
        showUI(eUI::UI_WJTianMingTipsUI, args);
        return;
    }
    returnStep();
}

void ChengZhangMainUI::returnStep() {
    GameScene* scene = getScene();
    if (scene == nullptr) {
        return;
    }
    // A position is present only if the opener gave one. The knight window is shown first so that
    // it can take the selection event.
    if (position_) {
        showUI(eUI::UI_Knight);
        EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{*position_, true});
    }
    // When checkHideOther agrees, the frame and its tab window are hidden; otherwise the knight
    // window is shown instead.
    if (scene->checkHideOther(eUI::UI_ChengZhangMain)) {
        const std::optional<WindowId> window = tabWindow(tab_);
        hide();
        if (window) {
            scene->hideUI(*window);
        }
    } else {
        showUI(eUI::UI_Knight);
    }
}
