/*
 * Draws the ruins map from the state held in AncientRuinsDataPool and turns touches into requests
 * or further windows. build binds the layout once, and redraw then fills targets, counters, box
 * and scroll position; later events repeat the whole redraw or just the part they concern. Target
 * numbers count from 1 on the map and in the pool, while widgets_->targets, models_ and the
 * state's Target list count from 0, so the code shifts by one at each access. The fog lift works
 * from two states, the previous one and the held one, and makes the held one the previous when it
 * is done.
 */
#include "app/ui/ancientRuins/AncientRuinsMainUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsEvents.h"
#include "app/ui/ancientRuins/AncientRuinsInfoUI.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(AncientRuinsMainUI);

namespace {

using RuinsTarget::kBeaten;
using RuinsTarget::kLocked;
using RuinsTarget::kOpen;
constexpr int kTopBarStyle = 1;
// The picture rests at this scale and breathes between the next two, 0.02 above and 0.02 below it.
constexpr float kModelScale = 0.45f;
constexpr float kBreathHigh = 0.47f;
constexpr float kBreathLow = 0.43f;
constexpr double kFogSeconds = 0.5;
constexpr float kWingHeight = 80;
constexpr float kWingScale = 0.55f;
using RuinsTarget::kHeroSlots;

// Takes a map number from 1 and gives the entry, or null when the number is below 1 or the
// server's list is shorter. Callers treat null as a target that cannot be played, so a short list
// never leads to a read past its end.
const pkt::VoidBattleFieldTarget* targetAt(const pkt::S2C_VoidBattleFieldData& state, int index) {
    return index >= 1 && static_cast<std::size_t>(index) <= state.Target.size() ? &state.Target[index - 1]
                                                                                : nullptr;
}

}  // namespace

// Adds up CurHP and MaxHP over the hero slots and takes one share of the sums, not a mean of the
// heroes' shares. Two heroes with 500 of 1000 and 1 of 1000 give 501 * 100 / 2000 = 25.05, shown
// as 26. Rounding up keeps a target with a sliver of HP from reading 0%.
std::int64_t AncientRuinsMainUI::hpPercent(const pkt::VoidBattleFieldTarget& target) {
    double current = 0;
    double most = 0;
    // The smaller of the two counts is the limit: entries past the hero slots stay out of the sum,
    // and a list with fewer heroes is not read past its end.
    for (std::size_t i = 0; i < std::min(kHeroSlots, target.FightList.size()); ++i) {
        current += target.FightList[i].CurHP;
        most += target.FightList[i].MaxHP;
    }
    // An empty list or one without MaxHP ends here, before the division.
    if (most <= 0) {
        return 0;
    }
    // A whole share stays whole: 1000 of 1000 is 100, not 101 by a rounding error.
    return engine::ceilWhole(current * 100 / most - 1e-9);
}

// The count of opened boxes is tested first, so a claimable flag still set after the last box does
// not bring back the claimable picture.
std::string AncientRuinsMainUI::boxImage(bool canGetReward, std::int64_t boxesOpened) {
    if (boxesOpened >= AncientRuinsDataPool::kBoxCount) {
        return "ancientRuins/baoxiang2.png";
    }
    return canGetReward ? "ancientRuins/baoxiang3.png" : "ancientRuins/baoxiang1.png";
}

// Measures how far the panel lies from the far end of the map and divides by the scrollable
// length. With a map of 2000, a view of 800 and the first panel at 100, the first panel gives 1200
// / 1200 = 100%, a panel at 700 gives 600 / 1200 = 50%, and one at 1500 gives -200, held at 0%.
float AncientRuinsMainUI::scrollPercent(float innerHeight, float viewHeight, float panelY, float firstY) {
    // A map no taller than its view has nothing to scroll; returning here also keeps the divisor
    // below above zero.
    if (innerHeight <= viewHeight) {
        return 0;
    }
    const float distance = std::max(0.0f, innerHeight - panelY - viewHeight + firstY);
    // A panel standing lower than the first would come out above 100, hence the upper limit.
    return std::min(100.0f, distance / (innerHeight - viewHeight) * 100);
}

void AncientRuinsMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The VIP level and its paid resets as they stand at opening are the baseline that onUpdatePro
    // compares with. A level without an allowance counts as 0 resets.
    vipAtCreation_ = PlayerData::get().getVipLevel();
    resetsAtCreation_ = AncientRuinsDataPool::paidResetsAllowed(vipAtCreation_).value_or(0);
    registEvent(EVT::ANCIENT_UPDATE_INFO, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(EVT::ANCIENT_BATTLE_OVER, EventHandler([this](const EventArgs&) { playFogLift(); }), this);
    registEvent(EVT::ANCIENT_UPDATE_REWARDBOX, EventHandler([this](const EventArgs&) { drawBox(); }), this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { onUpdatePro(); }), this);
}

// Binds the widgets, sets up the buttons and ends with the first drawing. widgets_ must be filled
// before that redraw, because the drawing methods read it without a check.
void AncientRuinsMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    std::vector<Target> targets;
    for (int i = 1; i <= AncientRuinsDataPool::kTargetCount; ++i) {
        engine::Node& cover = binder.ref<engine::Node>("//Panel_cover" + std::to_string(i));
        // Covers start hidden, and drawTargets leaves the cover of an open target alone, so a
        // target that is open at the first drawing shows just its panel.
        cover.setVisible(false);
        WidgetBinder parts = binderFor(cover, std::string(kLayout) + " cover");
        Target& target = targets.emplace_back(Target{
            .panel = binder.ref<engine::ui::Widget>("//Panel_target" + std::to_string(i)),
            .cover = cover,
            .skull = parts.ref<engine::Node>("//Image_skull"),
            .fog = std::nullopt,
        });
        // Targets below kFirstFoggedTarget keep an empty fog, which is why drawTargets tests for
        // it. playFogLift starts its loop at the same number and reads the fog without a test, so
        // the two bounds must stay equal.
        if (i >= kFirstFoggedTarget) {
            target.fog = parts.ref<engine::Node>("//Image_fog");
            (*target.fog)->setVisible(false);
        }
    }
    widgets_ = Widgets{
        .map = binder.ref<engine::ui::ScrollView>("//ScrollView_map"),
        .topBar = binder.ref<engine::Node>("//Node_topBar"),
        .targets = std::move(targets),
    };
    // The scrolled area takes the size of the map picture; scrollToFocus later reads this height
    // back for its percentage.
    const engine::Size picture = binder.need<engine::ui::ImageView>("//Image_map")->getContentSize();
    widgets_->map->setInnerContainerSize(picture);
    widgets_->map->setInertiaScrollEnabled(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Button_back", [this] { close(); });
    // The shop button gets a binder of its own, so that the red point looked up below is the one
    // inside this button.
    WidgetBinder shop =
        binderFor(*binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::anqi)); }),
                  std::string(kLayout) + " shop");
    shop.need<engine::Node>("//Image_redPoint")->setVisible(false);
    binder.onClick("//Button_rank", [] { AncientRuinsMsg::sendVBFGetRankingListEvent(); });
    binder.onClick("//Image_box", [this] { showUI(eUI::UI_AncientRuinsRewardUI); });
    // The button is bound in either case and merely hidden when the configuration flag is set.
    binder.onClick("//Button_reset", [] { AncientRuinsDataPool::get().sendResetEvent(); })
        ->setVisible(!Config::get().IOSTISHEN);
    redraw();
}

void AncientRuinsMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
}

// Runs in full even without a held state: the targets are then drawn as locked and the battle
// count as 0, while the other values come from the pool's local info and the player's data.
void AncientRuinsMainUI::redraw() {
    if (!AncientRuinsDataPool::get().getInfoData()) {
        engine::log::info("AncientRuinsMainUI: no ruins state held, nothing to draw");
    }
    drawTargets();
    drawCounters();
    drawBox();
    scrollToFocus();
}

// Sorts the places into three cases: locked shows the cover and its fog, beaten shows the cover
// with the skull, and open shows the panel with its details. A missing state or a missing entry
// counts as locked.
void AncientRuinsMainUI::drawTargets() {
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    for (int i = 1; i <= AncientRuinsDataPool::kTargetCount; ++i) {
        Target& place = widgets_->targets[static_cast<std::size_t>(i) - 1];
        // Cleared for each place first, since just the beaten case turns it on; a target that is
        // no longer beaten after a reset loses its skull this way.
        place.skull->setVisible(false);
        const pkt::VoidBattleFieldTarget* target = state ? targetAt(*state, i) : nullptr;
        if (target == nullptr || target->Passed == kLocked) {
            place.panel->setVisible(false);
            place.cover->setVisible(true);
            if (place.fog) {
                (*place.fog)->setVisible(true);
            }
        } else if (target->Passed == kBeaten) {
            place.panel->setVisible(false);
            place.cover->setVisible(true);
            place.skull->setVisible(true);
        } else {
            // The cover keeps its own visibility: the fog lift after a win shows it once more.
            place.panel->setVisible(true);
            if (place.fog) {
                (*place.fog)->setVisible(false);
            }
            drawTarget(i, *target);
        }
    }
}

// Fills one open target's panel. It runs again at each redraw, so it must replace what the last
// run left: the picture is made once and reused, its animation is restarted and the wing is
// rebuilt.
void AncientRuinsMainUI::drawTarget(int index, const pkt::VoidBattleFieldTarget& target) {
    const std::size_t slot = static_cast<std::size_t>(index) - 1;
    WidgetBinder binder = binderFor(*widgets_->targets[slot].panel, std::string(kLayout) + " target");
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(target.Name);
    // The target's colour is not a quality itself; nameColour maps it to one before the shared
    // text colour is looked up.
    name->setTextColor(GlobalFun::qualityTextColour(AncientRuins::nameColour(target.Color)));
    name->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Text_level")->setString("Lv." + std::to_string(target.Level));
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(target.BattleVar, 100000));
    auto* holder = binder.need<engine::ui::Widget>("//Panel_model");
    // Made on the first drawing of this slot only. Without the test each redraw would lay another
    // picture over the old one.
    if (!models_[slot]) {
        // The picture's place takes the touch too, so a picture not loaded yet can still be chosen.
        holder->setTouchEnabled(true);
        holder->addClickEventListener([this, index](engine::ui::Widget*) { onTargetTouch(index); });
        auto image = engine::ui::ImageView::create();
        image->setName("Image_model");
        image->setScale(kModelScale);
        image->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        image->setTouchEnabled(true);
        image->addClickEventListener([this, index](engine::ui::Widget*) { onTargetTouch(index); });
        holder->addChild(image);
        models_[slot] = image;
    }
    GlobalFun::setHeroModle(models_[slot].get(), target.Model);
    // The breathing never ends by itself, so the old run is stopped before a new one starts;
    // otherwise they would pile up and pull at the scale together. The scale goes back to 0.45
    // first, then swings to 0.47 and 0.43, one second each way.
    models_[slot]->stopAllActions();
    models_[slot]->setScale(kModelScale);
    models_[slot]->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1, kBreathHigh), engine::ScaleTo::create(1, kBreathLow))));
    // The bar and the text share this rounded number, so they cannot disagree.
    const std::int64_t hp = hpPercent(target);
    binder.need<engine::ui::LoadingBar>("//LoadingBar_hp")->setPercent(static_cast<float>(hp));
    binder.need<engine::ui::Text>("//Text_hp")->setString(std::to_string(hp) + "%");
    engine::Node* wing = binder.need<engine::Node>("//Node_wing");
    // Emptied before the test below, so a target that now has no wing loses the old one and a
    // redraw does not stack a second.
    wing->removeAllChildren();
    if (target.wing != 0) {
        const gamedata::Json* row =
            gamedata::loader().getConfigByID("wings", static_cast<std::int64_t>(target.wing));
        // The row is checked step by step, for presence, for being an object and for a text under
        // "effect", because reading the value as a string needs all three. A row that fails is
        // logged, and the target is drawn without a wing.
        const bool named =
            row != nullptr && row->is_object() && row->contains("effect") && (*row)["effect"].is_string();
        if (named) {
            engine::Armature::Ptr armature = GlobalFun::createUiEffect((*row)["effect"].get<std::string>());
            armature->setPosition(0, kWingHeight);
            armature->setScale(kWingScale);
            wing->addChild(armature);
            GlobalFun::breatheAni(armature.get(), kWingScale);
        } else {
            engine::log::error("AncientRuinsMainUI: wing {} has no effect in the wings table", target.wing);
        }
    }
}

// Shows the battles left, the free and paid resets as one sum, and the coin amount without
// decimals. With 1 free and 2 paid resets the reset text reads 3.
void AncientRuinsMainUI::drawCounters() {
    WidgetBinder binder = binderFor(*frameNode, std::string(kLayout) + " counters");
    const AncientRuinsDataPool& pool = AncientRuinsDataPool::get();
    const auto& state = pool.getInfoData();
    binder.need<engine::ui::Text>("//Text_battleCount")
        ->setString(std::to_string(state ? state->BattleCount : 0));
    const auto& local = pool.getLocalInfo();
    binder.need<engine::ui::Text>("//Text_resetCount")
        ->setString(std::to_string(local.resetFreeCount + local.resetPayCount));
    binder.need<engine::ui::Text>("//Text_coin")
        ->setString(fmt::format("{:.0f}", PlayerData::get().getAnQiYGB()));
}

void AncientRuinsMainUI::drawBox() {
    WidgetBinder binder = binderFor(*frameNode, std::string(kLayout) + " box");
    const auto& local = AncientRuinsDataPool::get().getLocalInfo();
    binder.need<engine::ui::ImageView>("//Image_box")
        ->loadTexture(boxImage(local.isCanGetReward, local.rewardBoxCount));
}

// Jumps to the pool's current target without an animation and keeps the percentage for
// scrolledPercent.
void AncientRuinsMainUI::scrollToFocus() {
    // The limits keep the index inside the target list: 0 becomes 1, and a number past the last
    // target becomes the last.
    const int focus =
        std::clamp(AncientRuinsDataPool::get().getTargetIndex(), 1, AncientRuinsDataPool::kTargetCount);
    const float inner = widgets_->map->getInnerContainerSize().height;
    const float view = widgets_->map->getContentSize().height;
    scrolled_ = scrollPercent(inner, view,
                              widgets_->targets[static_cast<std::size_t>(focus) - 1].panel->getPositionY(),
                              widgets_->targets[0].panel->getPositionY());
    widgets_->map->jumpToPercentVertical(scrolled_);
}

// Both the picture and its holder lead here. Without a state the touch is dropped silently; with
// no battles left the player gets a tip instead of the target's window.
void AncientRuinsMainUI::onTargetTouch(int index) {
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    if (!state) {
        return;
    }
    if (state->BattleCount == 0) {
        GlobalFun::showErroTips(kNoBattlesTip);
        return;
    }
    showUI(eUI::UI_AncientRuinsInfoUI, AncientRuinsInfoUI::Args{index});
}

// After a win, fades the fog off the targets that have just opened. It needs the state from before
// the battle as well as the held one; with no previous state nothing fades, but the held one is
// stored for the next comparison.
void AncientRuinsMainUI::playFogLift() {
    AncientRuinsDataPool& pool = AncientRuinsDataPool::get();
    if (!pool.getIsWin() || !pool.getInfoData()) {
        return;
    }
    const pkt::S2C_VoidBattleFieldData& held = *pool.getInfoData();
    const auto& previous = pool.getPreInfoData();
    for (int i = kFirstFoggedTarget; i <= AncientRuinsDataPool::kTargetCount; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i) - 1;
        const pkt::VoidBattleFieldTarget* now = targetAt(held, i);
        const pkt::VoidBattleFieldTarget* before = previous ? targetAt(*previous, i) : nullptr;
        // Only a step from locked to open counts. A target open in both states is skipped, and so
        // is one missing from either list.
        if (now == nullptr || before == nullptr || now->Passed != kOpen || before->Passed != kLocked) {
            continue;
        }
        const Target& place = widgets_->targets[slot];
        engine::Node* cover = place.cover;
        engine::Node* fog = *place.fog;
        cover->setVisible(true);
        fog->setVisible(true);
        // An earlier fade may have stopped halfway, so the fog starts again fully opaque.
        fog->setOpacity(255);
        fog->stopAllActions();
        fog->runAction(engine::Sequence::create(engine::FadeTo::create(kFogSeconds, 0),
                                                engine::CallFunc::create([cover, fog] {
                                                    // Runs when the fade ends. The opacity is restored
                                                    // along with hiding, because drawTargets changes
                                                    // just the visibility and a fog shown again at
                                                    // opacity 0 would not be seen.
                                                    cover->setVisible(false);
                                                    fog->setVisible(false);
                                                    fog->setOpacity(255);
                                                })));
    }
    // From here the held state is the previous one, so a repeated event finds no newly opened
    // target and plays nothing.
    pool.setPreInfoData(held);
}

// Raises the paid resets left when the VIP level has grown since the window opened and brings a
// larger allowance. With 3 allowed now and 1 already paid for, 2 remain.
void AncientRuinsMainUI::onUpdatePro() {
    AncientRuinsDataPool& pool = AncientRuinsDataPool::get();
    const std::int64_t vip = PlayerData::get().getVipLevel();
    const std::int64_t allowed = AncientRuinsDataPool::paidResetsAllowed(vip).value_or(0);
    if (vip > vipAtCreation_ && allowed > resetsAtCreation_ && pool.getInfoData()) {
        pool.getLocalInfo().resetPayCount =
            allowed - static_cast<std::int64_t>(pool.getInfoData()->PayResetCount);
    }
    // Drawn whether or not the resets changed, since the coin text also comes from the player's
    // data.
    drawCounters();
}
