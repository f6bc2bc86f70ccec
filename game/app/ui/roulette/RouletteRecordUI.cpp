/*
 * Shows the pool's draw records as a table with one rich text per row. The table's callbacks read
 * the list of the current tab straight from the pool, so selectTab() has to set tab_ before it
 * reloads. No copy of the records is kept here; a list that is replaced later shows when its rows
 * are next filled.
 */
#include "app/ui/roulette/RouletteRecordUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/WeekendSignPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/roulette/RouletteDataPool.h"

#include "engine/ui/RichText.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(RouletteRecordUI);

namespace {

constexpr int kRecordFontSize = 22;
constexpr const char* kRecordBlack = "000000";

// The quality's colour as six lower-case hex digits.
std::string recordHex(std::int64_t quality) {
    // Qualities count from 1, so quality 3 reads index 2. The clamp keeps the index valid: 0 and
    // below take the first colour, values past the end take the last.
    const auto index = static_cast<std::size_t>(
        std::clamp<std::int64_t>(quality, 1, static_cast<std::int64_t>(GlobaVar::COLOR_ARRAY.size())) - 1);
    const auto& colour = GlobaVar::COLOR_ARRAY[index];
    // Six digits and the terminator take 7 of the 8 bytes; snprintf would cut off anything longer.
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

}  // namespace

std::string RouletteRecordUI::recordMarkup(const pkt::WeekendSignRecord& record) {
    const GlobalFun::TimeData when = GlobalFun::getTimeData(record.time);
    char stamp[32];
    // Pads each field to two digits: month 3, day 5 at 8:07:09 becomes "03-05-08:07:09:".
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d:%02d:%02d:", when.Month, when.Day, when.Hour,
                  when.Minute, when.Second);
    const GlobalFun::ShowInfo prize = GlobalFun::getRewardUiInfo(record.enctype, record.id);
    // Each piece is a run of its own because the colours differ: black for the fixed words, the
    // record's colour for the player and the item's colour for the prize.
    return GlobalFun::makeRichTextFontData(stamp, kRecordFontSize, kRecordBlack) +
           GlobalFun::makeRichTextFontData("  Vashtor【", kRecordFontSize, kRecordBlack) +
           GlobalFun::makeRichTextFontData(SafeMarkup::escape(record.name), kRecordFontSize,
                                           recordHex(record.color)) +
           GlobalFun::makeRichTextFontData("】在豪华轮盘中好运爆发，抽到了", kRecordFontSize, kRecordBlack) +
           GlobalFun::makeRichTextFontData(SafeMarkup::escape(prize.name) + "x" +
                                               GlobalFun::numberChange(static_cast<double>(record.num)),
                                           kRecordFontSize, recordHex(prize.color));
}

void RouletteRecordUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
        }),
    };
    // The template serves only as the model for the rows and must not show up as one itself.
    widgets_->rowTemplate->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        // A constant made anew in each pass, so each listener keeps its own number, 1 or 2, after
        // the loop has ended.
        const int tab = static_cast<int>(i) + 1;
        widgets_->tabs[i]->addClickEventListener([this, tab](engine::ui::Widget*) { selectTab(tab); });
    }
    cells_ = CellTable<Row>::of(
        *this, std::string(kLayout) + " row", *widgets_->rowTemplate,
        {.count = [this] { return RouletteDataPool::getRecordList(tab_).size(); },
         .bind = [](WidgetBinder& parts) { return Row{.text = parts.ref<engine::Node>("//Panel_text")}; },
         .fill =
             [this](Row& row, std::size_t index) {
                 engine::Node& panel = row.text;
                 // A row can be filled again for another record, and the old text would otherwise
                 // stay underneath the new one.
                 panel.removeAllChildren();
                 auto text = engine::ui::RichText::create();
                 // With the adaptation off and a fixed width, long records wrap at the panel's
                 // edge; height 0 leaves the height to the text.
                 text->ignoreContentAdaptWithSize(false);
                 text->setContentSize({panel.getContentSize().width, 0});
                 SafeMarkup::setString(*text, recordMarkup(RouletteDataPool::getRecordList(tab_)[index]));
                 // The top left corner is pinned to the panel's top, so further lines run
                 // downwards.
                 text->setAnchorPoint({0, 1});
                 text->setPosition({0, panel.getContentSize().height});
                 panel.addChild(text);
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(cells_);
    // Reloads the table, so the table and its delegate have to be in place by now.
    selectTab(1);
}

void RouletteRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void RouletteRecordUI::selectTab(int tab) {
    // Any value but 2 selects tab 1.
    tab_ = tab == 2 ? 2 : 1;
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        // Both boxes are set each time, so exactly one ends up ticked whatever the click did to
        // its own box.
        widgets_->tabs[i]->setSelected(static_cast<int>(i) + 1 == tab_);
    }
    table_->reloadData();
    // Only content taller than the view gets its offset set; shorter content keeps the position
    // the reload gave it.
    if (table_->getContainer()->getContentSize().height > table_->getViewSize().height) {
        table_->setContentOffset({0, 0});
    }
}
