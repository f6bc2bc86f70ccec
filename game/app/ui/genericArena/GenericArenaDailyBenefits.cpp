/*
 * Lists the daily benefit of each grade in a table and, in a separate own panel, the player's
 * grade, points and today's benefit with the claim button. build() binds the layout, keeps the
 * templates and wires the table and the event; onShow() then draws both parts. The window keeps no
 * copy of the arena state: each redraw of the own panel reads the main info from the data pool.
 * claim() only sends a request; the reply handler patches the pool and raises
 * GENERICARENA_UPDATE_MAINUI, which redraws the own panel but not the table.
 */
#include "app/ui/genericArena/GenericArenaDailyBenefits.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaEvents.h"
#include "app/ui/genericArena/GenericArenaMsg.h"
#include "app/ui/genericArena/GenericArenaRewardIcons.h"
#include "app/ui/genericArena/GenericArenaShared.h"
#include "app/ui/genericArena/GenericArenaTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"

#include <any>

HG_REGISTER_WINDOW(GenericArenaDailyBenefits);

namespace {

using genericArena::gradeName;
using genericArena::pool;
using genericArena::takeOut;

}  // namespace

std::int64_t GenericArenaDailyBenefits::shownGrade() {
    const auto& main = pool().getMainInfoData();
    if (!main) {
        return 0;
    }
    // With rewardstate 1, rewardgradid 5 and gradid 6 this gives 5. Once the claim is granted the
    // pool holds state 2, and the same call gives 6.
    return main->rewardstate == 1 ? main->rewardgradid : main->gradid;
}

void GenericArenaDailyBenefits::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .grade = binder.ref<engine::ui::Text>("//Value_CurDuanWei"),
        .points = binder.ref<engine::ui::Text>("//Value_JingJiDian"),
        .ownItems = binder.ref<engine::Node>("//Panel_Oweritembg"),
        .claim = binder.onClickRef<engine::ui::Button>("//Button_lingqu", [this] { claim(); }),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    // The templates live in members because they are used long after build(): the fill below
    // dereferences itemTemplate_ and setOwerInfoPanel() clones awardTemplate_. They must be set
    // before the first cell is filled.
    itemTemplate_ = takeOut(binder.need<engine::Node>("//Panel_item"));
    rowTemplate_ = takeOut(binder.need<engine::Node>("//Panel_model"));
    awardTemplate_ = takeOut(binder.need<engine::Node>("//Panel_award"));

    cells_ = CellTable<RowParts>::of(
        *this, std::string(kLayout) + " benefit row", *rowTemplate_,
        {.count = [] { return gamedata::dailyBenefitRows().size(); },
         .bind =
             [](WidgetBinder& parts) {
                 return RowParts{
                     .name = parts.ref<engine::ui::Text>("//Text_Name"),
                     .icon = parts.ref<engine::ui::ImageView>("//ImageView_item"),
                     .tip = parts.ref<engine::ui::Text>("//Label_tip"),
                     .items = parts.ref<engine::ui::ScrollView>("//Panel_itembg"),
                 };
             },
         .fill =
             [this](RowParts& cell, std::size_t index) {
                 // The index counts within the same list that count measures, so both must keep
                 // reading dailyBenefitRows().
                 const gamedata::RTGDailyBenefitRow& benefit = *gamedata::dailyBenefitRows()[index];
                 cell.name->setString(gradeName(benefit.gradid));
                 genericArena::setGaridTextColor(*cell.name, benefit.gradid);
                 UIExtends::setImage(cell.icon, pool().getDuanWeiImgPath(benefit.gradid).value_or(""), false);
                 cell.tip->setString(kPointsPrefix + pool().getDuanWeiPointStr(benefit.gradid).value_or(""));
                 GenericArenaRewardIcons::lay(*this, *cell.items, *itemTemplate_, benefit.reward,
                                              GenericArenaRewardIcons::kBenefitThreshold);
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(cells_);
    // Registered after the widgets and templates are set, because the handler dereferences both.
    registEvent(EVT::GENERICARENA_UPDATE_MAINUI,
                EventHandler([this](const EventArgs&) { setOwerInfoPanel(); }), this);
}

void GenericArenaDailyBenefits::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    setOwerInfoPanel();
    table_->reloadData();
}

void GenericArenaDailyBenefits::setOwerInfoPanel() {
    const std::int64_t gradid = shownGrade();
    widgets_->grade->setString(gradeName(gradid));
    genericArena::setGaridTextColor(*widgets_->grade, gradid);
    const auto& main = pool().getMainInfoData();
    widgets_->points->setString(std::to_string(main ? main->arenapoint : 0));
    // The panel is redrawn on each main info update, so the awards of the previous draw go first;
    // otherwise they would pile up.
    widgets_->ownItems->removeAllChildren();
    // Awards run left to right and keep the template's y: with a template 80 wide they stand at x
    // 0, 80 and 160.
    float x = 0;
    for (const gamedata::RewardRecord& reward : gamedata::dailyBenefitOf(gradid)) {
        engine::Node::Ptr award = awardTemplate_->clone();
        award->setPosition({x, award->getPosition().y});
        x += awardTemplate_->getContentSize().width;
        WidgetBinder parts = binderFor(*award, std::string(kLayout) + " award");
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_icon"),
                            GlobalFun::getRewardUiInfo(reward.enctype, reward.id).icon, false);
        auto* count = parts.need<engine::ui::Text>("//Label_num");
        count->setString("X" + std::to_string(reward.num));
        count->enableOutline({0, 0, 0, 255});
        widgets_->ownItems->addChild(award);
    }
    // Only state 1 enables the button. Without main info it is disabled, and the points above read
    // 0.
    const bool claimable = main && main->rewardstate == 1;
    widgets_->claim->setVisible(true);
    UIExtends::setBtnStateEnable(widgets_->claim, claimable);
}

// The state is read from the pool at the click, not taken from how the button was last drawn.
// States 0 (also used when there is no main info) and 2 only show a tip; any other value sends the
// request. Nothing changes locally until the reply comes.
void GenericArenaDailyBenefits::claim() {
    const auto& main = pool().getMainInfoData();
    const int state = main ? main->rewardstate : 0;
    if (state == 0) {
        GlobalFun::showErroTips(kNothingToClaim);
    } else if (state == 2) {
        GlobalFun::showErroTips(kClaimedToday);
    } else {
        Send_CS_GetArenaEverReward();
    }
}
