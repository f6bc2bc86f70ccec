#include "app/ui/bag/InventoryUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/UIFactory.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(InventoryUI);

namespace {

constexpr std::int64_t kAwakeningFunction = 26;
constexpr std::int64_t kWingFunction = 102;
constexpr std::int64_t kTitleGetWay = 2601;
constexpr const char* kOwnedBadgeQuestion =
    "你已拥有该徽章，使用该道具不可重复获得，但可获取500钻的补偿奖励。";
constexpr int kMessageYesNo = 2;

template <class T>
T* child(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
}

void show(const engine::Node* root, std::string_view name, bool visible) {
    if (auto* node = child<engine::Node>(root, name)) {
        node->setVisible(visible);
    }
}

std::int64_t pageShowType(int page) {
    return page == 1 ? ItemShowType::nomalcom : page == 2 ? ItemShowType::jxcom : ItemShowType::wingbaoshi;
}

}  // namespace

void InventoryUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        return;
    }
    addCCNode(root_);
    topBar_ = child<engine::Node>(root_.get(), "//Panel_topbar");
    if (auto* background = child<engine::ui::Widget>(root_.get(), "//Image_bg")) {
        GlobalFun::setBgAdapation(background);
    }
    awakeningOpen_ = BagServices::funcIsOpen(kAwakeningFunction);
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= kPages; ++i) {
        auto* tab = child<engine::ui::Widget>(root_.get(), "//Button_tab" + std::to_string(i));
        if (tab == nullptr) {
            continue;
        }
        buttons.push_back({tab, child<engine::Node>(tab, "//Label_check"),
                           child<engine::Node>(tab, "//Label_uncheck"), nullptr,
                           child<engine::Node>(tab, "//Label_disable")});
    }
    if (engine::Node* cell = child<engine::Node>(root_.get(), "//Panel_cell")) {
        cellTemplate_ = cell->clone();
        cell->removeFromParent();
    }
    if (auto* panel = child<engine::ui::Layout>(root_.get(), "//Panel_list")) {
        table_ = UITableViewEx::create(
            *panel, cellTemplate_ ? cellTemplate_->getContentSize() : engine::Size{600, 130});
        table_->setDelegate(this);
    }
    GlobalFun::BindClickEvent(root_.get(), "//Button_atlas", [this] { showUI(eUI::UI_HandBookJueXing); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_back", [this] { showUI(eUI::UI_Main); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_compose",
                              [this] { showUI(eUI::UI_ITEMS_COMPOSEMAIN, 1); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_cooking", [this] { showUI(eUI::UI_NIGHTFAIR_COOKING); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_sell",
                              [this] { showUI(eUI::UI_ITEMS_SELL, std::int64_t{ItemShowType::wingbaoshi}); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_close", [this] { close(); });
    if (!buttons.empty()) {
        tabs_ = CheckPageUI::create(this, std::move(buttons));
    }
    registEvent(EVT::INVENTORYUI_UPDATE_PAGE, [this](const EventArgs& args) {
        if (tabs_) {
            tabs_->setShowPage(args.get<int>(0));
        }
    });
    registEvent(EVT::USE_ITEM_CHANGED, [this](const EventArgs& args) { onItemChanged(args); });
    registEvent(EVT::JUEXING_FENJIE_RESULT, [this](const EventArgs& args) {
        const auto reply = args.get<pkt::SC_JxItemDeposeRet>(0);
        const std::vector<RewardEntry> rewards = {CommonAwardTips::make(RewardType::sh, 0, reply.shadd)};
        showUI(eUI::UI_CommonAwardTips, rewards);
        emptyCheck();
    });
    registEvent(EVT::JUEXING_COMPOSE_RESULT,
                [this](const EventArgs&) { setList(BagViewRules::pageList(2)); });
    registEvent(EVT::WINGBAOSHI_COMPOOSE_OK,
                [this](const EventArgs&) { setList(BagViewRules::pageList(3)); });
    registEvent(EVT::USE_COMMODITY_ITEM, [](const EventArgs&) {});
}

void InventoryUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (topBar_ != nullptr) {
        TopBarUI::entrance(topBar_, this, 2);
    }
    if (tabs_) {
        tabs_->setShowPage(page_);
    } else {
        selectPage(page_);
    }
}

void InventoryUI::onHide() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

std::optional<std::vector<bool>> InventoryUI::onStatusEvent() {
    return std::vector<bool>{true, awakeningOpen_, true};
}

void InventoryUI::onFuncEvent(int index) {
    selectPage(index);
}

void InventoryUI::selectPage(int page) {
    page_ = std::clamp(page, 1, kPages);
    show(root_.get(), "//Button_atlas", page_ == 2);
    show(root_.get(), "//Button_back", page_ == 2);
    show(root_.get(), "//Button_compose", page_ != 2);
    show(root_.get(), "//Button_cooking", page_ == 1);
    show(root_.get(), "//Button_sell", false);
    setList(BagViewRules::pageList(page_));
    emptyCheck();
}

void InventoryUI::setList(std::vector<bag::StackPtr> list) {
    list_ = std::move(list);
    listType_ = pageShowType(page_);
    positions_.clear();
    for (std::size_t i = 0; i < list_.size(); ++i) {
        positions_[list_[i]->data.defineid] = i;
    }
    if (table_) {
        table_->getTableView()->reloadData();
    }
}

void InventoryUI::emptyCheck() const {
    GlobalFun::showNoGoodsUI(BagViewRules::noGoodsPageType(page_), static_cast<std::int64_t>(list_.size()));
}

void InventoryUI::onItemChanged(const EventArgs& args) {
    const auto record = args.get<bag::StackPtr>(0);
    if (!record) {
        return;
    }
    if (listType_ != ItemShowType::nomalcom && args.has(1) && args.get<std::int64_t>(1) != listType_) {
        return;
    }
    const auto found = positions_.find(record->data.defineid);
    if (found != positions_.end()) {
        const std::size_t index = found->second;
        if (record->data.count > 0) {
            list_[index] = record;
            if (table_) {
                table_->getTableView()->updateCellAtIndex(index);
            }
            return;
        }
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
        positions_.clear();
        for (std::size_t i = 0; i < list_.size(); ++i) {
            positions_[list_[i]->data.defineid] = i;
        }
        if (table_) {
            table_->getTableView()->removeCellAtIndex(index);
        }
        emptyCheck();
        return;
    }
    if (record->data.count == 0) {
        return;
    }
    // A newly gained item goes to the end until the page is selected again.
    list_.push_back(record);
    positions_[record->data.defineid] = list_.size() - 1;
    if (table_) {
        engine::ui::TableView* view = table_->getTableView();
        const bool overflowing = view->getInnerContainerSize().height > view->getViewSize().height;
        view->insertCellAtIndex(list_.size() - 1);
        // The insert keeps the distance from the top, so the offset moves by 50 points minus the growth; a
        // list taller than its view thus moves on by 50 points and the player sees that something arrived.
        if (overflowing) {
            const engine::Vec2 offset = view->getContentOffset();
            view->setContentOffset({offset.x, offset.y + 50});
        }
    }
    emptyCheck();
}

engine::ui::Widget* InventoryUI::getObjectBtn(int index) const {
    if (!table_ || index < 1) {
        return nullptr;
    }
    engine::ui::TableViewCell* cell =
        table_->getTableView()->cellAtIndex(static_cast<std::size_t>(index - 1));
    return cell == nullptr ? nullptr : child<engine::ui::Widget>(cell, "//Button_middle");
}

void InventoryUI::useItem(const bag::StackRecord& item, bool batch) {
    const std::int64_t defineid = item.data.defineid;
    if (item.row != nullptr) {
        const gamedata::UsePeriodCheck period =
            gamedata::checkUsePeriod(*item.row, BagServices::get().serverTime());
        if (!period.usable) {
            BagServices::showTips(gamedata::getConsStr(period.tipId, period.values));
            return;
        }
    }
    if (batch) {
        InventoryData::get().useItemHandle(defineid, true);
    } else {
        const BagViewRules::GoodsLink* link =
            BagViewRules::GoodsDesTab(item.row != nullptr ? item.row->linktype : std::string());
        const std::int64_t target = link != nullptr ? link->gameUI : 0;
        if (target == 0) {
            InventoryData::get().useItemHandle(defineid);
        } else if (target == static_cast<std::int64_t>(eUI::UI_SELECT_HEAD_TIP)) {
            showUI(eUI::UI_SELECT_HEAD_TIP);
        } else if (target == kTitleGetWay) {
            const auto [section, title] = BagServices::get().titleSectionOfItem(defineid);
            BagServices::get().jumpToUI(target, EventArgs::of(section, title));
        } else {
            BagServices::get().jumpToUI(target, EventArgs());
        }
    }
    BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_INVENTORY));
}

void InventoryUI::activateBadge(const bag::StackRecord& item) {
    BagServices::Hooks& services = BagServices::get();
    const auto badge = services.badgeOfItem(item.data.defineid);
    if (!badge) {
        engine::log::error("bag: item {} names no badge", item.data.defineid);
        return;
    }
    if (services.ownsBadge(*badge)) {
        const std::int64_t id = *badge;
        UICallback activate = [id] { BagServices::get().activateBadge(id); };
        showUI(eUI::UI_CommonNewMessage, std::string(kOwnedBadgeQuestion), kMessageYesNo, activate);
        return;
    }
    services.activateBadge(*badge);
}

void InventoryUI::pressMiddle(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    if (page_ == 2) {
        showUI(eUI::UI_JXAnalysis, static_cast<std::int64_t>(item.data.defineid));
        BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_INVENTORY));
        return;
    }
    if (BagViewRules::cellActions(page_, item).badge) {
        activateBadge(item);
        return;
    }
    useItem(item, false);
}

void InventoryUI::pressRight(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    if (page_ == 3) {
        if (BagServices::funcIsOpen(kWingFunction, true)) {
            showUI(eUI::UI_WingStoreUI, 1);
        }
        return;
    }
    if (BagViewRules::cellActions(page_, item).badge) {
        activateBadge(item);
        return;
    }
    useItem(item, false);
}

void InventoryUI::pressBatch(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    if (page_ == 3) {
        const BagViewRules::CellActions actions = BagViewRules::cellActions(page_, item);
        if (!actions.batchEnabled) {
            return;
        }
        showUI(item.data.count >= 6 ? eUI::UI_WingBaoShiBatchComposeUI : eUI::UI_WingBaoShiComposeUI,
               static_cast<std::int64_t>(item.data.defineid));
        return;
    }
    useItem(item, true);
}

std::optional<std::size_t> InventoryUI::numberOfCellsInTableView(engine::ui::TableView*) {
    return list_.size();
}

std::optional<engine::Size> InventoryUI::cellSizeForTable(engine::ui::TableView*, std::size_t) {
    return cellTemplate_ ? std::optional<engine::Size>(cellTemplate_->getContentSize()) : std::nullopt;
}

engine::ui::TableViewCell::Ptr InventoryUI::tableCellAtIndex(engine::ui::TableView* table,
                                                             std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    if (!cellTemplate_ || index >= list_.size()) {
        return cell;
    }
    const engine::Node::Ptr content = cellTemplate_->clone();
    content->setVisible(true);
    content->setPosition({0, 0});
    cell->addChild(content);
    fillCell(*content, index);
    return cell;
}

void InventoryUI::fillCell(engine::Node& cell, std::size_t index) {
    const bag::StackRecord& item = *list_[index];
    const std::int64_t defineid = item.data.defineid;
    const std::int64_t showType = pageShowType(page_) == ItemShowType::nomalcom && item.row != nullptr
                                      ? showTypeByName(item.row->pos).value_or(ItemShowType::nomalcom)
                                      : pageShowType(page_);
    const auto rewardType = GlobalFun::itemShowType2RewardType(showType).value_or(RewardType::commodity);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    if (auto* icon = child<engine::ui::ImageView>(&cell, "//Image_icon")) {
        icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon, defineid, rewardType);
        icon->setTouchEnabled(true);
        icon->addClickEventListener(
            [defineid, showType](engine::ui::Widget*) { GlobalFun::showInfo(defineid, showType); });
    }
    if (auto* frame = child<engine::ui::ImageView>(&cell, "//Image_frame")) {
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
    if (auto* name = child<engine::ui::Text>(&cell, "//Label_name")) {
        name->setString(info.name);
        // Cells are reused: a cycling tint of the row's previous item must not carry over.
        name->stopAllActions();
        name->setColor({255, 255, 255});
        if (info.color >= 8) {
            GlobalFun::setLableTintAction(name);
        } else {
            const auto colour = GlobaVar::qualityColor(static_cast<int>(info.color));
            UIExtends::setColor(name, {colour.r, colour.g, colour.b}, true);
        }
    }
    if (auto* count = child<engine::ui::Text>(&cell, "//Label_count")) {
        count->setString(std::to_string(item.data.count));
    }
    if (auto* describe = child<engine::ui::Text>(&cell, "//Label_desc")) {
        describe->setString(item.row != nullptr ? item.row->describe : std::string());
    }
    const BagViewRules::CellActions actions = BagViewRules::cellActions(page_, item);
    auto* middle = child<engine::ui::Button>(&cell, "//Button_middle");
    auto* right = child<engine::ui::Button>(&cell, "//Button_right");
    auto* batch = child<engine::ui::Button>(&cell, "//Button_batch");
    if (middle != nullptr) {
        middle->setVisible(actions.buttons == BagViewRules::CellButtons::middle);
        middle->setTitleText(actions.caption);
        GlobalFun::BindClickEventWithCtrl(middle, [this, index] { pressMiddle(index); });
    }
    if (right != nullptr) {
        right->setVisible(actions.buttons == BagViewRules::CellButtons::rightAndBatch);
        right->setTitleText(actions.caption);
        GlobalFun::BindClickEventWithCtrl(right, [this, index] { pressRight(index); });
    }
    if (batch != nullptr) {
        batch->setVisible(actions.buttons == BagViewRules::CellButtons::rightAndBatch);
        batch->setTitleText(actions.batchCaption);
        batch->setEnabled(actions.batchEnabled);
        batch->setBright(actions.batchEnabled);
        GlobalFun::BindClickEventWithCtrl(batch, [this, index] { pressBatch(index); });
    }
}
