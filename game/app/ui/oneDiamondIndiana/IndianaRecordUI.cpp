#include "app/ui/oneDiamondIndiana/IndianaRecordUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/oneDiamondIndiana/IndianaDataPool.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(IndianaRecordUI);

void IndianaRecordUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
    };
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [](engine::ui::TableView*) { return IndianaDataPool::get().records().size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->rowTemplate->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCellFrom(*widgets_->rowTemplate);
        const indiana::BuyRecord& record = IndianaDataPool::get().records()[index];
        WidgetBinder parts = binderFor(*made->getChildren().front(), std::string(kLayout) + " row");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_iconbg"),
                                  parts.need<engine::ui::ImageView>("//Image_icon"),
                                  parts.need<engine::ui::ImageView>("//Image_color")},
                                 nullptr, record.goods.RewardType, record.goods.DefineID,
                                 static_cast<double>(record.goods.Count), false);
        parts.need<engine::ui::Text>("//Label_num")->setString("x" + std::to_string(record.goods.Count));
        const DialogParts::ItemLook look =
            DialogParts::lookOf(record.goods.RewardType, record.goods.DefineID);
        DialogParts::paintName(parts.need<engine::ui::Text>("//Label_name"), look.name, look.color);
        parts.need<engine::ui::Text>("//Label_count")->setString(std::to_string(record.buyCount));
        parts.need<engine::ui::Text>("//Label_share")
            ->setString(indiana::sharePercent(record.buyCount, record.totalCount));
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(delegate_);
}

void IndianaRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    table_->reloadData();
}
