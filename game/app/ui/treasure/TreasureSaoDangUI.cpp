/*
 * Plays back the results of a five-times snatch as a timed list. The results event stores the
 * whole batch and hides the finish button, then rowStep() adds one row per call and schedules
 * itself for the next index on the window's frame node. The chain ends at the end of the batch or
 * at the first result with an error code, and both ends bring the finish button back. A row with a
 * capture sets a flag that finish() reads to choose the next window. Event handling needs the
 * widgets that build() binds.
 */
#include "app/ui/treasure/TreasureSaoDangUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(TreasureSaoDangUI);

namespace {

engine::Color3B saoDangQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

}  // namespace

std::string_view TreasureSaoDangUI::refusal(std::uint32_t errorcode) {
    // The snatch reply's texts, less its "no data" line, which a five-times result never carries.
    return errorcode == 1 ? std::string_view{} : TreasureMsg::snatchRefusal(errorcode);
}

void TreasureSaoDangUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&TreasureSaoDangUI::onResults>();
}

void TreasureSaoDangUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .finish = binder.onClickRef<engine::ui::Widget>("//Button_finish", [this] { finish(); }),
    };
    engine::Node* row = binder.need<engine::Node>("//Panel_row");
    // The shared pointer is taken before the node leaves its parent, so the template outlives its
    // removal from the layout and addRow() can clone it later.
    rowTemplate_ = row->sharedPtr();
    row->removeFromParent(false);
    rowTemplate_->setVisible(true);
    // The model sat in the list.
    w_->list->removeAllItems();
}

void TreasureSaoDangUI::onHide() {
    // Rows not shown yet are not shown later.
    frameNode->stopAllActions();
}

void TreasureSaoDangUI::onResults(const evt::UPDATE_TREASURESAODANG& results) {
    w_->finish->setVisible(false);
    dataList_ = results.results;
    // With three good results the rows appear at about 0.1, 0.5 and 0.9 seconds, and the finish
    // button at 1.3, when rowStep(3) finds no entry. An empty batch shows the button after 0.1
    // seconds.
    GlobalFun::delayPerform(
        frameNode.get(), [this] { rowStep(0); }, kFirstRowSeconds);
}

void TreasureSaoDangUI::rowStep(std::size_t index) {
    if (index >= dataList_.size()) {
        w_->finish->setVisible(true);
        return;
    }
    const pkt::S2C_FabaoMulctPkResult& result = dataList_[index];
    // A refused fight gets no row, and later entries are dropped. A code without a tip ends the
    // list silently.
    if (result.errorcode != 0) {
        if (const std::string_view tip = refusal(result.errorcode); !tip.empty()) {
            GlobalFun::showErroTips(std::string(tip));
        }
        w_->finish->setVisible(true);
        return;
    }
    addRow(index, result);
    GlobalFun::delayPerform(
        frameNode.get(), [this, index] { rowStep(index + 1); }, kRowSeconds);
}

void TreasureSaoDangUI::addRow(std::size_t index, const pkt::S2C_FabaoMulctPkResult& result) {
    engine::Node::Ptr row = rowTemplate_->clone();
    WidgetBinder parts = binderFor(*row, std::string(kLayout) + " row");
    parts.need<engine::ui::Text>("//Label_num")
        ->setString(gamedata::getConsStr(kTextNumber, {static_cast<std::int64_t>(index + 1)}));
    parts.need<engine::ui::Text>("//Label_exp")
        ->setString(GlobalFun::isMaxPlayerLevel() ? gamedata::getConsStr(kTextMaxLevel)
                                                  : std::to_string(result.getexp));
    parts.need<engine::ui::Text>("//Label_bind")->setString(std::to_string(result.getbind));
    auto* card = parts.need<engine::Node>("//Panel_card");
    // The card panel shows the first reward; without one it is hidden and its child widgets are
    // left unfilled.
    card->setVisible(!result.cardreward.empty());
    if (!result.cardreward.empty()) {
        const pkt::CardReward& reward = result.cardreward.front();
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.rewardtype, reward.rewardid);
        auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
        UIExtends::setImage(icon, info.icon, false);
        GlobalFun::showFragment(icon, reward.rewardid, reward.rewardtype);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_frame"),
                            GlobalFun::getQuilityBorder(info.color), false);
        auto* name = parts.need<engine::ui::Text>("//Label_name");
        name->setString(info.name);
        UIExtends::setColor(name, saoDangQualityColour(info.color));
        parts.need<engine::ui::Text>("//Label_count")
            ->setString(gamedata::getConsStr(kTextCardCount, {static_cast<std::int64_t>(reward.count)}));
    }
    auto* success = parts.need<engine::Node>("//Panel_success");
    auto* failed = parts.need<engine::Node>("//Panel_failed");
    // The success field is a number, not a flag: zero is a failed snatch, and a positive value is
    // the id whose name and colour the row shows.
    success->setVisible(result.success > 0);
    failed->setVisible(result.success == 0);
    if (result.success > 0) {
        // One captured row is enough; later failed rows do not clear the flag.
        isSuccess_ = true;
        const GlobalFun::ShowInfo fragment = GlobalFun::getCommodityIconName(result.success);
        auto* label = parts.need<engine::ui::Text>("//Panel_success//Label_fragment");
        label->setString(fragment.name);
        UIExtends::setColor(label, saoDangQualityColour(fragment.color), true);
    }
    w_->list->pushBackCustomItem(row);
    w_->list->jumpToBottom();
}

void TreasureSaoDangUI::finish() {
    // Copied before close(), so the choice below does not read this window's state after it has
    // closed.
    const bool captured = isSuccess_;
    close();
    if (captured) {
        if (GameScene* scene = GameScene::current()) {
            scene->closeUI(eUI::UI_TREASUREROB);
        }
        openWindow(eUI::UI_TREASURECOMPOSE);
    }
}
