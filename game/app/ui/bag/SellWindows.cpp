/*
 * Shows the sellable entries of one show type, lets the player mark them and sends the marked ones
 * as one request. `rebuild` reads the entries afresh and resets `selection_`, a map from GID to
 * money that the totals, the check boxes and `send` all read. The quality chooser talks to the
 * sell window through events alone: a tapped row asks whether the list holds that quality, the
 * sell window answers, and confirming sends the ticked qualities, from which `rebuild` makes a new
 * selection. The gem window reuses all this and puts a yes/no panel before the sending.
 */
#include "app/ui/bag/SellWindows.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <utility>
#include <vector>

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

// The index is quality - 1, so 1 gives the first word and 8 the last; a quality outside 1 to 8
// gives an empty string.
std::string colourWord(std::int64_t quality) {
    static const std::vector<std::string> kWords = {"白色", "绿色", "蓝色", "紫色",
                                                    "橙色", "红色", "金色", "七彩"};
    return quality >= 1 && quality <= 8 ? kWords[static_cast<std::size_t>(quality - 1)] : "";
}

}  // namespace

void SellWindow::init(const UIArgs& args) {
    GameUI::init(args);
    showType_ = readArgs<Args>(args).showType;
}

void SellWindow::build() {
    // Kept as a member because a derived `build` goes on binding controls through `binder()` after
    // this one returns.
    binder_.emplace(bindLayout(layout()));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .money = binder.ref<engine::ui::Text>("//Label_money"),
        .count = binder.ref<engine::ui::Text>("//Label_num"),
    };
    binder.need<engine::ui::ImageView>("//Image_title")->loadTexture(titleImage());
    const auto currency = BagViewRules::sellCurrency(showType_);
    binder.need<engine::ui::ImageView>("//Image_money")
        ->loadTexture(currency ? GlobalFun::getMoneyTypeMiniIcon(*currency, 0) : kGemIcon);
    table_ = std::make_unique<TemplateTable<Cell>>(
        *binder.need<engine::Node>("//Panel_cell"), *binder.need<engine::ui::Layout>("//Panel_list"),
        TemplateTable<Cell>::Rows{
            .count = [this] { return entries_.size(); },
            .make = [this](engine::Node& content) { return makeCell(content); },
            .fill = [this](Cell& cell, std::size_t row) { drawCell(cell, row); },
        });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_pinji", [this] { showUI(eUI::UI_SELLBYPINJI, SellByPinJi::Args{showType_}); });
    binder.onClick("//Button_sell", [this] { sell(); });
    // Answers the chooser from the listed entries, marked or not. A miss is answered too, since
    // the chooser shows its tip when `found` is false.
    registEvent([this](const evt::BAGSELL_HASOBJECT& asked) {
        const std::int64_t quality = asked.quality;
        const bool found = std::any_of(entries_.begin(), entries_.end(),
                                       [&](const auto& entry) { return flagOf(entry) == quality; });
        EventManager::sendEvent(evt::SELLSELECT_RESULT{quality, found});
    });
    // An event without flags becomes an empty map, which `rebuild` takes as a plain refresh with
    // nothing marked.
    registEvent([this](const evt::UPDATE_SELECTCOLOR& chosen) {
        rebuild(chosen.flags.value_or(evt::QualityFlags{}));
    });
    rebuild({});
}

// Empty flags list everything and mark nothing; otherwise the entries whose `flagOf` key is set to
// true start marked. With {2: true, 3: true}, entries of quality 2 and 3 are marked and one of
// quality 4 is not. The old selection is dropped first, so entries that are gone cannot stay in
// the totals.
void SellWindow::rebuild(std::map<std::int64_t, bool> flags) {
    selection_.clear();
    // Must be read before the defaults are filled in, as the map is no longer empty after that.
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
    // Drawing a cell reads `entries_` and `selection_`, so both must be complete before the
    // reload.
    table_->getTableView()->reloadData();
    redrawTotals();
}

// Adds up `entry.Money`, which for gems covers the whole stack and not the unit price shown in the
// cell.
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
    widgets_->money->setString(std::to_string(moneyTotal()));
    widgets_->count->setString(std::to_string(countTotal()));
}

void SellWindow::toggle(std::size_t index) {
    if (index >= entries_.size()) {
        return;
    }
    const BagViewRules::SellEntry& entry = entries_[index];
    // `erase` returns 0 when the entry was not marked, so a marked entry is unmarked right here.
    // Only marking goes through the refusal check, and a refusal shows its tip and leaves the
    // selection alone.
    if (selection_.erase(entry.GID) == 0) {
        if (const auto refusal = BagViewRules::sellRefusal(showType_, entry)) {
            BagServices::showTips(*refusal);
        } else {
            selection_[entry.GID] = entry.Money;
        }
    }
    table_->getTableView()->updateCellAtIndex(index);
    redrawTotals();
}

void SellWindow::sell() {
    if (selection_.empty()) {
        BagServices::showTips(gamedata::getConsStr(kTextNothingSelected));
        return;
    }
    // Virtual: the base version sends at once, the gem window waits for an answer on its panel.
    confirmAndSend();
}

// Walks `entries_` and not the map, so the request keeps the order of the list. Nothing is cleared
// here; the marks stay until an UPDATE_SELECTCOLOR event rebuilds the window.
void SellWindow::send() {
    std::vector<SoldEntry> sold;
    for (const auto& entry : entries_) {
        if (selection_.count(entry.GID) != 0) {
            sold.push_back({entry.GID, 1});
        }
    }
    sendCS_SoldItems(showType_, sold);
}

SellWindow::Cell SellWindow::makeCell(engine::Node& content) {
    // The template's copy is bound once, when the cell is made; refills go through its handles.
    WidgetBinder binder = binderFor(content, layout() + " cell");
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(&content)) {
        widget->setTouchEnabled(true);
        // Lets the touch through to the table, so a drag that starts on a cell can still scroll
        // the list.
        widget->setSwallowTouches(false);
    }
    return Cell{
        .content = content,
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .info1 = binder.ref<engine::ui::Text>("//Label_info1"),
        .info2 = binder.ref<engine::ui::Text>("//Label_info2"),
        .price = binder.ref<engine::ui::Text>("//Label_price"),
        .select = binder.ref<engine::ui::CheckBox>("//CheckBox_select"),
    };
}

void SellWindow::drawCell(const Cell& cell, std::size_t index) {
    engine::Node* content = cell.content;
    // Set before the early return, so a reused cell is hidden when it has no entry and shown again
    // when it has one.
    content->setVisible(index < entries_.size());
    if (index >= entries_.size()) {
        return;
    }
    fillCell(cell, entries_[index]);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(content)) {
        // Set again on each fill, because a reused cell must toggle the row it shows now.
        GlobalFun::minMoveClick(widget, [this, index](engine::ui::Widget*) { toggle(index); });
    }
}

void SellWindow::fillCell(const Cell& cell, const BagViewRules::SellEntry& entry) const {
    const GlobalFun::ShowInfo info = GlobalFun::getShowInfoWithShowType(entry.defineid, showType_);
    cell.name->setString(info.name);
    cell.icon->loadTexture(info.icon);
    GlobalFun::showFragment(cell.icon, entry.defineid,
                            GlobalFun::itemShowType2RewardType(showType_).value_or(0));
    GlobalFun::setFrameImg(cell.frame, info.color, showType_);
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
    cell.info1->setString(first);
    cell.info2->setString(second);
    // Gems show the price of one: Money 300 for a stack of 3 shows 100. The test on the count
    // keeps a zero out of the division.
    const std::int64_t price =
        showType_ == ItemShowType::wingbaoshi && entry.count > 0 ? entry.Money / entry.count : entry.Money;
    cell.price->setString(gamedata::getConsStr(kTextPrice, {price}));
    // The box only displays the mark; the tap belongs to the cell, and `toggle` redraws it.
    cell.select->setTouchEnabled(false);
    cell.select->setSelected(selection_.count(entry.GID) != 0);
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

// Counts gems, not stacks: marked stacks of 3 and 5 give 8, where the base version would give 2.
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
    // Must run first, because it creates the binder that `binder()` dereferences. It already calls
    // the overridden `countTotal`, which therefore cannot rely on this class's `widgets_`.
    SellWindow::build();
    WidgetBinder& layout = binder();
    widgets_ = Widgets{.confirmPanel = layout.ref<engine::Node>("//Panel_confirm")};
    layout.need<engine::ui::Text>("//Label_confirm")->setString("Vashtor，是否出售已选中的所有神石？");
    layout.onClick("//Button_yes", [this] { answerConfirm(true); });
    layout.onClick("//Button_no", [this] { answerConfirm(false); });
}

void BagShenShiSellUI::confirmAndSend() {
    widgets_->confirmPanel->setVisible(true);
}

// Either answer hides the panel; a no keeps the marks, so the player can go on choosing.
void BagShenShiSellUI::answerConfirm(bool yes) {
    if (yes) {
        send();
    }
    widgets_->confirmPanel->setVisible(false);
}

void SellByPinJi::init(const UIArgs& args) {
    GameUI::init(args);
    showType_ = readArgs<Args>(args).showType;
    rows_ = BagViewRules::sellChooserRows(showType_);
    ticked_.assign(rows_.size(), false);
}

void SellByPinJi::build() {
    // The number of rows picks the layout: 2 rows load bag_BagPinJiChuShou2.csb, and an empty list
    // still loads the one for 1.
    const std::size_t count = std::clamp<std::size_t>(rows_.size(), 1, 3);
    WidgetBinder binder = bindLayout("bag_BagPinJiChuShou" + std::to_string(count) + ".csb");
    engine::Node& panel = binder.ref<engine::Node>("//Image_bg");
    std::vector<WidgetRef<engine::ui::CheckBox>> boxes;
    if (showType_ == ItemShowType::wingbaoshi) {
        binder.need<engine::ui::ImageView>("//Image_title")
            ->loadTexture("ui/text/txt-common/andengjichushou2.png");
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::string suffix = std::to_string(i + 1);
        const std::int64_t quality = rows_[i];
        binder.need<engine::ui::Text>("//Label_" + suffix)
            ->setString(showType_ == ItemShowType::wingbaoshi
                            ? std::to_string(quality) + "级神石"
                            : gamedata::getConsStr(kTextQualityRow, {colourWord(quality)}));
        engine::ui::CheckBox& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + suffix);
        box.setTouchEnabled(false);
        box.setSelected(false);
        boxes.emplace_back(box);
        binder.onClick("//Panel_row" + suffix, [this, i] { tapRow(i); });
    }
    widgets_ = Widgets{.panel = panel, .boxes = std::move(boxes)};
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_close", [this] { close(); });
    registEvent([this](const evt::SELLSELECT_RESULT& answer) {
        // Skips an answer when no question is open or when it is about another quality.
        if (!asking_ || answer.quality != rows_[*asking_]) {
            return;
        }
        const std::size_t row = *asking_;
        asking_.reset();
        if (!answer.found) {
            BagServices::showTips(gamedata::getConsStr(BagViewRules::sellChooserEmptyTip(showType_)));
            return;
        }
        ticked_[row] = !ticked_[row];
        widgets_->boxes[row]->setSelected(ticked_[row]);
    });
}

void SellByPinJi::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void SellByPinJi::tapRow(std::size_t row) {
    if (row >= rows_.size()) {
        return;
    }
    // The question is open just for the length of the send, so the answer has to arrive within
    // that call. If none comes, the reset closes the question and the tick stays as it was.
    asking_ = row;
    EventManager::sendEvent(evt::BAGSELL_HASOBJECT{rows_[row]});
    asking_.reset();
}

void SellByPinJi::confirm() {
    // Holds the ticked rows alone. With none ticked the map is empty, and the sell window then
    // clears its marks.
    std::map<std::int64_t, bool> flags;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (ticked_[i]) {
            flags[rows_[i]] = true;
        }
    }
    // Captures its own copy of the flags, since the callback may run after `confirm` has returned.
    const auto fire = [flags] { EventManager::sendEvent(evt::UPDATE_SELECTCOLOR{flags}); };
    GlobalFun::closeMsgBoxAni(this, widgets_->panel, fire);
}
