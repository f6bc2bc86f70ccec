#include "app/ui/common/baseInfo/BaseInfoItemPreviewUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(BaseInfoItemPreviewUI);

namespace {

template <class T>
T* child(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
}

}  // namespace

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
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    if (engine::Node* model = child<engine::Node>(root.get(), "//Panel_model")) {
        model_ = model->clone();
        model_->setVisible(true);
        model->removeFromParent();
    }
    tableView_ = GlobalFun::addTableView(child<engine::Node>(root.get(), "//Panel_tableView"));
    if (tableView_) {
        tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(this));
        tableView_->reloadData();
    }
    GlobalFun::BindClickEvent(root.get(), "//Button_close", [this] { close(); });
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
        if (model_) {
            engine::Node::Ptr row = model_->clone();
            row->setPosition(0, 0);
            cell->addChild(row, 0, "row");
        }
    }
    engine::Node* row = cell->getChildByName("row");
    if (row != nullptr && index < itemList_.size()) {
        setModelInfo(*row, itemList_[index]);
    }
    return cell;
}

void BaseInfoItemPreviewUI::setModelInfo(engine::Node& row, const Entry& entry) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
    const auto [displayId, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
    if (auto* background = child<engine::ui::ImageView>(&row, "//Image_iconbg")) {
        background->loadTexture(baseinfo::qualityBackground(shown.color));
    }
    if (auto* border = child<engine::ui::ImageView>(&row, "//Image_color")) {
        border->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    }
    if (auto* count = child<engine::ui::Text>(&row, "//Text_num")) {
        count->setString("x" + GlobalFun::GetWan(static_cast<double>(entry.Count), kTenThousandFrom));
    }
    baseinfo::setQualityName(child<engine::ui::Text>(&row, "//Text_name"), shown.name, shown.color);
    if (auto* description = child<engine::ui::Text>(&row, "//Text_des")) {
        description->setString(showType ? baseinfo::descriptionOf(displayId, *showType) : "");
    }
    auto* icon = child<engine::ui::ImageView>(&row, "//Image_icon");
    if (icon == nullptr) {
        return;
    }
    icon->loadTexture(shown.icon);
    GlobalFun::showFragment(icon, entry.DefineID, entry.RewardType);
    icon->setTouchEnabled(true);
    UIExtends::onClicked(icon, [id = displayId, kind = showType](engine::ui::Widget*) {
        if (!kind) {
            engine::log::error("BaseInfoItemPreviewUI: item {} has no item kind to show", id);
            return;
        }
        GlobalFun::showInfo(id, kind);
    });
}
