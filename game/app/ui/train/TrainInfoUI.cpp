/*
 * Shows one trial stage with its hero, its three star conditions and rewards, and the best
 * records, and starts the battle. init keeps the stage record passed by the caller, and build
 * draws everything that record and the config tables can supply. The pass records come separately:
 * build requests them, and updateHeroInfo fills the four texts when TRAIN_INFOUPDATE arrives.
 * onAttack runs its checks in a fixed order and closes the window once the battle request goes
 * through.
 */
#include "app/ui/train/TrainInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/train/TrainMsg.h"

#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(TrainInfoUI);
HG_WINDOW_SAMPLE(TrainInfoUI, [] {
    pkt::S2C_GetCheckPointInfo record;
    record.DefineID = 70101;
    record.Type = 7;
    record.PassedStar = {1, 0, 1};
    record.Star = 2;
    return UIArgs::of(record);
});

namespace {

constexpr float kInfoFigureScale = 0.6F;
constexpr int kFullStars = 3;

}  // namespace

void TrainInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    record_ = readArgs<Args>(args);
}

void TrainInfoUI::build() {
    row_ = gamedata::loader().row<gamedata::DupCheckPointRow>(record_.DefineID);
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trial stage: no layout {}", kLayout);
        // widgets_ stays empty, which onShow tests before it animates the window.
        return;
    }
    constexpr std::array<const char*, 4> kRecords{"//Text_name1", "//Text_atk1", "//Text_name2",
                                                  "//Text_atk2"};
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .topStars = refsOf<engine::ui::ImageView, 3>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::ImageView>("//Image_star" + std::to_string(i + 1));
        }),
        .records = refsOf<engine::ui::Text, 4>([&](std::size_t k) -> auto& {
            return binder.ref<engine::ui::Text>(kRecords[k]);
        }),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_attack", [this] { onAttack(); });
    auto* name = binder.need<engine::ui::Text>("//Text_stagename");
    for (std::size_t k = 0; k < kRecords.size(); ++k) {
        // Blanks the layout's texts, which stay blank until a reply with a record arrives.
        widgets_->records[k]->setString("");
    }
    conditions_ = partsOf<Condition, 3>([&](std::size_t i) {
        const std::string n = std::to_string(i + 1);
        // Each panel gets its own binder, since all three use the same part names; index 0 binds
        // the parts of Panel_condition1.
        WidgetBinder parts = binderFor(binder.ref<engine::Node>("//Panel_condition" + n),
                                       std::string(kLayout) + " condition " + n);
        return Condition{
            .sign = parts.ref<engine::ui::ImageView>("Image_sign"),
            .finished = parts.ref<engine::Node>("Image_finish"),
            .background = parts.ref<engine::ui::ImageView>("Image_item"),
            .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
            .count = parts.ref<engine::ui::Text>("//Text_count"),
            .text = parts.ref<engine::ui::Text>("Text_condition"),
        };
    });
    auto* expPanel = binder.need<engine::Node>("//Panel_exp");
    auto* exp = binder.need<engine::ui::Text>("//Text_exp");
    auto* cost = binder.need<engine::ui::Text>("//Text_cost");
    registMember<&TrainInfoUI::updateHeroInfo>();
    // Checked only after the buttons are bound, so a stage without a row still opens a window that
    // can be closed. onAttack then does nothing.
    if (row_ == nullptr) {
        engine::log::error("trial stage: no dup_check_point row {}", record_.DefineID);
        return;
    }

    auto* hero = binder.need<engine::ui::Widget>("//Panel_hero");
    const auto* partner = gamedata::loader().row<gamedata::PartnerBaseRow>(row_->ShowPartnerId);
    // A modelID of 0 counts as no model, and the hero panel is left as the layout has it.
    if (partner != nullptr && partner->modelID != 0) {
        GlobalFun::setHeroModle(hero, partner->modelID);
        // Scales what is inside the panel rather than the panel itself, which keeps its layout
        // size.
        for (const auto& child : hero->getChildren()) {
            child->setScale(kInfoFigureScale);
        }
    }
    DialogParts::paintName(name, row_->Name, row_->Color);
    const auto* explain = gamedata::loader().row<TrainRewardExplainRow>(record_.DefineID);
    for (std::size_t i = 0; i < conditions_->size(); ++i) {
        Condition& c = (*conditions_)[i];
        // A condition missing from a short PassedStar list counts as not passed. A list of {1, 0,
        // 1} lights the first and third stars and leaves the second dark.
        const bool passed = i < record_.PassedStar.size() && record_.PassedStar[i] > 0;
        widgets_->topStars[i]->loadTexture(passed ? kStarOn : kStarOff);
        c.sign->loadTexture(passed ? kStarOn : kStarOff);
        c.finished->setVisible(passed);
        // A stage may list fewer than three rewards; the conditions beyond the list hide their
        // item background.
        if (i < row_->DropView.size()) {
            const gamedata::DropViewEntry& drop = row_->DropView[i];
            DialogParts::paintReward({c.background, c.icon, c.frame}, c.count, drop.RewardType, drop.DefineID,
                                     static_cast<double>(drop.Min), false);
        } else {
            c.background->setVisible(false);
        }
        // Without an explanation row the condition texts keep what the layout holds.
        if (explain != nullptr) {
            c.text->setString(i == 0 ? explain->expain1 : i == 1 ? explain->expain2 : explain->expain3);
        }
    }
    // The experience panel disappears at three stars, the same limit at which onAttack refuses
    // another fight.
    expPanel->setVisible(record_.Star < kFullStars);
    exp->setString(std::to_string(ChapterDataPool::getDupGainExp(row_->Stamina)));
    cost->setString(std::to_string(row_->Stamina));
    // Sent last, when the handler is registered and the texts are blanked, so the reply finds both
    // ready.
    TrainMsg::sendGetSeaTrialsPassRecordEvent(record_.DefineID);
}

void TrainInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The opening animation plays once per window; popped_ stops it from replaying when onShow
    // runs again, for example after the formation window closes.
    if (!popped_ && widgets_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->wind);
    }
}

void TrainInfoUI::updateHeroInfo(const evt::TRAIN_INFOUPDATE& update) {
    // widgets_ is certain to be filled here, because build registers this handler only after
    // binding them. The first two texts take the highest record and the last two the lowest, each
    // as a name and then a battle value.
    const pkt::SeaTrialsPassRecord& r = update.record;
    // Player names from the server are plain text in Text widgets.
    widgets_->records[0]->setString(r.HighestPlayerName);
    widgets_->records[1]->setString(GlobalFun::GetWan(r.HighestBattleVar));
    widgets_->records[2]->setString(r.LowestPlayerName);
    widgets_->records[3]->setString(GlobalFun::GetWan(r.LowestBattleVar));
}

// The first check that fails decides what the player sees: a completed stage, then too little
// stamina, then a full bag. Only after all three is the server asked to enter.
void TrainInfoUI::onAttack() {
    if (row_ == nullptr) {
        return;
    }
    if (record_.Star >= kFullStars) {
        showUI(eUI::UI_CommonUIShowTips,
               CommonUIShowTips::Args{.text = GlobalFun::getConsStr(kTextComplete)});
        return;
    }
    // Stamina equal to the cost is enough: a stage costing 6 can be entered with 6, while 5 opens
    // the purchase window and leaves this one open.
    if (PlayerData::get().getTiLi() < row_->Stamina) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    // The full bag has opened its own window; the equipment bag is looked at only with room for heroes.
    if (InventoryData::get().HeroStoreFull() || InventoryData::get().EquipStoreFull()) {
        close();
        return;
    }
    // The battle type is set and the window closed only if reqEnterDup returns true; otherwise the
    // window stays open and the battle type is unchanged.
    if (ChapterMsg::reqEnterDup(static_cast<std::uint8_t>(record_.Type), record_.DefineID, row_->Stamina)) {
        BattleData::setBattleType(eFightType::FT_Dup_Train);
        close();
    }
}
