/*
 * Turns the before and after records of a treasure into comparison rows and plays them as an
 * animated result window. The shared base runs one path: build() binds the layout, takes the rows
 * from makeRows(), fills one numbered panel per row and hands over to startMotion(), whose last
 * row callback sets ready_. Until then touch() does nothing; afterwards it calls onClosed() and
 * closes the window. The result windows differ in layout, header and static compare(), which works
 * without widgets. The preview at the end stands apart: init() computes its lines from the
 * equipment table, then build() and onShow() draw and animate them.
 */
#include "app/ui/treasure/TreasureResultUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/treasure/TreasureEvents.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

HG_REGISTER_WINDOW(TreasureLianHunOKUI);
HG_REGISTER_WINDOW(TreasureShengHunOKUI);
HG_REGISTER_WINDOW(TreasureShengJingOKUI);
HG_REGISTER_WINDOW(TreasureFuLingPreviewUI);
HG_WINDOW_SAMPLE(TreasureFuLingPreviewUI,
                 [] { return UIArgs::of(TreasureFuLingPreviewUI::Args{.defineid = 11017, .level = 7}); });

namespace {

using ResultRow = TreasureResultUI::Row;

// The engine has its own colour type, so the game's quality colour is copied over channel by
// channel.
engine::Color3B resultQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// An attribute missing from the map counts as 0, so one the treasure has lost compares as a fall:
// 120 before and no entry after gives resultUpOrDown(120, 0) = -1.
double resultValue(const gamedata::AttrMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : 0;
}

// The two attribute rows of a pair of maps: row 1 the main attribute, row 2 the other. The old side comes
// from the old map; the new side takes the same attribute from the new map, or, with `newSide`, the new
// map's own attributes and names. `arrow` decides each old attribute's arrow from (old, new).
std::array<ResultRow, 2> resultAttrRows(const gamedata::AttrMap& before, const gamedata::AttrMap& after,
                                        bool newSide, int (*arrow)(double, double)) {
    // Both rows exist whatever the maps hold, so callers index [0] and [1] without a check. A row
    // that no attribute falls into stays blank with arrow 0.
    std::array<ResultRow, 2> rows{};
    const auto beforeShown = GlobalFun::getAttributeShowValue(before);
    const auto afterShown = GlobalFun::getAttributeShowValue(after);
    for (const auto& [key, text] : beforeShown) {
        // Every key that isFirstAttr rejects lands in row 2; with two such keys in one map, the
        // later in map order overwrites the earlier.
        ResultRow& row = rows[GlobalFun::isFirstAttr(key) ? 0 : 1];
        row.title = GlobalFun::ProtyName(key);
        row.oldText = text;
        const auto found = afterShown.find(key);
        // An attribute gone from the new map is written as "0" rather than left blank. If its
        // newTitle stays empty, build() repeats the old name beside that 0.
        row.newText = found != afterShown.end() ? found->second : "0";
        // The arrow compares the raw numbers. The shown values are strings, and as strings "90"
        // would rank above "120".
        row.arrow = arrow(resultValue(before, key), resultValue(after, key));
    }
    // This pass runs second so that the new map's own attribute replaces the text set above. With
    // old attribute A at 100 and new attribute B at 50 in the same row, the first pass leaves A,
    // 100, "0" and the arrow for (100, 0); this one turns the new side into B and 50 and leaves
    // the arrow alone. With nothing on the old side the arrow stays 0.
    if (newSide) {
        for (const auto& [key, text] : afterShown) {
            ResultRow& row = rows[GlobalFun::isFirstAttr(key) ? 0 : 1];
            row.newTitle = GlobalFun::ProtyName(key);
            row.newText = text;
        }
    }
    return rows;
}

// An unchanged value gets no arrow: (10, 10) and (10, 8) both give 0, (10, 12) gives 1.
int resultUpOnly(double before, double after) {
    return after > before ? 1 : 0;
}

// An unchanged value counts as up: (10, 10) gives 1 and (10, 8) gives -1. It never returns 0, so
// every old attribute judged by it carries an arrow.
int resultUpOrDown(double before, double after) {
    return after >= before ? 1 : -1;
}

// The new title is left empty, which makes build() show the row's title on the new side as well.
ResultRow resultLevelRow(std::string title, std::int64_t before, std::int64_t after, int arrow) {
    return {std::move(title), std::to_string(before), "", std::to_string(after), arrow};
}

}  // namespace

// rows_ must be filled before the panel loop, and widgets_->rows before startMotion(), which
// slides whatever it finds there. The layout needs panels from Panel_row1 up to the number of rows
// compare() returns: 6 for TreasureLianHunOKUI, 2 for TreasureShengHunOKUI and 9 for
// TreasureShengJingOKUI.
void TreasureResultUI::build() {
    WidgetBinder binder = bindLayout(layout());
    widgets_ = Widgets{
        .hint = binder.ref<engine::Node>("//Image_continue"),
        .title = binder.ref<engine::Node>("//Image_title"),
        .decor = binder.ref<engine::Node>("//Panel_decor"),
        .rows = {},
    };
    rows_ = makeRows();
    drawHeader(binder);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        auto& head = binder.ref<engine::Node>("//Panel_row" + std::to_string(i + 1));
        // A binder rooted at the row's own panel lets all rows use the same child names, such as
        // Label_old.
        WidgetBinder part = binderFor(head, std::string(layout()) + " row");
        part.need<engine::ui::Text>("//Label_title")->setString(row.title);
        part.need<engine::ui::Text>("//Label_old")->setString(row.oldText);
        // A new value far from the row's name takes the old name on its side when it has none of its own.
        auto* newTitle = part.need<engine::ui::Text>("//Label_newTitle");
        const std::string& shownNewTitle =
            row.newTitle.empty() && !row.newText.empty() ? row.title : row.newTitle;
        newTitle->setString(shownNewTitle);
        newTitle->setVisible(!shownNewTitle.empty());
        auto& newValue = part.ref<engine::ui::Text>("//Label_new");
        newValue.setString(row.newText);
        auto* arrow = part.need<engine::ui::ImageView>("//Image_arrow");
        arrow->setVisible(row.arrow != 0);
        // The falling case swaps in the red picture before its animation starts; the up case keeps
        // the picture the layout already has.
        if (row.arrow < 0) {
            UIExtends::setImage(arrow, kRedArrow, false);
            GlobalFun::DownAni(arrow);
        } else if (row.arrow > 0) {
            GlobalFun::UpAni(arrow);
        }
        widgets_->rows.push_back({.head = head, .newValue = newValue});
    }
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    // The root panel takes touches from the start; touch() drops them until ready_ is set.
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { touch(); });
    startMotion();
}

// Timeline for six rows: slides begin after kSlideStart (1 s) and last 1 + 0.08 * i seconds, so
// the first row arrives at 2.0 s and the sixth (i = 5) at 2.4 s. Its value then pulses for kPulse
// (0.2 s), and the window is ready at about 2.6 s. Meanwhile the title appears at 1.5 s at double
// size and has shrunk to normal by 1.8 s, when the decor appears.
void TreasureResultUI::startMotion() {
    GlobalFun::clickContinueAni(widgets_->hint);
    widgets_->hint->setVisible(false);
    widgets_->title->setVisible(false);
    widgets_->decor->setVisible(false);
    const std::vector<RowWidgets>& rows = widgets_->rows;
    engine::Node* root = rows.empty() ? widgets_->title.get() : rows.front().head->getParent();
    const float width = root != nullptr ? root->getContentSize().width : 640;
    // Twice the parent's width and at least 1280: a width of 720 gives 1440, a width of 500 gives
    // 1280.
    const float distance = 2 * std::max(width, 640.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Node* head = rows[i].head;
        engine::ui::Text* value = rows[i].newValue;
        // The row starts `distance` to the left of its layout place, and MoveBy adds the same
        // amount, so it ends where the layout put it. The two must stay equal.
        head->setPositionX(head->getPositionX() - distance);
        value->setVisible(false);
        // Later rows slide longer, so the last row also finishes last and its callback alone can
        // unlock the window.
        const bool last = i + 1 == rows.size();
        const double slide = 1 + 0.08 * static_cast<double>(i);
        head->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSlideStart), engine::MoveBy::create(slide, {distance, 0}),
            engine::CallFunc::create([this, value, last] {
                value->setVisible(true);
                value->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulse / 2, 2),
                                                          engine::ScaleTo::create(kPulse / 2, 1),
                                                          engine::CallFunc::create([this, last] {
                                                              if (last) {
                                                                  ready_ = true;
                                                                  widgets_->hint->setVisible(true);
                                                              }
                                                          })));
            })));
    }
    widgets_->title->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSlideStart + 0.5), engine::CallFunc::create([this] {
            widgets_->title->setVisible(true);
            widgets_->title->setScale(2);
        }),
        engine::ScaleTo::create(0.3, 1),
        engine::CallFunc::create([this] { widgets_->decor->setVisible(true); })));
    // Without rows no pulse callback would ever run and no touch could close the window, so it is
    // made ready at once.
    if (rows.empty()) {
        ready_ = true;
        widgets_->hint->setVisible(true);
    }
}

void TreasureResultUI::touch() {
    if (!ready_) {
        return;
    }
    // The hook runs ahead of close(), so a subclass reacts while its window is still open.
    onClosed();
    close();
}

// ---- up-colour and soul transform ----

bool TreasureLianHunOKUI::soulMode() const {
    // Both sides must have quality 6 or more; a step from 5 to 6 still counts as an ordinary
    // up-colour.
    return args_.before.color >= 6 && args_.after.color >= 6;
}

// Being static, this repeats the test of soulMode() on its own arguments. The two must agree, or
// the title picture and the rows would announce different steps.
std::vector<TreasureResultUI::Row> TreasureLianHunOKUI::compare(
    const TreasureDevelopeUI::LianHunShow& before, const TreasureDevelopeUI::LianHunShow& after) {
    const bool soul = before.color >= 6 && after.color >= 6;
    // The || binds tighter than ?:, so this reads (soul || b > a) ? 1 : 0.
    const auto up = [soul](std::int64_t a, std::int64_t b) { return soul || b > a ? 1 : 0; };
    const auto qh = resultAttrRows(before.qhAttr, after.qhAttr, soul, resultUpOnly);
    const auto jl = resultAttrRows(before.jlAttr, after.jlAttr, soul, resultUpOnly);
    std::vector<ResultRow> rows{
        resultLevelRow("强化等级", before.qhLevel, after.qhLevel, up(before.qhLevel, after.qhLevel)),
        qh[0],
        qh[1],
        resultLevelRow("精炼等级", before.jlLevel, after.jlLevel, up(before.jlLevel, after.jlLevel)),
        jl[0],
        jl[1]};
    // In soul mode every arrow points up whatever the numbers say, overriding what resultUpOnly
    // chose for the attribute rows: 12 going to 10 still shows an up arrow.
    if (soul) {
        for (ResultRow& row : rows) {
            row.arrow = 1;
        }
    }
    return rows;
}

void TreasureLianHunOKUI::drawHeader(WidgetBinder& binder) {
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_title"),
                        soulMode() ? "yangcheng/huahunchenggong.png" : "yangcheng/lianhunchenggong.png",
                        false);
    // For any other colour the label keeps the text it has in the layout.
    if (args_.after.color == 7) {
        binder.need<engine::ui::Text>("//Label_desc")->setString(kGoldNote);
    }
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(args_.after.name);
    // From quality 8 on, the name gets a running tint in place of one fixed colour.
    if (args_.after.color >= 8) {
        GlobalFun::setLableTintAction(name);
    } else {
        UIExtends::setColor(name, resultQualityColour(args_.after.color));
    }
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_treasure"),
                        GlobalFun::getTreasurePictureByIconID(std::to_string(args_.after.icon)), false);
}

// Sent when the player dismisses the window, not when the slide-in ends.
void TreasureLianHunOKUI::onClosed() {
    EventManager::sendEvent(EVT::TREASURE_LIANHUNANIEND);
}

// ---- infusion stage completed ----

std::vector<TreasureResultUI::Row> TreasureShengHunOKUI::compare(
    const TreasureDevelopeUI::FuLingShow& before, const TreasureDevelopeUI::FuLingShow& after) {
    // The new side shows the new map's own attribute names, and a value that did not change still
    // gets an up arrow.
    const auto rows = resultAttrRows(before.flAttr, after.flAttr, true, resultUpOrDown);
    return {rows[0], rows[1]};
}

void TreasureShengHunOKUI::drawHeader(WidgetBinder& binder) {
    // A treasure whose pos is neither of these two gets an empty name, and the description then
    // carries the stage number alone.
    const std::string skill = args_.after.pos == "atkfabao"   ? std::string(GlobaVar::kFaBaoSkillName[0])
                              : args_.after.pos == "deffabao" ? std::string(GlobaVar::kFaBaoSkillName[1])
                                                              : std::string();
    // The first part of getFLLevel is the stage, the same value the preview compares with its
    // stage numbers.
    const std::int64_t stage = GlobalFun::getFLLevel(args_.after.flLevel).first;
    binder.need<engine::ui::Text>("//Label_desc")
        ->setString(gamedata::getConsStr(kTextStage, {skill + std::to_string(stage)}));
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(args_.after.name);
    UIExtends::setColor(name, resultQualityColour(args_.after.color));
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_treasure"),
                        GlobalFun::getTreasurePictureByIconID(std::to_string(args_.after.icon)), true);
}

// ---- turned gold ----

std::vector<TreasureResultUI::Row> TreasureShengJingOKUI::compare(
    const TreasureDevelopeUI::FuLingShow& before, const TreasureDevelopeUI::FuLingShow& after) {
    // The colon goes on existing names alone. An empty newTitle must stay empty, because build()
    // tests for that to fall back on the old title.
    const auto named = [](std::array<ResultRow, 2> rows) {
        for (ResultRow& row : rows) {
            row.title += row.title.empty() ? "" : ":";
            row.newTitle += row.newTitle.empty() ? "" : ":";
        }
        return rows;
    };
    // Same rule as resultUpOrDown, on integers: equal levels show an up arrow.
    const auto level = [](std::string title, std::int64_t a, std::int64_t b) {
        return resultLevelRow(std::move(title), a, b, b >= a ? 1 : -1);
    };
    const auto qh = named(resultAttrRows(before.qhAttr, after.qhAttr, true, resultUpOrDown));
    const auto jl = named(resultAttrRows(before.jlAttr, after.jlAttr, true, resultUpOrDown));
    const auto fl = named(resultAttrRows(before.flAttr, after.flAttr, true, resultUpOrDown));
    // The arrow is decided on the raw infusion levels first; then both numbers are replaced by
    // their display strings.
    ResultRow flLevel = level("附灵等级", before.flLevel, after.flLevel);
    flLevel.oldText = GlobalFun::getFLLevelStr(before.flLevel);
    flLevel.newText = GlobalFun::getFLLevelStr(after.flLevel);
    // The order here is the order of Panel_row1 to Panel_row9, so moving an entry moves it on
    // screen.
    return {level("强化等级", before.qhLevel, after.qhLevel),
            qh[0],
            qh[1],
            level("精炼等级", before.jlLevel, after.jlLevel),
            jl[0],
            jl[1],
            flLevel,
            fl[0],
            fl[1]};
}

void TreasureShengJingOKUI::drawHeader(WidgetBinder& binder) {
    // The suffix picks the widgets: "old" fills Label_oldName and Image_oldTreasure, "new" the
    // matching pair.
    const auto side = [&binder](const std::string& suffix, const TreasureDevelopeUI::FuLingShow& show) {
        auto* name = binder.need<engine::ui::Text>("//Label_" + suffix + "Name");
        name->setString(show.name);
        UIExtends::setColor(name, resultQualityColour(show.color));
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_" + suffix + "Treasure"),
                            GlobalFun::getTreasurePictureByIconID(std::to_string(show.icon)), false);
    };
    side("old", args_.before);
    side("new", args_.after);
    auto* title = binder.need<engine::ui::Text>("//Label_name");
    title->setString(args_.after.name);
    UIExtends::setColor(title, resultQualityColour(args_.after.color));
}

// ---- the infusion stage preview ----

std::string TreasureFuLingPreviewUI::titleOf(std::int64_t level) {
    return "当前附灵等级:" + GlobalFun::getFLLevelStr(level);
}

// Gives one line per stage, counted from 1, or an empty list when the id has no equipment row; the
// preview then opens without lines.
std::vector<TreasureFuLingPreviewUI::Line> TreasureFuLingPreviewUI::stageLines(std::int64_t defineid,
                                                                               std::int64_t level) {
    std::vector<Line> lines;
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (row == nullptr) {
        engine::log::error("TreasureFuLingPreviewUI: no equipmentbase row {}", defineid);
        return lines;
    }
    // Integer division drops a partial stage: a cap of 30 gives 5 stages, and so would 34.
    const std::int64_t stages = TreasureDevelopeUI::fulingCap() / 6;
    const std::int64_t reached = GlobalFun::getFLLevel(level).first;
    // The value of the map's first entry serves as the bonus per stage; an empty map shows 0 in
    // every line.
    const double bonus = row->shlevelvalue.empty() ? 0 : row->shlevelvalue.begin()->second;
    for (std::int64_t i = 1; i <= stages; ++i) {
        // The last stage is called gold whatever the name table holds. The others take entry i,
        // held at the last index, so a cap that outgrows the table repeats its final name instead
        // of reading past the end.
        const std::string grade =
            i == stages
                ? std::string("金色")
                : std::string(GlobaVar::kFaBaoSkillLevel[static_cast<std::size_t>(std::min<std::int64_t>(
                      i, static_cast<std::int64_t>(GlobaVar::kFaBaoSkillLevel.size()) - 1))]);
        const std::int64_t text = row->pos == "atkfabao" ? kTextAttack : kTextOther;
        // The bonus is a fraction that grows linearly: 0.05 at stage 3 gives 0.05 * 3 * 100 = 15.
        // {:g} drops trailing zeros, so the text is "15" or "2.5". A line counts as reached up to
        // and including the current stage.
        lines.push_back(
            {gamedata::getConsStr(text, {i, fmt::format("{:g}", bonus * static_cast<double>(i) * 100)}) +
                 "%" + gamedata::getConsStr(kTextGrade, {grade}),
             i <= reached});
    }
    return lines;
}

void TreasureFuLingPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Computed here because build() sizes and fills the list from lines_.
    lines_ = stageLines(args_.defineid, args_.level);
}

void TreasureFuLingPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .header = binder.ref<engine::ui::Text>("//Text_header"),
        .hint = binder.ref<engine::Node>("//Image_continue"),
    };
    binder.need<engine::ui::Text>("//Text_headerTitle")->setString("");
    auto* list = binder.need<engine::ui::ListView>("//ListView_skill");
    auto* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    // This label is hidden and serves as a colour sample: reached stages take its text colour, the
    // rest keep that of Text_line.
    auto* flag = binder.need<engine::ui::Text>("//Text_colorFlag");
    flag->setVisible(false);
    const engine::Color4B active = flag->getTextColor();
    const engine::Color4B normal = binder.need<engine::ui::Text>("//Panel_item/Text_line")->getTextColor();
    list->setItemModel(item->sharedPtr());
    GlobalFun::ListViewFitNum(list, lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        engine::Node* row = list->getItem(i);
        if (row == nullptr) {
            continue;
        }
        // The model was hidden above, so each item made from it is shown explicitly.
        row->setVisible(true);
        WidgetBinder rowBinder = binderFor(*row, std::string(kLayout) + " line");
        auto* text = rowBinder.need<engine::ui::Text>("//Text_line");
        text->setString(lines_[i].text);
        text->setTextColor(lines_[i].reached ? active : normal);
    }
    list->jumpToTop();
    widgets_->header->setString(titleOf(args_.level));
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    // A touch closes the preview at any time; there is no ready_ to wait for as in the result
    // windows.
    UIExtends::onClicked(root,
                         [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

// Needs widgets_, so build() must have run before this.
void TreasureFuLingPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    GlobalFun::clickContinueAni(widgets_->hint);
}
