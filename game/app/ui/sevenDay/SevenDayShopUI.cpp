#include "app/ui/sevenDay/SevenDayShopUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"
#include "app/ui/sevenDay/SevenDayWindowIds.h"

HG_REGISTER_WINDOW(SevenDayShopUI);

void SevenDayShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
    };
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    rows_ = SevenDayDataPool::get().getCurShopList();
    sevendayshop::sortRows(rows_);
    cells_ = CellTable<sevendayshop::ShopRow>::of(
        *this, std::string(kLayout) + " shop row", *widgets_->rowTemplate,
        {.count = [this] { return rows_.size(); },
         .bind =
             [this](WidgetBinder& parts) {
                 return sevendayshop::bindRow(parts, [this](std::size_t index) { pressBuy(index); });
             },
         .fill =
             [this](sevendayshop::ShopRow& row, std::size_t index) {
                 row->index = index;
                 sevendayshop::drawRow(*this, *row, kLayout, *rows_[index], false);
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(cells_);
    table_->reloadData();
    registMember<&SevenDayShopUI::choiseResult>();
    registMember<&SevenDayShopUI::updateCell>();
}

void SevenDayShopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void SevenDayShopUI::pressBuy(std::size_t index) {
    if (index < rows_.size()) {
        buyer_.press(*rows_[index], std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
    }
}

PurchaseQuote SevenDayShopUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return buyer_.calPrice(count);
}

void SevenDayShopUI::purchase(std::int64_t count, const PurchaseExtras&) {
    buyer_.purchase(count);
}

void SevenDayShopUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    const WindowId* key = std::get_if<WindowId>(&result.key);
    if (key != nullptr && *key == eUI::UI_SevenDayShopUI) {
        buyer_.choiseResult(result.chosen, std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
    }
}

void SevenDayShopUI::updateCell(const evt::SEVEN_SHOPUPDATECELL& update) {
    const auto rewards = buyer_.updateCell(update.reply);
    if (!rewards) {
        return;
    }
    for (sevendayshop::ShopRow* row : CellTable<sevendayshop::ShopRow>::shown(*table_)) {
        if ((*row)->index < rows_.size()) {
            sevendayshop::drawRow(*this, **row, kLayout, *rows_[(*row)->index], false);
        }
    }
    if (!rewards->empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = *rewards});
    }
}
