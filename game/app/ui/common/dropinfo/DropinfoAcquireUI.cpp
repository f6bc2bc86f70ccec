#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/RewardEnums.h"
#include "app/global/helper/standins/CleanupExDataPool.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"

#include <cmath>

HG_REGISTER_WINDOW(DropinfoAcquireUI);

namespace {

// Openers pass a missing kind or reward type as nothing or as 0; neither is a real value.
std::int64_t optionalArg(const UIArgs& args, std::size_t index) {
    return args.has(index) ? args.get<std::int64_t>(index) : 0;
}

bool hasSweep(std::int64_t showType) {
    return showType == ItemShowType::partnersp || showType == ItemShowType::equipmentsp;
}

}  // namespace

void DropinfoAcquireUI::init(const UIArgs& args) {
    GameUI::init(args);
    givenId_ = optionalArg(args, 0);
    showType_ = optionalArg(args, 1);
    rewardType_ = optionalArg(args, 2);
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
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    content_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_Content");
    head_ = DropinfoView::findHead(root.get(), "//Image_item_bg", "//Image_item_icon", "//Image_item_frame",
                                   "//Label_item_name");
    haveLabel_ = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_have_value");
    emptyHint_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Label_not_open_tip");

    const bool sweep = hasSweep(showType_);
    for (const char* name : {"//Button_close1", "//Button_cleanup"}) {
        if (engine::Node* button = GlobalFun::findUIObject<engine::Node>(root.get(), name)) {
            button->setVisible(sweep);
        }
    }
    if (engine::Node* close = GlobalFun::findUIObject<engine::Node>(root.get(), "//Button_close")) {
        close->setVisible(!sweep);
    }
    GlobalFun::BindClickEvent(root.get(), "//Button_close", [this] { closeAnimated(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_close1", [this] { closeAnimated(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_cleanup", [this] { startSweep(); });
    bindRows(root.get());
}

void DropinfoAcquireUI::bindRows(engine::Node* root) {
    if (engine::Node* project = GlobalFun::findUIObject<engine::Node>(root, "//ProjectNode_1")) {
        rowTemplate_ = GlobalFun::findUIObject<engine::Node>(project, "//Panel_sub");
        project->setVisible(false);
    }
    engine::Node* tailor = GlobalFun::findUIObject<engine::Node>(root, "//Panel_Tailor");
    table_ = GlobalFun::addTableView(tailor);
    if (!table_ || rowTemplate_ == nullptr) {
        return;
    }
    rows_ = std::make_shared<engine::ui::TableViewCallbacks>();
    rows_->numberOfCells = [this](engine::ui::TableView*) { return sources_.size(); };
    rows_->cellSize = [this](engine::ui::TableView*, std::size_t) { return rowTemplate_->getContentSize(); };
    rows_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return makeRow(table, index);
    };
    rows_->cellTouched = [this](engine::ui::TableView*, engine::ui::TableViewCell* cell) {
        const auto index = static_cast<std::size_t>(cell->getIdx());
        if (index >= sources_.size() || !sources_[index].isOpen) {
            return;
        }
        GlobalFun::delayPerform(
            frameNode.get(), [this, args = sources_[index].args] { follow(args); }, 0);
    };
    table_->setDelegate(rows_);
}

engine::ui::TableViewCell::Ptr DropinfoAcquireUI::makeRow(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        engine::Node::Ptr row = rowTemplate_->clone();
        row->setVisible(true);
        row->setPosition(0, 0);
        row->setAnchorPoint({0, 0});
        cell->addChild(row);
    }
    cell->setContentSize(rowTemplate_->getContentSize());
    const TransitionManager::GetWayItem& source = sources_[index];
    DropinfoView::drawSourceRow(*cell, source, [this, args = source.args] { follow(args); });
    return cell;
}

void DropinfoAcquireUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    drawHeader();
    const bool any = !sources_.empty();
    if (emptyHint_ != nullptr) {
        emptyHint_->setVisible(!any);
    }
    if (table_) {
        table_->setVisible(any);
        if (any) {
            table_->reloadData();
        }
    }
    GlobalFun::AttachMsgBoxAni(content_);
}

void DropinfoAcquireUI::drawHeader() {
    DropinfoView::drawHead(head_, info_, defineid_, rewardType_, showType_);
    if (haveLabel_ != nullptr) {
        haveLabel_->setString(std::to_string(static_cast<long long>(std::floor(held_))));
    }
}

void DropinfoAcquireUI::follow(std::vector<std::int64_t> args) {
    DropinfoView::followSource(args);
    EventManager::sendEvent(EVT::NOGOODS_NITIFY_JUMPTO);
}

void DropinfoAcquireUI::closeAnimated(std::function<void()> then) {
    if (content_ == nullptr) {
        close();
        if (then) {
            then();
        }
        return;
    }
    GlobalFun::closeMsgBoxAni(this, content_, std::move(then));
}

void DropinfoAcquireUI::startSweep() {
    const CleanupExItem item{defineid_, showType_, rewardType_};
    closeAnimated([item, ways = sources_] { CleanupExDataPool::get().openCheckUI(item, ways); });
}
