/*
 * Shows the win records of one kind at a time in a table of cloned rows. Choosing a tab draws the
 * list the pool already holds and asks the server for a new one; the reply updates the pool, whose
 * event makes the window reload. The rows keep no record data of their own: they read the pool's
 * list for the current tab at each draw.
 */
#include "app/ui/mystery/match/MatchRecordUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MysteryPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchEvents.h"
#include "app/ui/mystery/match/MatchMsg.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include <fmt/format.h>

#include <cctype>

HG_REGISTER_WINDOW(MatchRecordUI);

namespace {

// Turns a quality from 1 to kQualityCount into its colour in lower-case hex. Quality 1 reads index
// 0, and a value outside the range falls back to that same first colour.
std::string matchRecordColour(std::int64_t quality) {
    const std::size_t index =
        quality >= 1 && quality <= GlobaVar::kQualityCount ? static_cast<std::size_t>(quality - 1) : 0;
    std::string hex(GlobaVar::COLOR_VALUE[index]);
    for (char& c : hex) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return hex;
}

const std::vector<pkt::HSDBRecord>& matchRecordsOf(int tab) {
    return tab == 1 ? MatchDataPool::get().getNormalRecord() : MatchDataPool::get().getHighRecord();
}

}  // namespace

// Pads each part to two digits: 7 March, 09:05:02 becomes "03-07-09:05:02".
std::string MatchRecordUI::timeText(std::int64_t time) {
    const GlobalFun::TimeData at = GlobalFun::getTimeData(time);
    return fmt::format("{:02}-{:02}-{:02}:{:02}:{:02}", at.Month, at.Day, at.Hour, at.Minute, at.Second);
}

void MatchRecordUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            // The index counts from 0, while widget names and tab numbers count from 1.
            const int i = static_cast<int>(k);
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
            tab.addEventListener(
                [this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { chooseTab(i + 1); });
            return tab;
        }),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    // The model serves only as a pattern: it is hidden in the layout and the table gets a clone of
    // it.
    model->setVisible(false);
    table_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"), model->clone(),
                  {.count = [this] { return matchRecordsOf(tab_).size(); },
                   .bind =
                       [](WidgetBinder& cell) {
                           return std::make_shared<Row>(Row{
                               .time = cell.ref<engine::ui::Text>("//Text_time"),
                               .lineHost = cell.ref<engine::Node>("//Panel_text"),
                               .line = nullptr,
                           });
                       },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    registEvent(EVT::MYSTERY_MATCHUPDATERECORD, EventHandler([this](const EventArgs&) { reloadRecords(); }),
                this);
    // Comes last because it uses the bound tabs and the created table, and its request is answered
    // through the event registered just above.
    chooseTab(1);
}

void MatchRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// The tab number doubles as the kind in the request: 1 for normal, 2 for high.
void MatchRecordUI::chooseTab(int tab) {
    for (int i = 0; i < 2; ++i) {
        // Both boxes are set, the tapped one included, so tapping the selected tab again cannot
        // leave both unticked.
        widgets_->tabs[i]->setSelected(i + 1 == tab);
    }
    // Must change before the reload, because the table's count and draw callbacks choose their
    // list by tab_.
    tab_ = tab;
    table_.reload();
    MatchMsg::sendGetRecordEvent(tab);
}

// Runs for a reply of either kind. A late reply for the other tab just redraws the current list,
// as the rows follow tab_.
void MatchRecordUI::reloadRecords() {
    table_.reload();
    const auto& view = table_.view();
    // Jumps only when the rows overflow the view, say 600 high in a view of 400; a shorter list
    // stays where it is. The pool sorts by time, so the bottom holds the newest record.
    if (view && view->getInnerContainerSize().height > view->getContentSize().height) {
        view->jumpToBottom();
    }
}

void MatchRecordUI::drawRow(Row& row, std::size_t index) {
    const auto& records = matchRecordsOf(tab_);
    if (index >= records.size()) {
        return;
    }
    const pkt::HSDBRecord& record = records[index];
    row.time->setString(timeText(record.time));
    row.time->enableOutline({0, 0, 0, 255}, 1);
    // A row is drawn more than once, so its previous line is taken out first; otherwise the old
    // and new texts would lie on top of each other.
    if (row.line) {
        row.line->removeFromParent();
        row.line.reset();
    }
    const DialogParts::ItemLook look = DialogParts::lookOf(record.enctype, record.id);
    // The winner's name is another player's text: escaped before it joins the markup.
    const std::string markup = GlobalFun::getConsStr(
        MatchWindowParts::kTextRecord, matchRecordColour(record.color), SafeMarkup::escape(record.name),
        matchRecordColour(look.color), SafeMarkup::escape(look.name), GlobalFun::numberChange(record.num));
    engine::ui::RichText::Ptr line = engine::ui::RichText::create();
    line->setName("RichText_line");
    line->setAnchorPoint({0, 0.5});
    // With the anchor at the left middle, half the host's height centres the line: a host 40 high
    // puts it at 20.
    line->setPosition({0, row.lineHost->getContentSize().height / 2});
    SafeMarkup::setString(*line, markup);
    row.lineHost->addChild(line);
    row.line = line;
}
