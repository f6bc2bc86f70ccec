#include "app/ui/bag/SellWindows.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/ui/UIFactory.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(BagSellUI);
HG_REGISTER_WINDOW(BagShenShiSellUI);
HG_REGISTER_WINDOW(SellByPinJi);

namespace {

constexpr std::int64_t kTextNothingSelected = 110819;
constexpr std::int64_t kTextPrice = 110237;
constexpr std::int64_t kTextFragmentTitle = 110820;
constexpr std::int64_t kTextFragmentValue = 110288;
constexpr std::int64_t kTextQualityRow = 110827;
constexpr const char* kGemIcon = "icon/basic/157.png";

template <class T>
T* child(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
}

void setText(const engine::Node* root, std::string_view name, const std::string& text) {
    if (auto* label = child<engine::ui::Text>(root, name)) {
        label->setString(text);
    }
}

std::string colourWord(std::int64_t quality) {
    static const std::vector<std::string> kWords = {"白色", "绿色", "蓝色", "紫色",
                                                    "橙色", "红色", "金色", "七彩"};
    return quality >= 1 && quality <= 8 ? kWords[static_cast<std::size_t>(quality - 1)] : "";
}

}  // namespace

void SellWindow::init(const UIArgs& args) {
    GameUI::init(args);
    showType_ = args.getOr<std::int64_t>(0, ItemShowType::partner);
}

void SellWindow::build() {
    root_ = GlobalFun::loadUI(layout());
    if (!root_) {
        return;
    }
    addCCNode(root_);
    if (auto* title = child<engine::ui::ImageView>(root_.get(), "//Image_title")) {
        title->loadTexture(titleImage());
    }
    moneyLabel_ = child<engine::ui::Text>(root_.get(), "//Label_money");
    countLabel_ = child<engine::ui::Text>(root_.get(), "//Label_num");
    if (auto* icon = child<engine::ui::ImageView>(root_.get(), "//Image_money")) {
        const auto currency = BagViewRules::sellCurrency(showType_);
        icon->loadTexture(currency ? GlobalFun::getMoneyTypeMiniIcon(*currency, 0) : kGemIcon);
    }
    if (engine::Node* cell = child<engine::Node>(root_.get(), "//Panel_cell")) {
        cellTemplate_ = cell->clone();
        cell->removeFromParent();
    }
    if (auto* panel = child<engine::ui::Layout>(root_.get(), "//Panel_list")) {
        const engine::Size cellSize =
            cellTemplate_ ? cellTemplate_->getContentSize() : engine::Size{600, 120};
        table_ = UITableViewEx::create(*panel, cellSize);
        table_->setDelegate(this);
    }
    GlobalFun::BindClickEvent(root_.get(), "//Button_back", [this] { close(); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_pinji",
                              [this] { showUI(eUI::UI_SELLBYPINJI, showType_); });
    GlobalFun::BindClickEvent(root_.get(), "//Button_sell", [this] { sell(); });
    registEvent(EVT::BAGSELL_HASOBJECT, [this](const EventArgs& args) {
        const auto quality = args.get<std::int64_t>(0);
        const bool found = std::any_of(entries_.begin(), entries_.end(),
                                       [&](const auto& entry) { return flagOf(entry) == quality; });
        EventManager::sendEvent(EVT::SELLSELECT_RESULT, quality, found);
    });
    registEvent(EVT::UPDATE_SELECTCOLOR, [this](const EventArgs& args) { rebuild(args); });
    rebuild(EventArgs());
}

void SellWindow::rebuild(const EventArgs& args) {
    selection_.clear();
    std::map<std::int64_t, bool> flags;
    if (args.has(0)) {
        flags = args.get<std::map<std::int64_t, bool>>(0);
    }
    const bool preselect = !flags.empty();
    if (!preselect) {
        for (std::int64_t quality = 1; quality <= 5; ++quality) {
            flags[quality] = true;
        }
    }
    flags_ = std::move(flags);
    entries_ = BagViewRules::sellEntries(showType_);
    if (preselect) {
        for (const auto& entry : entries_) {
            const auto flag = flags_.find(flagOf(entry));
            if (flag != flags_.end() && flag->second) {
                selection_[entry.GID] = entry.Money;
            }
        }
    }
    if (table_) {
        table_->getTableView()->reloadData();
    }
    redrawTotals();
}

std::int64_t SellWindow::moneyTotal() const {
    std::int64_t total = 0;
    for (const auto& [gid, money] : selection_) {
        total += money;
    }
    return total;
}

std::int64_t SellWindow::countTotal() const {
    return static_cast<std::int64_t>(selection_.size());
}

void SellWindow::redrawTotals() {
    if (moneyLabel_ != nullptr) {
        moneyLabel_->setString(std::to_string(moneyTotal()));
    }
    if (countLabel_ != nullptr) {
        countLabel_->setString(std::to_string(countTotal()));
    }
}

void SellWindow::toggle(std::size_t index) {
    if (index >= entries_.size()) {
        return;
    }
    const BagViewRules::SellEntry& entry = entries_[index];
    if (selection_.erase(entry.GID) == 0) {
        if (const auto refusal = BagViewRules::sellRefusal(showType_, entry)) {
            BagServices::showTips(*refusal);
        } else {
            selection_[entry.GID] = entry.Money;
        }
    }
    if (table_) {
        table_->getTableView()->updateCellAtIndex(index);
    }
    redrawTotals();
}

void SellWindow::sell() {
    if (selection_.empty()) {
        BagServices::showTips(gamedata::getConsStr(kTextNothingSelected));
        return;
    }
    confirmAndSend();
}

void SellWindow::send() {
    std::vector<SoldEntry> sold;
    for (const auto& entry : entries_) {
        if (selection_.count(entry.GID) != 0) {
            sold.push_back({entry.GID, 1});
        }
    }
    sendCS_SoldItems(showType_, sold);
}

std::optional<std::size_t> SellWindow::numberOfCellsInTableView(engine::ui::TableView*) {
    return entries_.size();
}

std::optional<engine::Size> SellWindow::cellSizeForTable(engine::ui::TableView*, std::size_t) {
    return cellTemplate_ ? std::optional<engine::Size>(cellTemplate_->getContentSize()) : std::nullopt;
}

engine::ui::TableViewCell::Ptr SellWindow::tableCellAtIndex(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    if (!cellTemplate_ || index >= entries_.size()) {
        return cell;
    }
    const engine::Node::Ptr content = cellTemplate_->clone();
    content->setVisible(true);
    content->setPosition({0, 0});
    fillCell(*content, entries_[index]);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(content.get())) {
        widget->setTouchEnabled(true);
        widget->setSwallowTouches(false);
        GlobalFun::minMoveClick(widget, [this, index](engine::ui::Widget*) { toggle(index); });
    }
    cell->addChild(content);
    return cell;
}

void SellWindow::fillCell(engine::Node& cell, const BagViewRules::SellEntry& entry) const {
    const GlobalFun::ShowInfo info = GlobalFun::getShowInfoWithShowType(entry.defineid, showType_);
    setText(&cell, "//Label_name", info.name);
    if (auto* icon = child<engine::ui::ImageView>(&cell, "//Image_icon")) {
        icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon, entry.defineid,
                                GlobalFun::itemShowType2RewardType(showType_).value_or(0));
    }
    if (auto* frame = child<engine::ui::ImageView>(&cell, "//Image_frame")) {
        GlobalFun::setFrameImg(frame, info.color, showType_);
    }
    std::string first;
    std::string second;
    if (showType_ == ItemShowType::partnersp || showType_ == ItemShowType::equipmentsp) {
        const auto& need =
            showType_ == ItemShowType::partnersp ? COMPOSE_NUM::partnersp : COMPOSE_NUM::equipmentsp;
        first = gamedata::getConsStr(kTextFragmentTitle);
        second = gamedata::getConsStr(kTextFragmentValue, {entry.count, byQuality(need, entry.quality)});
    } else if (showType_ == ItemShowType::wingbaoshi) {
        first = "等级:" + std::to_string(entry.quality);
        second = std::to_string(entry.count);
    } else {
        first = "Lv." + std::to_string(entry.quality);
    }
    setText(&cell, "//Label_info1", first);
    setText(&cell, "//Label_info2", second);
    const std::int64_t price =
        showType_ == ItemShowType::wingbaoshi && entry.count > 0 ? entry.Money / entry.count : entry.Money;
    setText(&cell, "//Label_price", gamedata::getConsStr(kTextPrice, {price}));
    if (auto* box = child<engine::ui::CheckBox>(&cell, "//CheckBox_select")) {
        box->setTouchEnabled(false);
        box->setSelected(selection_.count(entry.GID) != 0);
    }
}

std::string BagSellUI::titleImage() const {
    switch (showType()) {
        case ItemShowType::partner:
            return "recycle/xuanzehunshi.png";
        case ItemShowType::equipment:
            return "recycle/xuanzezhuangbei.png";
        case ItemShowType::fabao:
            return "recycle/xuanzehungu.png";
        default:
            return "recycle/suipianchushou.png";
    }
}

std::int64_t BagShenShiSellUI::countTotal() const {
    std::int64_t total = 0;
    for (const auto& entry : entries()) {
        if (selection().count(entry.GID) != 0) {
            total += entry.count;
        }
    }
    return total;
}

void BagShenShiSellUI::build() {
    SellWindow::build();
    if (!frameNode) {
        return;
    }
    setText(frameNode.get(), "//Label_confirm", "Vashtor，是否出售已选中的所有神石？");
    GlobalFun::BindClickEvent(frameNode.get(), "//Button_yes", [this] { answerConfirm(true); });
    GlobalFun::BindClickEvent(frameNode.get(), "//Button_no", [this] { answerConfirm(false); });
}

void BagShenShiSellUI::confirmAndSend() {
    if (engine::Node* panel = GlobalFun::findUIObject<engine::Node>(frameNode.get(), "//Panel_confirm")) {
        panel->setVisible(true);
    }
}

void BagShenShiSellUI::answerConfirm(bool yes) {
    if (yes) {
        send();
    }
    if (engine::Node* panel = GlobalFun::findUIObject<engine::Node>(frameNode.get(), "//Panel_confirm")) {
        panel->setVisible(false);
    }
}

void SellByPinJi::init(const UIArgs& args) {
    GameUI::init(args);
    showType_ = args.getOr<std::int64_t>(0, ItemShowType::partner);
    rows_ = BagViewRules::sellChooserRows(showType_);
    ticked_.assign(rows_.size(), false);
}

void SellByPinJi::build() {
    const std::size_t count = std::clamp<std::size_t>(rows_.size(), 1, 3);
    const engine::Node::Ptr root = GlobalFun::loadUI("bag_BagPinJiChuShou" + std::to_string(count) + ".csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = child<engine::Node>(root.get(), "//Image_bg");
    if (showType_ == ItemShowType::wingbaoshi) {
        if (auto* title = child<engine::ui::ImageView>(root.get(), "//Image_title")) {
            title->loadTexture("ui/text/txt-common/andengjichushou2.png");
        }
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::string suffix = std::to_string(i + 1);
        const std::int64_t quality = rows_[i];
        setText(root.get(), "//Label_" + suffix,
                showType_ == ItemShowType::wingbaoshi
                    ? std::to_string(quality) + "级神石"
                    : gamedata::getConsStr(kTextQualityRow, {colourWord(quality)}));
        auto* box = child<engine::ui::CheckBox>(root.get(), "//CheckBox_" + suffix);
        if (box != nullptr) {
            box->setTouchEnabled(false);
            box->setSelected(false);
        }
        boxes_.push_back(box);
        GlobalFun::BindClickEvent(root.get(), "//Panel_row" + suffix, [this, i] { tapRow(i); });
    }
    GlobalFun::BindClickEvent(root.get(), "//Button_ok", [this] { confirm(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_close", [this] { close(); });
    registEvent(EVT::SELLSELECT_RESULT, [this](const EventArgs& args) {
        if (!asking_ || args.get<std::int64_t>(0) != rows_[*asking_]) {
            return;
        }
        const std::size_t row = *asking_;
        asking_.reset();
        if (!args.get<bool>(1)) {
            BagServices::showTips(gamedata::getConsStr(BagViewRules::sellChooserEmptyTip(showType_)));
            return;
        }
        ticked_[row] = !ticked_[row];
        if (boxes_[row] != nullptr) {
            boxes_[row]->setSelected(ticked_[row]);
        }
    });
}

void SellByPinJi::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

void SellByPinJi::tapRow(std::size_t row) {
    if (row >= rows_.size()) {
        return;
    }
    asking_ = row;
    EventManager::sendEvent(EVT::BAGSELL_HASOBJECT, rows_[row]);
    asking_.reset();
}

void SellByPinJi::confirm() {
    std::map<std::int64_t, bool> flags;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (ticked_[i]) {
            flags[rows_[i]] = true;
        }
    }
    const auto fire = [flags] { EventManager::sendEvent(EVT::UPDATE_SELECTCOLOR, flags); };
    if (panel_ == nullptr) {
        close();
        fire();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_, fire);
}
