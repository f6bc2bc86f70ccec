/*
 * Implements what the arena's ranking windows share: a rewards page and two rankings behind three
 * tabs, plus the player's own line. What differs between windows (layout, value widget, rank type,
 * start tab, reward bands) comes from kind_. build() creates all three tables once, and onShow()
 * requests the ranking and selects the start tab. Each reply goes through update() into reply_,
 * from which the own line is redrawn. The tables pull their rows through callbacks at reload time,
 * so new data shows only after reloadData().
 */
#include "app/ui/genericArena/GenericArenaRankBase.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaMsg.h"
#include "app/ui/genericArena/GenericArenaRewardIcons.h"
#include "app/ui/genericArena/GenericArenaShared.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>

namespace {

// Positions 1 to 3 show a crown picture in place of the rank number; crownOf() builds its file
// name from the position, such as huangguan_2.png for the second row.
constexpr std::size_t kCrowns = 3;

using genericArena::takeOut;

std::string crownOf(std::size_t position) {
    return "ui/common/huangguan_" + std::to_string(position) + ".png";
}

using genericArena::gradeName;

}  // namespace

// A band with both limits at 1 uses the single-rank text with "1". Otherwise maxrank is passed
// first and minrank second, so minrank 10 and maxrank 4 give the arguments "4" and "10"; the range
// text depends on that order.
std::string GenericArenaRankBase::bandText(const gamedata::RankRewardBand& band) {
    if (band.minrank == band.maxrank) {
        return GlobalFun::getConsStr(kTextSingleRank, std::to_string(band.minrank));
    }
    return GlobalFun::getConsStr(kTextRankRange, std::to_string(band.maxrank), std::to_string(band.minrank));
}

void GenericArenaRankBase::build() {
    WidgetBinder binder = bindLayout(kind_.layout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .rewardPage = binder.ref<engine::Node>("//Panel_page1"),
        .listPage = binder.ref<engine::Node>("//Panel_page2"),
        .currentPanel = binder.ref<engine::Node>("//Panel_rankList"),
        .lastPanel = binder.ref<engine::Node>("//Panel_lastRankList"),
        .ownGrade = binder.ref<engine::ui::Text>("//Value_CurDuanWei"),
        .ownValue = binder.ref<engine::ui::Text>(std::string("//") + kind_.valueWidget),
        .ownRank = binder.ref<engine::ui::Text>("//Value_Level"),
        .boxes = refsOf<engine::ui::CheckBox, 3>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(at + 1));
        }),
    };
    binder.onClick("//Button_close", [this] { closeAnimated(); });
    binder.onClick("//Button_close2", [this] { closeAnimated(); });
    for (int tab = 1; tab <= 3; ++tab) {
        engine::ui::CheckBox* box = widgets_->boxes[static_cast<std::size_t>(tab - 1)];
        box->setTouchEnabled(true);
        // The tab number is captured by value, as the loop variable is gone when the box is
        // clicked.
        box->addEventListener([this, tab](engine::ui::CheckBox* changed, engine::ui::CheckBoxEventType) {
            // One box is always selected: unselecting the shown tab selects it again.
            changed->setSelected(true);
            checkBoxEvent(tab);
        });
    }
    // All three templates must be in place before the make functions below, which dereference the
    // row and band templates at once, while the item template is used when a band is filled.
    itemTemplate_ = takeOut(binder.need<engine::Node>("//Panel_item"));
    rowTemplate_ = takeOut(binder.need<engine::Node>("//Panel_model"));
    bandTemplate_ = takeOut(binder.need<engine::Node>("//Panel_band"));
    // Fetched once per build. The reward table's count and fill both read this member, so its size
    // and its rows agree.
    bands_ = kind_.bands();
    current_ = makeRankList(widgets_->currentPanel, false);
    last_ = makeRankList(widgets_->lastPanel, true);
    rewards_ = makeRewardList(binder.need<engine::Node>("//Panel_rewardList"));
    // Registered last because update() reaches into the widgets and the tables made above.
    registMember<&GenericArenaRankBase::update>();
}

void GenericArenaRankBase::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    // The first draw on the next line does not wait for the answer. It uses what reply_ holds, and
    // update() redraws the own line, and a shown ranking, when the reply arrives.
    Send_CS_GetArenaRankData(kind_.ranktype);
    checkBoxEvent(kind_.startTab);
}

void GenericArenaRankBase::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

// Builds either ranking; last picks which rows are read. The callbacks call rows(last) anew each
// time instead of keeping a reference, so they follow a replaced reply_. The table's index starts
// at 0, while setModel() gets the position from 1.
GenericArenaRankBase::List GenericArenaRankBase::makeRankList(engine::Node* panel, bool last) {
    List list;
    list.delegate = CellTable<std::shared_ptr<RowParts>>::of(
        *this, std::string(kind_.layout) + " ranking row", *rowTemplate_,
        {.count = [this, last] { return rows(last).size(); },
         .bind =
             [this, last](WidgetBinder& parts) {
                 // The parts sit behind a shared pointer because the click handler below keeps
                 // their raw address. That address stays the same even if the table moves its cell
                 // entry, and the entry is what keeps the parts alive.
                 auto cell = std::make_shared<RowParts>(RowParts{
                     .head = parts.ref<engine::ui::ImageView>("//Image_head"),
                     .headFrame = parts.ref<engine::ui::ImageView>("//Image_headFrame"),
                     .vipFrame = parts.ref<engine::ui::ImageView>("//Image_vipFrame"),
                     .level = parts.ref<engine::ui::Text>("//Label_headLevel"),
                     .crown = parts.ref<engine::ui::ImageView>("//Image_crown"),
                     .rank = parts.ref<engine::ui::Text>("//Label_rank"),
                     .name = parts.ref<engine::ui::Text>("//Label_playerName"),
                     .server = parts.ref<engine::ui::Text>("//Label_serverName"),
                     .value = parts.ref<engine::ui::Text>("//Label_value"),
                     .grade = parts.ref<engine::ui::ImageView>("//Image_grade"),
                 });
                 RowParts* kept = cell.get();
                 parts.onClick("//Button_checkLineup", [this, kept, last] {
                     const auto& shown = rows(last);
                     // The position dates from the cell's last fill, and the list may have been
                     // replaced since. If row 8 is clicked when only 5 rows remain, nothing
                     // happens. Position 0 is refused because subtracting 1 from it would wrap to
                     // a huge index.
                     if (kept->position >= 1 && kept->position <= shown.size()) {
                         const pkt::KFArenaRankData& player = shown[kept->position - 1];
                         reqLookPlayer(player.playerid, player.gsid);
                     }
                 });
                 return cell;
             },
         .fill = [this, last](std::shared_ptr<RowParts>& cell,
                              std::size_t index) { setModel(*cell, index + 1, rows(last)[index]); }});
    list.table = GlobalFun::addTableView(panel);
    list.table->setDelegate(list.delegate);
    return list;
}

// Band cells have no click handler holding their address, so their parts are stored by value,
// unlike the ranking rows.
GenericArenaRankBase::List GenericArenaRankBase::makeRewardList(engine::Node* panel) {
    List list;
    list.delegate = CellTable<BandParts>::of(
        *this, std::string(kind_.layout) + " band row", *bandTemplate_,
        {.count = [this] { return bands_.size(); },
         .bind =
             [](WidgetBinder& parts) {
                 return BandParts{
                     .band = parts.ref<engine::ui::Text>("//Label_band"),
                     .items = parts.ref<engine::ui::ScrollView>("//Panel_itembg"),
                 };
             },
         .fill = [this](BandParts& cell, std::size_t index) { setModelInfo(cell, bands_[index]); }});
    list.table = GlobalFun::addTableView(panel);
    list.table->setDelegate(list.delegate);
    return list;
}

void GenericArenaRankBase::checkBoxEvent(int tab) {
    // Picking the shown tab again stops here, without a reload. The range check also protects the
    // box array, which has three elements.
    if (tab < 1 || tab > 3 || tab == tab_) {
        return;
    }
    // Stored before the reload, so that a later update() refreshes the page now shown.
    tab_ = tab;
    for (int k = 1; k <= 3; ++k) {
        widgets_->boxes[static_cast<std::size_t>(k - 1)]->setSelected(k == tab);
    }
    // The two rankings share listPage and differ only in the panel shown inside it; on the rewards
    // tab both panels are hidden along with the page.
    const Content shown = contentOf(tab);
    widgets_->rewardPage->setVisible(shown == Content::Rewards);
    widgets_->listPage->setVisible(shown != Content::Rewards);
    widgets_->currentPanel->setVisible(shown == Content::Current);
    widgets_->lastPanel->setVisible(shown == Content::Last);
    reload(shown);
    setOwerInfoPanel();
}

// Reloads one table only. The hidden ones may hold old rows, which does no harm because
// checkBoxEvent() reloads a table when its tab is chosen.
void GenericArenaRankBase::reload(Content content) {
    switch (content) {
        case Content::Rewards:
            rewards_.table->reloadData();
            break;
        case Content::Last:
            last_.table->reloadData();
            break;
        case Content::Current:
            current_.table->reloadData();
            break;
    }
}

void GenericArenaRankBase::update(const evt::GENERICARENA_UPDATE_RANKUI& arrived) {
    reply_ = arrived.reply;
    // Tab 0 means that no tab has been chosen yet. It counts as the rewards page, so a reply that
    // comes this early does not reload a ranking.
    const Content shown = tab_ == 0 ? Content::Rewards : contentOf(tab_);
    // The bands do not normally depend on the reply, so the rewards page is left alone unless the
    // window's kind asks for it to follow.
    if (shown != Content::Rewards || kind_.rewardsFollowReply) {
        reload(shown);
    }
    setOwerInfoPanel();
}

void GenericArenaRankBase::setOwerInfoPanel() {
    widgets_->ownGrade->setString(gradeName(reply_.gradid));
    genericArena::setGaridTextColor(*widgets_->ownGrade, reply_.gradid);
    // The kind decides between combat value and arena points. The same switch is used in
    // setModel(), so the own line and the rows show the same quantity.
    const double value = kind_.combatValue ? reply_.combatvalue : reply_.arenapoint;
    widgets_->ownValue->setString(GlobalFun::GetWan(value));
    const std::string& me = PlayerData::get().guid;
    // The own rank is not a field read from the reply but searched for in its ranklist by player
    // id. A player outside the list gets kNotRanked, even if the server ranks them further down.
    const auto found = std::find_if(reply_.ranklist.begin(), reply_.ranklist.end(),
                                    [&me](const pkt::KFArenaRankData& row) { return row.playerid == me; });
    widgets_->ownRank->setString(found != reply_.ranklist.end() ? std::to_string(found->rank) : kNotRanked);
}

void GenericArenaRankBase::setModel(RowParts& cell, std::size_t position, const pkt::KFArenaRankData& row) {
    // Remembered for the lineup button, whose handler finds the player by position at the time of
    // the click.
    cell.position = position;
    UIExtends::setImage(cell.head, "icon/knight/" + std::to_string(row.icon) + ".png", false);
    // Colours count from 1 and the arrays from 0: colour 3 reads index 2. Colour 0 is raised to 1
    // and values above kQualityCount are lowered to it, so the index stays within that count.
    const auto colour = static_cast<std::size_t>(std::clamp<int>(row.color, 1, GlobaVar::kQualityCount) - 1);
    UIExtends::setImage(cell.headFrame, std::string(GlobaVar::hero_color[colour]), false);
    // Set in both directions, because a reused cell may still show the frame of the row it held
    // before. The same holds for crown and rank below.
    cell.vipFrame->setVisible(row.avatarbox > 0);
    if (row.avatarbox > 0) {
        UIExtends::setImage(cell.vipFrame, "vipframe/vip" + std::to_string(row.avatarbox) + ".png", false);
    }
    cell.level->setString(std::to_string(row.level));
    // The crown follows the place in the list, while the number shown from the fourth row on is
    // the rank sent by the server.
    const bool crowned = position <= kCrowns;
    cell.crown->setVisible(crowned);
    cell.rank->setVisible(!crowned);
    if (crowned) {
        UIExtends::setImage(cell.crown, crownOf(position), false);
    } else {
        cell.rank->setString(std::to_string(row.rank));
    }
    // A name from another server may carry markup tags: they are dropped, never drawn.
    cell.name->setString(genericArena::shownName(row.playername));
    const Color3B name = GlobaVar::COLOR_ARRAY[colour];
    cell.name->setTextColor({name.r, name.g, name.b, 255});
    cell.server->setString("(" + row.gsname + ")");
    cell.value->setString(GlobalFun::GetWan(kind_.combatValue ? row.combatvalue : row.arenapoint));
    // The path look-up returns nothing for a grade without a row, so a fallback is needed here.
    UIExtends::setImage(cell.grade, GenericArenaDataPool::get().getDuanWeiImgPath(row.gradid).value_or(""),
                        false);
}

// Each band lays its rewards out from the shared item template, with the threshold for rankings
// rather than the one used for daily benefits.
void GenericArenaRankBase::setModelInfo(BandParts& cell, const gamedata::RankRewardBand& band) {
    cell.band->setString(bandText(band));
    GenericArenaRewardIcons::lay(*this, *cell.items, *itemTemplate_, band.reward,
                                 GenericArenaRewardIcons::kRankThreshold);
}
