/*
 * Draws two list windows of the world boss: the ranking by honour or damage, with four camp tabs
 * and a reward tab, and the battle report. Neither keeps the entries; a window asks the actor for
 * data, waits for the matching update event, then takes the row count and lets its table read the
 * entries by place. In the ranking, two tables share rows_, and tab_ decides which of them it
 * belongs to, so tab_ has to be set before rows_ is filled or a table reloaded.
 */
#include "app/ui/shouzuruqing/WorldBossRank.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"

#include <cstdio>

HG_REGISTER_WINDOW(WorldBossRank);
HG_REGISTER_WINDOW(WorldBossReport);

namespace {

WorldBossActor& rankBoss() {
    return g_getWorldBossActor();
}

}  // namespace

// The text ids do not run in step with the tabs: tab 1 has 251, but tab 2 has 254 and tab 4 has
// 252, so they cannot be computed from the number. Any other tab gets an empty note.
std::string WorldBossRank::tabNote(int tab) {
    switch (tab) {
        case 1:
            return gamedata::getConsStr(251);
        case 2:
            return gamedata::getConsStr(254);
        case 3:
            return gamedata::getConsStr(253);
        case 4:
            return gamedata::getConsStr(252);
        default:
            return "";
    }
}

void WorldBossRank::init(const UIArgs& args) {
    GameUI::init(args);
    const int type = readArgs<Args>(args);
    // Anything but the damage kind falls back to honour, so the rest of the window can treat type_
    // as one of two values; TOP, for example, ends up as RONGYU.
    type_ = type == MBOSSRankType::SHANGHAI ? MBOSSRankType::SHANGHAI : MBOSSRankType::RONGYU;
}

void WorldBossRank::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .bg = binder.ref<engine::Node>("//bg"),
        .focus = binder.ref<engine::Node>("//Image_foucs"),
        .campTabs = refsOf<engine::Node, 4>([&](std::size_t i) -> engine::Node& {
            // Camps count from 1 and the array from 0: i = 2 binds Button_3 to camp 3. The
            // reference is kept as well as the click, since openTab reads the button's position to
            // place the focus.
            const int camp = static_cast<int>(i) + 1;
            return binder.onClickRef("//Button_" + std::to_string(camp), [this, camp] { openTab(camp); });
        }),
        .tip = binder.ref<engine::ui::Text>("//Label_tip"),
        .rankList = binder.ref<engine::Node>("//Panel_list"),
        .rewardList = binder.ref<engine::Node>("//Panel_list_0"),
        .ownRank = binder.ref<engine::ui::Text>("//Label_rank_value_0"),
        .ownLabel = binder.ref<engine::ui::Text>("//Label_rank_damage"),
        .ownValue = binder.ref<engine::ui::Text>("//Label_rank_damage_value"),
    };
    GlobalFun::AttachMsgBoxAni(widgets_->bg);
    binder.onClick("//Button_TopClose", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->bg); });
    binder.onClick("//closebtn", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->bg); });
    binder.onClick("//Button_reward", [this] { openTab(kRewardTab); });
    widgets_->rewardList->setVisible(false);
    auto& rankModel = binder.ref<engine::Node>("//Panel_model");
    auto& rewardModel = binder.ref<engine::Node>("//Panel_model_0");
    // The models are patterns handed to the tables for their cells, so the originals must not be
    // seen.
    rankModel.setVisible(false);
    rewardModel.setVisible(false);
    // The table that is not on show reports 0 rows. Without this test it would take the other
    // list's number from rows_ and draw places it does not have.
    rankTable_.create(*this, widgets_->rankList, rankModel.sharedPtr(),
                      {.count = [this] { return tab_ == kRewardTab ? 0 : rows_; },
                       .bind = [](WidgetBinder& part) { return bindRankCell(part); },
                       .draw = [this](RankCell& parts, std::size_t index) { drawRankCell(parts, index); }});
    rewardTable_.create(
        *this, widgets_->rewardList, rewardModel.sharedPtr(),
        {.count = [this] { return tab_ == kRewardTab ? rows_ : 0; },
         .bind = [](WidgetBinder& part) { return bindRewardCell(part); },
         .draw = [this](RewardCell& parts, std::size_t index) { drawRewardCell(parts, index); }});
    registEvent(EVT::UPDATE_WORLD_BOSS_RANKUI, EventHandler([this](const EventArgs&) { onRankReply(); }),
                this);
}

void WorldBossRank::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    const int camp = rankBoss().getFormation();
    // A camp outside 1 to 4 opens the first tab, which also keeps openTab's index into campTabs in
    // range.
    openTab(camp >= 1 && camp <= 4 ? camp : 1);
    // The own row depends on the kind and not on the tab, so it is drawn here once and left alone
    // when tabs change.
    drawOwnRow();
}

// Takes a camp from 1 to 4 or kRewardTab. The reward rows come from the actor at once and are
// drawn here; a camp's rows are asked for and drawn by onRankReply.
void WorldBossRank::openTab(int tab) {
    tab_ = tab;
    widgets_->tip->setString(tabNote(tab));
    if (tab == kRewardTab) {
        widgets_->focus->setVisible(false);
        rows_ = rankBoss().getRankRwdCount(type_);
        widgets_->rewardList->setVisible(true);
        widgets_->rankList->setVisible(false);
        rewardTable_.reload();
        return;
    }
    widgets_->focus->setVisible(true);
    // Camp 1 sits at index 0, so a tab below 1 or above 4 must not get this far.
    widgets_->focus->setPosition(widgets_->campTabs[static_cast<std::size_t>(tab - 1)]->getPosition());
    widgets_->rewardList->setVisible(false);
    widgets_->rankList->setVisible(true);
    // Comes last, since onRankReply counts the rows of whatever tab_ holds by then.
    rankBoss().getRankInfo(type_, tab);
}

// The event does not say which camp it is for, so the rows are counted again for the open tab. On
// the reward tab it is ignored, as it would overwrite rows_ while the reward table is using it.
void WorldBossRank::onRankReply() {
    if (tab_ == kRewardTab) {
        return;
    }
    rows_ = rankBoss().getRankCount(type_, tab_);
    rankTable_.reload();
}

// A missing record and a rank of 0 look the same here: both show the text for being unranked, and
// a missing value is drawn as 0.
void WorldBossRank::drawOwnRow() {
    const bool damage = type_ == MBOSSRankType::SHANGHAI;
    const std::int64_t rank = rankBoss().getMyRankInfoByName(damage ? "shrank" : "ryrank").value_or(0);
    const std::int64_t value = rankBoss().getMyRankInfoByName(damage ? "shvalue" : "ryvalue").value_or(0);
    widgets_->ownLabel->setString(damage ? "累计伤害：" : "累计荣誉：");
    widgets_->ownValue->setString(GlobalFun::GetWan(static_cast<double>(value)));
    widgets_->ownRank->setString(rank == 0 ? "未上榜" : std::to_string(rank));
}

// Looks the widgets up by name and stores nothing about a row, so that drawRankCell can fill the
// cell for any index.
std::shared_ptr<WorldBossRank::RankCell> WorldBossRank::bindRankCell(WidgetBinder& part) {
    return std::make_shared<RankCell>(RankCell{
        .crown = part.ref<engine::ui::ImageView>("//Image_num_icon"),
        .number = part.ref<engine::ui::Text>("//Text_num_label"),
        .head = part.ref<engine::ui::ImageView>("//Image_hero_icon"),
        .frame = part.ref<engine::ui::ImageView>("//Image_rwd_border"),
        .name = part.ref<engine::ui::Text>("//Text_tips"),
        .guild = part.ref<engine::ui::Text>("//Text_gh_name"),
        .power = part.ref<engine::ui::Text>("//Text_cur"),
        .value = part.ref<engine::ui::Text>("//Text_cur_ry"),
        .valueTag = part.ref<engine::ui::Text>("//Text_cur_ry_tag"),
    });
}

// Turns the table's index from 0 into a place from 1. If the actor has no such place, the cell is
// left as it was.
void WorldBossRank::drawRankCell(RankCell& parts, std::size_t index) {
    const std::size_t place = index + 1;
    const pkt::The_MBossRankOne* entry = rankBoss().getRankInfoByIndex(type_, tab_, place);
    if (entry == nullptr) {
        return;
    }
    DialogParts::paintName(parts.name, entry->name, entry->color);
    parts.guild->setString(entry->faction);
    parts.power->setString(GlobalFun::GetWan(entry->zdl));
    parts.value->setString(GlobalFun::GetWan(entry->value));
    UIExtends::setImage(parts.head,
                        std::string(config::dirRes::icon) + "knight/" + std::to_string(entry->icon) + ".png",
                        false);
    // The colour is the server's number and is used as an index after subtracting 1, so 0 or a
    // value above kQualityCount would read outside hero_color; the frame then keeps its picture.
    if (entry->color >= 1 && entry->color <= GlobaVar::kQualityCount) {
        UIExtends::setImage(parts.frame, std::string(GlobaVar::hero_color[entry->color - 1]), false);
    }
    // Places 1 to 3 show a crown picture and the others a number: index 1 is place 2 and loads
    // huangguan_2, index 3 is place 4 and shows "4". Both widgets are switched each time, so
    // nothing remains from a row drawn earlier in the same cell.
    const bool crowned = place <= 3;
    parts.crown->setVisible(crowned);
    parts.number->setVisible(!crowned);
    if (crowned) {
        UIExtends::setImage(parts.crown, "common/huangguan_" + std::to_string(place) + ".png", false);
    } else {
        parts.number->setString(std::to_string(place));
    }
    parts.valueTag->setString(type_ == MBOSSRankType::SHANGHAI ? "当前伤害:" : "当前荣誉:");
}

std::shared_ptr<WorldBossRank::RewardCell> WorldBossRank::bindRewardCell(WidgetBinder& part) {
    return std::make_shared<RewardCell>(RewardCell{
        .place = part.ref<engine::ui::Text>("//Text_num_label"),
        .slots = partsOf<RewardSlot, 2>([&](std::size_t k) {
            // The widget names end in 1 and 2 while k runs from 0.
            const std::string n = std::to_string(k + 1);
            return RewardSlot{part.ref<engine::ui::ImageView>("//Image_rwd_icon" + n),
                              part.ref<engine::ui::ImageView>("//Image_rwd_bg" + n),
                              part.ref<engine::ui::ImageView>("//Image_rwd_border" + n),
                              part.ref<engine::ui::Text>("//rwd_num_label" + n)};
        }),
    });
}

// Fills up to two reward slots for the place. A slot without a reward is hidden whole, and a third
// reward would not be drawn.
void WorldBossRank::drawRewardCell(RewardCell& parts, std::size_t index) {
    const std::size_t place = index + 1;
    parts.place->setString("第" + std::to_string(place) + "名");
    const std::vector<MBossReward> rewards = rankBoss().getRankRwdInfo(place, type_);
    for (std::size_t k = 0; k < parts.slots.size(); ++k) {
        const RewardSlot& slot = parts.slots[k];
        const bool shown = k < rewards.size();
        // The casts give the braced list one element type; with image and text pointers mixed, the
        // loop would not compile.
        for (engine::Node* node :
             {static_cast<engine::Node*>(slot.icon), static_cast<engine::Node*>(slot.bg),
              static_cast<engine::Node*>(slot.border), static_cast<engine::Node*>(slot.count)}) {
            node->setVisible(shown);
        }
        if (shown) {
            // The widget order here is background, icon, border, whereas RewardSlot is filled with
            // the icon first.
            DialogParts::paintReward({slot.bg, slot.icon, slot.border}, slot.count, rewards[k].type,
                                     rewards[k].id, static_cast<double>(rewards[k].count), false);
        }
    }
}

// Pads both parts to two digits, so 9:05 becomes "[09:05]"; snprintf cuts the text at the buffer's
// size rather than writing past it.
std::string WorldBossReport::timeLabel(std::int64_t atktime) {
    const GlobalFun::TimeData at = GlobalFun::getTimeData(atktime);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "[%02d:%02d]", at.Hour, at.Minute);
    return buffer;
}

// Type 1 is the first attack on the boss; every other value is worded as the last blow.
std::string WorldBossReport::deedText(int atktype) {
    return atktype == 1 ? "眼疾手快，率先向BOSS发动攻击，获得"
                        : "打出最后一击，将垂死挣扎的BOSS彻底终结，获得";
}

void WorldBossReport::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    auto& overTime = binder.ref<engine::ui::Text>("//Text_overTime");
    // The capture refers to the text widget itself and not to the local name, so it still holds
    // after build returns, for as long as the widget lives.
    registEvent(
        EventHandler([&overTime](const evt::world_boss_clock& clock) { overTime.setString(clock.overTime); }),
        this);
    auto& model = binder.ref<engine::Node>("//Panel_2");
    model.setVisible(false);
    table_.create(*this, binder.ref<engine::Node>("//ListView_1"), model.sharedPtr(),
                  {.count = [this] { return rows_; },
                   .bind = [](WidgetBinder& part) { return bindCell(part); },
                   .draw = [this](Cell& parts, std::size_t index) { drawCell(parts, index); }});
    // rows_ is renewed before the reload because the table's count reads it.
    registEvent(EVT::UPDATE_WORLD_BOSS_REPORT, EventHandler([this](const EventArgs&) {
                    rows_ = rankBoss().getReportRowCount();
                    table_.reload();
                }),
                this);
}

// Asks for the report on every showing; the rows are drawn when the update event arrives.
void WorldBossReport::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    rankBoss().getReport();
}

// One cell holds two report entries side by side in the data. The report pointer starts out null
// because drawCell creates the text.
std::shared_ptr<WorldBossReport::Cell> WorldBossReport::bindCell(WidgetBinder& part) {
    return std::make_shared<Cell>(Cell{
        .bossName = part.ref<engine::ui::Text>("//Text_boss_name"),
        .bossLevel = part.ref<engine::ui::Text>("//Text_boss_lv"),
        .halves = partsOf<Half, 2>([&](std::size_t k) {
            const std::string n = std::to_string(k + 1);
            return Half{.panel = part.ref<engine::Node>("//Panel_info" + n),
                        .time = part.ref<engine::ui::Text>("//Text_" + n),
                        .report = nullptr};
        }),
    });
}

void WorldBossReport::drawCell(Cell& parts, std::size_t index) {
    parts.bossName->setString(WorldBossActor::kBossName);
    for (std::size_t k = 0; k < parts.halves.size(); ++k) {
        Half& half = parts.halves[k];
        half.panel->setVisible(false);
        // Row index holds entries index * 2 + 1 and index * 2 + 2, so row 1 shows entries 3 and 4.
        // With five entries there are three rows, and the last one finds no entry 6 and leaves its
        // second half hidden.
        const pkt::The_MBossLogOne* entry = rankBoss().getReportInfoByIndex(index * 2 + k + 1);
        if (entry == nullptr) {
            continue;
        }
        half.panel->setVisible(true);
        half.time->setString(timeLabel(entry->atktime));
        // The text of the previous drawing is taken off first, otherwise a redrawn cell would pile
        // up one text on another.
        if (half.report != nullptr) {
            half.report->removeFromParent();
        }
        // Elements rather than markup: the names are the server's text.
        auto rich = engine::ui::RichText::create();
        rich->setName("RichText_report");
        // The width is fixed so that long lines wrap, and the height is left to the text. Anchored
        // at its top left corner and placed at the panel's full height, it grows downwards from
        // the upper edge.
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({kRichWidth, 0});
        rich->setAnchorPoint({0, 1});
        rich->setPosition(kRichLeft, half.panel->getContentSize().height);
        const std::string font(GAME_FONT);
        using engine::ui::RichElement;
        rich->pushBackElement(RichElement::makeText(1, {0x90, 0xEE, 0x90}, 255, entry->atkname, font, 20));
        rich->pushBackElement(
            RichElement::makeText(2, {0x8B, 0x69, 0x14}, 255, deedText(entry->atktype), font, 20));
        // Joins the item's name and count, so a count of 3 ends in "x3".
        const std::string reward =
            GlobalFun::getRewardUiInfo(entry->type, entry->index).name + "x" + std::to_string(entry->count);
        rich->pushBackElement(RichElement::makeText(3, {0xCD, 0x28, 0x0E}, 255, reward, font, 20));
        half.panel->addChild(rich);
        half.report = rich;
        // Both halves write the same label, so in a full row the second entry's level is the one
        // that stays.
        parts.bossLevel->setString(std::to_string(entry->bosslevel) + "级");
    }
}
