/*
 * Draws one mystery game's ranking window from lists the game object already holds; no request is
 * sent from here. The arguments are kept first, then build finds the game, binds the widgets and
 * creates three tables whose callbacks read the members whenever a row is drawn. A change to a
 * ranking tab copies that ranking into shown_, and both the table and the player's own place are
 * taken from this copy. Places and tabs count from 1 while rows and arrays count from 0, so the
 * conversions by one must stay in step.
 */
#include "app/ui/mystery/MysteryRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryGame.h"
#include "app/ui/mystery/MysteryRewards.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(MysteryRankUI);

namespace {

constexpr std::int64_t kRankSinglePlace = 110341;
constexpr std::int64_t kRankPlaceRange = 110342;
constexpr std::int64_t kRankNotListed = 110200;
constexpr std::int64_t kRankLowestHigh = 110653;
constexpr std::size_t kRankFullList = 100;

// Turns a colour number that counts from 1 into an array index, pulling out-of-range values to the
// nearest end: 0 and 1 both give index 0, and anything above kQualityCount gives the last index.
std::size_t rankColourIndex(std::int64_t color) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
}

}  // namespace

std::vector<MysteryRankUI::RankRow> MysteryRankUI::rowsOf(const MysteryGame& game, int tab) {
    std::vector<RankRow> rows;
    if (tab == 3) {
        for (const pkt::KFSortPlayerData& entry : game.getHighList()) {
            rows.push_back({entry.name, entry.playerId, entry.color, entry.icon, entry.value, entry.gsid,
                            entry.servername});
        }
        return rows;
    }
    // Normal entries get gsid 0 and an empty server name, and it is the empty name that
    // setModelInfo tests before showing a server label.
    for (const pkt::SortData& entry : game.getNormalList()) {
        rows.push_back({entry.name, entry.playerid, entry.color, entry.icon,
                        static_cast<std::int64_t>(entry.value), 0, ""});
    }
    return rows;
}

std::int64_t MysteryRankUI::lowestScore(const std::vector<RankRow>& rows) {
    // The size test also guards back(), which must not be called on an empty list. With 99 rows
    // the result is 0, with 100 it is the value of row 100.
    return rows.size() == kRankFullList ? rows.back().value : 0;
}

void MysteryRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    // build looks the game up by args_.type, so the arguments have to be stored before the layout
    // is built.
    args_ = readArgs<Args>(args);
}

void MysteryRankUI::build() {
    game_ = MysteryGames::byType(Mystery::toNumber(args_.type));
    // Without a game there is nothing to draw, so the window closes before any widget is bound;
    // game_ stays null and widgets_ stays empty in that case.
    if (game_ == nullptr) {
        engine::log::error("MysteryRankUI: no mystery game of type {}", Mystery::toNumber(args_.type));
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_wind"),
        .page1 = binder.ref<engine::Node>("//Panel_page1"),
        .page2 = binder.ref<engine::Node>("//Panel_page2"),
        .title = binder.ref<engine::ui::ImageView>("//Image_title"),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
        .str1 = binder.ref<engine::Node>("//Text_str1"),
        .str2 = binder.ref<engine::Node>("//Text_str2"),
        .scoreStr = binder.ref<engine::ui::Text>("//Text_scoreStr"),
        .tip = binder.ref<engine::ui::Text>("//Text_tip_txt"),
        .tabs = refsOf<engine::ui::CheckBox, 3>([&](std::size_t k) -> engine::ui::CheckBox& {
            // k counts from 0, while the layout names and checkBoxEvent count from 1: k = 2 binds
            // CheckBox_3 and reports tab 3.
            const int i = static_cast<int>(k);
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
            tab.setTouchEnabled(true);
            tab.addEventListener(
                [this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { checkBoxEvent(i + 1); });
            return tab;
        }),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    engine::Node* rewardModel = binder.need<engine::Node>("//Panel_rewardModel");
    engine::Node* rankModel = binder.need<engine::Node>("//Panel_rankModel");
    // The two models serve only as templates for the clones given to the tables, so the originals
    // are hidden.
    rewardModel->setVisible(false);
    rankModel->setVisible(false);
    // Shared by both reward tables, which have the same cell layout and differ only in the ranking
    // number their draw callback passes on.
    const auto bindReward = [](WidgetBinder& cell) {
        return std::make_shared<RewardCell>(RewardCell{
            .place = cell.ref<engine::ui::Text>("//Text_rank"),
            .row = cell.ref<engine::ui::Widget>("//Panel_items"),
            .slots = partsOf<RewardSlot, 4>([&](std::size_t i) {
                const std::string item = "//Panel_item" + std::to_string(i + 1);
                return RewardSlot{
                    .panel = cell.ref<engine::ui::Widget>(item),
                    .bg = cell.ref<engine::ui::ImageView>(item + "/Image_iconbg"),
                    .icon = cell.ref<engine::ui::ImageView>(item + "/Image_icon"),
                    .frame = cell.ref<engine::ui::ImageView>(item + "/Image_color"),
                    .count = cell.ref<engine::ui::Text>(item + "/Text_num"),
                };
            }),
        });
    };
    // Both reward tables have one row per configured place range, so their length does not depend
    // on how many players are ranked.
    const auto rewardRows = [] { return MysteryRewards::rows().size(); };
    normalTable_.create(
        *this, *binder.need<engine::Node>("//Panel_table1"), rewardModel->clone(),
        {.count = rewardRows, .bind = bindReward, .draw = [this](RewardCell& cell, std::size_t index) {
             setModelInfo1(cell, index, 1);
         }});
    highTable_.create(
        *this, *binder.need<engine::Node>("//Panel_table2"), rewardModel->clone(),
        {.count = rewardRows, .bind = bindReward, .draw = [this](RewardCell& cell, std::size_t index) {
             setModelInfo1(cell, index, 2);
         }});
    rankTable_.create(
        *this, *binder.need<engine::Node>("//Panel_tablePanel"), rankModel->clone(),
        {.count = [this] { return shown_.size(); },
         .bind =
             [](WidgetBinder& cell) {
                 return std::make_shared<RankCell>(RankCell{
                     .head = cell.ref<engine::ui::ImageView>("//Image_head"),
                     .headFrame = cell.ref<engine::ui::ImageView>("//Image_headFrame"),
                     .place = cell.ref<engine::ui::Text>("//Text_rank"),
                     .name = cell.ref<engine::ui::Text>("//Text_name"),
                     .score = cell.ref<engine::ui::Text>("//Text_score"),
                     .server = cell.ref<engine::ui::Text>("//Text_server"),
                     .rewards = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
                         return cell.ref<engine::ui::Text>("//Text_reward" + std::to_string(i + 1));
                     }),
                 });
             },
         .draw = [this](RankCell& cell, std::size_t index) { setModelInfo(cell, index); }});
    setInfo();
    // tab_ starts at 0, which matches no tab, so this first call is not taken for a repeat and
    // does set up the pages.
    checkBoxEvent(1);
}

void MysteryRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Fills what stays the same for as long as the window is open: the title and the two reward
// tables. That is why checkBoxEvent has nothing to load for tab 1.
void MysteryRankUI::setInfo() {
    UIExtends::setImage(widgets_->title, game_->rankTitle());
    normalTable_.reload();
    highTable_.reload();
}

void MysteryRankUI::checkBoxEvent(int tab) {
    // The marks are set before the early return below. A tap toggles the box by itself, so tapping
    // the tab already shown would otherwise leave it unchecked.
    for (int i = 0; i < 3; ++i) {
        widgets_->tabs[static_cast<std::size_t>(i)]->setSelected(i + 1 == tab);
    }
    if (tab == tab_) {
        return;
    }
    tab_ = tab;
    widgets_->page1->setVisible(tab == 1);
    widgets_->page2->setVisible(tab != 1);
    widgets_->tip->setVisible(tab == 3);
    if (tab == 1) {
        return;
    }
    // The copy has to be replaced before the reload and before setRankInfo, because both read
    // shown_. tab_ is already updated too, since drawing a row depends on it.
    shown_ = rowsOf(*game_, tab);
    rankTable_.reload();
    setRankInfo();
}

// Draws one place range of a reward table; ranking is 1 for the normal list and 2 for the high
// list. The rows are fetched again on each draw, so the index is checked against the current
// table.
void MysteryRankUI::setModelInfo1(RewardCell& cell, std::size_t index, int ranking) {
    const std::vector<const MysteryRankRewardRow*> rows = MysteryRewards::rows();
    if (index >= rows.size()) {
        return;
    }
    const MysteryRankRewardRow& row = *rows[index];
    cell.place->setString(row.min == row.max ? GlobalFun::getConsStr(kRankSinglePlace, row.min)
                                             : GlobalFun::getConsStr(kRankPlaceRange, row.min, row.max));
    const auto ranked = ranking == 1 ? MysteryRewards::Ranking::Normal : MysteryRewards::Ranking::High;
    // The lower end of the range stands for the whole row. Since the lookup goes by place, a later
    // row that also holds row.min would supply the rewards shown here.
    const std::vector<MysteryRankReward> rewards = MysteryRewards::of(args_.type, ranked, row.min);
    // A cell has four slots, so a fifth reward and beyond is not drawn. With no rewards shown is
    // 0, every slot is hidden, and the division by shown below is never reached.
    const std::size_t shown = std::min(rewards.size(), cell.slots.size());
    const float width = cell.row->getContentSize().width;
    for (std::size_t i = 0; i < cell.slots.size(); ++i) {
        RewardSlot& slot = cell.slots[i];
        slot.panel->setVisible(i < shown);
        if (i >= shown) {
            continue;
        }
        // Each visible reward gets an equal share of the row and sits in its middle, for panels
        // positioned by their left edge. With width 400, two rewards and 80 wide panels, a share
        // is 200 and the positions are 60 and 260.
        const float share = width / static_cast<float>(shown);
        const float iconWidth = slot.panel->getContentSize().width;
        slot.panel->setPositionX(share / 2 - iconWidth / 2 + static_cast<float>(i) * share);
        DialogParts::paintReward({slot.bg, slot.icon, slot.frame}, slot.count, rewards[i].enctype,
                                 rewards[i].id, static_cast<double>(rewards[i].num), true);
    }
}

// Draws one ranked player from shown_. The place is simply the row's position plus one, so the
// order of the list the game delivers is the ranking itself.
void MysteryRankUI::setModelInfo(RankCell& cell, std::size_t index) {
    if (index >= shown_.size()) {
        return;
    }
    const RankRow& row = shown_[index];
    const std::size_t colour = rankColourIndex(row.color);
    UIExtends::setImage(cell.head, "icon/knight/" + std::to_string(row.icon) + ".png", false);
    UIExtends::setImage(cell.headFrame, std::string(GlobaVar::hero_color[colour]), false);
    cell.place->setString(std::to_string(index + 1));
    cell.place->enableOutline({0, 0, 0, 255});
    // Names are plain text runs, never markup.
    cell.name->setString(row.name);
    const Color3B name = GlobaVar::COLOR_ARRAY[colour];
    cell.name->setTextColor({name.r, name.g, name.b, 255});
    cell.name->enableOutline({0, 0, 0, 255});
    cell.score->setString(std::to_string(row.value));
    // Cells are reused between rows and tabs, so visibility is set both ways on each draw rather
    // than only switched on.
    const bool server = tab_ == 3 && !row.servername.empty();
    cell.server->setVisible(server);
    if (server) {
        cell.server->setString("【" + GlobalFun::getServer(static_cast<int>(row.gsid)).name + "】");
    }
    const auto ranked = tab_ == 3 ? MysteryRewards::Ranking::High : MysteryRewards::Ranking::Normal;
    const std::vector<MysteryRankReward> rewards =
        MysteryRewards::of(args_.type, ranked, static_cast<std::int64_t>(index + 1));
    // Labels beyond the place's rewards are hidden, which also clears what a reused cell showed
    // before; rewards beyond the third are left out.
    for (std::size_t i = 0; i < cell.rewards.size(); ++i) {
        cell.rewards[i]->setVisible(i < rewards.size());
        if (i < rewards.size()) {
            const DialogParts::ItemLook look = DialogParts::lookOf(rewards[i].enctype, rewards[i].id);
            cell.rewards[i]->setString(look.name + " X" + std::to_string(rewards[i].num));
        }
    }
}

// Looks for the player by id, not by name, in the list on screen. A match at offset 0 reads as
// place 1; without a match the not-listed text is shown.
void MysteryRankUI::setRankInfo() {
    const std::string& me = PlayerData::get().getPalyerId();
    const auto found =
        std::find_if(shown_.begin(), shown_.end(), [&me](const RankRow& row) { return row.playerId == me; });
    widgets_->myRank->setString(found == shown_.end() ? GlobalFun::getConsStr(kRankNotListed)
                                                      : std::to_string(found - shown_.begin() + 1));
    const std::int64_t lowest = lowestScore(shown_);
    const bool normal = tab_ == 2;
    widgets_->str1->setVisible(normal);
    widgets_->str2->setVisible(normal);
    widgets_->scoreStr->setVisible(normal);
    widgets_->scoreStr->setString(std::to_string(lowest));
    // Once the list is full the score to beat is that of its last entry; until then the game's own
    // threshold is named. The text is set on both ranking tabs, though checkBoxEvent shows it only
    // on tab 3.
    widgets_->tip->setString(GlobalFun::getConsStr(
        kRankLowestHigh, shown_.size() == kRankFullList ? lowest : game_->highThreshold()));
}
