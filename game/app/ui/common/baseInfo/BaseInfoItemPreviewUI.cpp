/*
 * Lists the contents of a gift item in a table view, one row per reward entry. itemList_ is the
 * shared state: setItemList rebuilds it from the gift's config row, and the table's delegate reads
 * it for the row count and to fill each cell. The event and build may come in either order,
 * because build reloads the table from whatever the list holds and setItemList reloads it when the
 * table already exists. The delegate's callbacks hold a pointer to the window, so it has to be
 * detached before the window goes away.
 */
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
    // The table view is reference-held and may outlive the window, while its delegate calls back
    // into this object. teardown detaches it too; clearing it a second time changes nothing.
    if (tableView_) {
        tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoItemPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Registers setItemList for the preview event its parameter names, which is how the window
    // learns the item.
    registMember<&BaseInfoItemPreviewUI::setItemList>();
}

void BaseInfoItemPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    // The layout's sample row becomes the template for the cells. It is cloned while still
    // attached, and then the original is removed so that it does not appear beside the table.
    model_ = model->clone();
    model_->setVisible(true);
    model->removeFromParent();
    tableView_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_tableView"));
    // The callbacks read itemList_ at the time of the call, so after a change to the list
    // reloadData is enough and the delegate can stay.
    tableView_->setDelegate(CellTable<Row>::of(
        *this, std::string(kLayout) + " row", *model_,
        {.count = [this] { return itemList_.size(); },
         .bind = [](WidgetBinder& parts) { return bindRow(parts); },
         .fill = [this](Row& row, std::size_t index) { setModelInfo(row, itemList_[index]); }}));
    tableView_->reloadData();
    binder.onClick("//Button_close", [this] { close(); });
}

void BaseInfoItemPreviewUI::teardown() {
    if (tableView_) {
        tableView_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void BaseInfoItemPreviewUI::setItemList(const evt::BASEINFO_ITEMPREVIEW& preview) {
    // Clearing comes first, so an unknown item leaves an empty list instead of the previous gift's
    // entries.
    itemList_.clear();
    const auto* gift = gamedata::loader().row<gamedata::CommodityUseRow>(preview.itemId);
    if (gift == nullptr) {
        engine::log::error("BaseInfoItemPreviewUI: item {} has no row in commoditysuse", preview.itemId);
    } else {
        for (const auto& [column, values] : gamedata::boxEntries(*gift)) {
            // An entry needs reward type, id and count in that order: {2, 10001, 5} becomes type
            // 2, id 10001, count 5. Shorter entries are logged and skipped, and values after the
            // third are ignored.
            if (values.size() < 3) {
                engine::log::error("BaseInfoItemPreviewUI: commoditysuse {} item{} is not a reward entry",
                                   gift->defineid, column);
                continue;
            }
            itemList_.push_back({values[0], values[1], values[2]});
        }
    }
    // Before build there is no table yet; its own reload will pick up the entries.
    if (tableView_) {
        tableView_->reloadData();
    }
}

BaseInfoItemPreviewUI::Row BaseInfoItemPreviewUI::bindRow(WidgetBinder& binder) {
    binder.root().setName("row");
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    icon->setTouchEnabled(true);
    return Row{.background = binder.ref<engine::ui::ImageView>("//Image_iconbg"),
               .border = binder.ref<engine::ui::ImageView>("//Image_color"),
               .icon = *icon,
               .count = binder.ref<engine::ui::Text>("//Text_num"),
               .name = binder.ref<engine::ui::Text>("//Text_name"),
               .describe = binder.ref<engine::ui::Text>("//Text_des")};
}

void BaseInfoItemPreviewUI::setModelInfo(const Row& row, const Entry& entry) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
    // The argument order is reversed from the call above: here the id comes first and the reward
    // type second. Both are plain 64-bit numbers, so take care not to swap them.
    const auto [displayId, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
    row.background->loadTexture(baseinfo::qualityBackground(shown.color));
    row.border->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    row.count->setString("x" + GlobalFun::GetWan(static_cast<double>(entry.Count), kTenThousandFrom));
    baseinfo::setQualityName(row.name, shown.name, shown.color);
    row.describe->setString(showType ? baseinfo::descriptionOf(displayId, *showType) : "");
    row.icon->loadTexture(shown.icon);
    GlobalFun::showFragment(row.icon, entry.DefineID, entry.RewardType);
    // The id and kind are captured by value, because the tap comes long after the references to
    // the row and the entry have ended. An entry without an item kind has no info window, so its
    // tap is just logged.
    UIExtends::onClicked(row.icon, [id = displayId, kind = showType](engine::ui::Widget*) {
        if (!kind) {
            engine::log::error("BaseInfoItemPreviewUI: item {} has no item kind to show", id);
            return;
        }
        GlobalFun::showInfo(id, kind);
    });
}
