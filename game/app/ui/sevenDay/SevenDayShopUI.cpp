#include "app/ui/sevenDay/SevenDayShopUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"

#include <any>

HG_REGISTER_WINDOW(SevenDayShopUI);

namespace {
struct SevenDayShopCell {
    std::size_t index = 0;
};
}  // namespace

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
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return rows_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->rowTemplate->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCell();
        if (!made) {
            made = engine::ui::TableViewCell::create();
            engine::Node::Ptr row = widgets_->rowTemplate->clone();
            row->setPosition({0, 0});
            row->setVisible(true);
            made->addChild(row);
            auto held = std::make_shared<SevenDayShopCell>();
            SevenDayShopCell* raw = held.get();
            binderFor(*row, std::string(kLayout) + " row")
                .need<engine::ui::Widget>("//Button_buy")
                ->addClickEventListener([this, raw](engine::ui::Widget*) { pressBuy(raw->index); });
            made->setUserData(held);
        }
        std::any_cast<std::shared_ptr<SevenDayShopCell>>(made->getUserData())->index = index;
        sevendayshop::drawRow(*this, *made->getChildren().front(), kLayout, *rows_[index], false);
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(delegate_);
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
    const eUI* key = std::get_if<eUI>(&result.key);
    if (key != nullptr && *key == eUI::UI_SevenDayShopUI) {
        buyer_.choiseResult(result.chosen, std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
    }
}

void SevenDayShopUI::updateCell(const evt::SEVEN_SHOPUPDATECELL& update) {
    const auto rewards = buyer_.updateCell(update.reply);
    if (!rewards) {
        return;
    }
    for (engine::ui::TableViewCell* cell : table_->getUsedCells()) {
        const std::size_t index =
            std::any_cast<std::shared_ptr<SevenDayShopCell>>(cell->getUserData())->index;
        if (index < rows_.size()) {
            sevendayshop::drawRow(*this, *cell->getChildren().front(), kLayout, *rows_[index], false);
        }
    }
    if (!rewards->empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = *rewards});
    }
}
