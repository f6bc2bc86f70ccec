/*
 * Shows the lottery's winner log as a scrolling list of rich-text lines. init() takes the records
 * from the window arguments, build() binds the widgets and keeps a hidden row as model, and
 * onShow() clones that model once per shown record. onShow() therefore relies on both having run.
 * The text of each line comes from HSJBRecordRules::line, which needs no window.
 */
#include "app/ui/activity/HSJBRecordUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(HSJBRecordUI);
HG_WINDOW_SAMPLE(HSJBRecordUI, [] {
    return UIArgs::of(std::vector<pkt::TianLongXianBaoLog>{{1798600000, "青衫", 5, 8888, 2, "二区"}});
});

namespace HSJBRecordRules {

// Joins separately coloured runs into one markup string. Only the server and player names are
// escaped; the other pieces are fixed text or formatted numbers.
std::string line(const pkt::TianLongXianBaoLog& record) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(static_cast<std::int64_t>(record.time));
    char stamp[64];
    // snprintf is given the buffer's size, so the stamp cannot run past its 64 characters.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", date.Year, date.Month, date.Day,
                  date.Hour, date.Minute, date.Second);
    // Colours count from 1 and the table from 0. Clamping first keeps an odd value from the server
    // inside the table: 0 is treated as 1 and reads index 0, 5 reads index 4, and anything above
    // kQualityCount reads the last entry.
    const auto colour = GlobaVar::COLOR_VALUE[static_cast<std::size_t>(
        std::clamp<int>(record.playercolor, 1, GlobaVar::kQualityCount) - 1)];
    const auto run = [](std::string_view text, std::string_view hex) {
        return GlobalFun::makeRichTextFontData(text, 22, hex);
    };
    return run("【" + std::string(stamp) + "】 ", "000000") + run("【", "000000") +
           run(SafeMarkup::escape(record.severname), "14a101") + run("】Vashtor【", "000000") +
           run(SafeMarkup::escape(record.playername), colour) +
           run("】在灵兽聚宝中好运爆发，获得了特等奖励【", "000000") +
           run("x" + std::to_string(record.bingcount), "C52D00") + run("】钻石", "000000");
}

}  // namespace HSJBRecordRules

void HSJBRecordUI::init(const UIArgs& args) {
    GameUI::init(args);
    records_ = readArgs<std::vector<pkt::TianLongXianBaoLog>>(args);
}

void HSJBRecordUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    // The model is cloned after it was hidden, so each copy made from cell_ starts hidden and
    // onShow() has to make it visible.
    cell_ = model->clone();
    widgets_->empty->setVisible(false);
}

void HSJBRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    // Clears the rows of an earlier showing, which would otherwise stay above the new ones.
    widgets_->list->removeAllItems();
    // shownRows decides how many rows are built, so the loop and the height below use its result
    // and not the record count.
    const std::size_t shown = engine::ui::ListView::shownRows(records_.size(), "hsjb records");
    for (std::size_t i = 0; i < shown; ++i) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        setModelInfo(*cell, records_[i], i + 1);
        widgets_->list->pushBackCustomItem(cell);
    }
    widgets_->list->refreshView();
    const float rows = static_cast<float>(shown) * cell_->getContentSize().height;
    // Jumps to the last row only if the rows overflow the list. With cells 40 high and a list of
    // 300, 7 rows (280) stay at the top and 8 rows (320) scroll to the end. The test on shown also
    // keeps shown - 1 from wrapping around at 0.
    if (shown > 0 && rows > widgets_->list->getContentSize().height) {
        widgets_->list->jumpToItem(shown - 1, {0, 0}, {0, 0});
    }
    widgets_->empty->setVisible(records_.empty());
}

void HSJBRecordUI::setModelInfo(engine::Node& cell, const pkt::TianLongXianBaoLog& record, std::size_t) {
    WidgetBinder binder = binderFor(cell, std::string(kLayout) + " row");
    engine::Node* panel = binder.need<engine::Node>("//Panel_text");
    // Empties the panel first, so the cell ends up with exactly one line of text whatever the
    // model contained.
    panel->removeAllChildren();
    auto text = engine::ui::RichText::create();
    text->setName("RichText_line");
    // Gives the text the panel's fixed size in place of one that follows its content.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(panel->getContentSize());
    SafeMarkup::setString(*text, HSJBRecordRules::line(record));
    panel->addChild(text);
}
