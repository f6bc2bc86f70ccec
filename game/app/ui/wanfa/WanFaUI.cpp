/*
 * Drives the mode hub: one table index ties each panel to its tap action, red point and slide-in
 * side. `build` binds the widgets; each `onShow` refreshes the panels, starts the slide-in, posts
 * or withdraws the timed quick entries and redraws the strip from the registry. In between, the
 * FENZHENG_TOPBTN_UPDATE listener repeats the strip and panel refresh. Several modes are reached
 * only through `wanfa::ports()`.
 */
#include "app/ui/wanfa/WanFaUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/PeakArena/PeakArena.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/ancientRuins/AncientRuins.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/dragonlegend/Dragonlegend.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/Kuangdong.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/shopscore/Shopscore.h"
#include "app/ui/treasure/Treasure.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(WanFaUI);
HG_REGISTER_GUIDE_TARGET(WanFaUI, eUI::UI_WanFaUI, "getBtn", [](WanFaUI& hub, const GuideTargetArgs& args) {
    return hub.getBtn(args.integer(0));
});

namespace {

using engine::ui::TouchEventType;
using Guide = WanFaUI::GuideReport;

constexpr std::int64_t kTextLocked = 110356;
constexpr int kTopBarStyle = 5;
constexpr std::int64_t kDemonInvasionFunction = 21;
constexpr std::int64_t kWorldBossFunction = 42;
constexpr std::int64_t kDemonInvasionJump = 11;
constexpr const char* kStripEffect = "effect_zhengzhan_zhuanquan";
constexpr const char* kEffectFiles[] = {
    "uieffect/eff_ui_function_fuben_1/eff_ui_function_fuben_1.ExportJson",
    "uieffect/eff_ui_function_fenzheng_1/eff_ui_function_fenzheng_1.ExportJson",
};

// The demon invasion's bonus entries by period: shown status, withdrawn status.
constexpr int kLunchBonus = 3;    // "消耗减半", server hours 12 and 13
constexpr int kEveningBonus = 2;  // "双倍功勋", server hours 18 and 19

bool isOpen(std::int64_t function) {
    return GlobalFun::funcIsOpen(function);
}

// Kind and status together name an entry: the two demon invasion bonuses share a kind and differ
// by status, so a withdrawal has to give the same pair.
void postEntry(int kind, int status, FenZhengquickEntry::Callback callback) {
    EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{kind, status, std::move(callback)});
}

void withdrawEntry(int kind, int status) {
    EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{kind, status});
}

}  // namespace

// Row order is a contract: `modeAction`, `redPointHolds` and `getBtn` count these rows from 1, so
// moving a row means renumbering both switches and the guide's indices. `key` becomes part of
// widget names in `bindPanel` and must match the layout's spelling.
const std::array<WanFaUI::Mode, WanFaUI::kModeCount>& WanFaUI::modes() {
    static const std::array<Mode, kModeCount> table{{
        {"Panel_arena", "arena", 8, Guide::After, true},
        {"Panel_duobao", "duobao", 10, Guide::After, false},
        {"Panel_mingjiang", "mingjiang", 14, Guide::Before, true},
        {"Panel_VipDup", "VipDup", 16, Guide::After, false},
        {"Panel_guaji", "guaji", 20, Guide::After, true},
        {"Panel_mosheng", "mosheng", 21, Guide::After, false},
        {"Panel_cross_server", "kf", 43, Guide::After, true},
        {"Panel_dragon", "dragon", 62, Guide::After, false},
        {"Panel_yuangu", "yuangu", 77, Guide::Before, true},
        {"Panel_kuangdong", "kuangkong", 100, Guide::AfterOpening, false},
        {"Panel_peakarena", "peakarena", 103, Guide::None, true},
        {"Panel_groupdup", "groupdup", 106, Guide::None, true},
        {"Panel_GerericArena", "genericarena", 109, Guide::None, true},
    }};
    return table;
}

// The bus was given a bare `this`, so a registration left behind would point to a destroyed
// window; `listening_` skips this when `init` never registered.
WanFaUI::~WanFaUI() {
    for (const char* file : kEffectFiles) {
        GlobalFun::removeArmatureData(file);
    }
    if (listening_) {
        EventManager::unregistEvent(EVT::FENZHENG_TOPBTN_UPDATE,
                                    EventHandler::member<&WanFaUI::updateQuickEntry1>(), this);
    }
}

void WanFaUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Straight on the bus, not through registEvent: the strip follows the registry while the hub is hidden.
    EventManager::registEvent(EVT::FENZHENG_TOPBTN_UPDATE,
                              EventHandler::member<&WanFaUI::updateQuickEntry1>(), this);
    listening_ = true;
}

void WanFaUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    WidgetBinder buttons =
        binderFor(*binder.need<engine::Node>("//Panel_btns"), std::string(kLayout) + " buttons");
    widgets_ = Widgets{
        .topBarNode = binder.ref<engine::Node>("//ProjectNode_1"),
        .modeList = buttons.ref<engine::ui::ListView>("//button_listview"),
        .strip = buttons.ref<engine::ui::ListView>("//ListView_top"),
    };
    // Laid out before the panels are bound, because `bindPanel` records each panel's current
    // position as its resting place.
    widgets_->modeList->refreshView();
    WidgetBinder list = binderFor(*widgets_->modeList, std::string(kLayout) + " modes");
    for (std::size_t index = 0; index < kModeCount; ++index) {
        panels_.push_back(bindPanel(list, index));
    }
    engine::Node* item = buttons.need<engine::Node>("//Panel_topListViewItem");
    const engine::Node::Ptr model = item->clone();
    model->setVisible(true);
    widgets_->strip->setItemModel(model);
    item->setVisible(false);
    widgets_->strip->removeAllItems();
    // Has to start hidden: `AdjustListViewSize` takes the strip's visibility as the sign that the
    // mode list has already given up its height.
    widgets_->strip->setVisible(false);
}

// For the key `arena` the names are `Image_lock_arena`, `Label_arena`, `Image_arenaTips` and
// `Image_arena`. The border has one name in all panels, so the lookup must start at this panel's
// root.
WanFaUI::Panel WanFaUI::bindPanel(WidgetBinder& list, std::size_t index) {
    const Mode& mode = modes()[index];
    auto& root = list.ref<engine::ui::Layout>(std::string("//") + mode.panel);
    WidgetBinder binder = binderFor(root, std::string(kLayout) + " " + mode.panel);
    const std::string key = mode.key;
    root.setTouchEnabled(true);
    root.setSwallowTouches(false);
    // Captures the index, not the panel, which is not in `panels_` yet and may move as the vector
    // grows.
    root.addTouchEventListener(
        [this, index](engine::ui::Widget*, TouchEventType touch) { onPanelTouch(index, touch); });
    return Panel{
        .root = root,
        .lock = binder.ref<engine::ui::ImageView>("//Image_lock_" + key),
        .lockText = binder.ref<engine::ui::Text>("//Label_" + key),
        .redPoint = binder.ref<engine::ui::ImageView>("//Image_" + key + "Tips"),
        .border = binder.ref<engine::ui::ImageView>("//Image_Border"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_" + key),
        .startPosition = root.getPosition(),
    };
}

// Each phase but Began scales the panel back to normal. During the slide-in the press effect is
// skipped: `stopAllActions` would strand the panel halfway and, on the first panel, drop the
// callback that sets `enterAnimPlayFinish_`. The tap itself still counts then.
void WanFaUI::onPanelTouch(std::size_t index, TouchEventType touch) {
    engine::ui::Layout* root = panels_[index].root;
    if (enterAnimPlayFinish_) {
        root->stopAllActions();
        const float scale = touch == TouchEventType::Began ? kPressScale : 1.0f;
        root->runAction(engine::ScaleTo::create(kPressSeconds, scale));
    }
    if (touch == TouchEventType::Ended) {
        runMode(index);
    }
}

void WanFaUI::runMode(std::size_t index) {
    const Mode& mode = modes()[index];
    // The failed check tells the player what opens the mode; nothing else happens.
    if (!GlobalFun::funcIsOpen(mode.function, true)) {
        return;
    }
    // Reported before the action runs, so whatever the action opens comes after the guide has
    // moved on; `AfterOpening` below needs the action's result instead.
    if (mode.guide == Guide::Before) {
        guide::touchEnd(eUI::UI_WanFaUI);
    }
    const bool opened = modeAction(index);
    if (mode.guide == Guide::After || (mode.guide == Guide::AfterOpening && opened)) {
        guide::touchEnd(eUI::UI_WanFaUI);
    }
}

// For a valid index only case 10 can return false; the others return true once the call is made,
// without knowing whether a window appeared.
bool WanFaUI::modeAction(std::size_t index) {
    switch (index + 1) {
        case 1:
            ArenaMsg::sendLookDownServiceOpen();
            showUI(eUI::UI_ArenaUI);
            return true;
        case 2:
            showUI(eUI::UI_TREASURECOMPOSE, treasures::ComposeArgs{.reselect = true});
            return true;
        case 3:
            Msg_getAllInfo();
            return true;
        case 4:
            showUI(eUI::UI_VIP_CHAPTER);
            return true;
        case 5:
            wanfa::ports().openOwnLands();
            return true;
        case 6:
            wanfa::ports().openDemonInvasion();
            return true;
        case 7:
            reqEnterPaiming(false);
            showUI(eUI::UI_CROSS_SERVER_ENTRY);
            return true;
        case 8:
            showUI(eUI::UI_DRAGON_ENTRY);
            return true;
        case 9:
            AncientRuins::setEntryAncient(true);
            sendEntryVoidBattleFieldEvent();
            return true;
        case 10:
            // A second gate behind the function check: function 100 can be open while this is not.
            // Returning false keeps the guide from counting the tap.
            if (!Kuangdong::getIsOpen()) {
                GlobalFun::showErroTips("未开启");
                return false;
            }
            showUI(eUI::UI_KuangDongMainUI);
            return true;
        case 11:
            showUI(eUI::UI_PEAKARENA_MAINUI);
            return true;
        case 12:
            showUI(eUI::UI_GROUPDUP_MAINUI);
            return true;
        case 13:
            Send_CS_KFArenaGetMain(true);
            return true;
        default:
            return false;
    }
}

// Operand order matters. Cases 1, 2, 5 and 6 run the mode's check before asking `isOpen`, so its
// side effects happen even while the function is closed; cases 7 to 13 ask `isOpen` first and skip
// the check when closed. Cases 3 and 4 rest on the mode's own answer.
bool WanFaUI::redPointHolds(std::size_t index) const {
    switch (index + 1) {
        case 1: {
            const bool goods = ShopScore::CanGetAward(Enum_Shop::shengwang);
            return goods && isOpen(8);
        }
        case 2: {
            // ProcessBagCompose also posts or withdraws the treasure entry; both run every time.
            const bool compose = InventoryReactions::ProcessBagCompose(ItemShowType::fabaosp);
            const bool achievement = daytask::checkDbChengJiuHaveGetReward();
            return (compose || achievement) && isOpen(10);
        }
        case 3:
            return ShenJZD::checkShowRedPoint();
        case 4:
            return ChapterDataPool::get().checkNotify(true);
        case 5: {
            const bool lands = wanfa::ports().landsRedPoint();
            return lands && isOpen(20);
        }
        case 6: {
            const bool rewards = wanfa::ports().demonInvasionRedPoint();
            return rewards && isOpen(21);
        }
        case 7:
            return isOpen(43) && crossserver::checkRedpoint(false);
        case 8:
            return isOpen(62) && Dragonlegend::checkRedpoint();
        case 9:
            return isOpen(77) && AncientRuins::checkRedpoint();
        case 10:
            return isOpen(100) && Kuangdong::checkRedpoint();
        case 11:
            return isOpen(103) && peakArena::checkRedpoint();
        case 12:
            return isOpen(106) && wanfa::ports().groupDupRedPoint();
        case 13:
            return isOpen(109) && genericArena::checkRedpoint();
        default:
            return false;
    }
}

void WanFaUI::updateData() {
    const std::int64_t level = PlayerData::get().getLevel();
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        Panel& panel = panels_[index];
        // With an open level of 30, a player at 29 sees the lock and one at 30 does not.
        const std::int64_t openLevel = GlobalFun::getOpenLevel(modes()[index].function);
        // The lock looks at the level only; a tap applies the whole check (the VIP route too).
        const bool locked = level < openLevel;
        panel.lock->setVisible(locked);
        if (locked) {
            panel.lockText->setString(GlobalFun::getConsStr(kTextLocked, openLevel));
        }
        // Only the look changes: a locked panel still takes touches, so that `runMode` can tell
        // the player what is missing.
        GlobalFun::SetImageViewGray(panel.border, nullptr, locked);
        GlobalFun::SetImageViewGray(panel.picture, nullptr, locked);
        // Kept in a local because the check may post a quick entry, and the resulting update can
        // re-enter this method through `updateQuickEntry1`.
        const bool red = redPointHolds(index);
        // A nested refresh may have run meanwhile; this pass's answer is the same.
        panel.redPoint->setVisible(red);
    }
}

void WanFaUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    enterAnimPlayFinish_ = false;
    updateData();
    playEnterAnimation();
    // Both entry methods come before `updateQuickEntry`, so the strip is drawn from a registry
    // that already reflects them.
    postDemonInvasionEntries();
    postWorldBossEntry();
    updateQuickEntry();
    TopBarUI::entrance(widgets_->topBarNode, this, kTopBarStyle, false);
    reqRelatedMessage();
}

// Panels start a third of the visible width to one side: 240 away on a width of 720. Actions and
// scale are reset first, since an earlier show may have been cut off mid-move or mid-press, and
// positions are set from `startPosition`, so repeated shows do not drift.
void WanFaUI::playEnterAnimation() {
    const float shift = engine::Director::get().visibleWidth() / 3;
    if (panels_.empty()) {
        enterAnimPlayFinish_ = true;
    }
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        Panel& panel = panels_[index];
        panel.root->stopAllActions();
        panel.root->setScale(1.0f);
        const float side = modes()[index].fromLeft ? -shift : shift;
        panel.root->setPosition(panel.startPosition + engine::Vec2(side, 0));
        auto move = engine::MoveTo::create(kEnterSeconds, panel.startPosition);
        // All moves last equally long, so the end of the first one stands for the whole animation.
        if (index == 0) {
            // The weak pointer lets the callback notice that the window is gone without keeping it
            // alive.
            const std::weak_ptr<GameUI> self = weak_from_this();
            panel.root->runAction(engine::Sequence::create(move, engine::CallFunc::create([this, self] {
                                                               if (!self.expired()) {
                                                                   enterAnimPlayFinish_ = true;
                                                               }
                                                           })));
        } else {
            panel.root->runAction(move);
        }
    }
}

// Leaves at most one bonus entry up. Period 1 posts status 3 and withdraws 2, period 2 does the
// reverse; no period, another value or a closed function withdraws both.
void WanFaUI::postDemonInvasionEntries() {
    const std::optional<int> period = wanfa::ports().demonSpecialTime();
    if (!period || (*period != 1 && *period != 2) || !isOpen(kDemonInvasionFunction)) {
        withdrawEntry(FenZhengquickEntry::SZRQ, kEveningBonus);
        withdrawEntry(FenZhengquickEntry::SZRQ, kLunchBonus);
        return;
    }
    const int shown = *period == 1 ? kLunchBonus : kEveningBonus;
    const int withdrawn = *period == 1 ? kEveningBonus : kLunchBonus;
    postEntry(FenZhengquickEntry::SZRQ, shown,
              [](engine::ui::Widget*) { TransitionManager::jump_(kDemonInvasionJump); });
    withdrawEntry(FenZhengquickEntry::SZRQ, withdrawn);
}

void WanFaUI::postWorldBossEntry() {
    if (wanfa::ports().worldBossActivated() && isOpen(kWorldBossFunction)) {
        postEntry(FenZhengquickEntry::SJBS, 1, [](engine::ui::Widget*) { wanfa::ports().openWorldBoss(); });
    } else {
        withdrawEntry(FenZhengquickEntry::SJBS, 1);
    }
}

void WanFaUI::updateQuickEntry() {
    const std::vector<const FenZhengquickEntry::Entry*> entries = FenZhengquickEntry::getDisplayData();
    const std::size_t count = entries.size();
    // Must precede `setVisible`: it compares the wanted state with the strip's current visibility,
    // and afterwards would find no difference and leave the list's height unchanged.
    AdjustListViewSize(count > 0);
    widgets_->strip->setVisible(count > 0);
    if (count == 0) {
        return;
    }
    GlobalFun::ListViewFitNum(widgets_->strip, count);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node* item = widgets_->strip->getItem(i);
        if (item == nullptr) {
            continue;
        }
        const StripItem& widgets = stripItem(*item);
        const FenZhengquickEntry::Entry& entry = *entries[i];
        item->setVisible(true);
        // Items are reused between draws; without this test each redraw would stack another
        // effect. If creation fails, the next draw tries again.
        if (widgets.effect->getChildrenCount() == 0) {
            if (auto armature = GlobalFun::createUiEffect(kStripEffect, 0)) {
                widgets.effect->addChild(armature);
            }
        }
        if (!entry.btnImage.empty()) {
            widgets.button->loadTextureNormal(entry.btnImage);
        }
        widgets.tipImage->setVisible(!entry.tipImage.empty());
        if (!entry.tipImage.empty()) {
            widgets.tipImage->loadTexture(entry.tipImage);
        }
        widgets.tipText->setVisible(!entry.tipText.empty());
        if (!entry.tipText.empty()) {
            widgets.tipText->setString(entry.tipText);
            const auto& yellow = GlobaVar::COLOR_3B::YELLOW;
            widgets.tipText->setTextColor({yellow.r, yellow.g, yellow.b, 255});
        }
        // The callback is copied because `entry` belongs to the registry and may be gone by the
        // time of the click. An empty callback makes the click do nothing.
        widgets.button->addClickEventListener([callback = entry.callback](engine::ui::Widget* sender) {
            if (callback) {
                callback(sender);
            }
        });
    }
}

// Keeps the bound widgets in the item's user data, so names are looked up once per item. The
// returned reference points into that data and is good only while the item lives and the data is
// not replaced.
const WanFaUI::StripItem& WanFaUI::stripItem(engine::Node& item) {
    if (const auto* kept = std::any_cast<StripItem>(&item.getUserData())) {
        return *kept;
    }
    WidgetBinder binder = binderFor(item, std::string(kLayout) + " quick entry");
    item.setUserData(StripItem{.effect = binder.ref<engine::Node>("//Panel_effect"),
                               .button = binder.ref<engine::ui::Button>("//Button_item"),
                               .tipImage = binder.ref<engine::ui::ImageView>("//Image_30"),
                               .tipText = binder.ref<engine::ui::Text>("//Text_1")});
    return *std::any_cast<StripItem>(&item.getUserData());
}

// Acts on the change only. A list 1000 high shrinks to 908 with the first entry, stays there with
// a second, and returns to 1000 when the last goes.
void WanFaUI::AdjustListViewSize(bool hasEntries) {
    const bool stripShown = widgets_->strip->isVisible();
    engine::Size size = widgets_->modeList->getContentSize();
    if (hasEntries && !stripShown) {
        size.height -= kStripHeight;
    } else if (!hasEntries && stripShown) {
        size.height += kStripHeight;
    } else {
        return;
    }
    widgets_->modeList->setContentSize(size);
}

void WanFaUI::updateQuickEntry1(const EventArgs&) {
    // The listener is registered in `init`, so an event can arrive before `build` has bound
    // anything; `onShow` draws the current state later anyway.
    if (!widgets_) {
        return;
    }
    updateQuickEntry();
    updateData();
    WanFaRedPontProcess();
}

void WanFaUI::reqRelatedMessage() {
    peakroad::showRedPoint();
    // Once in the client's life: the flag outlives logins.
    if (!crossserver::getIsFirstSendMsg()) {
        crossserver::setIsFirstSendMsg(true);
        crossserver::clear();
        reqWinTimsEnc(true);
        reqEnterPaiming(true);
        reqOpenArenaSortEnc(true);
    }
    if (!Kuangdong::hasSMKDData()) {
        reqGetSMKDData();
    }
    // The reverse of its neighbours: existing team info is asked for afresh on each show, and
    // without it nothing is sent.
    if (Dragonlegend::hasTeamInfo()) {
        getDragonTeam();
        reqInviteList();
    }
    wanfa::ports().askGroupDupMain();
    if (!genericArena::hasMainInfo()) {
        Send_CS_KFArenaGetMain(false);
    }
}

// The range is checked while the index is still signed, as 0 or a negative value would wrap to a
// huge one in the cast. Index 13 gives `panels_[12]`; before `build` every index gives null.
engine::Node* WanFaUI::getBtn(std::int64_t index) {
    if (index < 1 || index > static_cast<std::int64_t>(panels_.size())) {
        return nullptr;
    }
    const Panel& panel = panels_[static_cast<std::size_t>(index - 1)];
    jumpToSelfPos(panel);
    return panel.root;
}

void WanFaUI::jumpToSelfPos(const Panel& panel) {
    if (!widgets_) {
        return;
    }
    const float contentHeight = widgets_->modeList->getInnerContainerSize().height;
    const float listHeight = widgets_->modeList->getContentSize().height;
    const float range = contentHeight - listHeight;
    // The content fits the list: there is nothing to scroll, and the division below would have no
    // valid range.
    if (range <= 0) {
        return;
    }
    // Positions count up from the content's bottom, scrolling from its top. With content 2000,
    // list 900 and a panel at 1200, the offset is 2000 - 1200 - 900 + 480 = 380, or about 34.5
    // percent of the range of 1100. A panel at 1900 gives -320, held at 0; near the bottom the
    // result is held at 100 percent.
    const float offset =
        std::max(0.0f, contentHeight - panel.startPosition.y - listHeight + kScrollTargetHeight);
    widgets_->modeList->jumpToPercentVertical(std::min(100.0f, offset / range * 100));
}

// Closes `UI_SJZDMain` along with the hub if it is still open; the scene may already be null here.
void WanFaUI::teardown() {
    if (GameScene* scene = getScene(); scene != nullptr && scene->getUI(eUI::UI_SJZDMain)) {
        scene->closeUI(eUI::UI_SJZDMain);
    }
}
