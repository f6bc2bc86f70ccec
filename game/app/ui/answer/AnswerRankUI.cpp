/*
 * Builds the two-tab ranking window and draws its table cells from AnswerDataPool and the reward
 * tables. build binds the widgets, makes both tables and then the tabs; from there a tab change
 * comes in through onFuncEvent and a ranking reply through refreshUI. The tables pull their data
 * through callbacks that ask for the row count and fill one row by index, so nothing is copied
 * into the window. Both row drawers end in fillStrip, which lays out the reward icons.
 */
#include "app/ui/answer/AnswerRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/public/QuizPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/answer/AnswerDataPool.h"
#include "app/ui/answer/AnswerEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(AnswerRankUI);

namespace {

// Ranking rows draw their reward icons at 0.7 of the model's size with a gap of 5; the reward tab
// draws them at full size with a gap of 10.
constexpr float kRankStripScale = 0.7f;

// The name colour of a quality: COLOR_ARRAY's entry, the quality clamped to 1 to 8.
engine::Color4B rankNameColour(std::int64_t quality) {
    // The clamp comes before the subtraction, so the index can't fall below 0: quality 5 gives
    // entry 4, and quality 0 or -3 gives entry 0.
    const auto colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(
        std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1)];
    return {colour.r, colour.g, colour.b, 255};
}
constexpr float kRankStripGap = 5;
constexpr float kRewardStripGap = 10;

// Turns a colour of 1 to 8 into an index of 0 to 7. Unlike the name colour, which clamps, a value
// out of range falls back to the first entry at either end: 3 gives 2, while 0 and 9 both give 0.
std::size_t quizColour(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

// The table is chosen anew on every call by the pool's cross-server flag. The count callback and
// drawRewardRow both come through here, so an index means the same row to both as long as the flag
// stays the same. The rows still belong to the loaded table; the vector holds plain pointers to
// them.
std::vector<const QuweiJiangliRow*> AnswerRankUI::rewardRows() {
    const std::string_view name =
        AnswerDataPool::get().getIsBkf() ? QuweiJiangliRow::kCrossTable : QuweiJiangliRow::kTable;
    std::vector<const QuweiJiangliRow*> rows;
    for (const auto& [id, row] : gamedata::loader().table<QuweiJiangliRow>(name).rows()) {
        rows.push_back(row.get());
    }
    return rows;
}

// The order matters: the tables need the bound models, and onFuncEvent uses the widgets and both
// tables, so all of them must exist before the tabs are created and a page is shown.
void AnswerRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close02", [this] { close(); });
    widgets_ = Widgets{
        .myRank = binder.ref<engine::ui::Text>("//myRank"),
        .myScore = binder.ref<engine::ui::Text>("//myScore"),
        .rankModel = binder.ref<engine::ui::Widget>("//Panel_model1"),
        .rewardModel = binder.ref<engine::ui::Widget>("//Panel_model2"),
        .itemModel = binder.ref<engine::ui::Widget>("//reward_model"),
        .rankPage = binder.ref<engine::Node>("//Panel_paihang"),
        .rewardPage = binder.ref<engine::Node>("//Panel_jiangli"),
    };
    // The models are only patterns for cells and reward items, so they are hidden themselves;
    // fillStrip makes each clone visible again.
    for (engine::ui::Widget* model : {widgets_->rankModel, widgets_->rewardModel, widgets_->itemModel}) {
        model->setVisible(false);
    }
    rankTable_ = makeTable(binder.need<engine::Node>("//Panel_table1"), widgets_->rankModel, true);
    rewardTable_ = makeTable(binder.need<engine::Node>("//Panel_table2"), widgets_->rewardModel, false);
    std::vector<CheckPageBtn> buttons;
    // Tab numbers start at 1 because they are part of the widget names: tab 2 binds CheckBox_2 and
    // the two labels below it. onFuncEvent tests for the same numbers.
    for (int tab = 1; tab <= 2; ++tab) {
        const std::string box = "//CheckBox_" + std::to_string(tab);
        buttons.push_back({binder.need<engine::ui::Widget>(box),
                           binder.need<engine::Node>(box + "/Label_check"),
                           binder.need<engine::Node>(box + "/Label_uncheck")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(1);
    registEvent([this](const evt::ANSWER_ANSWER_RANK& e) { refreshUI(e.place); });
    // Place 0 shows the "not ranked" text until a reply brings the real place. The initial flag
    // keeps this call from using up the single table reload meant for that reply.
    refreshUI(0, true);
}

engine::ui::TableView::Ptr AnswerRankUI::makeTable(engine::Node* panel, engine::ui::Widget* model,
                                                   bool ranking) {
    engine::ui::TableView::Ptr table = GlobalFun::addTableView(panel);
    if (ranking) {
        table->setDelegate(CellTable<RankRow>::of(
            *this, std::string(kLayout) + " rank row", *model,
            {.count =
                 [] {
                     // The pool may hold no list yet, which counts as an empty table.
                     const auto& list = AnswerDataPool::get().getRankData();
                     return list ? list->size() : 0;
                 },
             .bind = [](WidgetBinder& parts) { return bindRankRow(parts); },
             .fill = [this](RankRow& row, std::size_t index) { drawRankRow(row, index); }}));
    } else {
        // The reward rows are collected again for every count, so a reload follows a change of the
        // cross-server flag.
        table->setDelegate(CellTable<RewardRow>::of(
            *this, std::string(kLayout) + " reward row", *model,
            {.count = [] { return rewardRows().size(); },
             .bind = [](WidgetBinder& parts) { return bindRewardRow(parts); },
             .fill = [this](RewardRow& row, std::size_t index) { drawRewardRow(row, index); }}));
    }
    return table;
}

AnswerRankUI::RankRow AnswerRankUI::bindRankRow(WidgetBinder& binder) {
    return RankRow{
        .knight = binder.ref<engine::ui::ImageView>("//ImageView_knight"),
        .color = binder.ref<engine::ui::ImageView>("//Image_color"),
        .level = binder.ref<engine::ui::Text>("//Label_knightlevel"),
        .rank = binder.ref<engine::ui::Text>("//LabelBMFont_rank"),
        .bg = binder.ref<engine::Node>("//Image_bg"),
        .vipFrame = binder.ref<engine::Node>("//Image_vipframe"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .server = binder.ref<engine::ui::Text>("//Text_fuwu"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .strip = binder.ref<engine::ui::ScrollView>("//ScrollView_reward"),
    };
}

AnswerRankUI::RewardRow AnswerRankUI::bindRewardRow(WidgetBinder& binder) {
    return RewardRow{
        .range = binder.ref<engine::ui::Text>("//Text_Sort"),
        .crown = binder.ref<engine::ui::ImageView>("//Image_rank_35"),
        .strip = binder.ref<engine::ui::ScrollView>("//ScrollView_scroll"),
    };
}

// Tab 1 is the ranking, and any other number shows the rewards. Page and table are switched
// separately, and only the table now shown is reloaded, so it draws current data each time its tab
// is entered.
void AnswerRankUI::onFuncEvent(int tab) {
    curPage_ = tab;
    const bool ranking = tab == 1;
    widgets_->rankPage->setVisible(ranking);
    rankTable_->setVisible(ranking);
    widgets_->rewardPage->setVisible(!ranking);
    rewardTable_->setVisible(!ranking);
    (ranking ? rankTable_ : rewardTable_)->reloadData();
}

void AnswerRankUI::refreshUI(std::int64_t place, bool initial) {
    widgets_->myScore->setString(std::to_string(AnswerDataPool::get().getMyScore()));
    // A place of 0 or below means unranked and is written as the configured text instead of a
    // number.
    widgets_->myRank->setString(place <= 0 ? gamedata::getConsStr(kNotRankedText) : std::to_string(place));
    // Only the first refresh that isn't the initial one reloads the ranking; later ones update the
    // score and place texts alone.
    if (!initial && first_) {
        first_ = false;
        rankTable_->reloadData();
    }
}

void AnswerRankUI::drawRankRow(RankRow& row, std::size_t index) {
    const auto& list = AnswerDataPool::get().getRankData();
    // The list is read afresh for each row, so an index beyond a missing or shorter list leaves
    // the cell as it is.
    if (!list || index >= list->size()) {
        return;
    }
    const pkt::RankData& entry = (*list)[index];
    row.knight->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    row.color->loadTexture(std::string(GlobaVar::hero_color[quizColour(entry.color)]));
    row.level->setString(gamedata::getConsStr(kLevelText, {entry.level}));
    row.rank->setString(std::to_string(entry.rank));
    // The background marks the first three rows by position in the list, not by the entry's rank.
    row.bg->setVisible(index < 3);
    row.vipFrame->setVisible(false);
    engine::ui::Text* name = row.name;
    name->setString(entry.playername);
    name->setTextColor(rankNameColour(entry.color));
    name->enableOutline({0, 0, 0, 255});
    engine::ui::Text* server = row.server;
    // An entry without a server name hides its label.
    server->setVisible(!entry.gsname.empty());
    server->setString(entry.gsname);
    engine::ui::Text* score = row.score;
    score->setString(fmt::format("积分:{}", entry.score));
    score->enableOutline({0, 0, 0, 255}, 2);
    // The place is the row's, not the entry's `rank`.
    const auto rewards = AnswerDataPool::get().getRankRewardData(static_cast<std::int64_t>(index) + 1);
    // A place without rewards yields an empty list, which still goes to fillStrip so that icons
    // left from an earlier draw are removed.
    fillStrip(*row.strip, rewards.value_or(std::vector<QuweiReward>{}), kRankStripScale, kRankStripGap);
}

void AnswerRankUI::drawRewardRow(RewardRow& row, std::size_t index) {
    const std::vector<const QuweiJiangliRow*> rows = rewardRows();
    if (index >= rows.size()) {
        return;
    }
    const QuweiJiangliRow& reward = *rows[index];
    engine::ui::Text* range = row.range;
    engine::ui::ImageView* crown = row.crown;
    // Both start hidden and exactly one is shown below, so a cell drawn again for another row
    // keeps nothing of the last one.
    range->setVisible(false);
    crown->setVisible(false);
    if (reward.StartRank == reward.EndRank) {
        range->setString(gamedata::getConsStr(kOneRankText, {reward.StartRank}));
        // Single places 1 to 3 show a crown picture in place of text: 2 to 2 loads
        // huangguan_2.png, while 4 to 4 shows the one-rank text.
        if (reward.StartRank >= 1 && reward.StartRank <= 3) {
            crown->loadTexture(fmt::format("ui/common/huangguan_{}.png", reward.StartRank));
            crown->setVisible(true);
        } else {
            range->setVisible(true);
        }
    } else {
        range->setString(gamedata::getConsStr(kRangeText, {reward.StartRank, reward.EndRank}));
        range->setVisible(true);
    }
    fillStrip(*row.strip, reward.Reward1, 1, kRewardStripGap);
}

// Rebuilds the strip from clones of the item model, placed left to right. The old children go
// first, otherwise each redraw would stack new icons on the old ones.
void AnswerRankUI::fillStrip(engine::ui::ScrollView& strip, const std::vector<QuweiReward>& rewards,
                             float scale, float gap) {
    strip.removeAllChildren();
    strip.setTouchEnabled(false);
    const engine::Size model = widgets_->itemModel->getContentSize();
    // A scaled width is cut to a whole number. With a model 85 wide at scale 0.7, width is 59;
    // three rewards with a gap of 5 then need (59 + 5) * 3 + 5 = 197.
    const float width = scale == 1 ? model.width : std::floor(model.width * scale);
    const float needed = (width + gap) * static_cast<float>(rewards.size()) + gap;
    const engine::Size size = strip.getContentSize();
    // The inner container is set only when the items need more than the strip's own width.
    if (size.width < needed) {
        strip.setInnerContainerSize({needed, size.height});
    }
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        const QuweiReward& reward = rewards[k];
        engine::Node::Ptr item = widgets_->itemModel->clone();
        item->setVisible(true);
        item->setScale(scale);
        // With the anchor in the middle, the position is the item's centre: for width 59 and gap 5
        // the first sits at 34.5 and the second at 98.5.
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(width / 2 + static_cast<float>(k) * (width + gap) + gap, size.height / 2);
        // The picture and number are looked up inside the clone, so each item paints its own parts
        // and not the model's.
        WidgetBinder part = binderFor(*item, std::string(kLayout) + " reward item");
        DialogParts::paintReward({part.need<engine::ui::ImageView>("//Image_diban"),
                                  part.need<engine::ui::ImageView>("//Image_icon"),
                                  part.need<engine::ui::ImageView>("//Image_frame")},
                                 part.need<engine::ui::Text>("//text_num"), reward.enctype, reward.id,
                                 static_cast<double>(reward.num), false);
        strip.addChild(item);
    }
}
