/*
 * Requests the voucher log and shows it in a table of amounts and times. The table is set up empty
 * over records_; when the log event arrives, the records are replaced and the table reloads,
 * reading them through the cell callbacks.
 */
#include "app/ui/daijinquan/DaiJinQuanLogUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/daijinquan/DaiJinQuanEvents.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <array>
#include <ctime>

HG_REGISTER_WINDOW(DaiJinQuanLogUI);

std::string DaiJinQuanLogUI::logTime(std::uint32_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Converts to the device's time zone, writing into a local buffer instead of the shared one
    // that localtime uses.
    localtime_r(&time, &local);
    std::array<char, 128> text{};
    // strftime returns 0 if the text does not fit, which gives an empty string here.
    const std::size_t written = std::strftime(text.data(), text.size(), "%c", &local);
    return std::string(text.data(), written);
}

void DaiJinQuanLogUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_5", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_1"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    model->setVisible(false);
    // The window keeps this clone in model_ as the pattern for the table's cells.
    model_ = model->clone();
    // The callbacks read records_ through the window at each call, so new records need only a
    // reload, not a new delegate.
    cells_ = CellTable<Cell>::of(
        *this, std::string(kLayout) + " record", *model_,
        {.count = [this] { return records_.size(); },
         .bind =
             [](WidgetBinder& part) {
                 return Cell{
                     .amount = part.ref<engine::ui::Text>("//Text_1_0_0"),
                     .time = part.ref<engine::ui::Text>("//Text_1_0_0_0"),
                 };
             },
         .fill =
             [this](Cell& cell, std::size_t index) {
                 cell.amount->setString(std::to_string(records_[index].djq) + DaiJinQuan::kYuan);
                 cell.amount->enableOutline({0, 0, 0, 255});
                 cell.time->setString(logTime(records_[index].ostime));
                 cell.time->enableOutline({0, 0, 0, 255});
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_data"));
    table_->setDelegate(cells_);
    table_->reloadData();
    registEvent([this](const evt::DAIJINQUAN_CHARGE_LIST& log) {
        // The records must be in place before the reload, which takes its row count from them.
        records_ = log.reply.list;
        table_->reloadData();
    });
    // Sent last, once the listener and table are ready for the reply.
    DaiJinQuan::CSGetDJQLog();
}

void DaiJinQuanLogUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
