/*
 * Lists the pool's revenge records in a table with one row per record. The table asks the pool for
 * the count and drawRow reads the same list by index, so nothing is copied or filtered here and an
 * attacker with several records appears several times, unlike in the bounty window. Binding a row
 * finds its widgets once, and drawing it fills them and stores the id that its lineup button
 * needs.
 */
#include "app/ui/peakroad/PeakRoadReviewUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"

HG_REGISTER_WINDOW(PeakRoadReviewUI);

std::string PeakRoadReviewUI::timeOfDay(std::int64_t time) {
    const GlobalFun::TimeData at = GlobalFun::getTimeData(time);
    return std::to_string(at.Hour) + ":" + std::to_string(at.Minute) + ":" + std::to_string(at.Second);
}

void PeakRoadReviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    // The count is taken from the pool when the table asks for it, so it follows the list
    // currently held.
    table_.create(
        *this, *binder.need<engine::Node>("//Panel_tablePanel"), *binder.need<engine::Node>("//Panel_model"),
        {.count = [] { return PeakRoadDataPool::get().getEnemyInfo().List.size(); },
         .bind =
             [](WidgetBinder& row) {
                 auto parts = std::make_shared<Row>(Row{
                     .icon = row.ref<engine::ui::ImageView>("//Panel_icon//Image_icon"),
                     .frame = row.ref<engine::ui::ImageView>("//Panel_icon//Image_color"),
                     .name = row.ref<engine::ui::Text>("//Panel_info//Text_name"),
                     .level = row.ref<engine::ui::Text>("//Panel_info//Text_level"),
                     .power = row.ref<engine::ui::Text>("//Panel_info//Text_atk"),
                     .time = row.ref<engine::ui::Text>("//Panel_info//Text_time"),
                     .targetId = {},
                 });
                 // The id is read at the click, so the button follows whichever record drawRow
                 // last put into the row. The plain pointer stays valid only while the returned
                 // shared pointer is held.
                 DialogParts::onClick(row, "//Panel_info//Button_zhenrong",
                                      [shown = parts.get()] { sendCheckLinupEvent(shown->targetId, false); });
                 return parts;
             },
         .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
}

void PeakRoadReviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Uses the panel bound in build, which therefore has to come first.
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

void PeakRoadReviewUI::drawRow(Row& row, std::size_t index) {
    const auto& list = PeakRoadDataPool::get().getEnemyInfo().List;
    // The list belongs to the pool and may have become shorter since the count was taken; such a
    // row keeps its old content.
    if (index >= list.size()) {
        return;
    }
    const pkt::SubmitArenaRecordItem& record = list[index];
    row.targetId = record.TargetID;
    row.icon->loadTexture(PeakRoadViews::headIcon(record.Icon));
    row.frame->loadTexture(PeakRoadViews::headFrame(record.Color));
    row.name->setString(record.TargetName);
    // The name's colour and the head frame come from the same Color value, so they match.
    row.name->setTextColor(PeakRoadViews::qualityColour(record.Color));
    row.name->enableOutline({0, 0, 0, 255});
    row.level->setString(std::to_string(record.Level));
    row.power->setString(DialogParts::plainNumber(record.BattleVar));
    row.time->setString(timeOfDay(record.Time));
}
