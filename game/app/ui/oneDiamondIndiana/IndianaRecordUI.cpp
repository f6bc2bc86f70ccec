/*
 * Lists the purchase records held by `IndianaDataPool` in a table whose rows are made from a
 * template node in the layout. `build` wires the cell callbacks to the table, and `onShow` loads
 * the rows. The window keeps no copy of the records and registers for no event, so rows are
 * reloaded only when it is shown.
 */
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
    // The template is itself part of the layout and would otherwise appear as an extra row without
    // data.
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    // Both the count and the row contents are read from the pool at the time of the call, so an
    // index given to `fill` has to lie within the records held at that moment. `bind` gathers a
    // cell's widgets once as a `Row`, and `fill` only writes to them.
    cells_ = CellTable<Row>::of(
        *this, std::string(kLayout) + " row", *widgets_->rowTemplate,
        {.count = [] { return IndianaDataPool::get().records().size(); },
         .bind =
             [](WidgetBinder& parts) {
                 return Row{
                     .slot = DialogParts::bindRewardSlot(parts),
                     .count = parts.ref<engine::ui::Text>("//Label_count"),
                     .share = parts.ref<engine::ui::Text>("//Label_share"),
                 };
             },
         .fill =
             [](Row& row, std::size_t index) {
                 const indiana::BuyRecord& record = IndianaDataPool::get().records()[index];
                 DialogParts::paintReward({row.slot.background, row.slot.icon, row.slot.frame}, nullptr,
                                          record.goods.RewardType, record.goods.DefineID,
                                          static_cast<double>(record.goods.Count), false);
                 row.slot.num->setString("x" + std::to_string(record.goods.Count));
                 const DialogParts::ItemLook look =
                     DialogParts::lookOf(record.goods.RewardType, record.goods.DefineID);
                 DialogParts::paintName(row.slot.name, look.name, look.color);
                 row.count->setString(std::to_string(record.buyCount));
                 // The share is this record's own purchase count against its total.
                 row.share->setString(indiana::sharePercent(record.buyCount, record.totalCount));
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(cells_);
}

// The reload belongs here and not in `build`, so that each showing starts from the current
// records.
void IndianaRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    table_->reloadData();
}
