#include "app/ui/bag/ComposeWindows.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/UIFactory.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(ItemsComposeMain);
HG_REGISTER_WINDOW(ItemsCompose);

namespace {

using gamedata::loader;

constexpr const char* kRandomGemName = "随机一级宝石";
constexpr const char* kRandomGemIcon = "common/icon_wenhao.png";
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kWhite{255, 255, 255};

template <class T>
T* child(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
}

void setText(const engine::Node* root, std::string_view name, const std::string& text,
             std::optional<engine::Color3B> colour = std::nullopt) {
    if (auto* label = child<engine::ui::Text>(root, name)) {
        label->setString(text);
        if (colour) {
            label->setColor(*colour);
        }
    }
}

// The inventory count of an item given as a reward type and id.
std::int64_t heldOf(std::int64_t rewardType, std::int64_t defineid) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(defineid, rewardType);
    return showType ? InventoryData::get().GetItemCount(*showType, id) : 0;
}

std::int64_t entry(const std::vector<std::int64_t>& list, std::size_t position) {
    return gamedata::entryOr(list, position, std::int64_t{0});
}

void showItem(const engine::Node& root, std::string_view prefix, std::int64_t rewardType,
              std::int64_t defineid, bool random) {
    const std::string p(prefix);
    if (random) {
        if (auto* icon = child<engine::ui::ImageView>(&root, "//Image_" + p + "Icon")) {
            icon->loadTexture(kRandomGemIcon);
        }
        setText(&root, "//Label_" + p + "Name", kRandomGemName);
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    if (auto* icon = child<engine::ui::ImageView>(&root, "//Image_" + p + "Icon")) {
        icon->loadTexture(info.icon);
    }
    if (auto* frame = child<engine::ui::ImageView>(&root, "//Image_" + p + "Frame")) {
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
    setText(&root, "//Label_" + p + "Name", info.name);
}

}  // namespace

void ItemsComposeMain::init(const UIArgs& args) {
    GameUI::init(args);
    page_ = args.getOr<int>(0, 1);
}

void ItemsComposeMain::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    topBar_ = child<engine::Node>(root.get(), "//Panel_topbar");
    std::vector<CheckPageBtn> buttons;
    engine::Node* top = child<engine::Node>(root.get(), "//Panel_top");
    engine::Node* tabTemplate = child<engine::Node>(root.get(), "//Button_tabTemplate");
    if (top != nullptr && tabTemplate != nullptr) {
        tabTemplate->setVisible(false);
        const auto pages = loader().table<bag::CommodityComposePageRow>().sequence();
        for (std::size_t i = 1; i <= pages.size(); ++i) {
            const auto found = std::find_if(pages.begin(), pages.end(), [i](const auto* row) {
                return row->page == static_cast<std::int64_t>(i);
            });
            const std::string name = found != pages.end() ? (*found)->name : std::string();
            engine::Node::Ptr tab = tabTemplate->clone();
            tab->setName("Button_tab" + std::to_string(i));
            tab->setVisible(true);
            tab->setPosition({tabTemplate->getPosition().x + kTabSpacing * static_cast<float>(i - 1),
                              tabTemplate->getPosition().y});
            for (const char* label : {"//Label_check", "//Label_uncheck", "//Label_disable"}) {
                setText(tab.get(), label, name);
            }
            top->addChild(tab);
            buttons.push_back({dynamic_cast<engine::ui::Widget*>(tab.get()),
                               child<engine::Node>(tab.get(), "//Label_check"),
                               child<engine::Node>(tab.get(), "//Label_uncheck"), nullptr,
                               child<engine::Node>(tab.get(), "//Label_disable")});
        }
    }
    if (engine::Node* cell = child<engine::Node>(root.get(), "//Panel_cell")) {
        cellTemplate_ = cell->clone();
        cell->removeFromParent();
    }
    if (auto* panel = child<engine::ui::Layout>(root.get(), "//Panel_list")) {
        table_ = UITableViewEx::create(
            *panel, cellTemplate_ ? cellTemplate_->getContentSize() : engine::Size{600, 140});
        table_->setDelegate(this);
    }
    if (!buttons.empty()) {
        tabs_ = CheckPageUI::create(this, std::move(buttons));
    }
    GlobalFun::BindClickEvent(root.get(), "//Button_back", [this] { close(); });
    registEvent(EVT::ITEMS_COMPOSE, [this](const EventArgs& args) {
        const auto reply = args.get<pkt::SC_CommodityCompose>(0);
        if (reply.err == 0) {
            std::vector<RewardEntry> rewards;
            for (const pkt::OneReward& reward : reply.Rewards) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                        static_cast<int>(reward.defineid), reward.count));
            }
            showUI(eUI::UI_CommonAwardTips, rewards);
        }
        rebuild();
    });
}

void ItemsComposeMain::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (topBar_ != nullptr) {
        TopBarUI::entrance(topBar_, this, 1);
    }
    if (tabs_) {
        tabs_->setShowPage(page_);
    } else {
        rebuild();
    }
}

void ItemsComposeMain::onFuncEvent(int index) {
    page_ = index;
    rebuild();
}

void ItemsComposeMain::rebuild() {
    recipes_.clear();
    for (const bag::CommodityComposeRow* row : loader().table<bag::CommodityComposeRow>().sequence()) {
        if (row->page == page_) {
            recipes_.push_back(row);
        }
    }
    if (table_) {
        table_->getTableView()->reloadData();
    }
}

void ItemsComposeMain::composeRecipe(std::size_t index) {
    if (index >= recipes_.size()) {
        return;
    }
    const bag::CommodityComposeRow& recipe = *recipes_[index];
    const std::int64_t srcType = entry(recipe.src, 1);
    const std::int64_t srcId = entry(recipe.src, 2);
    const std::int64_t needed = entry(recipe.src, 3);
    const std::int64_t costType = entry(recipe.use, 1);
    if (heldOf(srcType, srcId) < needed) {
        const auto [id, showType] = GlobalFun::rewardType2ItemShowType(srcId, srcType);
        showUI(eUI::UI_DropinfoAcquire, id, showType.value_or(0));
    } else if (GlobalFun::getMoneyTypeCount(costType) < static_cast<double>(entry(recipe.use, 3))) {
        showUI(eUI::UI_DropinfoAcquire, std::int64_t{0}, std::int64_t{0}, costType);
    } else {
        showUI(eUI::UI_ITEMS_COMPOSE, recipe.defineid, 0);
    }
}

std::optional<std::size_t> ItemsComposeMain::numberOfCellsInTableView(engine::ui::TableView*) {
    return recipes_.size();
}

std::optional<engine::Size> ItemsComposeMain::cellSizeForTable(engine::ui::TableView*, std::size_t) {
    return cellTemplate_ ? std::optional<engine::Size>(cellTemplate_->getContentSize()) : std::nullopt;
}

engine::ui::TableViewCell::Ptr ItemsComposeMain::tableCellAtIndex(engine::ui::TableView* table,
                                                                  std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    if (!cellTemplate_ || index >= recipes_.size()) {
        return cell;
    }
    const engine::Node::Ptr content = cellTemplate_->clone();
    content->setVisible(true);
    content->setPosition({0, 0});
    fillCell(*content, *recipes_[index]);
    GlobalFun::BindClickEvent(content.get(), "//Button_compose", [this, index] { composeRecipe(index); });
    cell->addChild(content);
    return cell;
}

void ItemsComposeMain::fillCell(engine::Node& cell, const bag::CommodityComposeRow& recipe) const {
    const std::int64_t srcType = entry(recipe.src, 1);
    const std::int64_t srcId = entry(recipe.src, 2);
    const std::int64_t needed = entry(recipe.src, 3);
    const std::int64_t held = heldOf(srcType, srcId);
    showItem(cell, "src", srcType, srcId, false);
    setText(&cell, "//Label_have", std::to_string(held) + "/" + std::to_string(needed),
            held < needed ? kRed : kWhite);
    const bool random = recipe.dec.size() > 1;
    const std::int64_t product = recipe.dec.empty() ? 0 : recipe.dec.front().id;
    showItem(cell, "dst", recipe.dec.empty() ? 0 : recipe.dec.front().enctype, product, random);
    if (held >= needed) {
        setText(&cell, "//Label_times", "可合成:" + std::to_string(BagViewRules::composeTimes(held, needed)),
                kWhite);
    } else {
        setText(&cell, "//Label_times", "材料不足", kRed);
    }
    const std::int64_t costType = entry(recipe.use, 1);
    const std::int64_t cost = entry(recipe.use, 3);
    if (auto* icon = child<engine::ui::ImageView>(&cell, "//Image_cost")) {
        icon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(costType, 0));
    }
    setText(&cell, "//Label_cost", GlobalFun::numberChange(static_cast<double>(cost)),
            GlobalFun::getMoneyTypeCount(costType) < static_cast<double>(cost) ? kRed : kWhite);
}

void ItemsCompose::init(const UIArgs& args) {
    GameUI::init(args);
    recipeId_ = args.getOr<std::int64_t>(0, 0);
    mode_ = args.getOr<int>(1, 0);
}

std::int64_t ItemsCompose::held(std::int64_t showType, std::int64_t defineid) const {
    return heldOf(showType, defineid);
}

std::int64_t ItemsCompose::currency() const {
    return recipe_ == nullptr
               ? 0
               : static_cast<std::int64_t>(GlobalFun::getMoneyTypeCount(entry(recipe_->use, 1)));
}

std::int64_t ItemsCompose::unitCost() const {
    return recipe_ == nullptr ? 0 : entry(recipe_->use, 3);
}

void ItemsCompose::currencyShort() const {
    const std::int64_t costType = recipe_ == nullptr ? 0 : entry(recipe_->use, 1);
    BagServices::showTips(GlobalFun::getRewardUiInfo(costType, 0).name + "不足");
}

void ItemsCompose::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = child<engine::Node>(root.get(), "//Image_bg");
    countLabel_ = child<engine::ui::Text>(root.get(), "//Label_count");
    costLabel_ = child<engine::ui::Text>(root.get(), "//Label_cost");
    if (auto* title = child<engine::ui::ImageView>(root.get(), "//Image_title")) {
        title->loadTexture("mainpage/btn_daojihecheng.png");
        title->setScale(1.5f);
    }
    if (auto* plusTen = child<engine::Node>(root.get(), "//Button_add10")) {
        plusTen->setVisible(false);
    }
    GlobalFun::BindClickEvent(root.get(), "//Button_add1", [this] { plusOne(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_max", [this] { max(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_sub1", [this] { minus(1); });
    GlobalFun::BindClickEvent(root.get(), "//Button_sub10", [this] { minus(10); });
    GlobalFun::BindClickEvent(root.get(), "//Button_ok", [this] { ok(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_cancel", [this] { closeAnimated(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_close", [this] { closeAnimated(); });
}

void ItemsCompose::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::Node* root = frameNode.get();
    if (mode_ == 1) {
        const auto* mix = loader().requireRow<gamedata::NightFairMixRow>(recipeId_, "night-fair cooking");
        if (mix != nullptr) {
            const gamedata::RewardRecord& a = mix->commodity1;
            const gamedata::RewardRecord& b = mix->commodity2;
            if (a.id == b.id) {
                maxCount_ = a.num > 0 ? held(a.enctype, a.id) / (2 * a.num) : 0;
            } else {
                maxCount_ = std::min(BagViewRules::composeTimes(held(a.enctype, a.id), a.num),
                                     BagViewRules::composeTimes(held(b.enctype, b.id), b.num));
            }
            showItem(*root, "dst", mix->target.enctype, mix->target.id, false);
        }
        for (const char* hidden : {"//Label_costTitle", "//Image_cost", "//Label_cost"}) {
            if (auto* node = child<engine::Node>(root, hidden)) {
                node->setVisible(false);
            }
        }
    } else {
        recipe_ = loader().requireRow<bag::CommodityComposeRow>(recipeId_, "item compose");
        if (recipe_ != nullptr) {
            maxCount_ = BagViewRules::composeTimes(held(entry(recipe_->src, 1), entry(recipe_->src, 2)),
                                                   entry(recipe_->src, 3));
            const bool random = recipe_->dec.size() > 1;
            showItem(*root, "dst", recipe_->dec.empty() ? 0 : recipe_->dec.front().enctype,
                     recipe_->dec.empty() ? 0 : recipe_->dec.front().id, random);
            setText(root, "//Label_costTitle", "花费:");
            if (auto* icon = child<engine::ui::ImageView>(root, "//Image_cost")) {
                icon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(entry(recipe_->use, 1), 0));
            }
        }
    }
    setText(root, "//Label_max", "可合成:" + std::to_string(maxCount_));
    count_ = 1;
    redraw();
    GlobalFun::AttachMsgBoxAni(panel_);
}

void ItemsCompose::plusOne() {
    if (mode_ == 1) {
        count_ = std::min({count_ + 1, maxCount_, BagViewRules::kMaxComposeCount});
        count_ = std::max<std::int64_t>(count_, 1);
    } else {
        const BagViewRules::CountChange change =
            BagViewRules::composePlusOne(count_, maxCount_, currency(), unitCost());
        if (change.short_) {
            currencyShort();
        }
        count_ = std::max<std::int64_t>(change.count, 1);
    }
    redraw();
}

void ItemsCompose::max() {
    if (mode_ == 1) {
        count_ = std::max<std::int64_t>(std::min(maxCount_, BagViewRules::kMaxComposeCount), 1);
    } else {
        const BagViewRules::CountChange change = BagViewRules::composeMax(maxCount_, currency(), unitCost());
        if (change.short_) {
            currencyShort();
        }
        count_ = change.count;
    }
    redraw();
}

void ItemsCompose::minus(std::int64_t step) {
    count_ = BagViewRules::composeMinus(count_, step);
    redraw();
}

void ItemsCompose::ok() {
    if (mode_ == 1) {
        SendGamePacket(
            packetId(PktType::CS_NightFairMix),
            pkt::CS_NightFairMix{static_cast<std::uint32_t>(recipeId_), static_cast<std::uint32_t>(count_)},
            packetId(PktType::SC_NightFairMixRet));
        closeAnimated();
        return;
    }
    if (currency() < count_ * unitCost()) {
        currencyShort();
        return;
    }
    sendMsg_ItemDJCompose(recipeId_, count_);
    closeAnimated();
}

void ItemsCompose::redraw() {
    if (countLabel_ != nullptr) {
        countLabel_->setString(std::to_string(count_));
    }
    if (costLabel_ != nullptr) {
        costLabel_->setString(std::to_string(count_ * unitCost()));
    }
}

void ItemsCompose::closeAnimated() {
    if (panel_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_);
}
