#include "app/ui/ancientRuins/AncientRuinsMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/ShopType.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsInfoUI.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/fightend/FightEndCells.h"
#include "app/ui/fightend/FightEndChallengeUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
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
constexpr float kModelScale = 0.45f;
constexpr float kBreathHigh = 0.47f;
constexpr float kBreathLow = 0.43f;
constexpr double kFogSeconds = 0.5;
constexpr float kWingHeight = 80;
constexpr float kWingScale = 0.55f;
using RuinsTarget::kHeroSlots;

const pkt::VoidBattleFieldTarget* targetAt(const pkt::S2C_VoidBattleFieldData& state, int index) {
    return index >= 1 && static_cast<std::size_t>(index) <= state.Target.size() ? &state.Target[index - 1]
                                                                                : nullptr;
}

}  // namespace

std::int64_t AncientRuinsMainUI::hpPercent(const pkt::VoidBattleFieldTarget& target) {
    double current = 0;
    double most = 0;
    for (std::size_t i = 0; i < std::min(kHeroSlots, target.FightList.size()); ++i) {
        current += target.FightList[i].CurHP;
        most += target.FightList[i].MaxHP;
    }
    if (most <= 0) {
        return 0;
    }
    // A whole share stays whole: 1000 of 1000 is 100, not 101 by a rounding error.
    return engine::ceilWhole(current * 100 / most - 1e-9);
}

std::string AncientRuinsMainUI::boxImage(bool canGetReward, std::int64_t boxesOpened) {
    if (boxesOpened >= AncientRuinsDataPool::kBoxCount) {
        return "ancientRuins/baoxiang2.png";
    }
    return canGetReward ? "ancientRuins/baoxiang3.png" : "ancientRuins/baoxiang1.png";
}

float AncientRuinsMainUI::scrollPercent(float innerHeight, float viewHeight, float panelY, float firstY) {
    if (innerHeight <= viewHeight) {
        return 0;
    }
    const float distance = std::max(0.0f, innerHeight - panelY - viewHeight + firstY);
    return std::min(100.0f, distance / (innerHeight - viewHeight) * 100);
}

void AncientRuinsMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    vipAtCreation_ = PlayerData::get().getVipLevel();
    resetsAtCreation_ = AncientRuinsDataPool::paidResetsAllowed(vipAtCreation_).value_or(0);
    registEvent(EVT::ANCIENT_UPDATE_INFO, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(EVT::ANCIENT_BATTLE_OVER, EventHandler([this](const EventArgs&) { playFogLift(); }), this);
    registEvent(EVT::ANCIENT_UPDATE_REWARDBOX, EventHandler([this](const EventArgs&) { drawBox(); }), this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { onUpdatePro(); }), this);
}

void AncientRuinsMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    map_ = binder.need<engine::ui::ScrollView>("//ScrollView_map");
    const engine::Size picture = binder.need<engine::ui::ImageView>("//Image_map")->getContentSize();
    map_->setInnerContainerSize(picture);
    map_->setInertiaScrollEnabled(false);
    for (int i = 1; i <= AncientRuinsDataPool::kTargetCount; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i) - 1;
        targets_[slot] = binder.need<engine::ui::Widget>("//Panel_target" + std::to_string(i));
        covers_[slot] = binder.need<engine::Node>("//Panel_cover" + std::to_string(i));
        covers_[slot]->setVisible(false);
        WidgetBinder cover = binderFor(*covers_[slot], std::string(kLayout) + " cover");
        skulls_[slot] = cover.need<engine::Node>("//Image_skull");
        if (i >= kFirstFoggedTarget) {
            fogs_[slot] = cover.need<engine::Node>("//Image_fog");
            fogs_[slot]->setVisible(false);
        }
    }
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Button_back", [this] { close(); });
    WidgetBinder shop =
        binderFor(*binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::anqi)); }),
                  std::string(kLayout) + " shop");
    shop.need<engine::Node>("//Image_redPoint")->setVisible(false);
    binder.onClick("//Button_rank", [] { AncientRuinsMsg::sendVBFGetRankingListEvent(); });
    binder.onClick("//Image_box", [this] { showUI(eUI::UI_AncientRuinsRewardUI); });
    binder.onClick("//Button_reset", [] { AncientRuinsDataPool::get().sendResetEvent(); })
        ->setVisible(!Config::get().IOSTISHEN);
    topBar_ = binder.need<engine::Node>("//Node_topBar");
    redraw();
}

void AncientRuinsMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (topBar_ != nullptr) {
        TopBarUI::entrance(topBar_, this, kTopBarStyle, true);
    }
}

void AncientRuinsMainUI::redraw() {
    if (map_ == nullptr) {
        return;
    }
    if (!AncientRuinsDataPool::get().getInfoData()) {
        engine::log::info("AncientRuinsMainUI: no ruins state held, nothing to draw");
    }
    drawTargets();
    drawCounters();
    drawBox();
    scrollToFocus();
}

void AncientRuinsMainUI::drawTargets() {
    const auto& state = AncientRuinsDataPool::get().getInfoData();
    for (int i = 1; i <= AncientRuinsDataPool::kTargetCount; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i) - 1;
        skulls_[slot]->setVisible(false);
        const pkt::VoidBattleFieldTarget* target = state ? targetAt(*state, i) : nullptr;
        if (target == nullptr || target->Passed == kLocked) {
            targets_[slot]->setVisible(false);
            covers_[slot]->setVisible(true);
            if (fogs_[slot] != nullptr) {
                fogs_[slot]->setVisible(true);
            }
        } else if (target->Passed == kBeaten) {
            targets_[slot]->setVisible(false);
            covers_[slot]->setVisible(true);
            skulls_[slot]->setVisible(true);
        } else {
            // The cover keeps its own visibility: the fog lift after a win shows it once more.
            targets_[slot]->setVisible(true);
            if (fogs_[slot] != nullptr) {
                fogs_[slot]->setVisible(false);
            }
            drawTarget(i, *target);
        }
    }
}

void AncientRuinsMainUI::drawTarget(int index, const pkt::VoidBattleFieldTarget& target) {
    const std::size_t slot = static_cast<std::size_t>(index) - 1;
    WidgetBinder binder = binderFor(*targets_[slot], std::string(kLayout) + " target");
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(target.Name);
    name->setTextColor(FightEndCells::qualityColour(FightEndAncientWinUI::nameColour(target.Color)));
    name->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Text_level")->setString("Lv." + std::to_string(target.Level));
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(target.BattleVar, 100000));
    auto* holder = binder.need<engine::ui::Widget>("//Panel_model");
    if (models_[slot] == nullptr) {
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
        models_[slot] = image.get();
    }
    GlobalFun::setHeroModle(models_[slot], target.Model);
    models_[slot]->stopAllActions();
    models_[slot]->setScale(kModelScale);
    models_[slot]->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1, kBreathHigh), engine::ScaleTo::create(1, kBreathLow))));
    const std::int64_t hp = hpPercent(target);
    binder.need<engine::ui::LoadingBar>("//LoadingBar_hp")->setPercent(static_cast<float>(hp));
    binder.need<engine::ui::Text>("//Text_hp")->setString(std::to_string(hp) + "%");
    engine::Node* wing = binder.need<engine::Node>("//Node_wing");
    wing->removeAllChildren();
    if (target.wing != 0) {
        const gamedata::Json* row =
            gamedata::loader().getConfigByID("wings", static_cast<std::int64_t>(target.wing));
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
    if (map_ == nullptr) {
        return;
    }
    WidgetBinder binder = binderFor(*frameNode, std::string(kLayout) + " box");
    const auto& local = AncientRuinsDataPool::get().getLocalInfo();
    binder.need<engine::ui::ImageView>("//Image_box")
        ->loadTexture(boxImage(local.isCanGetReward, local.rewardBoxCount));
}

void AncientRuinsMainUI::scrollToFocus() {
    const int focus =
        std::clamp(AncientRuinsDataPool::get().getTargetIndex(), 1, AncientRuinsDataPool::kTargetCount);
    const float inner = map_->getInnerContainerSize().height;
    const float view = map_->getContentSize().height;
    scrolled_ = scrollPercent(inner, view, targets_[static_cast<std::size_t>(focus) - 1]->getPositionY(),
                              targets_[0]->getPositionY());
    map_->jumpToPercentVertical(scrolled_);
}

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
        if (now == nullptr || before == nullptr || now->Passed != kOpen || before->Passed != kLocked) {
            continue;
        }
        engine::Node* cover = covers_[slot];
        engine::Node* fog = fogs_[slot];
        cover->setVisible(true);
        fog->setVisible(true);
        fog->setOpacity(255);
        fog->stopAllActions();
        fog->runAction(engine::Sequence::create(engine::FadeTo::create(kFogSeconds, 0),
                                                engine::CallFunc::create([cover, fog] {
                                                    cover->setVisible(false);
                                                    fog->setVisible(false);
                                                    fog->setOpacity(255);
                                                })));
    }
    pool.setPreInfoData(held);
}

void AncientRuinsMainUI::onUpdatePro() {
    AncientRuinsDataPool& pool = AncientRuinsDataPool::get();
    const std::int64_t vip = PlayerData::get().getVipLevel();
    const std::int64_t allowed = AncientRuinsDataPool::paidResetsAllowed(vip).value_or(0);
    if (vip > vipAtCreation_ && allowed > resetsAtCreation_ && pool.getInfoData()) {
        pool.getLocalInfo().resetPayCount =
            allowed - static_cast<std::int64_t>(pool.getInfoData()->PayResetCount);
    }
    drawCounters();
}
