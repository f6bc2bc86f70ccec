#include "app/ui/common/baseInfo/BaseInfoItemPreviewUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <any>

HG_REGISTER_WINDOW(BaseInfoItemPreviewUI);

BaseInfoItemPreviewUI::~BaseInfoItemPreviewUI() {
    if (tableView_) {
        tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoItemPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&BaseInfoItemPreviewUI::setItemList>();
}

void BaseInfoItemPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model_ = model->clone();
    model_->setVisible(true);
    model->removeFromParent();
    tableView_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_tableView"));
    tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(this));
    tableView_->reloadData();
    binder.onClick("//Button_close", [this] { close(); });
}

void BaseInfoItemPreviewUI::teardown() {
    if (tableView_) {
        tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoItemPreviewUI::setItemList(const evt::BASEINFO_ITEMPREVIEW& preview) {
    itemList_.clear();
    const auto* gift = gamedata::loader().row<gamedata::CommodityUseRow>(preview.itemId);
    if (gift == nullptr) {
        engine::log::error("BaseInfoItemPreviewUI: item {} has no row in commoditysuse", preview.itemId);
    } else {
        for (const auto& [column, values] : gamedata::boxEntries(*gift)) {
            if (values.size() < 3) {
                engine::log::error("BaseInfoItemPreviewUI: commoditysuse {} item{} is not a reward entry",
                                   gift->defineid, column);
                continue;
            }
            itemList_.push_back({values[0], values[1], values[2]});
        }
    }
    if (tableView_) {
        tableView_->reloadData();
    }
}

std::size_t BaseInfoItemPreviewUI::numberOfCellsInTableView(engine::ui::TableView*) {
    return itemList_.size();
}

engine::Size BaseInfoItemPreviewUI::cellSizeForTable(engine::ui::TableView*) {
    return model_ ? model_->getContentSize() : engine::Size{};
}

engine::ui::TableViewCell::Ptr BaseInfoItemPreviewUI::tableCellAtIndex(engine::ui::TableView* table,
                                                                       std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        engine::Node::Ptr row = model_->clone();
        row->setPosition(0, 0);
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " row");
        auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
        icon->setTouchEnabled(true);
        row->setUserData(Row{.background = binder.ref<engine::ui::ImageView>("//Image_iconbg"),
                             .border = binder.ref<engine::ui::ImageView>("//Image_color"),
                             .icon = *icon,
                             .count = binder.ref<engine::ui::Text>("//Text_num"),
                             .name = binder.ref<engine::ui::Text>("//Text_name"),
                             .describe = binder.ref<engine::ui::Text>("//Text_des")});
        cell->addChild(row, 0, "row");
    }
    const engine::Node* row = cell->getChildren().empty() ? nullptr : cell->getChildren().front().get();
    const auto* handles = row != nullptr ? std::any_cast<Row>(&row->getUserData()) : nullptr;
    if (handles != nullptr && index < itemList_.size()) {
        setModelInfo(*handles, itemList_[index]);
    }
    return cell;
}

void BaseInfoItemPreviewUI::setModelInfo(const Row& row, const Entry& entry) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
    const auto [displayId, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
    row.background->loadTexture(baseinfo::qualityBackground(shown.color));
    row.border->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    row.count->setString("x" + GlobalFun::GetWan(static_cast<double>(entry.Count), kTenThousandFrom));
    baseinfo::setQualityName(row.name, shown.name, shown.color);
    row.describe->setString(showType ? baseinfo::descriptionOf(displayId, *showType) : "");
    row.icon->loadTexture(shown.icon);
    GlobalFun::showFragment(row.icon, entry.DefineID, entry.RewardType);
    UIExtends::onClicked(row.icon, [id = displayId, kind = showType](engine::ui::Widget*) {
        if (!kind) {
            engine::log::error("BaseInfoItemPreviewUI: item {} has no item kind to show", id);
            return;
        }
        GlobalFun::showInfo(id, kind);
    });
}
