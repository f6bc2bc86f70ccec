/*
 * Shows a scrolling preview of the reward entries passed in the window arguments. init() stores
 * them in args_, build() binds the layout and a cell table whose callbacks read args_ on demand,
 * and onShow() reloads the table to fill the rows. Nothing is requested or claimed here.
 */
#include "app/ui/dayTask/DayTaskrewardPreviousUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(DayTaskrewardPreviousUI);

// Resolves the entry in two steps: reward type and id become an item id and show type, and the
// show type names the table to search. Any step that fails yields an empty text, so the row is
// still drawn.
std::string DayTaskrewardPreviousUI::describeOf(const Entry& entry) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(entry.defineid, entry.rewardType);
    if (!showType) {
        return "";
    }
    const auto* row = gamedata::loader().getConfigByID(GlobalFun::tableOfShowType(*showType), id);
    // The order matters: the row must exist and be an object before the key is looked up, and the
    // key must hold a string before get() converts it, which would otherwise throw.
    if (row == nullptr || !row->is_object() || !row->contains("describe") ||
        !(*row)["describe"].is_string()) {
        return "";
    }
    return (*row)["describe"].get<std::string>();
}

void DayTaskrewardPreviousUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void DayTaskrewardPreviousUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
    };
    // The template only serves as the model for the cells and must not appear itself.
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    rows_ = CellTable<Row>::of(
        *this, std::string(kLayout) + " row", *widgets_->rowTemplate,
        {.count = [this] { return args_.entries.size(); },
         .bind =
             [](WidgetBinder& parts) {
                 return Row{
                     .slot = DialogParts::bindRewardSlot(parts),
                     .desc = parts.ref<engine::ui::Text>("//Label_desc"),
                 };
             },
         .fill =
             [this](Row& row, std::size_t index) {
                 const Entry& entry = args_.entries[index];
                 DialogParts::paintReward({row.slot.background, row.slot.icon, row.slot.frame}, row.slot.num,
                                          entry.rewardType, entry.defineid, static_cast<double>(entry.count),
                                          false);
                 const DialogParts::ItemLook look = DialogParts::lookOf(entry.rewardType, entry.defineid);
                 DialogParts::paintName(row.slot.name, look.name, look.color);
                 row.desc->setString(describeOf(entry));
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    // The table only gets its delegate here; its cells are filled by the reloadData() in onShow().
    table_->setDelegate(rows_);
}

void DayTaskrewardPreviousUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    table_->reloadData();
}
