/*
 * Shows where an item can be obtained: a head with the item and the held count, then one row per
 * source. init resolves the id, the kind and the reward type and loads the source list, build
 * binds the widgets and the row callbacks, and onShow draws the head and fills the table. The row
 * callbacks read the list by index when they run, so it must match what the table last loaded. The
 * sweep button closes the window first and hands on copies of its data.
 */
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(DropinfoAcquireUI);
// The stamina item.
HG_WINDOW_SAMPLE(DropinfoAcquireUI, [] {
    return UIArgs::of(DropinfoAcquireUI::Args{.defineid = 40003, .rewardType = RewardType::commodity});
});

namespace {

bool hasSweep(std::int64_t showType) {
    return showType == ItemShowType::partnersp || showType == ItemShowType::equipmentsp;
}

}  // namespace

// Fills in the missing half of the request. A non-zero reward type wins: the kind passed in is
// overwritten, with 0 when the conversion finds none. With reward type 0 the id stays as given and
// the reward type comes from the kind. The display info and the sources are looked up by the given
// id, the held count by the derived one.
void DropinfoAcquireUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    givenId_ = request.defineid;
    showType_ = request.showType;
    rewardType_ = request.rewardType;
    if (showType_ == 0 && rewardType_ == 0) {
        throw engine::ScriptError("显示类型和奖励类型不能同时为空！");
    }
    defineid_ = givenId_;
    if (rewardType_ != 0) {
        const auto [shownId, kind] = GlobalFun::rewardType2ItemShowType(givenId_, rewardType_);
        defineid_ = shownId;
        showType_ = kind.value_or(0);
    } else {
        rewardType_ = GlobalFun::itemShowType2RewardType(showType_).value_or(0);
    }
    info_ = GlobalFun::getRewardUiInfo(rewardType_, givenId_);
    held_ = GlobalFun::getGoodsCount(showType_, defineid_);
    sources_ = TransitionManager::getWayList(givenId_, rewardType_);
}

void DropinfoAcquireUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node* project = binder.need<engine::Node>("//ProjectNode_1");
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .haveLabel = binder.ref<engine::ui::Text>("//Label_have_value"),
        .emptyHint = binder.ref<engine::Node>("//Label_not_open_tip"),
        .rowTemplate = binder.ref<engine::Node>("//ProjectNode_1//Panel_sub"),
        .head = DropinfoView::findHead(binder, "//Image_item_bg", "//Image_item_icon", "//Image_item_frame",
                                       "//Label_item_name"),
    };
    project->setVisible(false);

    const bool sweep = hasSweep(showType_);
    // Both close buttons do the same; hasSweep decides which one is visible, so for partnersp the
    // second shows together with the sweep button.
    binder.onClick("//Button_close", [this] { closeAnimated(); })->setVisible(!sweep);
    binder.onClick("//Button_close1", [this] { closeAnimated(); })->setVisible(sweep);
    binder.onClick("//Button_cleanup", [this] { startSweep(); })->setVisible(sweep);
    bindRows(binder);
}

void DropinfoAcquireUI::bindRows(WidgetBinder& binder) {
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_Tailor"));
    rows_ = DropinfoView::sourceTable(
        *this, *widgets_->rowTemplate, [this] { return sources_.size(); },
        [this](DropinfoView::SourceRow& row, std::size_t index) {
            const TransitionManager::GetWayItem& source = sources_[index];
            DropinfoView::drawSourceRow(row, source, [this, args = source.args] { follow(args); });
        },
        [this](DropinfoView::SourceRow&, std::size_t index) {
            // A tap on the row is ignored when the index is past the list or the source is not
            // open.
            if (index >= sources_.size() || !sources_[index].isOpen) {
                return;
            }
            // The arguments are copied into the closure, so the later call does not read sources_
            // again.
            GlobalFun::delayPerform(
                frameNode.get(), [this, args = sources_[index].args] { follow(args); }, 0);
        });
    table_->setDelegate(rows_);
}

void DropinfoAcquireUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    drawHeader();
    const bool any = !sources_.empty();
    widgets_->emptyHint->setVisible(!any);
    table_->setVisible(any);
    if (any) {
        table_->reloadData();
    }
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void DropinfoAcquireUI::drawHeader() {
    DropinfoView::drawHead(widgets_->head, info_, defineid_, rewardType_, showType_);
    widgets_->haveLabel->setString(std::to_string(engine::floorWhole(held_)));
}

// Works on its own copy of the arguments and touches no member of the window.
void DropinfoAcquireUI::follow(std::vector<std::int64_t> args) {
    DropinfoView::followSource(args);
    EventManager::sendEvent(EVT::NOGOODS_NITIFY_JUMPTO);
}

void DropinfoAcquireUI::closeAnimated(std::function<void()> then) {
    GlobalFun::closeMsgBoxAni(this, widgets_->content, std::move(then));
}

void DropinfoAcquireUI::startSweep() {
    // Captures values instead of this, so the callback needs nothing from the window once it has
    // closed.
    closeAnimated([defineid = defineid_, showType = showType_, rewardType = rewardType_, ways = sources_] {
        CommonServices::features().openSweep(defineid, showType, rewardType, ways);
    });
}
