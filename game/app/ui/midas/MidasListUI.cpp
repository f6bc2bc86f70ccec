/*
 * Builds both dialogs of past uses on one shared list that reads its rows straight from the data
 * pool, so a changed record needs only a reload. A window's build calls buildList first, because
 * fillList and popIn use the widgets and table it sets. Cells are then made and drawn through the
 * window's own bindCell and drawCell. The shortcut window also sends uses and redraws its header
 * together with the list when a use ends.
 */
#include "app/ui/midas/MidasListUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/MidasPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasEvents.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(MidasRecordUI);
HG_REGISTER_WINDOW(MidasShortcutUI);

namespace {

constexpr std::int64_t kMidasTimesOne = 110893;
constexpr std::int64_t kMidasTimesTwo = 110894;
constexpr std::int64_t kMidasTimesThree = 110895;
constexpr std::int64_t kMidasTimesMore = 110896;

// Four and above share one text with the number filled in, so 7 reads through kMidasTimesMore with
// 7. Zero matches no case and gives an empty label.
std::string midasMultipleLabel(std::uint32_t multiple) {
    if (multiple == 1) {
        return gamedata::getConsStr(kMidasTimesOne);
    }
    if (multiple == 2) {
        return gamedata::getConsStr(kMidasTimesTwo, {multiple});
    }
    if (multiple == 3) {
        return gamedata::getConsStr(kMidasTimesThree, {multiple});
    }
    if (multiple >= 4) {
        return gamedata::getConsStr(kMidasTimesMore, {multiple});
    }
    return "";
}

// Tested from the highest step down: 5 and more are red, 4 orange, 3 purple. The last colour is
// left for 2, since drawCell asks only for multipliers above 1.
engine::Color4B midasUpColour(std::uint32_t multiple) {
    if (multiple >= 5) {
        return {255, 0, 0, 255};
    }
    if (multiple == 4) {
        return {246, 117, 7, 255};
    }
    if (multiple == 3) {
        return {190, 14, 190, 255};
    }
    return {40, 40, 224, 255};
}

}  // namespace

WidgetBinder MidasListUI::buildList(const std::string& layout) {
    layout_ = layout;
    WidgetBinder binder = bindLayout(layout);
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
        .panel = binder.ref<engine::Node>("//Panel_tablePanel"),
        .dialog = binder.ref<engine::Node>("//Panel_wind"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    // The model is the pattern for the cells and gives fillList its row height, so it must stay
    // bound but is not shown itself.
    widgets_->model->setVisible(false);
    // Count and fill look the record up at each call and keep no copy, so a record replaced whole
    // leaves no stale reference here.
    cells_ = CellTable<Cell>::of(
        *this, layout_ + " cell", *widgets_->model,
        {.count = [] { return MidasDataPool::get().getRecord().size(); },
         .bind = [this](WidgetBinder& parts) { return bindCell(parts); },
         .fill = [this](Cell& parts,
                        std::size_t index) { drawCell(parts, MidasDataPool::get().getRecord()[index]); }});
    table_ = GlobalFun::addTableView(widgets_->panel);
    table_->setDelegate(cells_);
    // Reloads the list alone; the shortcut window's header waits for MIDAS_PLAYEND.
    registEvent(EVT::MIDAS_UPDATERECORD, EventHandler([this](const EventArgs&) { fillList(); }), this);
    return binder;
}

void MidasListUI::fillList() {
    table_->reloadData();
    const std::size_t count = MidasDataPool::get().getRecord().size();
    const float rows = static_cast<float>(count) * widgets_->model->getContentSize().height;
    // With 12 records of height 40 in a panel of 400, 480 exceeds 400 and the list jumps to index
    // 11. The test for zero keeps the unsigned count - 1 from wrapping round.
    if (count > 0 && rows > widgets_->panel->getContentSize().height) {
        table_->jumpToCellIndex(count - 1);
    }
}

void MidasListUI::popIn() {
    GlobalFun::AttachMsgBoxAni(widgets_->dialog);
}

std::string MidasRecordUI::line(const pkt::MidasTouchRecord& record) {
    const GlobalFun::TimeData at = GlobalFun::getTimeData(record.Time);
    // Each part is padded to two digits: month 3, day 7 at 9:05:03 gives "03-07-09:05:03".
    const std::string time =
        fmt::format("{:02}-{:02}-{:02}:{:02}:{:02}", at.Month, at.Day, at.Hour, at.Minute, at.Second);
    // The order of the arguments is fixed by the text's placeholders: time, multiplier label,
    // price paid, coins gained.
    return gamedata::getConsStr(kLineText,
                                {time, midasMultipleLabel(record.Mutiple), record.Unbind, record.Bind});
}

void MidasRecordUI::build() {
    buildList(kLayout);
    // The update event comes only with a later change, so the first fill is made by hand, after
    // buildList has made the table.
    fillList();
}

void MidasRecordUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    popIn();
}

MidasListUI::Cell MidasRecordUI::bindCell(WidgetBinder& binder) {
    return LineCell{.panel = binder.ref<engine::Node>("//Panel_rich")};
}

void MidasRecordUI::drawCell(Cell& cell, const pkt::MidasTouchRecord& record) {
    // std::get throws if the cell holds the other kind, so bindCell and drawCell of one window
    // must agree on it.
    auto& parts = std::get<LineCell>(cell);
    // A reused cell still carries the line of the record it showed before; without the removal the
    // two would overlap.
    if (parts.line != nullptr) {
        parts.line->removeFromParent();
    }
    auto text = engine::ui::RichText::create();
    parts.line = text;
    text->setName("richText");
    text->setAnchorPoint({0, 0});
    // Turns off sizing by content, so the size set next holds and a long line wraps within the
    // panel.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(parts.panel->getContentSize());
    SafeMarkup::setString(*text, line(record));
    parts.panel->addChild(text);
}

void MidasShortcutUI::build() {
    WidgetBinder binder = buildList(kLayout);
    top_ = Widgets{
        .top = binder.ref<engine::Node>("//Panel_top"),
        .playNum = binder.ref<engine::ui::Text>("//Text_playNum"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .get = binder.ref<engine::ui::Text>("//Text_get"),
    };
    binder.onClick("//Button_play", [] {
        // The pending flag never holds here: every press that passes the checks sends.
        MidasDataPool::get().touchPlay();
        MidasDataPool::get().setPlayState(false);
    });
    registEvent(EVT::MIDAS_PLAYEND, EventHandler([this](const EventArgs&) { redraw(); }), this);
    redraw();
}

void MidasShortcutUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    popIn();
}

void MidasShortcutUI::redraw() {
    const MidasDataPool& pool = MidasDataPool::get();
    const auto& info = pool.getInfoData();
    // Before the server's record has come the layout's own texts stay as they are.
    if (!info) {
        return;
    }
    top_->top->setVisible(!info->Record.empty());
    top_->playNum->setString(std::to_string(info->Count) + "/" + std::to_string(pool.getMaxNum()));
    // The limit is the table's length, not the VIP allowance: after 12 uses with 12 allowed of 30
    // rows the next price still shows, but after 30 there is no next row to read.
    if (static_cast<std::int64_t>(info->Count) >= pool.getCfgMax()) {
        top_->cost->setString("");
        top_->get->setString("");
    } else {
        top_->cost->setString(std::to_string(pool.getCost()));
        top_->get->setString(std::to_string(pool.getBaseBind()));
    }
    fillList();
}

MidasListUI::Cell MidasShortcutUI::bindCell(WidgetBinder& binder) {
    return UseCell{
        .unbind = binder.ref<engine::ui::Text>("//Text_unbind"),
        .bind = binder.ref<engine::ui::Text>("//Text_bind"),
        .up = binder.ref<engine::ui::Text>("//Text_up"),
    };
}

void MidasShortcutUI::drawCell(Cell& cell, const pkt::MidasTouchRecord& record) {
    const auto& parts = std::get<UseCell>(cell);
    parts.unbind->setString(std::to_string(record.Unbind));
    parts.bind->setString(std::to_string(record.Bind));
    // Set both ways, because a reused cell may have shown or hidden its multiplier for another
    // record.
    parts.up->setVisible(record.Mutiple > 1);
    if (record.Mutiple > 1) {
        parts.up->setString(gamedata::getConsStr(kUpText, {record.Mutiple}));
        parts.up->setTextColor(midasUpColour(record.Mutiple));
    }
}
