/*
 * Shows the map of six lands, keeps the training countdowns running and turns touches into actions
 * on a land. What is drawn comes from `JinDiData`: an update event redraws one land or the whole
 * map, and each countdown tick writes the remaining seconds back there. A single layer takes the
 * touches and finds the land through polygons in design coordinates. `countdowns_` holds one slot
 * per training land, and a slot must be emptied whenever its scheduler entry is cancelled, or the
 * land gets no new countdown.
 */
#include "app/ui/jindixiulian/JinDiMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunPolygon.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "config/Config.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

HG_REGISTER_WINDOW(JinDiMainUI);

namespace {

constexpr const char* kChallengeAni = "challengeAni";
constexpr const char* kChallengeEffect = "effect_battle_target";
constexpr float kPressedScale = 1.02F;
constexpr float kWideContentScale = 0.9F;
const engine::Color3B kClosedTint{127, 127, 127};
const engine::Color3B kOpenTint{255, 255, 255};

// The layout's vertices, y counted from the top of the design space.
using Outline = std::initializer_list<std::pair<float, float>>;
// Entry 0 is land 1, so the order has to follow the land ids. The second and third outlines repeat
// their first vertex at the end; the others leave the closing edge to the polygon test.
const std::array<Outline, JinDiData::kLandCount> kOutlines{{
    {{590, 512},
     {459, 556},
     {407, 618},
     {430, 638},
     {484, 650},
     {481, 683},
     {388, 711},
     {404, 730},
     {550, 726},
     {639, 678},
     {635, 512}},
    {{159, 510}, {152, 516}, {149, 531}, {127, 556}, {136, 568}, {107, 580}, {100, 625},
     {87, 631},  {88, 664},  {124, 675}, {149, 711}, {198, 704}, {231, 721}, {263, 709},
     {280, 684}, {319, 701}, {342, 695}, {369, 703}, {432, 682}, {468, 655}, {439, 646},
     {394, 657}, {344, 627}, {333, 621}, {330, 607}, {342, 602}, {332, 588}, {348, 582},
     {324, 516}, {344, 507}, {323, 494}, {294, 486}, {291, 470}, {273, 459}, {269, 471},
     {242, 514}, {228, 523}, {210, 531}, {198, 523}, {170, 514}, {159, 510}},
    {{289, 423},
     {275, 457},
     {292, 483},
     {329, 505},
     {468, 521},
     {595, 485},
     {621, 459},
     {601, 347},
     {478, 334},
     {439, 292},
     {333, 334},
     {357, 349},
     {357, 391},
     {332, 408},
     {336, 414},
     {322, 428},
     {289, 423}},
    {{0, 334},   {35, 521},  {75, 524},  {101, 558}, {141, 534}, {154, 497}, {169, 511}, {206, 529},
     {249, 511}, {270, 472}, {288, 421}, {324, 424}, {336, 414}, {330, 404}, {357, 388}, {355, 346},
     {332, 334}, {244, 376}, {226, 363}, {137, 318}, {68, 358},  {38, 333}},
    {{157, 312},
     {244, 379},
     {326, 333},
     {301, 314},
     {382, 233},
     {323, 163},
     {252, 160},
     {235, 183},
     {150, 155},
     {92, 191},
     {66, 272},
     {192, 294}},
    {{380, 173}, {431, 262}, {614, 265}, {618, 155}, {565, 91}, {398, 143}},
}};

}  // namespace

// Converted on the first call and kept for the program's life. The y axis is flipped because touch
// points count y from the bottom: the vertex {590, 512} becomes {590, `kDesignHeight` - 512}.
const std::array<std::vector<engine::Vec2>, JinDiData::kLandCount>& JinDiMainUI::landPolygons() {
    static const auto polygons = [] {
        std::array<std::vector<engine::Vec2>, JinDiData::kLandCount> made;
        for (std::size_t i = 0; i < kOutlines.size(); ++i) {
            for (const auto& [x, y] : kOutlines[i]) {
                made[i].push_back({x, kDesignHeight - y});
            }
        }
        return made;
    }();
    return polygons;
}

// Takes off the margin by which the visible area exceeds the design size on each side, scaled by
// 0.8 in wide scenes. With a view 100 wider than the design, a touch at x = 370 gives 320 normally
// and 330 in a wide scene.
engine::Vec2 JinDiMainUI::designPoint(engine::Vec2 touch, float width, float height, bool wide) {
    const float k = wide ? 0.8F : 1.0F;
    return {touch.x - k * (width - kDesignWidth) / 2, touch.y - k * (height - kDesignHeight) / 2};
}

// Returns a land id from 1, or nothing outside all outlines. Where outlines overlap, the lower id
// wins because it is tested first.
std::optional<int> JinDiMainUI::landAtDesign(engine::Vec2 point) {
    const auto& polygons = landPolygons();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (GlobalFun::isPointInPolygon(polygons[i], point)) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

// The range check comes before the index, so an id such as 0 or 7 answers false instead of reading
// outside the array.
bool JinDiMainUI::countdownRuns(int land) const {
    return land >= 1 && land <= JinDiData::kLandCount && countdowns_[static_cast<std::size_t>(land) - 1];
}

void JinDiMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_4"),
        .userName = binder.ref<engine::Node>("//Panel_name"),
        .userNameLabel = binder.ref<engine::ui::Text>("//Label_user_name"),
        .helpAmount = binder.ref<engine::ui::Text>("//Label_help_friend_amount"),
        .backCity = binder.onClickRef<engine::ui::Button>(
            "//Button_back_city", [] { JinDiData::seeJinDiByUID(PlayerData::get().getPalyerId(), false); }),
        .collectAll =
            binder.onClickRef<engine::ui::Button>("//Button_shouhuo", [] { JinDiData::showAllReward(); }),
        .oneKey =
            binder.onClickRef<engine::ui::Button>("//Button_onekey", [this] { showUI(eUI::UI_JinDiOneKey); }),
        .skill = binder.onClickRef<engine::ui::Button>("//Button_LDskill",
                                                       [this] { showUI(eUI::UI_JINDI_SKILL); }),
        .skillRed = binder.ref<engine::Node>("//Image_SkillRed"),
        .lands = {},
    };
    auto* raised = binder.need<engine::ui::Widget>("//Panel_14");
    // Raised above its siblings but closed to touch, so it does not take the taps itself.
    raised->setLocalZOrder(2);
    raised->setTouchEnabled(false);
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_content")->setScale(kWideContentScale);
    }
    // The player's own name stands in until `refreshAll` writes the viewed owner's.
    w_->userNameLabel->setString(PlayerData::get().getName());
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Button>("//Button_friend", [] { JinDiData::openFriendList(); });
    w_->collectAll->setLocalZOrder(2);
    for (int index = 1; index <= JinDiData::kLandCount; ++index) {
        const std::string n = std::to_string(index);
        auto& panel = binder.ref<engine::ui::Widget>("//Panel_city" + n);
        WidgetBinder cell = binderFor(panel, "Panel_city" + n);
        // The land's button gives way to its image, behind the marks.
        engine::Node* button = cell.need<engine::Node>("//Button_city" + n);
        auto image = engine::ui::ImageView::create();
        image->loadTexture(JinDiData::getLandImagePath(index));
        // Position and anchor are read while the button is still in the tree; removing it may
        // destroy it.
        image->setPosition(button->getPosition());
        image->setAnchorPoint(button->getAnchorPoint());
        image->setName("Button_city" + n);
        button->removeFromParent();
        panel.addChild(image, -1);
        // Appended in id order, which is what makes `lands[index - 1]` the right entry everywhere
        // else.
        w_->lands.push_back({
            .panel = panel,
            .image = *image,
            .lock = cell.ref<engine::Node>("//Image_lock" + n),
            .challengeIcon = cell.ref<engine::Node>("//challenge_icon_" + n),
            .add = cell.ref<engine::Node>("//Image_add" + n),
            .countdown = cell.ref<engine::ui::Text>("//Label_countdown" + n),
            .riot = cell.ref<engine::Node>("//Image_yibao" + n),
            .hunting = cell.ref<engine::Node>("//xunbaoAni" + n),
            .bubble = cell.ref<engine::Node>("//Image_bubble" + n),
            .finished = cell.ref<engine::Node>("//Image_city_state" + n),
        });
    }
    // The land images have no listeners of their own. This layer spans the visible area and
    // swallows its touches, and `onTouch` works out which land was meant.
    auto touchLayer = engine::ui::Layout::create();
    touchLayer->setName("JinDiTouchLayer");
    const auto& director = engine::Director::get();
    touchLayer->setContentSize({director.visibleWidth(), director.visibleHeight()});
    touchLayer->setTouchEnabled(true);
    touchLayer->setSwallowTouches(true);
    touchLayer->addTouchEventListener(
        [this](engine::ui::Widget* layer, engine::ui::TouchEventType type) { onTouch(layer, type); });
    binder.root().addChild(touchLayer, 0);

    // An update naming a land redraws that land and the one-key button only. The collect-all
    // button follows its own event below, or a full refresh.
    registEvent(EventHandler([this](const evt::JIN_DI_MAIN_UPDATE& update) {
                    if (update.landId) {
                        drawLand(*update.landId);
                        drawOneKey();
                    } else {
                        refreshAll();
                    }
                }),
                this);
    registEvent(EVT::JDXL_SHOW_SHOUHUO_BUTTON, EventHandler([this](const EventArgs&) { drawCollectAll(); }),
                this);
    registEvent(EventHandler(
                    [this](const evt::JINDI_SKILL_RED_POINT& point) { w_->skillRed->setVisible(point.red); }),
                this);
}

void JinDiMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 5);
    // Lets taps through again after `tapLand` has led to another window.
    isTouched_ = false;
    w_->skillRed->setVisible(JinDiData::jdSkillIsLight());
}

// The ticks capture `this`, so none may outlive the window. The map's own entries are cancelled
// through their slots first, then whatever else is still registered, and last the effects'
// armature data is released.
void JinDiMainUI::teardown() {
    stopAllCountdowns();
    JinDiData::unscheduleAllScriptEntry();
    for (const char* effect :
         {"uieffect/eff_ui_function_jindi_1/eff_ui_function_jindi_1",
          "uieffect/eff_ui_function_xiangchang_1/eff_ui_function_xiangchang_1",
          "uieffect/xunbaodonghua/xunbaodonghua", "uieffect/yibaoguangxiao/yibaoguangxiao",
          "uieffect/xunbaojieshu/xunbaojieshu"}) {
        GlobalFun::removeArmatureData(effect);
    }
}

void JinDiMainUI::refreshAll() {
    // The state window's countdown goes too; it starts its own again when it redraws.
    JinDiData::unscheduleAllScriptEntry();
    // The entries behind these slots were just cancelled. Were the slots left filled,
    // `countdownRuns` would stay true and `drawLand` would never restart the countdowns.
    countdowns_ = {};
    w_->helpAmount->setString(std::to_string(JinDiData::getCanHelpTimes()));
    // The count comes from the land list; `drawLand` ignores an index past `kLandCount`.
    for (int index = 1; index <= JinDiData::getLandCnt(); ++index) {
        drawLand(index);
    }
    w_->userNameLabel->setString(JinDiData::getOwnerName());
    const bool friendView = JinDiData::getIsFriend();
    w_->userName->setVisible(friendView);
    w_->backCity->setVisible(friendView);
    drawCollectAll();
    w_->skill->setVisible(!friendView && GlobalFun::funcIsOpen(kSkillFunction));
    drawOneKey();
}

void JinDiMainUI::drawCollectAll() {
    // Collecting is offered for the player's own lands only.
    w_->collectAll->setVisible(JinDiData::isCanCollectAll() && !JinDiData::getIsFriend());
}

void JinDiMainUI::drawOneKey() {
    w_->oneKey->setVisible(!JinDiData::getIsFriend() && !Config::get().IOSTISHEN);
}

// Clears the land's marks, then shows the ones for its state: locked, open but not conquered,
// idle, finished or training. For a conquered land the seconds left decide: below 0 is idle,
// exactly 0 is finished, above 0 is training. On a friend's map only locked and training lands are
// marked.
void JinDiMainUI::drawLand(int index) {
    if (index < 1 || index > JinDiData::kLandCount) {
        return;
    }
    const Land& land = w_->lands[static_cast<std::size_t>(index) - 1];
    engine::Node::Ptr& challengeMark = challengeMarks_[static_cast<std::size_t>(index) - 1];
    // The effect is created anew on each draw, so the old one has to go first or the effects would
    // pile up.
    if (challengeMark != nullptr) {
        challengeMark->removeFromParent();
        challengeMark.reset();
    }
    const bool own = !JinDiData::getIsFriend();
    const auto hideMarks = [&land] {
        for (engine::Node* mark :
             {land.lock.get(), land.add.get(), static_cast<engine::Node*>(land.countdown), land.riot.get(),
              land.hunting.get(), land.bubble.get(), land.finished.get()}) {
            mark->setVisible(false);
        }
        // Hiding does not end the blink; without this the action would run on and the next
        // `BlinkAni` would join it.
        land.add->stopAllActions();
    };
    hideMarks();
    const double left = JinDiData::getLeftTimeByIdx(index);
    const bool training = JinDiData::getLandIsGainByIdx(index) && left > 0;
    // Done ahead of the early returns below, so a land that is no longer training does not keep
    // ticking.
    if (!training) {
        stopCountdown(index);
    }
    if (!JinDiData::getLandIsOpenByIdx(index)) {
        land.lock->setVisible(true);
        GlobalFun::setColor(land.panel, kClosedTint);
        return;
    }
    GlobalFun::setColor(land.panel, kOpenTint);
    if (!JinDiData::getLandIsGainByIdx(index)) {
        if (own) {
            challengeMark = GlobalFun::createUiEffect(kChallengeEffect);
            challengeMark->setName(kChallengeAni);
            challengeMark->setPosition(land.challengeIcon->getPosition());
            land.panel->addChild(challengeMark);
        }
        return;
    }
    if (left < 0) {
        if (own) {
            land.add->setVisible(true);
            GlobalFun::BlinkAni(land.add);
        }
        return;
    }
    if (left == 0) {
        land.bubble->setVisible(own);
        land.finished->setVisible(own);
        return;
    }
    land.countdown->setVisible(true);
    // The cast drops the fraction: 59.9 seconds are shown as 59.
    land.countdown->setString(GlobalFun::formatTime(static_cast<std::int64_t>(left)));
    const bool riot = JinDiData::getLandIsBaodong(index);
    land.riot->setVisible(riot);
    land.hunting->setVisible(!riot);
    // A redraw keeps a running countdown. Starting a second would overwrite the slot and leave the
    // first entry ticking with nothing to cancel it by.
    if (!countdownRuns(index)) {
        startCountdown(index);
    }
}

// The slot is filled before registering, because the tick looks for its seconds there; the entry
// number follows once it is known. With 10 seconds left and a `dt` of 0.5, the slot and
// `JinDiData` both get 9.5 and the label is drawn from 9.
void JinDiMainUI::startCountdown(int index) {
    const auto at = static_cast<std::size_t>(index) - 1;
    countdowns_[at] = Countdown{0, JinDiData::getLeftTimeByIdx(index)};
    countdowns_[at]->entry = JinDiData::RegistScheduler([this, index, at](double dt) {
        // An emptied slot means the countdown was cancelled, so a late tick does nothing.
        if (!countdowns_[at]) {
            return;
        }
        countdowns_[at]->left -= dt;
        const double left = countdowns_[at]->left;
        if (left >= 0) {
            w_->lands[at].countdown->setString(GlobalFun::formatTime(static_cast<std::int64_t>(left)));
            JinDiData::setLandXiuLianLefTime(index, left);
            return;
        }
        // Ended: the land turns finished in the pool and on the map.
        stopCountdown(index);
        // The overshoot is not stored: 0.3 left and a `dt` of 0.5 give -0.2, and a negative value
        // would draw the land as idle rather than finished.
        JinDiData::setLandXiuLianLefTime(index, 0);
    });
}

// Does nothing for an empty slot, so it can be called repeatedly. The index is not checked here
// and must be from 1 to `kLandCount`.
void JinDiMainUI::stopCountdown(int index) {
    auto& slot = countdowns_[static_cast<std::size_t>(index) - 1];
    if (slot) {
        JinDiData::unscheduleScriptEntry(slot->entry);
        slot.reset();
    }
}

void JinDiMainUI::stopAllCountdowns() {
    for (int index = 1; index <= JinDiData::kLandCount; ++index) {
        stopCountdown(index);
    }
}

std::optional<int> JinDiMainUI::landUnder(engine::Vec2 touch) const {
    const auto& director = engine::Director::get();
    return landAtDesign(
        designPoint(touch, director.visibleWidth(), director.visibleHeight(), GlobalFun::isWideScene()));
}

// One touch runs from Began to Ended or Canceled, with `pressed_` and `dragging_` carrying its
// state between calls. The land enlarged at the start is not necessarily the one acted on, since a
// tap goes by the point of release.
void JinDiMainUI::onTouch(engine::ui::Widget* layer, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    switch (type) {
        case TouchEventType::Began: {
            touchStart_ = layer->getTouchBeganPosition();
            dragging_ = false;
            pressed_ = landUnder(touchStart_);
            if (pressed_) {
                w_->lands[static_cast<std::size_t>(*pressed_) - 1].image->setScale(kPressedScale);
            }
            break;
        }
        case TouchEventType::Moved:
            // Once the finger has gone past the limit the touch stays a drag, even if it returns
            // to where it started.
            if ((layer->getTouchMovePosition() - touchStart_).length() > kDragDistance) {
                dragging_ = true;
            }
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled: {
            std::optional<int> tapped;
            // A cancelled touch, a drag, or a touch while an earlier tap is still being handled
            // opens nothing.
            if (type == TouchEventType::Ended && !dragging_ && !isTouched_) {
                tapped = landUnder(layer->getTouchEndPosition());
            }
            if (tapped) {
                const int index = *tapped;
                // Set before the 0.1 second shrink, so a second tap during it or before the next
                // window appears is ignored. `tip` or `onShow` clears it.
                isTouched_ = true;
                w_->lands[static_cast<std::size_t>(index) - 1].image->runAction(
                    engine::Sequence::create(engine::ScaleTo::create(0.1, 1.0F),
                                             engine::CallFunc::create([this, index] { tapLand(index); })));
            }
            dragging_ = false;
            // The tapped land is left to its running scale action; any other pressed land goes
            // back to size at once. Pressed 3 and tapped 3 skips this, while pressed 3 with no tap
            // resets land 3.
            if (pressed_ && pressed_ != tapped) {
                w_->lands[static_cast<std::size_t>(*pressed_) - 1].image->setScale(1.0F);
            }
            pressed_.reset();
            break;
        }
    }
}

void JinDiMainUI::tip(const std::string& text) {
    // A refused tap leads to no other window, so the block is lifted here instead of waiting for
    // `onShow`.
    isTouched_ = false;
    JinDiData::showTip(text);
}

// Runs after the shrink and reads the land's state at that moment, not at the touch. A friend's
// land opens only while it is training; the player's own opens once conquered, whether idle,
// training or finished.
void JinDiMainUI::tapLand(int index) {
    const bool own = !JinDiData::getIsFriend();
    if (!JinDiData::getLandIsOpenByIdx(index)) {
        tip(own ? JinDiData::getLockTips(index) : gamedata::getConsStr(kFriendLandTip));
        return;
    }
    const bool conquered = JinDiData::getLandIsGainByIdx(index);
    const bool training = conquered && JinDiData::getLeftTimeByIdx(index) > 0;
    if (!own && !training) {
        tip(gamedata::getConsStr(kFriendLandTip));
        return;
    }
    // Only the player's own lands get this far unconquered, as a friend's was turned away above.
    // The id is stored before the challenge window is asked for.
    if (!conquered) {
        JinDiData::setOpenLandID(index);
        showUI(eUI::UI_JinDiChallengeUI);
        return;
    }
    JinDiData::openLandByIdx(index);
}
