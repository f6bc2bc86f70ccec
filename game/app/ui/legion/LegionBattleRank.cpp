/*
 * Shows the guild and personal rankings and the reward brackets of each, on four tabs. Tabs 1 and
 * 3 belong to the guild ranking, 2 and 4 to the personal one; onFuncEvent switches the page and
 * either draws it from the kept reply or asks for the missing ranking. That answer comes back
 * through onRank as an event, is kept in guilds_ or persons_, and is drawn if the current tab
 * belongs to a ranking that is present. show fills the list and then drawBottom sets the player's
 * own line, so both come from the same reply.
 */
#include "app/ui/legion/LegionBattleRank.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWarInfoParts.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/ImageView.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(LegionBattleRank);

namespace {

constexpr std::int64_t kTipGuild = 151022;
constexpr std::int64_t kTipPerson = 151027;
constexpr std::int64_t kTipAwards = 151028;
constexpr std::int64_t kGuildRankTitle = 151025;
constexpr std::int64_t kGuildScoreTitle = 151026;
constexpr std::int64_t kRankTitle = 151023;
constexpr std::int64_t kScoreTitle = 151024;
constexpr std::int64_t kNotRanked = 140208;
constexpr std::int64_t kSingleRank = 150237;
constexpr std::int64_t kRankRange = 150234;
constexpr std::size_t kCrowns = 3;

// Collects the rows in the table's own order. The pointers are borrowed from the table, so they
// hold only as long as its rows do. Rows of the personal table must convert to
// FactionSortAwardRow, which lets show treat both tables alike.
template <class Row>
std::vector<const gamedata::FactionSortAwardRow*> bracketsOf() {
    std::vector<const gamedata::FactionSortAwardRow*> rows;
    for (const auto& entry : gamedata::loader().table<Row>().rows()) {
        rows.push_back(entry.second.get());
    }
    return rows;
}

// Places 1 to 3 get a crown picture and the others a number: place 2 loads huangguan_2.png, place
// 4 writes "4". Both widgets are set each time, so whichever one was visible before does not
// linger.
void drawPlace(WidgetBinder& row, std::size_t place) {
    auto* crown = row.need<engine::ui::ImageView>("//Image_crown");
    auto* number = row.need<engine::ui::Text>("//Text_rank");
    const bool crowned = place >= 1 && place <= kCrowns;
    crown->setVisible(crowned);
    number->setVisible(!crowned);
    if (crowned) {
        crown->loadTexture(std::string(config::dirRes::common) + "huangguan_" + std::to_string(place) +
                           ".png");
    } else {
        LegionWarInfoParts::setText(number, std::to_string(place), true);
    }
}

}  // namespace

std::string LegionBattleRank::bracketLabel(std::int64_t min, std::int64_t max) {
    return min == max ? GlobalFun::getConsStr(kSingleRank, min) : GlobalFun::getConsStr(kRankRange, min, max);
}

// Drops both rankings and returns to tab 1 before reading the arguments, so nothing from an
// earlier opening is shown. The opening reply fills one ranking at most; the other is fetched when
// one of its tabs is chosen.
void LegionBattleRank::init(const UIArgs& args) {
    GameUI::init(args);
    guilds_.reset();
    persons_.reset();
    tab_ = 1;
    const Args opening = readArgs<Args>(args);
    if (const auto* guild = std::get_if<pkt::SC_FactionPvp_GetFactionSort>(&opening.reply)) {
        guilds_ = *guild;
    } else if (const auto* person = std::get_if<pkt::SC_FactionPvp_GetMemSort>(&opening.reply)) {
        persons_ = *person;
    }
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_REFRESH_RANK_INFO& e) { onRank(e.rank); }), this);
}

void LegionBattleRank::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
        .rankTitle = binder.ref<engine::ui::Text>("//Text_rankTitle"),
        .rank = binder.ref<engine::ui::Text>("//Text_myRank"),
        .scoreTitle = binder.ref<engine::ui::Text>("//Text_scoreTitle"),
        .score = binder.ref<engine::ui::Text>("//Text_myScore"),
        .tip = binder.ref<engine::ui::Text>("//Text_tip"),
        .pages = refsOf<engine::Node, kTabs>(
            [&](std::size_t k) -> engine::Node& { return LegionWarInfoParts::tabPage(binder, k); }),
        .lists = refsOf<engine::ui::ListView, kTabs>(
            [&](std::size_t k) -> engine::ui::ListView& { return LegionWarInfoParts::tabList(binder, k); }),
    };
    binder.onClick("//Button_close", [this] { pressClose(); });
    // The widgets have to be bound by now, because onFuncEvent reaches into the pages and lists as
    // soon as a tab is selected.
    tabs_ = LegionWarInfoParts::bindTabs(this, binder, kTabs);
    tabs_->setShowPage(1);
}

void LegionBattleRank::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleRank::selectTab(int tab) {
    // tabs_ is empty until build has run, and a number outside 1 to 4 is ignored.
    if (tabs_ && tab >= 1 && tab <= kTabs) {
        tabs_->setShowPage(tab);
    }
}

void LegionBattleRank::onFuncEvent(int index) {
    if (index < 1 || index > kTabs) {
        return;
    }
    // tab_ still names the tab being left, so its list is stopped before the number changes. Tabs
    // count from 1 and the arrays from 0, hence the subtraction.
    widgets_->lists[static_cast<std::size_t>(tab_ - 1)]->stopAutoScroll();
    tab_ = index;
    for (int t = 1; t <= kTabs; ++t) {
        DialogParts::setVisible(widgets_->pages[static_cast<std::size_t>(t - 1)], t == index);
    }
    const bool guildSide = index == 1 || index == 3;
    // The award tabs show their brackets with the ranking they belong to; a missing ranking is fetched and
    // the list keeps its former rows until it comes.
    if (guildSide ? guilds_.has_value() : persons_.has_value()) {
        show(index);
    } else {
        LegionBattleMsg::getLegionRank(guildSide ? LegionRankKind::LEGION_ALL : LegionRankKind::MEMBER_ALL);
    }
}

// The reply is kept whichever tab is open, since the player may have moved on while it was under
// way. If a guild ranking arrives while tab 2 still waits for the personal one, guilds_ is filled
// and nothing is drawn; a later visit to tab 1 or 3 then needs no request.
void LegionBattleRank::onRank(const LegionRankArgs& rank) {
    if (const auto* guild = std::get_if<pkt::SC_FactionPvp_GetFactionSort>(&rank.reply)) {
        guilds_ = *guild;
    } else if (const auto* person = std::get_if<pkt::SC_FactionPvp_GetMemSort>(&rank.reply)) {
        persons_ = *person;
    }
    const bool guildSide = tab_ == 1 || tab_ == 3;
    if (guildSide ? guilds_.has_value() : persons_.has_value()) {
        show(tab_);
    }
}

// Tab 1 needs guilds_ and tab 2 needs persons_, as they are read here without a check; both
// callers test for that first. The award tabs take their rows from the config tables, and the
// ranking matters there just for the bottom line.
void LegionBattleRank::show(int tab) {
    engine::ui::ListView* list = widgets_->lists[static_cast<std::size_t>(tab - 1)];
    std::size_t rows = 0;
    if (tab == 1) {
        const auto& info = guilds_->info;
        rows = info.size();
        LegionWarInfoParts::fillRows(*this, list, rows, [&info](WidgetBinder& row, std::size_t i) {
            const pkt::FactionPvpBattleSortInfo& guild = info[i];
            // The reply carries no place of its own for a row, so the place is its position in the
            // list, counted from 1.
            drawPlace(row, i + 1);
            LegionWarInfoParts::drawEmblem(row.need<engine::ui::ImageView>("//Image_emblem"),
                                           row.need<engine::ui::ImageView>("//Image_border"), guild.facicon);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_level"),
                                        std::to_string(guild.faclevel), true);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), guild.facname, true);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_server"),
                                        GlobalFun::getServer(static_cast<int>(guild.gsid)).name);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_score"),
                                        std::to_string(guild.score));
        });
    } else if (tab == 2) {
        const auto& info = persons_->info;
        rows = info.size();
        LegionWarInfoParts::fillRows(*this, list, rows, [&info](WidgetBinder& row, std::size_t i) {
            const pkt::FactionMemPvpBattleSortInfo& person = info[i];
            drawPlace(row, i + 1);
            LegionWarInfoParts::drawHead(row.need<engine::ui::ImageView>("//Image_headBg"),
                                         row.need<engine::ui::ImageView>("//Image_head"),
                                         row.need<engine::ui::ImageView>("//Image_headFrame"),
                                         GlobalFun::getKnightIcon(std::to_string(person.icon)), person.color);
            // A personal row shows no level, so the badge in its layout is switched off.
            DialogParts::setVisible(row.need<engine::Node>("//Image_level"), false);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), person.playername, true);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_server"),
                                        GlobalFun::getServer(static_cast<int>(person.gsid)).name);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_score"),
                                        std::to_string(person.score));
        });
    } else {
        // The row callback refers to this local vector, so it may be used only while show is
        // running.
        const auto brackets = tab == 3 ? bracketsOf<gamedata::FactionSortAwardRow>()
                                       : bracketsOf<gamedata::FactionPersonSortAwardRow>();
        rows = brackets.size();
        LegionWarInfoParts::fillRows(*this, list, rows, [this, &brackets](WidgetBinder& row, std::size_t i) {
            const gamedata::FactionSortAwardRow& bracket = *brackets[i];
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_bracket"),
                                        bracketLabel(bracket.min, bracket.max), true);
            LegionWarInfoParts::drawAwards(*this, row, "Image_award", kAwardSlots, bracket.award);
        });
    }
    // Covers every tab: an empty ranking or an empty award table brings up the notice, and any row
    // hides it again.
    DialogParts::setVisible(widgets_->empty, rows == 0);
    drawBottom(tab);
}

void LegionBattleRank::drawBottom(int tab) {
    const bool guildSide = tab == 1 || tab == 3;
    LegionWarInfoParts::setText(widgets_->rankTitle,
                                GlobalFun::getConsStr(guildSide ? kGuildRankTitle : kRankTitle));
    LegionWarInfoParts::setText(widgets_->scoreTitle,
                                GlobalFun::getConsStr(guildSide ? kGuildScoreTitle : kScoreTitle));
    // Stays empty if the tab's ranking is not loaded; the rank and score texts then keep what they
    // showed, while titles and tip are still set.
    std::optional<std::pair<std::uint8_t, std::uint32_t>> own;
    if (guildSide && guilds_) {
        own = std::make_pair(guilds_->rank, guilds_->score);
    } else if (!guildSide && persons_) {
        own = std::make_pair(persons_->rank, persons_->score);
    }
    if (own) {
        // Rank 0 stands for not being ranked and gives a text instead of a number: rank 0 with
        // score 120 shows the not-ranked text beside "120". The 8-bit rank is promoted to int by
        // to_string, so it prints as digits and not as a character.
        LegionWarInfoParts::setText(
            widgets_->rank, own->first == 0 ? GlobalFun::getConsStr(kNotRanked) : std::to_string(own->first));
        LegionWarInfoParts::setText(widgets_->score, std::to_string(own->second));
    }
    LegionWarInfoParts::setText(widgets_->tip, GlobalFun::getConsStr(tab == 1   ? kTipGuild
                                                                     : tab == 2 ? kTipPerson
                                                                                : kTipAwards));
}

// The city window goes too when the war week has not started or its last battle is finished;
// otherwise it stays open beneath. This window leaves with the message box animation, unlike on
// LEGION_CLOSE_UI, which closes it directly.
void LegionBattleRank::pressClose() {
    LegionActor& actor = g_getLegionActor();
    if (!actor.isWeekStart() || actor.isLastBatFinish()) {
        close(eUI::UI_LegionBattleCity);
    }
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
