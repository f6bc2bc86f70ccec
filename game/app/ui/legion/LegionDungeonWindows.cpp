/*
 * Shows the guild dungeon from the chapter hub through the chapter map and group dialog to the
 * fight result, with side windows for the reset target, treasure eggs, damage ranking and clear
 * rewards. The windows keep little of their own: they read legion::actor() when they draw, and
 * their buttons call it to act. Changes come back as events, registered in init, that trigger the
 * redraws. build must fill widgets_ before any drawing, as the draw methods use it without a test.
 * Countdowns run on a heartbeat that onShow starts and onHide stops.
 */
#include "app/ui/legion/LegionDungeonWindows.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

HG_REGISTER_WINDOW(DungeonMain);
HG_REGISTER_WINDOW(ChooseAim);
HG_REGISTER_WINDOW(DungeonMap);
HG_REGISTER_WINDOW(DungeonLevel);
HG_REGISTER_WINDOW(HitEgg);
HG_REGISTER_WINDOW(DungeonTreasure);
HG_REGISTER_WINDOW(LegionFightEnd);
HG_REGISTER_WINDOW(HurtRanking);
HG_REGISTER_WINDOW(LegionReward);

namespace {

constexpr int kDgnTopBarStyle = 4;
// Takes one parameter, the number of attempts left, which dgnTimesText fills in.
constexpr std::int64_t kDgnTimesText = 110298;
// build creates the effect by this name and teardown drops its data by the same name, so the two
// must stay in step.
constexpr const char* kDgnMarkerEffect = "effect_battle_target";
constexpr const char* kDgnBoxGlowEffect = "effect_baoxiang_normal";

// What the miss lines of the dungeon windows' cells and rows name.
constexpr const char* kDgnCell = "legion dungeon cell";

// Row and cell lookups through maybe can find nothing, so a null label is skipped and the rest of
// the row is still drawn.
void dgnSetText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

void dgnShow(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// Treasure icons show at 80 by 80 whatever the picture's own size.
void dgnSizeIcon(engine::ui::ImageView* icon) {
    // Adapting to the picture has to be off before the size is set, or the texture's own size
    // would win over the 80 by 80.
    if (icon != nullptr) {
        icon->ignoreContentAdaptWithSize(false);
        icon->setContentSize({80, 80});
    }
}

// Shared by the bar and the group dialog, so both word the attempts alike. The count is read at
// each call and not kept.
std::string dgnTimesText() {
    return gamedata::getConsStr(kDgnTimesText, {legion::actor().getCanAtkTimes()});
}

}  // namespace

// --- Hub ---

void DungeonScreen::listenBar() {
    // A purchase and any other change of the attempts arrive as separate events, and both lead to
    // the same redraw. The hub and the chapter map each call this from their own init.
    for (EvtId id : {EVT::LEGION_BUYTIMERESULT, EVT::updateAtkTimes}) {
        registEvent(id, EventHandler([this](const EventArgs&) { drawTimes(); }), this);
    }
    registEvent(EVT::UPDATE_LEGION_REWARD_LAYER, EventHandler([this](const EventArgs&) { drawRewardDot(); }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

// Fills bar_, which onShow, drawTimes, drawRewardDot and tickTimes use without a test. A window
// built on DungeonScreen therefore has to call this in its build, before any of them can run.
void DungeonScreen::bindBar(WidgetBinder& binder) {
    binder.onClick("//Button_return", [this] { close(); });
    binder.onClick("//Button_reward", [] { openWindow(eUI::UI_LegionReward); });
    binder.onClick("//Button_rank", [] { openWindow(eUI::UI_HurtRanking); });
    binder.onClick("//Button_attack", [] { openWindow(eUI::UI_ChooseAim); });
    binder.onClick("//Button_help", [] { openWindow(eUI::UI_LegionHelp, LegionHelpType::DGN); });
    binder.onClick("//Button_add", [] { legion::actor().buyTimes(); });
    bar_ = Bar{
        .timesArea = binder.ref<engine::Node>("//Panel_times"),
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .nextTime = binder.ref<engine::ui::Text>("//Label_nextTime"),
        .reset = binder.ref<engine::ui::Text>("//Label_reset"),
        .rewardDot = binder.ref<engine::Node>("//Image_rewardDot"),
        .topBarNode = binder.ref<engine::Node>("//Panel_topBar"),
    };
}

// The heartbeat is started with each showing and stopped in onHide, so the countdowns tick only
// while the window is on view.
void DungeonScreen::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(bar_->topBarNode, this, kDgnTopBarStyle, false);
    registHearbeat();
}

void DungeonScreen::onHide() {
    unregistHearbeat();
}

void DungeonScreen::drawTimes() {
    dgnSetText(bar_->times, dgnTimesText());
}

void DungeonScreen::drawRewardDot() {
    dgnShow(bar_->rewardDot, legion::actor().checkCanCollectRwd());
}

// Called from the heartbeat of both the hub and the chapter map. While the dungeon is closed it
// hides the whole attempts area, moves no countdown and adds no attempt.
void DungeonScreen::tickTimes(bool open) {
    if (open) {
        LegionActor& legion = legion::actor();
        const auto [left, text] = legion.getAddTimesStr();
        dgnSetText(bar_->nextTime, text);
        // Nothing left on the countdown means the next free attempt is due, so it is added here,
        // on the tick that notices it. The number on the bar is not redrawn in this method; that
        // waits for an event registered in listenBar.
        if (left <= 0) {
            legion.autoAddTims();
        }
    }
    dgnShow(bar_->timesArea, open);
}

void DungeonMain::init(const UIArgs& args) {
    GameUI::init(args);
    // The tiles depend on this event: build leaves them hidden, and only an update of the dungeon
    // record fills shown_ and leads to a redraw. buildShownTiles has to come first, because redraw
    // walks shown_.
    registEvent(EVT::UPDATE_LEGION_DGN_INFO, EventHandler([this](const EventArgs&) {
                    // The first redraw after a showing waits for the page build.
                    buildShownTiles();
                    drawTimes();
                    drawRewardDot();
                    drawTop();
                    // With a delay set, the update only arms pendingRedraw_ and heartbeat does the
                    // redraw when it runs out; a second update in the meantime starts the wait
                    // again. redraw sets the delay to 0, so later updates draw at once.
                    if (redrawDelay_ > 0) {
                        pendingRedraw_ = redrawDelay_;
                    } else {
                        redraw();
                    }
                }),
                this);
    listenBar();
}

// Makes every tile once, hidden and without chapter data. Later updates only change these tiles,
// so the number of chapters is fixed here for the life of the window.
void DungeonMain::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindBar(binder);
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView_chapters"),
        .openTip = binder.ref<engine::ui::Text>("//Label_openTip"),
        .top = binder.ref<engine::Node>("//Panel_top"),
        .topName = binder.ref<engine::ui::Text>("//Label_topName"),
        .topBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_top"),
        .topPer = binder.ref<engine::ui::Text>("//Label_topPer"),
    };
    auto* model = binder.need<engine::Node>("//Panel_tile");
    // The model is only a pattern for the clones below, so it stays hidden itself, and the shared
    // pointer keeps it available.
    model->setVisible(false);
    tileModel_ = model->sharedPtr();
    widgets_->openTip->setString("每日10:00-21：59开启公会副本");
    // The marker has no parent yet. redraw hangs it on the city under attack, and creation may
    // give nothing, which is why its uses test it.
    marker_ = GlobalFun::createUiEffect(kDgnMarkerEffect);
    // One tile per chapter, chapter 1 at the bottom.
    const std::int64_t chapters = legion::actor().getDgnLevelMax();
    const engine::Size tileSize = model->getContentSize();
    // The scroll area is as tall as all tiles stacked, and never less than one tile even with no
    // chapters. For 20 chapters and tiles 150 high it is 3000.
    widgets_->scroll->setInnerContainerSize(
        {tileSize.width, tileSize.height * static_cast<float>(std::max<std::int64_t>(chapters, 1))});
    for (std::int64_t chapter = 1; chapter <= chapters; ++chapter) {
        engine::Node::Ptr node = tileModel_->clone();
        node->setName("Panel_tile" + std::to_string(chapter));
        // Tiles are stacked upwards without gaps: chapter 1 sits at height 0 and chapter 4 at
        // three tile heights.
        node->setPosition(0, tileSize.height * static_cast<float>(chapter - 1));
        node->setVisible(false);
        WidgetBinder cell = binderFor(*node, kDgnCell);
        Tile tile{
            .node = node,
            .city = cell.ref<engine::ui::ImageView>("//Image_city"),
            .name = cell.ref<engine::ui::Text>("//Label_name"),
            .box = cell.ref<engine::Node>("//Image_box"),
            .cleared = cell.ref<engine::Node>("//Image_clear"),
            .bar = cell.ref<engine::ui::LoadingBar>("//LoadingBar_pro"),
            .percent = cell.ref<engine::ui::Text>("//Label_pro"),
            .hint = cell.ref<engine::Node>("//Label_hint"),
            .need = cell.ref<engine::ui::Text>("//Label_need"),
        };
        // Only a widget can take touches, so a tile of another node type is still shown but does
        // not react. The chapter is captured by value, since the loop variable moves on.
        if (auto* touch = dynamic_cast<engine::ui::Widget*>(tile.node.get())) {
            touch->setTouchEnabled(true);
            UIExtends::onClicked(touch, [this, chapter](engine::ui::Widget*) { touchChapter(chapter); });
        }
        widgets_->scroll->addChild(tile.node);
        // Tiles are added in chapter order, which gives the rule used everywhere below: chapter c
        // is at tiles_[c - 1].
        tiles_.push_back(std::move(tile));
    }
    widgets_->scroll->jumpToBottom();
}

void DungeonMain::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kDgnMarkerEffect));
}

// Sets the delay again for every showing, so the first update after it is drawn late. inside_
// starts from the present state, so that the first heartbeat does not take it for a change and ask
// the server for the record.
void DungeonMain::onShow(const UIArgs& args) {
    DungeonScreen::onShow(args);
    redrawDelay_ = kRedrawDelay;
    inside_ = legion::actor().dgnIsActivated();
}

// Chooses the tiles redraw will show and hides them until it does. Chapters above the one to be
// unlocked next get no entry in shown_, so their tiles stay as build left them, hidden.
void DungeonMain::buildShownTiles() {
    LegionActor& legion = legion::actor();
    shown_.clear();
    // The cap keeps the index inside tiles_. With 20 chapters and an unlock id of 21, the list
    // ends at 20; with an unlock id of 6 it ends at 6, and the tiles from 7 up are not shown.
    const std::int64_t last = std::min(legion.getNeedUnlockDgnID(), legion.getDgnLevelMax());
    for (std::int64_t chapter = 1; chapter <= last; ++chapter) {
        dgnShow(tiles_[static_cast<std::size_t>(chapter - 1)].node.get(), false);
        shown_.push_back(chapter);
    }
}

// Draws each tile in shown_ afresh from the guild state. An open chapter can show progress, a
// chest or the cleared mark, while a locked one is grey and names what is missing. The single
// marker moves to the chapter under attack.
void DungeonMain::redraw() {
    LegionActor& legion = legion::actor();
    ++redraws_;
    const std::optional<std::int64_t> attacked = legion.getAttackDgnID();
    bool markerPlaced = false;
    for (std::int64_t chapter : shown_) {
        Tile& tile = tiles_[static_cast<std::size_t>(chapter - 1)];
        dgnShow(tile.node.get(), true);
        tile.city->loadTexture(legion.getDgnIconPath(chapter));
        dgnSetText(tile.name, legion.getDgnName(chapter));
        // All optional parts are hidden first, so the branches below only need to show what
        // applies and nothing is left over from the previous state.
        for (engine::Node* part : {tile.box.get(), tile.cleared.get(), static_cast<engine::Node*>(tile.bar),
                                   static_cast<engine::Node*>(tile.percent), tile.hint.get()}) {
            dgnShow(part, false);
        }
        if (legion.isOpen(chapter)) {
            dgnShow(tile.need, false);
            tile.city->setGrayed(false);
            if (attacked && *attacked == chapter) {
                if (legion.dgnIsActivated() && marker_) {
                    // There is one marker for all tiles, and a node can have only one parent, so
                    // it leaves its old city before it joins the new one. marker_ holds on to it
                    // in between.
                    marker_->removeFromParent();
                    tile.city->addChild(marker_);
                    markerPlaced = true;
                }
                const std::int64_t done = legion.getCurDngFinishPer(chapter);
                dgnShow(tile.bar, true);
                tile.bar->setPercent(static_cast<float>(done));
                dgnShow(tile.percent, true);
                dgnSetText(tile.percent, std::to_string(done) + "%");
                dgnShow(tile.hint, true);
            }
            if (legion.checkIsCanOpenBoxByDgnid(chapter)) {
                dgnShow(tile.box, true);
            }
            // The chapter under attack can lie at or below the last finished one, and then it
            // shows its progress instead of the mark. With 5 finished and 4 under attack, chapters
            // 1, 2, 3 and 5 are marked and chapter 4 has the bar.
            if (chapter <= legion.getFinishDgnID() && !(attacked && *attacked == chapter)) {
                dgnShow(tile.cleared, true);
            }
        } else {
            tile.city->setGrayed(true);
            dgnShow(tile.need, true);
            const std::int64_t level = legion.getDgnNeedLv(chapter);
            // A locked tile names one obstacle. If the guild's level is high enough, the previous
            // chapter has to be cleared; otherwise the level is shown. For a chapter that needs
            // level 8, a guild at level 7 sees the level and one at level 8 sees the chapter
            // before it.
            dgnSetText(tile.need, static_cast<std::int64_t>(legion.getLv()) >= level
                                      ? fmt::format("需通关{}", legion.getDgnName(chapter - 1))
                                      : gamedata::getConsStr(110303, {level}));
        }
    }
    // No tile took the marker, because no shown chapter is under attack or the dungeon is closed,
    // so it must not stay on its former city.
    if (!markerPlaced && marker_) {
        marker_->removeFromParent();
    }
    // The first drawing after the showing is done, so from now on the update handler redraws
    // without waiting.
    redrawDelay_ = 0;
}

// With no chapter under attack, the last finished one stands in at 100 percent. With one under
// attack, its name and its own percentage are shown.
void DungeonMain::drawTop() {
    LegionActor& legion = legion::actor();
    const std::int64_t chapter = legion.getAttackDgnID().value_or(legion.getFinishDgnID());
    dgnSetText(widgets_->topName, legion.getDgnName(chapter));
    const std::int64_t done = legion.getAttackDgnID() ? legion.getCurDngFinishPer(chapter) : 100;
    widgets_->topBar->setPercent(static_cast<float>(done));
    dgnSetText(widgets_->topPer, std::to_string(done) + "%");
}

// The tests run from the general to the particular: chapter unlocked, time of day, chapter
// attackable, day limit. The first that fails shows its tip and ends the touch, so the order
// decides which reason the player sees. Only a touch that passes them all opens the map.
void DungeonMain::touchChapter(std::int64_t chapter) {
    LegionActor& legion = legion::actor();
    if (legion.isOpen(chapter)) {
        if (!LegionActor::dgnIsCollectTime()) {
            LoginWindows::showTip("公会副本每天10点开启");
            return;
        }
        if (!legion.getIsCanAttack(chapter)) {
            const std::optional<std::int64_t> attacked = legion.getAttackDgnID();
            // Tells the two cases of a chapter that cannot be attacked apart. With chapter 4 under
            // attack, touching 5 gives tip 110302 and touching 3 says it is already cleared. With
            // none under attack, the answer is also that it is cleared.
            if (attacked && *attacked < chapter) {
                GlobalFun::showTips(110302);
            } else {
                LoginWindows::showTip("本章节已通关");
            }
            return;
        }
        // The day limit holds only for chapters beyond the last finished one. A chapter at or
        // below it can be entered even while getCanAttak is false.
        if (chapter > legion.getFinishDgnID() && !legion.getCanAttak()) {
            GlobalFun::showTips(8209);
            return;
        }
        legion.openDungeonMap(chapter);
        return;
    }
    // The chapter is locked, and the tip gives the same reason as the text on its tile. The two
    // must be changed together.
    const std::int64_t level = legion.getDgnNeedLv(chapter);
    if (static_cast<std::int64_t>(legion.getLv()) >= level) {
        LoginWindows::showTip(fmt::format("需通关{}", legion.getDgnName(chapter - 1)));
    } else {
        GlobalFun::showTips(110303, {level});
    }
}

void DungeonMain::heartbeat(double seconds) {
    // A negative value means that no redraw is waiting. Going back to -1 before the redraw makes
    // it happen once, however far the last tick went past zero.
    if (pendingRedraw_ >= 0) {
        pendingRedraw_ -= seconds;
        if (pendingRedraw_ <= 0) {
            pendingRedraw_ = -1;
            redraw();
        }
    }
    LegionActor& legion = legion::actor();
    const bool inside = legion.dgnIsActivated();
    // The dungeon has just opened or closed, so the record is asked for again. inside_ is updated
    // first, which limits this to one request per change rather than one per tick.
    if (inside != inside_) {
        inside_ = inside;
        legion.getDungeonBaseInfo();
    }
    tickTimes(inside);
    // The reset line is written only while the dungeon is open; the opening-hours tip and the top
    // panel take turns below.
    if (inside) {
        dgnSetText(bar().reset, fmt::format("{}后重置至{}章节", LegionActor::getDgnResetTimeStr().words,
                                            legion.getNextAttackId()));
    }
    dgnShow(widgets_->openTip, !inside);
    dgnShow(widgets_->top, inside);
}

// --- Reset choice ---

void ChooseAim::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

// The option texts and ticks are set once, from the state at the time of building. No event
// redraws them afterwards; only choose changes the ticks.
void ChooseAim::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .options = refsOf<engine::ui::CheckBox, 2>([&binder](std::size_t mode) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(mode + 1));
        }),
    };
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"), 1);
    LegionActor& legion = legion::actor();
    const std::int64_t highest = legion.getCanSetNextID();
    binder.need<engine::ui::Text>("//Label_option1")->setString(fmt::format("可重置至{}章", highest));
    // The second option is one chapter lower but never below 1. With 6 as the highest, the options
    // are 6 and 5; with 1, both say 1.
    binder.need<engine::ui::Text>("//Label_option2")
        ->setString(fmt::format("可重置至{}章", std::max<std::int64_t>(highest - 1, 1)));
    binder.need<engine::ui::Text>("//Label_current")->setString(std::to_string(highest) + "章");
    for (int mode = 0; mode < 2; ++mode) {
        engine::ui::CheckBox* option = widgets_->options[static_cast<std::size_t>(mode)];
        // Style 0 ticks the first box and every other value the second, so exactly one is ticked
        // at the start.
        option->setSelected(legion.getSetNextStyle() == 0 ? mode == 0 : mode == 1);
        option->addEventListener(
            [this, mode](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { choose(mode); });
    }
}

void ChooseAim::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Only the guild's owner can change the target. For anyone else the tick is put back and nothing
// is sent on.
void ChooseAim::choose(int mode) {
    LegionActor& legion = legion::actor();
    if (!legion.isOwner()) {
        LoginWindows::showTip("只有会长才可以进行重置");
        // The touched box goes back to where it was.
        const bool before = legion.getSetNextStyle() == 0 ? mode == 0 : mode == 1;
        widgets_->options[static_cast<std::size_t>(mode)]->setSelected(before);
        return;
    }
    // The two check boxes act as a pair of radio buttons. Both are set each time, so touching the
    // ticked box again cannot leave the pair empty.
    for (int other = 0; other < 2; ++other) {
        widgets_->options[static_cast<std::size_t>(other)]->setSelected(other == mode);
    }
    legion.setTomorrowTarget(mode);
}

// --- Chapter map ---

void DungeonMap::init(const UIArgs& args) {
    GameUI::init(args);
    // build fills in no hit points or names, so the groups get their values when this event brings
    // the first redraw.
    registEvent(EVT::UPDATE_LEGION_DGN_INFO, EventHandler([this](const EventArgs&) { redraw(); }), this);
    listenBar();
}

void DungeonMap::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindBar(binder);
    binder.onClick("//Button_treasure", [] { openWindow(eUI::UI_HitEgg); });
    // Widget names count the groups from 1 and the array from 0, so group g is at groups[g - 1].
    // The touch handler gets the number that starts at 1.
    widgets_ = Widgets{
        .groups = partsOf<Group, 4>([this, &binder](std::size_t k) {
            const int g = static_cast<int>(k) + 1;
            const std::string n = std::to_string(g);
            return Group{
                .button = binder.onClickRef("//Button_group" + n, [this, g] { touchGroup(g); }),
                .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_hp" + n),
                .hpImage = binder.ref<engine::Node>("//Image_hp" + n),
                .defeated = binder.ref<engine::Node>("//Image_defeated" + n),
                .camp = binder.ref<engine::ui::ImageView>("//Image_camp" + n),
                .attacker = binder.ref<engine::ui::Text>("//Label_attacker" + n),
            };
        }),
        .name = binder.ref<engine::ui::Text>("//Label_chapter"),
        .doneBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_done"),
        .donePer = binder.ref<engine::ui::Text>("//Label_done"),
        .resetTip = binder.ref<engine::ui::Text>("//Label_resetTip"),
        .treasureHint = binder.ref<engine::Node>("//Image_treasureHint"),
    };
    // The glow is a child of the hint, so it shows and hides with it.
    if (engine::Armature::Ptr glow = GlobalFun::createUiEffect(kDgnBoxGlowEffect)) {
        glow->setName("Armature_boxGlow");
        // A child's position counts from its parent's lower left corner, so the anchor point in
        // points puts the glow exactly where the hint itself is placed.
        glow->setPosition(widgets_->treasureHint->getAnchorPointInPoints());
        widgets_->treasureHint->addChild(glow);
    }
}

void DungeonMap::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kDgnBoxGlowEffect));
}

// Draws the four groups of the opened chapter, then the chapter's own progress. Whether the
// treasure hint shows is gathered along the way and applied once after the loop.
void DungeonMap::redraw() {
    LegionActor& legion = legion::actor();
    ++redraws_;
    bool hint = false;
    for (int g = 1; g <= 4; ++g) {
        Group& group = widgets_->groups[static_cast<std::size_t>(g - 1)];
        const std::int64_t left = legion.calcOneLevelPercent(g);
        group.bar->setPercent(static_cast<float>(left));
        const bool defeated = legion.oneLevelIsFinish(g);
        dgnShow(group.defeated, defeated);
        dgnShow(group.hpImage, !defeated);
        // A group that still stands gets an empty name, which clears one left from a chapter or
        // day when it had fallen.
        dgnSetText(group.attacker, defeated ? legion.getLstFighter(g) : std::string());
        group.button->setBright(!defeated);
        group.camp->loadTexture(baseinfo::FactionTypeIcon(g));
        // One group that has fallen and whose chest the player has not opened is enough for the
        // hint. If groups 1 and 2 are at 0 percent and only the chest of 1 is open, group 2 keeps
        // it lit.
        if (left <= 0 && !legion.isOpenDgnBox(g)) {
            hint = true;
        }
    }
    dgnSetText(widgets_->name, legion.getDgnName(legion.getOpenDgnID()));
    drawTimes();
    const std::int64_t done = legion.getCurDngFinishPer();
    widgets_->doneBar->setPercent(static_cast<float>(done));
    dgnSetText(widgets_->donePer, std::to_string(done) + "%");
    dgnShow(widgets_->treasureHint, hint);
    drawRewardDot();
}

// The fallen group is tested before the opening hours, so it gets its own tip at any time of day.
// The group number goes to DungeonLevel as its argument.
void DungeonMap::touchGroup(int group) {
    LegionActor& legion = legion::actor();
    if (legion.oneLevelIsFinish(group)) {
        GlobalFun::showTips(110304, {GroupName(group)});
        return;
    }
    if (!legion.dgnIsActivated()) {
        LoginWindows::showTip("每日10：00-21:59才可攻打");
        return;
    }
    openWindow(eUI::UI_DungeonLevel, group);
}

// The reset clock and target are written on every tick here, open or closed, while the hub writes
// them only when open.
void DungeonMap::heartbeat(double) {
    LegionActor& legion = legion::actor();
    dgnSetText(bar().reset, LegionActor::getDgnResetTimeStr().clock);
    dgnSetText(widgets_->resetTip, fmt::format("重置至第{}章", legion.getNextAttackId()));
    tickTimes(legion.dgnIsActivated());
}

// --- Group dialog ---

void DungeonLevel::init(const UIArgs& args) {
    GameUI::init(args);
    // build reads group_ for every label, so it is settled in init. The clamp turns a 0 into 1 and
    // a 7 into 4, which keeps it a group that exists.
    group_ = std::clamp(readArgs<Args>(args), 1, 4);
    // This dialog has no shared bar and does not call listenBar, so it listens for changes of the
    // attempts itself.
    for (EvtId id : {EVT::LEGION_BUYTIMERESULT, EVT::updateAtkTimes}) {
        registEvent(id, EventHandler([this](const EventArgs&) { drawTimes(); }), this);
    }
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

// Hit points and rewards are read once and stay as they were when the dialog was built. Only the
// attempts are drawn again, which is why their label alone is kept in widgets_.
void DungeonLevel::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* content = binder.need<engine::Node>("//Panel_content");
    if (GlobalFun::isWideScene()) {
        content->setScale(0.8f);
    }
    GlobalFun::AttachMsgBoxAni(content);
    binder.onClick("//Button_close", [this, content] { GlobalFun::closeMsgBoxAni(this, content); });
    binder.onClick("//Button_lineup", [] { openWindow(eUI::UI_BuZhen); });
    binder.onClick("//Button_fight", [this] { fight(); });
    LegionActor& legion = legion::actor();
    binder.need<engine::ui::ImageView>("//Image_camp")->loadTexture(baseinfo::FactionTypeIcon(group_));
    binder.need<engine::ui::Text>("//Label_desc")->setString(LegionActor::getZyAddDesc(group_));
    binder.need<engine::ui::Text>("//Label_group")->setString(GroupName(group_));
    const std::vector<std::int64_t> gx = legion.getDgnGxRwd(group_);
    // The two values are the lower and upper end of the range. A bound the list does not have is
    // shown as 0 instead of being read past its end.
    binder.need<engine::ui::Text>("//Label_gx")
        ->setString(fmt::format("数量: {}~{}", gx.size() > 0 ? gx[0] : 0, gx.size() > 1 ? gx[1] : 0));
    binder.need<engine::ui::Text>("//Label_exp")->setString("+" + std::to_string(legion.getDgnExpRwd()));
    binder.need<engine::ui::Text>("//Label_kill")->setString(std::to_string(legion.getDgnKillGxRwd()));
    const std::int64_t left = legion.calcOneLevelPercent(group_);
    binder.need<engine::ui::LoadingBar>("//LoadingBar_hp")->setPercent(static_cast<float>(left));
    binder.need<engine::ui::Text>("//Label_hp")->setString(std::to_string(left) + "%");
    widgets_ = Widgets{
        .times = binder.ref<engine::ui::Text>("//Label_times"),
    };
    drawTimes();
}

void DungeonLevel::drawTimes() {
    dgnSetText(widgets_->times, dgnTimesText());
}

// With an attempt left, the attack starts and the dialog closes. With none, the button turns into
// an offer to buy, and the dialog stays open so that the new count can appear in it.
void DungeonLevel::fight() {
    LegionActor& legion = legion::actor();
    if (legion.getCanAtkTimes() > 0) {
        legion.startAtk(group_);
        close();
    } else {
        legion.buyTimes();
    }
}

// --- Treasure eggs ---

std::pair<int, int> HitEgg::eggPlace(int egg) {
    // The inverse of the numbering in build, three eggs to a row. Egg 7 gives slot 1 in row 3. Egg
    // 6 has remainder 0, which stands for slot 3, and (6 - 1) / 3 + 1 puts it in row 2.
    const int slot = egg % 3 == 0 ? 3 : egg % 3;
    return {(egg - 1) / 3 + 1, slot};
}

void HitEgg::init(const UIArgs& args) {
    GameUI::init(args);
    // A new box list can change both the tab marks and the eggs, so both are redrawn. This is the
    // way the eggs of a newly selected group get onto the screen.
    registEvent(EVT::UPDATE_LEGION_HIT_EGG, EventHandler([this](const EventArgs&) {
                    refreshTop();
                    drawEggs();
                }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void HitEgg::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_return", [this] { close(); });
    binder.onClick("//Button_preview", [] { openWindow(eUI::UI_DungeonTreasure); });
    for (int g = 1; g <= 4; ++g) {
        binder.onClick("//Button_tab" + std::to_string(g), [this, g] { selectGroup(g); });
    }
    widgets_ = Widgets{
        .countdown = binder.ref<engine::ui::Text>("//Label_countdown"),
        .tip1 = binder.ref<engine::ui::Text>("//Label_tip1"),
        .tip2 = binder.ref<engine::ui::Text>("//Label_tip2"),
        .topBarNode = binder.ref<engine::Node>("//Panel_topBar"),
        .bars = refsOf<engine::ui::LoadingBar, 4>([&binder](std::size_t k) -> engine::ui::LoadingBar& {
            return binder.ref<engine::ui::LoadingBar>("//LoadingBar_hp" + std::to_string(k + 1));
        }),
        .collectable = refsOf<engine::Node, 4>([&binder](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_can" + std::to_string(k + 1));
        }),
        .collected = refsOf<engine::Node, 4>([&binder](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_got" + std::to_string(k + 1));
        }),
    };
    auto* list = binder.need<engine::ui::ListView>("//ListView_eggs");
    engine::Node::Ptr row = GlobalFun::loadUI("legion_DungeonEggItem.csb");
    if (!row) {
        engine::log::error("HitEgg: the egg row layout cannot be loaded");
        // An empty layout stands in so that the loop below still has a node to clone.
        row = engine::ui::Layout::create();
    }
    eggs_.clear();
    for (int r = 1; r <= kRows; ++r) {
        engine::Node::Ptr cell = row->clone();
        for (int slot = 1; slot <= 3; ++slot) {
            // Numbers run through the rows: slot 3 of row 2 is (2 - 1) * 3 + 3 = 6. As the eggs
            // are added in this order, egg n is at eggs_[n - 1].
            const int egg = (r - 1) * 3 + slot;
            const std::string n = std::to_string(slot);
            WidgetBinder parts = binderFor(*cell, kDgnCell);
            Egg& held = eggs_.emplace_back(Egg{
                .button = parts.ref<engine::ui::Widget>("//Button_egg" + n),
                .open = parts.ref<engine::Node>("//Panel_open" + n),
                .icon = parts.ref<engine::ui::ImageView>("//Image_icon" + n),
                .frame = parts.ref<engine::ui::ImageView>("//Image_frame" + n),
                .count = parts.ref<engine::ui::Text>("//Label_count" + n),
                .opener = parts.ref<engine::ui::Text>("//Label_name" + n),
            });
            // Every row is a clone with the same three button names, so the number across all rows
            // makes each name unique in the list. The renaming must follow the lookup by the old
            // name.
            held.button->setName("Button_egg_" + std::to_string(egg));
            UIExtends::onClicked(held.button, [this, egg](engine::ui::Widget*) { touchEgg(egg); });
            parts.ref<engine::ui::Text>("//Label_num" + n).setString(std::to_string(egg));
        }
        list->pushBackCustomItem(cell);
    }
    refreshTop();
    // Selecting a group asks for its box list, so this comes last, when widgets_ and all eggs are
    // ready to be drawn.
    selectGroup(1);
}

void HitEgg::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBarNode, this, kDgnTopBarStyle, false);
    // One tick by hand fills in the countdown and tips at once, so the layout's own texts do not
    // show until the first real tick.
    heartbeat(0);
    registHearbeat();
}

void HitEgg::onHide() {
    unregistHearbeat();
}

// The same labels serve two sentences. For a fallen group they give the time left to collect, and
// for a standing one the hours in which it has to be beaten. Testing on every tick switches the
// wording soon after the group falls or another tab is chosen.
void HitEgg::heartbeat(double) {
    const bool defeated = legion::actor().oneLevelIsFinish(group_);
    dgnShow(widgets_->tip1, !defeated);
    if (defeated) {
        dgnSetText(widgets_->countdown, LegionActor::getDgnResetTimeStr().words);
        dgnSetText(widgets_->tip2, "内，可以领取");
    } else {
        dgnSetText(widgets_->countdown, "10:00-22:00");
        dgnSetText(widgets_->tip2, "点内击杀，可以领取");
    }
}

void HitEgg::refreshTop() {
    LegionActor& legion = legion::actor();
    for (int g = 1; g <= 4; ++g) {
        const auto k = static_cast<std::size_t>(g - 1);
        const std::int64_t left = legion.calcOneLevelPercent(g);
        widgets_->bars[k]->setPercent(static_cast<float>(left));
        // A standing group shows neither mark. A fallen one shows exactly one of them, depending
        // on whether the player has opened its chest.
        const bool defeated = left <= 0;
        const bool opened = legion.isOpenDgnBox(g);
        dgnShow(widgets_->collectable[k], defeated && !opened);
        dgnShow(widgets_->collected[k], defeated && opened);
    }
}

void HitEgg::selectGroup(int group) {
    // group_ changes before the request, because drawEggs uses it when the list arrives. The eggs
    // on view stay those of the former group until then.
    group_ = std::clamp(group, 1, 4);
    legion::actor().getBoxInfo(group_);
}

// The egg is the place on the board, while index is the treasure entry found in it, and the two
// are unrelated. The entry is looked up for the opened chapter and the selected group.
void HitEgg::showOpenEgg(int egg, std::uint32_t index, const std::string& opener) {
    Egg& held = eggs_[static_cast<std::size_t>(egg - 1)];
    dgnShow(held.button, false);
    dgnShow(held.open, true);
    const auto entry = legion::actor().getOneTreasureCfg(legion::actor().getOpenDgnID(), group_, index);
    if (entry && entry->size() >= 3) {
        DialogParts::paintReward({nullptr, held.icon, held.frame}, held.count, (*entry)[0], (*entry)[1],
                                 static_cast<double>((*entry)[2]), false);
        // The fixed size is set after the reward is painted, since the picture has its own.
        dgnSizeIcon(held.icon);
    } else {
        engine::log::error("HitEgg: group {} of chapter {} has no treasure entry {}", group_,
                           legion::actor().getOpenDgnID(), index);
        // Without a valid entry the count is blanked, so that no number from an earlier group
        // remains. The egg still shows as open with its opener's name.
        dgnSetText(held.count, "");
    }
    dgnSetText(held.opener, opener);
}

// Goes through all eggs and sets both states, since the same widgets are used again for each group
// and an egg open in one may be closed in another.
void HitEgg::drawEggs() {
    LegionActor& legion = legion::actor();
    for (int egg = 1; egg <= kEggs; ++egg) {
        const auto k = static_cast<std::uint32_t>(egg);
        if (legion.getBoxIsOpen(group_, k)) {
            showOpenEgg(egg, legion.getBoxRwdID(group_, k).value_or(0),
                        legion.getOpenedPlayerName(group_, k));
        } else {
            Egg& held = eggs_[static_cast<std::size_t>(egg - 1)];
            dgnShow(held.button, true);
            dgnShow(held.open, false);
        }
    }
}

// Refuses before anything is sent if the group still stands or the player has already opened a
// chest there, as each group gives one. The answer to openBox comes back through RecvS2C_openBox,
// which calls updateEgg.
void HitEgg::touchEgg(int egg) {
    LegionActor& legion = legion::actor();
    if (!legion.oneLevelIsFinish(group_)) {
        LoginWindows::showTip(fmt::format("击败[{}]才能开宝箱哦", GroupName(group_)));
        return;
    }
    if (legion.isOpenDgnBox(group_)) {
        LoginWindows::showTip("已经领取过了");
        return;
    }
    legion.openBox(egg, group_);
}

void HitEgg::updateEgg(std::uint32_t egg, std::uint32_t) {
    refreshTop();
    // The number comes from the server, so it is checked before it becomes an index. The treasure
    // is read from the guild state, which the caller has to update first, and the opener is the
    // player, whose own request this answers.
    if (egg >= 1 && egg <= kEggs) {
        showOpenEgg(static_cast<int>(egg), legion::actor().getOpenBoxID(group_), PlayerData::get().getName());
    }
}

// --- Treasure preview ---

void DungeonTreasure::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void DungeonTreasure::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_treasure"),
        .countdown = binder.ref<engine::ui::Text>("//Label_countdown"),
        .tabs = refsOf<engine::ui::CheckBox, 4>([&](std::size_t k) -> engine::ui::CheckBox& {
            const int g = static_cast<int>(k) + 1;
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(g));
            tab.addEventListener(
                [this, g](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { select(g); });
            return tab;
        }),
    };
    for (const char* name : {"//Button_close", "//Button_close2"}) {
        binder.onClick(name, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    }
    // select uses the list and the tabs, so it can run only after widgets_ is filled.
    select(1);
}

void DungeonTreasure::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    registHearbeat();
}

void DungeonTreasure::onHide() {
    unregistHearbeat();
}

void DungeonTreasure::heartbeat(double) {
    dgnSetText(widgets_->countdown, LegionActor::getDgnResetTimeStr().clock);
}

// Counts rows, not treasures: each row holds up to three.
std::size_t DungeonTreasure::rowCount() const {
    return widgets_->list->getItemCount();
}

// Rebuilds the whole list for one group. Every tab is set, not only the touched one, so one alone
// is ticked even when the player touches the ticked tab again.
void DungeonTreasure::select(int group) {
    LegionActor& legion = legion::actor();
    for (int g = 1; g <= 4; ++g) {
        widgets_->tabs[static_cast<std::size_t>(g - 1)]->setSelected(g == group);
    }
    widgets_->list->removeAllItems();
    const std::int64_t chapter = legion.getOpenDgnID();
    const std::size_t entries = legion.getTreasureCnt(chapter, group);
    // Each pass makes one row. With 7 entries the rows start at 1, 4 and 7, and the last has a
    // single filled slot.
    for (std::size_t first = 1; first <= entries; first += 3) {
        auto row = engine::ui::Layout::create();
        row->setContentSize({540, 140});
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const std::size_t k = first + slot;
            const auto entry = legion.getOneTreasureCfg(chapter, group, k);
            // The slots are centred at 90, 270 and 450, which divides the 540 wide row into three
            // equal parts.
            const float x = 90 + 180 * static_cast<float>(slot);
            auto left = engine::ui::Text::create("", std::string(GAME_FONT), 18);
            left->setName("Label_entry" + std::to_string(k));
            left->setPosition(x, 10);
            row->addChild(left);
            // Four values are needed, the fourth being the total shown below. A missing or short
            // entry ends the row, and its label stays in the row, empty and hidden.
            if (!entry || entry->size() < 4) {
                left->setVisible(false);
                break;
            }
            auto head = DialogParts::rewardHead((*entry)[0], (*entry)[1], static_cast<double>((*entry)[2]));
            head->setName("Panel_entry" + std::to_string(k));
            // The x of the head is its left edge, so half its width is taken off to centre it over
            // the label.
            head->setPosition(x - DialogParts::kRewardHeadSize.width / 2, 25);
            row->addChild(head);
            left->setString("数量:" + std::to_string(legion.getRwdLeftNum(group, k)) + "/" +
                            std::to_string((*entry)[3]));
        }
        widgets_->list->pushBackCustomItem(row);
    }
}

// --- Fight result ---

int LegionFightEnd::getFightResult() const {
    // The result is the same for every attack. Whether the group fell shows only in the kill row
    // of initView.
    return eFightResult::FR_FightOver;
}

void LegionFightEnd::initView() {
    LegionActor& legion = legion::actor();
    // If no attack is stored, a default record stands in and the screen is still built.
    const LegionDgnAttack attack = legion.getCurAtkCompleteData().value_or(LegionDgnAttack{});
    const bool kill = attack.islastatk == 1;
    const std::int64_t bonus = kill ? legion.getDgnKillGxRwd() : 0;
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img", std::string("text/txt-common/zhandoujiangli.png"));
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
    addCell<FightEndGainMoneyUI>("ProjectNode_hurt", FightEndGainMoneyUI::Kind{11, std::nullopt},
                                 std::to_string(attack.hurt));
    // The stored gx includes the kill bonus, which has its own row, so it is taken off here to
    // avoid showing it twice. With 150 in all and a bonus of 50, the rows read 100 and 50. Without
    // a kill the bonus is 0 and the full amount stays.
    addCell<FightEndGainMoneyUI>("ProjectNode_gx", FightEndGainMoneyUI::Kind{MoneyType::jtgx, std::nullopt},
                                 std::to_string(attack.gx - bonus));
    engine::Node* killNode =
        root ? binderFor(*root, kDgnCell).maybe<engine::Node>("//ProjectNode_kill") : nullptr;
    // The row is part of the layout, so it has to be hidden when the attack did not kill.
    dgnShow(killNode, kill);
    if (kill) {
        addCell<FightEndGainMoneyUI>("ProjectNode_kill", FightEndGainMoneyUI::Kind{12, std::nullopt},
                                     std::to_string(bonus));
    }
}

// --- Damage ranking ---

std::string HurtRanking::damageText(std::int64_t damage) {
    // From 10000 up the number is cut to whole ten-thousands and a unit text is added. 9999 stays
    // as it is, while 25999 becomes 2 with the unit, as the division drops the rest.
    return damage < 10000 ? std::to_string(damage)
                          : std::to_string(damage / 10000) + gamedata::getConsStr(110021);
}

void HurtRanking::init(const UIArgs& args) {
    GameUI::init(args);
    // The event is shared by several rankings, and a change in another one must not rebuild this
    // list.
    registEvent(EventHandler([this](const evt::LEGION_RANK_CHANGED& changed) {
                    if (changed.kind == getRankType::HURT) {
                        updateUI();
                    }
                }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void HurtRanking::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* content = binder.need<engine::Node>("//Panel_content");
    for (const char* name : {"//Button_close", "//Button_close2"}) {
        binder.onClick(name, [this, content] { GlobalFun::closeMsgBoxAni(this, content); });
    }
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .myRank = binder.ref<engine::ui::Text>("//Label_myRank"),
        .myHurt = binder.ref<engine::ui::Text>("//Label_myHurt"),
        .myTimes = binder.ref<engine::ui::Text>("//Label_myTimes"),
        .noData = binder.ref<engine::Node>("//Label_noData"),
    };
    rowModel_ = GlobalFun::loadUI("legion_DungeonAllMemberRankItem.csb");
}

void HurtRanking::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The list is asked for at each showing and is drawn when the changed event for this ranking
    // arrives.
    legion::actor().getRankInfo(getRankType::HURT);
}

// Builds the list anew from the ranking in the guild state, then fills in the player's own line.
// That line is written even when the list is empty or the row layout did not load.
void HurtRanking::updateUI() {
    LegionActor& legion = legion::actor();
    const std::size_t n = legion.getRankMemCnt(RankType::HURT);
    widgets_->list->removeAllItems();
    dgnShow(widgets_->noData, n == 0);
    // Places count from 1, as the ranking lookups expect. Without a row model the loop does not
    // start.
    for (std::size_t i = 1; i <= n && rowModel_; ++i) {
        engine::Node::Ptr row = rowModel_->clone();
        const auto field = [&](std::string_view key) {
            return legion.getRankPlayerMemInfo(RankType::HURT, i, key);
        };
        dgnSetText(binderFor(*row.get(), kDgnCell).maybe<engine::ui::Text>("//Label_name"), field("name"));
        dgnSetText(binderFor(*row.get(), kDgnCell).maybe<engine::ui::Text>("//Label_times"),
                   "今日攻打次数:" + field("atktimes"));
        const std::string hurt = field("hurt");
        // The ranking gives every field as text. strtoll yields 0 for an empty or non-numeric one,
        // so such a row shows 0 damage.
        dgnSetText(binderFor(*row.get(), kDgnCell).maybe<engine::ui::Text>("//Label_hurt"),
                   damageText(std::strtoll(hurt.c_str(), nullptr, 10)));
        drawRankPlace(*row, i);
        const std::int64_t vip = std::strtoll(field("vip").c_str(), nullptr, 10);
        auto* badge = binderFor(*row.get(), kDgnCell).maybe<engine::ui::ImageView>("//Image_vip");
        dgnShow(badge, vip > 0);
        if (badge != nullptr && vip > gamedata::VIPGMFIRST) {
            badge->loadTexture("text/txt-common/SVIP.png");
        }
        // The head, its frame and the name colour follow the quality of the player's hero.
        const GlobalFun::ShowInfo hero =
            GlobalFun::getPartnerIconName(std::strtoll(field("defineid").c_str(), nullptr, 10));
        if (auto* head = binderFor(*row.get(), kDgnCell).maybe<engine::ui::ImageView>("//Image_head")) {
            head->loadTexture("icon/knight/" + field("avatar") + ".png");
            head->ignoreContentAdaptWithSize(false);
            head->setContentSize({90, 90});
            // The frame is placed on the head's position and added to the row after it, so it lies
            // on top.
            auto frame = engine::ui::ImageView::create(GlobalFun::getHeroBorder(hero.color));
            frame->setName("Image_headFrame");
            frame->setPosition(head->getPosition());
            row->addChild(frame);
        }
        if (auto* name = binderFor(*row.get(), kDgnCell).maybe<engine::ui::Text>("//Label_name")) {
            // Colours count from 1 and the array from 0. The clamp keeps the index within 0 to 7,
            // so a hero colour of 0 takes the first entry and 9 the last.
            const auto& rgb = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(
                std::clamp<std::int64_t>(hero.color, 1, 8) - 1)];
            name->setTextColor({rgb.r, rgb.g, rgb.b, 255});
        }
        widgets_->list->pushBackCustomItem(row);
    }
    const std::uint32_t mine = legion.getMyHurtRank();
    // Rank 0 means the player is not in the ranking, and a text stands in for the number.
    dgnSetText(widgets_->myRank, mine == 0 ? gamedata::getConsStr(110200) : std::to_string(mine));
    dgnSetText(widgets_->myHurt, damageText(legion.getMyHurt(RankType::HURT)));
    dgnSetText(widgets_->myTimes, std::to_string(legion.getAtkTimes()));
}

void HurtRanking::drawRankPlace(engine::Node& row, std::size_t place) {
    auto* number = binderFor(row, kDgnCell).maybe<engine::ui::Text>("//Label_rank");
    // An empty path means that the place has no crown and shows its number. Otherwise the number
    // is hidden, but it still serves to position the crown.
    const std::string crown = LegionActor::getRankIconPath(static_cast<std::uint32_t>(place));
    dgnSetText(number, std::to_string(place));
    dgnShow(number, crown.empty());
    if (!crown.empty()) {
        auto image = engine::ui::ImageView::create(crown);
        image->setName("Image_crown");
        if (number != nullptr) {
            image->setPosition(number->getPosition());
        }
        row.addChild(image);
    }
}

// --- Clear rewards ---

void LegionReward::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::UPDATE_LEGION_REWARD_LAYER, EventHandler([this](const EventArgs&) { reload(); }), this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionReward::build() {
    WidgetBinder binder = bindLayout(kLayout);
    for (const char* name : {"//Button_close", "//Button_close2"}) {
        binder.onClick(name, [this] { close(); });
    }
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_rewards"),
        .current = binder.ref<engine::ui::Text>("//Label_current"),
    };
    rowModel_ = GlobalFun::loadUI("LegionRewardItem.csb");
}

void LegionReward::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    LegionActor& legion = legion::actor();
    // The chapter before the one to be unlocked next, but at least the first: an unlock id of 6
    // shows chapter 5, and an id of 1 would give 0 and shows chapter 1.
    const std::int64_t shown = legion.getNeedUnlockDgnID() - 1;
    dgnSetText(widgets_->current, legion.getDgnName(shown <= 0 ? 1 : shown));
    reload();
}

// Rebuilds the rows and their states together, so rows_ and the list match whenever the row layout
// is there. Runs at each showing and after each collected reward.
void LegionReward::reload() {
    LegionActor& legion = legion::actor();
    widgets_->list->removeAllItems();
    rows_.clear();
    const std::int64_t finished = legion.getFinishDgnID();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(legion.getDgnLevelMax()); ++i) {
        // i is a position in reward order, not a chapter number, so everything below uses
        // entry->chapter. The first position without an entry ends the list.
        const std::optional<LegionDgnReward> entry = legion.getDgnRwdCfg(i);
        if (!entry) {
            break;
        }
        // Being unfinished outweighs the collected flag. With 5 finished, chapter 6 is NotFinished
        // in any case, and chapter 3 is Collected or Collect depending on the flag.
        const RowState state = entry->chapter > finished ? RowState::NotFinished
                               : entry->iscollect        ? RowState::Collected
                                                         : RowState::Collect;
        // The state is recorded before the layout is tested, so rows_ is complete even when no row
        // can be drawn.
        rows_.emplace_back(entry->chapter, state);
        if (!rowModel_) {
            continue;
        }
        engine::Node::Ptr row = rowModel_->clone();
        row->setName("Panel_reward" + std::to_string(entry->chapter));
        dgnSetText(binderFor(*row.get(), kDgnCell).maybe<engine::ui::Text>("//Label_name"),
                   legion.getDgnName(entry->chapter));
        auto* collect = binderFor(*row.get(), kDgnCell).maybe<engine::ui::Widget>("//Button_collect");
        dgnShow(collect, state == RowState::Collect);
        dgnShow(binderFor(*row.get(), kDgnCell).maybe<engine::Node>("//Image_collected"),
                state == RowState::Collected);
        dgnShow(binderFor(*row.get(), kDgnCell).maybe<engine::Node>("//Image_notFinished"),
                state == RowState::NotFinished);
        if (collect != nullptr) {
            // The click comes long after this pass, when entry is gone, so the handler holds its
            // own copy of the number.
            const std::int64_t chapter = entry->chapter;
            UIExtends::onClicked(collect,
                                 [chapter](engine::ui::Widget*) { legion::actor().collectReward(chapter); });
        }
        const auto rewards = legion.getDgnRwdCfgByDgnId(entry->chapter);
        WidgetBinder cell = binderFor(*row.get(), kDgnCell);
        for (std::size_t j = 1; j <= 3; ++j) {
            const std::string n = std::to_string(j);
            auto* count = cell.maybe<engine::ui::Text>("//Label_count" + n);
            // The count alone does not say what it counts: the reward's picture stands over it.
            const DialogParts::ItemHead head{
                .background = cell.maybe<engine::ui::ImageView>("//Image_iconbg" + n),
                .icon = cell.maybe<engine::ui::ImageView>("//Image_icon" + n),
                .frame = cell.maybe<engine::ui::ImageView>("//Image_color" + n)};
            // A row has three reward slots. Unfilled ones are hidden with count and picture, and
            // rewards past the third are not shown.
            const bool shown = j <= rewards.size();
            for (engine::Node* part : std::initializer_list<engine::Node*>{
                     count, head.background.get(), head.icon.get(), head.frame.get()}) {
                dgnShow(part, shown);
            }
            if (shown && rewards[j - 1].size() >= 3) {
                dgnSetText(count, "x" + std::to_string(rewards[j - 1][2]));
                // The count is already written with its "x", so paintReward gets no label and only
                // paints the picture.
                DialogParts::paintReward(head, nullptr, rewards[j - 1][0], rewards[j - 1][1], 0, false);
            }
        }
        widgets_->list->pushBackCustomItem(row);
    }
}
