/*
 * Builds the progress list of a running sweep out of the notices it receives. Each result notice
 * clones a template cell that build() took from the layout, fills it and appends it to the list;
 * the finish notice adds a totals cell and swaps the stop button for the finish button. The window
 * keeps no totals of its own: the summary reads them from the pool, so the pool must still hold
 * them when the finish notice is handled. teardown() then empties the pool, which ties the run's
 * data to the life of this window.
 */
#include "app/ui/FubenModule/CleanupExMainUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <string>

HG_REGISTER_WINDOW(CleanupExMainUI);

namespace {

using fuben::cleanupPool;
using fuben::kBlack;
using fuben::kTextMaxLevel;
using fuben::kTextNothing;

}  // namespace

void CleanupExMainUI::build() {
    // Read once, so that the result cells and the summary value heroes the same way even if a flag
    // reply changes the pool's copy while the window is open.
    sell_ = cleanupPool().getclearnFlag() == 1;
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .finish = binder.onClickRef<engine::ui::Button>("//Button_finish", [this] { close(); }),
        .stop = binder.onClickRef<engine::ui::Button>("//Button_stop", [] { cleanupPool().stopCleanup(); }),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .staminaItems = binder.ref<engine::ui::Text>("//Text_xc"),
    };
    // These nodes serve as patterns only. Filling one directly instead of a clone would carry the
    // texts of one result into the next cell.
    templates_ = Templates{
        .checkpoint = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_model1")),
        .demon = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_model2")),
        .summary = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_model3")),
        .icon = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_icon")),
    };
    // Both buttons start hidden: stop appears with the first result, finish with the finish
    // notice, which also hides stop again.
    widgets_->finish->setVisible(false);
    widgets_->stop->setVisible(false);
    drawStaminaItems();

    // The handlers dereference widgets_ and clone templates_, so they are registered only after
    // both have been filled.
    registMember<&CleanupExMainUI::onResult>();
    registEvent(EVT::CLEANUPEX_FINISH, EventHandler([this](const EventArgs&) { onFinish(); }), this);
    registEvent(EVT::MOSHEN_COMEUP_FIGHT, EventHandler([this](const EventArgs&) { onDemonFight(); }), this);
    registEvent([this](const evt::USE_ITEM_CHANGED&) { drawStaminaItems(); });
}

void CleanupExMainUI::teardown() {
    // Empties the totals as well, so the next run does not add to the figures of this one.
    // Anything that reads getFinishInfo() has to do so before the window is torn down.
    cleanupPool().clearInfo();
}

void CleanupExMainUI::drawStaminaItems() {
    widgets_->staminaItems->setString(CleanupExCells::staminaItemsHeld());
}

void CleanupExMainUI::onResult(const evt::CLEANUPEX_SHOWRESULT& shown) {
    const pkt::S2C_CleanUp& reply = shown.reply;
    // Only the demon type gets its own card; any other CleanUpType is drawn as a checkpoint
    // result.
    append(reply.CleanUpType == CleanUpType::MonsterUprising ? demonCell(reply) : checkpointCell(reply));
    widgets_->stop->setVisible(true);
}

void CleanupExMainUI::onFinish() {
    // The test is for presence, not for a value above zero: a run whose counted results brought 0
    // bind still gets a summary, while a run that ended before any counted result gets none.
    if (cleanupPool().getFinishInfo().bind) {
        append(summaryCell());
    }
    widgets_->stop->setVisible(false);
    widgets_->finish->setVisible(true);
}

void CleanupExMainUI::onDemonFight() {
    // The player fights the new demon himself: the run stops and the window goes.
    cleanupPool().stopCleanup();
    close();
}

void CleanupExMainUI::append(const engine::Node::Ptr& cell) {
    CleanupExCells::append(*widgets_->list, cell);
}

engine::Node::Ptr CleanupExMainUI::checkpointCell(const pkt::S2C_CleanUp& reply) {
    engine::Node::Ptr cell = templates_.checkpoint->clone();
    // The binder is rooted at the clone, so a path such as //Label_Title finds the label of this
    // cell and not that of an earlier one.
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " cell");
    binder.need<engine::ui::Text>("//Label_Title")->enableOutline(kBlack);
    const std::string exp = GlobalFun::isMaxPlayerLevel()
                                ? GlobalFun::getConsStr(kTextMaxLevel)
                                : CleanupExCells::withExtra(reply.Exp, reply.ExtraExp);
    binder.need<engine::ui::Text>("//Label_ExpValue")->setString(exp);
    std::int64_t money = reply.Bind;
    // Only the first entry is weighed here; the summary weighs them all.
    if (sell_ && !reply.Reward.empty() && reply.Reward.front().RewardType == RewardType::partner) {
        // With Bind 500 and a first entry of 3 heroes worth 200 each, money becomes 500 + 200 * 3
        // = 1100. ExtraBind is not added in; it goes to withExtra() as a separate figure.
        money += CleanupExCells::heroSellValue(reply.Reward.front().DefineID) * reply.Reward.front().Count;
    }
    binder.need<engine::ui::Text>("//Label_MoneyValue")
        ->setString(CleanupExCells::withExtra(money, reply.ExtraBind));
    auto* nothing = binder.need<engine::ui::Text>("//Label_Nothing");
    nothing->setVisible(reply.Reward.empty());
    if (reply.Reward.empty()) {
        nothing->setString(GlobalFun::getConsStr(kTextNothing));
    } else {
        drawRewards(*cell, binder, reply.Reward);
    }
    return cell;
}

engine::Node::Ptr CleanupExMainUI::demonCell(const pkt::S2C_CleanUp& reply) {
    engine::Node::Ptr cell = templates_.demon->clone();
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " cell");
    CleanupExCells::fillDemonCard(binder, reply);
    return cell;
}

engine::Node::Ptr CleanupExMainUI::summaryCell() {
    const CleanupExDataPool::FinishInfo& totals = cleanupPool().getFinishInfo();
    engine::Node::Ptr cell = templates_.summary->clone();
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " cell");
    binder.need<engine::ui::Text>("//Label_Title")->enableOutline(kBlack);
    // Starts from the counted bind and adds the sale value of each hero entry when selling is on.
    // With bind 1000 and hero entries of 2 at 200 and 1 at 300, the label shows 1000 + 400 + 300 =
    // 1700; entries of another RewardType add nothing.
    std::int64_t bind = totals.bind.value_or(0);
    if (sell_) {
        for (const pkt::CleanUpRewardItem& item : totals.reward) {
            if (item.RewardType == RewardType::partner) {
                bind += CleanupExCells::heroSellValue(item.DefineID) * item.Count;
            }
        }
    }
    binder.need<engine::ui::Text>("//Label_bind")->setString(std::to_string(bind));
    binder.need<engine::ui::Text>("//Label_exp")
        ->setString(GlobalFun::isMaxPlayerLevel() ? GlobalFun::getConsStr(kTextMaxLevel)
                                                  : std::to_string(totals.exp));
    binder.need<engine::ui::Text>("//Label_get1")->setString(std::to_string(totals.gx));
    binder.need<engine::ui::Text>("//Label_get2")->setString(std::to_string(totals.zg));
    drawRewards(*cell, binder, totals.reward);
    return cell;
}

// Shared by the checkpoint cell and the summary, so both lay out rewards alike and follow the same
// sell_ value.
void CleanupExMainUI::drawRewards(engine::Node& cell, WidgetBinder& binder,
                                  const std::vector<pkt::CleanUpRewardItem>& rewards) {
    CleanupExCells::drawRewards(*this, cell, binder, *templates_.icon, rewards, sell_, kLayout);
}
