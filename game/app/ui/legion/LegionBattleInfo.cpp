/*
 * Shows three tabs of war information, each drawn from its own cached server reply. Choosing a tab
 * switches the visible widgets, then either draws the cached reply or sends the request for it;
 * the answer comes back as an event, is stored under its own tab and is drawn only if that tab is
 * showing. Tabs count from 1 while the cache, page and list arrays count from 0, hence the
 * repeated `- 1`. The order of the alternatives in the reply variant is the order of the tabs, and
 * the two must be kept in step.
 */
#include "app/ui/legion/LegionBattleInfo.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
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

#include "engine/ui/Controls.h"

#include <cmath>
#include <string>

HG_REGISTER_WINDOW(LegionBattleInfo);

namespace {

constexpr std::int64_t kInfoTowerLine = 151019;
constexpr std::int64_t kScoreTip = 151022;

}  // namespace

// Serves as the full defence of every guild's city: rows of 100, 200 and 300 give 600, the figure
// behind the slash on tab 1. An empty table gives 0.
std::int64_t LegionBattleInfo::cityTotal() {
    std::int64_t sum = 0;
    for (const auto& entry : gamedata::loader().table<gamedata::FactionPvpRow>().rows()) {
        sum += entry.second->totaldef;
    }
    return sum;
}

void LegionBattleInfo::init(const UIArgs& args) {
    GameUI::init(args);
    // Old replies are dropped so that a new opening asks for tabs 2 and 3 again. The opening reply
    // goes into the first slot without a look at its kind, so the opener must pass the attack
    // information.
    cache_ = {};
    cache_[0] = readArgs<Args>(args);
    tab_ = 1;
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_REFRESH_ATK_INFO& e) { onReply(e.reply); }), this);
}

void LegionBattleInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .own = binder.ref<engine::Node>("//Panel_own"),
        .myDaily = binder.ref<engine::ui::Text>("//Panel_own//Text_myDaily"),
        .myTotal = binder.ref<engine::ui::Text>("//Panel_own//Text_myTotal"),
        .tip = binder.ref<engine::ui::Text>("//Text_tip"),
        .pages = refsOf<engine::Node, kTabs>(
            [&](std::size_t k) -> engine::Node& { return LegionWarInfoParts::tabPage(binder, k); }),
        .lists = refsOf<engine::ui::ListView, kTabs>(
            [&](std::size_t k) -> engine::ui::ListView& { return LegionWarInfoParts::tabList(binder, k); }),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // `widgets_` is filled before the tabs are bound and the first page is chosen, because
    // `onFuncEvent` dereferences it without a check.
    tabs_ = LegionWarInfoParts::bindTabs(this, binder, kTabs);
    tabs_->setShowPage(1);
}

void LegionBattleInfo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleInfo::selectTab(int tab) {
    // A call before the tabs are bound, or with a number outside 1 to 3, is ignored.
    if (tabs_ && tab >= 1 && tab <= kTabs) {
        tabs_->setShowPage(tab);
    }
}

// The tab number is stored before anything is requested, since `onReply` compares against it to
// decide whether to draw.
void LegionBattleInfo::onFuncEvent(int index) {
    if (index < 1 || index > kTabs) {
        return;
    }
    tab_ = index;
    for (int t = 1; t <= kTabs; ++t) {
        DialogParts::setVisible(widgets_->pages[static_cast<std::size_t>(t - 1)], t == index);
    }
    // The two score displays exclude each other: tab 3 has the player's daily and total scores in
    // their own panel, tabs 1 and 2 share the single score label.
    DialogParts::setVisible(widgets_->own, index == 3);
    DialogParts::setVisible(widgets_->score, index != 3);
    LegionWarInfoParts::setText(widgets_->tip, index == 3 ? GlobalFun::getConsStr(kScoreTip) : "");
    // Tab 1 has no request here because `init` has already filled its slot. Leaving tab 2 or 3 and
    // returning before the reply has arrived sends the request once more; the later reply then
    // replaces the earlier one.
    if (cached(index)) {
        draw(index);
    } else if (index == 2) {
        LegionBattleMsg::getBatDefInfo();
    } else if (index == 3) {
        LegionBattleMsg::getBatMebScore();
    }
}

// Cached under the tab of its kind: a late reply of a tab left meanwhile must not fill the tab shown now.
void LegionBattleInfo::onReply(const LegionBattleInfoReply& reply) {
    // The variant's index gives the tab: defence information is alternative 1, so it becomes tab 2
    // and lands in slot 1.
    const int tab = static_cast<int>(reply.index()) + 1;
    cache_[static_cast<std::size_t>(tab - 1)] = reply;
    if (tab == tab_) {
        draw(tab);
    }
}

// The kind of reply held decides how the rows are drawn, and `tab` only picks the slot and the
// list, so a reply in the wrong slot would fill the wrong list. The row lambdas keep pointers into
// the cache slot, which must not be replaced while `fillRows` can still call them.
void LegionBattleInfo::draw(int tab) {
    const auto& record = cache_[static_cast<std::size_t>(tab - 1)];
    engine::ui::ListView* list = widgets_->lists[static_cast<std::size_t>(tab - 1)];
    if (!record) {
        return;
    }
    if (const auto* attack = std::get_if<pkt::SC_FactionPvp_GetBattleAttackInfo>(&*record)) {
        LegionWarInfoParts::setText(widgets_->score, std::to_string(attack->dailyscore));
        // Summed once here rather than in the row lambda, which would walk the whole table again
        // for each guild.
        const std::int64_t total = cityTotal();
        LegionWarInfoParts::fillRows(
            *this, list, attack->info.size(), [attack, total](WidgetBinder& row, std::size_t i) {
                const pkt::FactionPvpBattleAttackInfo& guild = attack->info[i];
                LegionWarInfoParts::drawEmblem(row.need<engine::ui::ImageView>("//Image_emblem"),
                                               row.need<engine::ui::ImageView>("//Image_border"),
                                               guild.facicon);
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), guild.facname, true);
                // The bar and the text below it use the same total, so a guild with 300 of 600
                // reads "300/600" beside a bar computed from the same two numbers.
                row.need<engine::ui::LoadingBar>("//LoadingBar_def")
                    ->setPercent(static_cast<float>(
                        LegionWarInfoParts::wholePercent(guild.def, static_cast<double>(total))));
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_def"),
                                            std::to_string(guild.def) + "/" + std::to_string(total), true);
                auto* cell = row.need<engine::ui::Widget>("//Panel_row");
                cell->setTouchEnabled(true);
                // The row lets touches through so that a drag starting on it can still scroll the
                // list; `minMoveClick` then has to tell a tap from a drag.
                cell->setSwallowTouches(false);
                // The server is asked by place in the reply, counted from 1: the first row sends
                // 1. The place is captured by value because the tap comes long after this lambda
                // has ended.
                const auto place = static_cast<std::uint8_t>(i + 1);
                GlobalFun::minMoveClick(
                    cell, [place](engine::ui::Widget*) { LegionBattleMsg::getAtkDetailInfo(place); });
            });
    } else if (const auto* defence = std::get_if<pkt::SC_FactionPvp_GetBattleDefenseInfo>(&*record)) {
        LegionWarInfoParts::setText(widgets_->score, std::to_string(defence->dailyscore));
        LegionWarInfoParts::fillRows(
            *this, list, defence->info.size(), [defence](WidgetBinder& row, std::size_t i) {
                const pkt::FactionPvpBattleDefenseInfo& guild = defence->info[i];
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), guild.facname, true);
                // Towers the reply leaves out show nothing rather than another row's leftovers.
                for (std::size_t t = 0; t < 4; ++t) {
                    // The layout has four fixed labels, `Text_tower1` to `Text_tower4`, matched to
                    // the towers by position in the reply. A guild with two entries fills the
                    // first two and blanks the others; entries past the fourth are not shown.
                    auto* label = row.need<engine::ui::Text>("//Text_tower" + std::to_string(t + 1));
                    if (t < guild.info.size()) {
                        const pkt::FactionPvpBattleDefenseDetailInfo& tower = guild.info[t];
                        // The arguments fill the text's placeholders in this order: formations,
                        // the most heroes a tower takes, then the defence count.
                        label->setString(GlobalFun::getConsStr(
                            kInfoTowerLine, static_cast<std::int64_t>(tower.formationnum),
                            static_cast<std::int64_t>(LegionActor::getTowerHeroMax()),
                            static_cast<std::int64_t>(tower.defensecount)));
                    } else {
                        label->setString("");
                    }
                }
            });
    } else if (const auto* scores = std::get_if<pkt::SC_FactionPvp_GetFactionMemScore>(&*record)) {
        // The player's own scores are separate fields of the reply, not looked up among the member
        // rows.
        LegionWarInfoParts::setText(widgets_->myDaily, std::to_string(scores->mydailyscore));
        LegionWarInfoParts::setText(widgets_->myTotal, std::to_string(scores->mytotalscore));
        LegionWarInfoParts::fillRows(
            *this, list, scores->info.size(), [scores](WidgetBinder& row, std::size_t i) {
                const pkt::FactionMemScoreInfo& member = scores->info[i];
                LegionWarInfoParts::drawHead(row.need<engine::ui::ImageView>("//Image_headBg"),
                                             row.need<engine::ui::ImageView>("//Image_head"),
                                             row.need<engine::ui::ImageView>("//Image_headFrame"),
                                             GlobalFun::getKnightIcon(std::to_string(member.icon)),
                                             member.color);
                DialogParts::setVisible(row.need<engine::Node>("//Image_level"), false);
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), member.playername,
                                            true);
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_daily"),
                                            std::to_string(member.dailyscore));
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_total"),
                                            std::to_string(member.totalscore));
                LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_job"),
                                            LegionActor::getMebJobName(static_cast<int>(member.position)));
            });
    }
}
