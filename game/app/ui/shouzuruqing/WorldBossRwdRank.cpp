/*
 * Draws the world boss's reward window and the chest preview that opens from its guild tab. The
 * three tabs share one row count and one cell type: selectTab sets the tab, the milestone kind and
 * the count, then reloads a table, whose hooks read those fields back while drawing. Milestones
 * come straight from the boss actor, whereas the guild ranking is requested first and drawn by
 * refresh when UPDATE_WORLD_BOSS_RANKUI arrives. Indexes passed to the actor count from 1, table
 * indexes from 0.
 */
#include "app/ui/shouzuruqing/WorldBossRwdRank.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"

#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

HG_REGISTER_WINDOW(WorldBossRwdRank);
HG_REGISTER_WINDOW(WorldBossRewardPreview);

namespace {

constexpr engine::Color4B kYellow{255, 255, 0, 255};
constexpr engine::Color4B kGold{255, 215, 0, 255};

WorldBossActor& rewardBoss() {
    return g_getWorldBossActor();
}

// Only the kill tab maps to js; any other number gives ry. selectTab returns before calling this
// for the guild tab, so that tab does not change the kind.
int kindOfTab(int tab) {
    return tab == WorldBossRwdRank::kKillTab ? MBossRewardType::js : MBossRewardType::ry;
}

// Shared by the milestone rows, the guild chests and the preview items, so a reward looks the same
// in all three. The count is widened to double for paintReward.
void paintSlot(engine::ui::ImageView* bg, engine::ui::ImageView* icon, engine::ui::ImageView* border,
               engine::ui::Text* count, const MBossReward& reward) {
    DialogParts::paintReward({bg, icon, border}, count, reward.type, reward.id,
                             static_cast<double>(reward.count), false);
}

}  // namespace

// Walks the actor's list from 1 up to and including the count, since the actor's indexes start at
// 1. The entry is dereferenced without a null check, which relies on isClaimable being true only
// where getRewardInfo has an entry with a row. With three milestones of which the first and third
// are claimable, the result holds those two defineids in that order.
std::vector<std::uint32_t> WorldBossRwdRank::claimableIds(int kind) {
    std::vector<std::uint32_t> ids;
    const WorldBossActor& boss = rewardBoss();
    for (std::size_t i = 1; i <= boss.getRewardCount(kind); ++i) {
        if (boss.isClaimable(kind, i)) {
            ids.push_back(static_cast<std::uint32_t>(boss.getRewardInfo(kind, i)->row->defineid));
        }
    }
    return ids;
}

// The order matters: the widgets, tabs and tables must exist before selectTab, which uses all of
// them. The red points are drawn separately because selectTab leaves them alone.
void WorldBossRwdRank::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .bg = binder.ref<engine::Node>("//bg"),
        .commonList = binder.ref<engine::Node>("//Panel_common_list"),
        .guildLayer = binder.ref<engine::Node>("//Panel_content"),
        .redHonour = binder.ref<engine::Node>("//hongdian_1"),
        .redKill = binder.ref<engine::Node>("//hongdian_2"),
        .guildName = binder.ref<engine::ui::Text>("//Label_rank_value"),
        .guildPlace = binder.ref<engine::ui::Text>("//Label_rank_value_0"),
        .guildHonour = binder.ref<engine::ui::Text>("//Label_rank_damage_value"),
    };
    binder.onClick("//Button_TopClose", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->bg); });
    binder.onClick("//closebtn", [this] { oneKeyClaim(); });
    // The order here fixes the tab numbers: position 0 becomes tab 1 (kHonourTab), 1 becomes
    // kKillTab and 2 becomes kGuildTab. Moving a name without changing those constants would open
    // the wrong list.
    const std::array<const char*, 3> names{"//CheckBox_rongyu", "//CheckBox_jisha", "//CheckBox_gonghui"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Captured by value in the click handler, so each box keeps its own number after the loop
        // has moved on.
        const int tab = static_cast<int>(i) + 1;
        tabs_.push_back(Tab{.box = binder.onClickRef(names[i], [this, tab] { selectTab(tab); }),
                            .checked = binder.ref<engine::Node>(std::string(names[i]) + "/checkText"),
                            .unchecked = binder.ref<engine::Node>(std::string(names[i]) + "/unCheckText")});
    }
    // The row template that both tables clone. It is hidden so that it does not show as a stray
    // row of its own.
    auto& model = binder.ref<engine::Node>("//Panel_model");
    model.setVisible(false);
    // Both tables draw the rows of the tab shown.
    const ClonedRows<Cell>::Hooks hooks{
        .count = [this] { return rows_; },
        .bind = [](WidgetBinder& part) { return bindCell(part); },
        .draw = [this](Cell& cell, std::size_t index) { drawCell(cell, index); },
    };
    guildTable_.create(*this, binder.ref<engine::Node>("//gonghui_ranklist"), model.sharedPtr(), hooks);
    commonTable_.create(*this, widgets_->commonList, model.sharedPtr(), hooks);

    registEvent(EVT::UPDATE_WORLD_BOSS_RANKUI, EventHandler([this](const EventArgs&) { refresh(); }), this);
    selectTab(kHonourTab);
    drawRedPoints();
    GlobalFun::AttachMsgBoxAni(widgets_->bg);
}

// WorldBossUI listens for this event and runs updateUI, so its reward mark is drawn afresh after
// claims made in this window.
void WorldBossRwdRank::teardown() {
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
}

// Besides switching the panels this sets what the table hooks read, so tab_, kind_ and rows_ must
// be right before a reload; drawCell picks the row style by tab_.
void WorldBossRwdRank::selectTab(int tab) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == tab;
        tabs_[i].checked->setVisible(chosen);
        tabs_[i].unchecked->setVisible(!chosen);
        // The box is held as a plain Widget, so the cast finds out whether it has a selected state
        // to set. Setting it here ties the tick to the chosen tab rather than to the tap itself.
        if (auto* box = dynamic_cast<engine::ui::CheckBox*>(tabs_[i].box.get())) {
            box->setSelected(chosen);
        }
    }
    widgets_->commonList->setVisible(false);
    widgets_->guildLayer->setVisible(false);
    tab_ = tab;
    if (tab == kGuildTab) {
        widgets_->guildLayer->setVisible(true);
        // Both tables count rows through rows_. Without the reset, a milestone list of 12 would
        // make the guild table draw 12 rows before the ranking has been asked for.
        rows_ = 0;
        guildTable_.reload();
        rewardBoss().getRankInfo(MBOSSRankType::GONGHUI, 0);
        return;
    }
    widgets_->commonList->setVisible(true);
    kind_ = kindOfTab(tab);
    rows_ = rewardBoss().getRewardCount(kind_);
    commonTable_.reload();
}

// Redraws the tab shown without switching it. The guild tab shows at most three places: a ranking
// of 7 guilds gives 3 rows, one of 2 gives 2. Milestone rows are counted again from the actor, and
// the red points follow on either tab because a claim can change them.
void WorldBossRwdRank::refresh() {
    if (tab_ == kGuildTab) {
        rows_ = std::min<std::size_t>(rewardBoss().getRankCount(MBOSSRankType::GONGHUI, 0), 3);
        drawGuildHeader();
        guildTable_.reload();
    } else {
        rows_ = rewardBoss().getRewardCount(kind_);
        commonTable_.reload();
    }
    drawRedPoints();
}

void WorldBossRwdRank::drawRedPoints() {
    // The tuple's first flag is the one WorldBossUI uses for its reward button; only the two flags
    // per kind are needed here.
    const auto [any, honour, kills] = rewardBoss().checkRedPoint();
    widgets_->redHonour->setVisible(honour);
    widgets_->redKill->setVisible(kills);
}

// Collects the ids at the moment of the tap, so the request covers what the actor holds claimable
// then. With nothing to claim a tip is shown and no request is made. The last argument is 1 here
// and 0 for the single claim in drawMilestone.
void WorldBossRwdRank::oneKeyClaim() {
    // On the guild tab the milestone kind last shown stays the one claimed.
    const std::vector<std::uint32_t> ids = claimableIds(kind_);
    if (ids.empty()) {
        LoginWindows::showTip(gamedata::getConsStr(110777));
        return;
    }
    rewardBoss().collectReward(kind_, ids, 1);
}

// The clone carries both the milestone and the guild panel, so one binding serves both tables and
// the draw methods choose which panel is seen.
std::shared_ptr<WorldBossRwdRank::Cell> WorldBossRwdRank::bindCell(WidgetBinder& part) {
    return std::make_shared<Cell>(Cell{
        .common = part.ref<engine::Node>("//Panel_common"),
        .guild = part.ref<engine::Node>("//Panel_gonghui"),
        .get = part.ref<engine::ui::Widget>("//Image_get"),
        .claimed = part.ref<engine::Node>("//Image_yilingqu"),
        .issued = part.ref<engine::Node>("//Image_yifafang"),
        .need = part.ref<engine::ui::Text>("//Text_need"),
        .progress = part.ref<engine::ui::Text>("//Text_progress"),
        .rewardName = part.ref<engine::ui::Text>("//Text_rwd_name"),
        .rewardBg = part.ref<engine::ui::ImageView>("//Image_rwd_bg"),
        .rewardIcon = part.ref<engine::ui::ImageView>("//Image_rwd_icon"),
        .rewardBorder = part.ref<engine::ui::ImageView>("//Image_rwd_border"),
        .rewardNum = part.ref<engine::ui::Text>("//Text_rwd_num"),
        .guildName = part.ref<engine::ui::Text>("//Text_cur_gh"),
        .guildHonour = part.ref<engine::ui::Text>("//Text_cur_ry"),
        .tips = part.ref<engine::ui::Text>("//Text_tips"),
    });
}

// Turns the table's index from 0 into the actor's index from 1; both draw methods expect the
// latter.
void WorldBossRwdRank::drawCell(Cell& cell, std::size_t index) {
    if (tab_ == kGuildTab) {
        drawGuild(cell, index + 1);
    } else {
        drawMilestone(cell, index + 1);
    }
}

// A cell may have been drawn before for another row, so both panels, the claim button and the two
// marks are set explicitly. An unknown index leaves the cell's texts as they were.
void WorldBossRwdRank::drawMilestone(Cell& cell, std::size_t i) {
    const WorldBossActor& boss = rewardBoss();
    cell.common->setVisible(true);
    cell.guild->setVisible(false);
    const WorldBossActor::Milestone* entry = boss.getRewardInfo(kind_, i);
    if (entry == nullptr) {
        return;
    }
    const std::int64_t need = boss.getRewardNeed(kind_, i);
    // A progress that the actor does not know counts as 0, so the row still shows its target.
    const std::int64_t progress = boss.rewardProgress(kind_).value_or(0);
    cell.need->setString(gamedata::formatText(
        kind_ == MBossRewardType::ry ? "荣誉值达到%d可领取" : "全服玩家击败%d级BOSS", {need}));
    cell.need->setTextColor(kYellow);
    cell.progress->setString(std::to_string(progress) + "/" + std::to_string(need));
    const bool claimable = boss.isClaimable(kind_, i);
    // With a need of 500, a progress of 300 reads "300/500" and is not reached, while 500 already
    // is. The claimed mark needs both the reached target and the collected flag.
    const bool reached = need <= progress;
    cell.get->setVisible(claimable);
    // Touch goes along with visibility, so a handler set by an earlier draw of this cell does not
    // answer when the present milestone cannot be claimed.
    cell.get->setTouchEnabled(claimable);
    cell.claimed->setVisible(reached && entry->iscollect);
    cell.issued->setVisible(false);
    if (claimable) {
        // The id is captured by value, so the handler keeps the milestone it was made for, but
        // kind_ is read at the tap.
        const auto id = static_cast<std::uint32_t>(entry->row->defineid);
        DialogParts::onClick(cell.get, [this, id] { rewardBoss().collectReward(kind_, {id}, 0); });
    }
    if (const std::optional<MBossReward> reward = boss.getRewardConfig(kind_, i)) {
        paintSlot(cell.rewardBg, cell.rewardIcon, cell.rewardBorder, cell.rewardNum, *reward);
        cell.rewardName->setString(GlobalFun::getRewardUiInfo(reward->type, reward->id).name);
        cell.rewardName->setTextColor(kYellow);
    }
}

void WorldBossRwdRank::drawGuild(Cell& cell, std::size_t i) {
    const WorldBossActor& boss = rewardBoss();
    cell.common->setVisible(false);
    cell.guild->setVisible(true);
    static const std::array<const char*, 3> kTitles{"公会荣誉第一名", "公会荣誉第二名", "公会荣誉第三名"};
    // The titles cover places 1 to 3 and the range check guards the array: place 2 reads
    // kTitles[1], anything outside gets an empty text.
    cell.tips->setString(i >= 1 && i <= 3 ? kTitles[i - 1] : "");
    cell.tips->setTextColor(kGold);
    if (const pkt::The_MBossRankOne* entry = boss.getRankInfoByIndex(MBOSSRankType::GONGHUI, 0, i)) {
        cell.guildName->setString(entry->faction);
        cell.guildHonour->setString(std::to_string(entry->value));
    }
    const std::vector<MBossReward> chests = boss.getRankRwdInfo(i, MBOSSRankType::GONGHUI);
    if (!chests.empty()) {
        // Only the first reward of a place has a slot in the row; the rest of its contents is left
        // to the preview.
        paintSlot(cell.rewardBg, cell.rewardIcon, cell.rewardBorder, cell.rewardNum, chests.front());
        const int place = static_cast<int>(i);
        // The chest shows its contents rather than the item's own info window.
        DialogParts::onClick(cell.rewardIcon, [this, place] {
            showUI(eUI::UI_WorldBossRewardPreview, WorldBossRewardPreview::Args{place});
        });
    }
    // The issued mark shows only while the boss is not activated.
    cell.issued->setVisible(!boss.getIsActivated());
}

// A missing own rank is read as 0, and 0 is shown as not ranked instead of as a number; a missing
// honour is shown as "0".
void WorldBossRwdRank::drawGuildHeader() {
    const WorldBossActor& boss = rewardBoss();
    widgets_->guildName->setString(CommonServices::features().guildName());
    const std::int64_t place = boss.getMyRankInfoByName("facrank").value_or(0);
    widgets_->guildPlace->setString(place == 0 ? "未上榜" : std::to_string(place));
    widgets_->guildHonour->setString(std::to_string(boss.getMyRankInfoByName("facryvalue").value_or(0)));
}

// build chooses the chest by args_.place, so the argument has to be read before the layout is
// filled.
void WorldBossRewardPreview::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

// Goes from the place to a chest id, from there to its commoditysuse row, and then fills one list
// item for each of item1 to item3. Without a row the problem is logged and the list stays as the
// layout has it.
void WorldBossRewardPreview::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    auto* list = binder.need<engine::ui::ListView>("//ListView_2");
    const std::int64_t chest = WorldBossActor::getLegionPackCfg(args_.place);
    const gamedata::Json* row = gamedata::loader().getConfigByID("commoditysuse", chest);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("world boss: no chest row {} in commoditysuse", chest);
        return;
    }
    const auto items = list->getItems();
    // Bounded by the list as well, so a layout with fewer than three items is filled only as far
    // as it goes. Item k reads the key with k + 1: the first one takes "item1".
    for (std::size_t k = 0; k < 3 && k < items.size(); ++k) {
        WidgetBinder item = binderFor(*items[k], std::string(kLayout) + " item");
        const auto found = row->find("item" + std::to_string(k + 1));
        std::vector<std::int64_t> triple;
        if (found != row->end() && found->is_array()) {
            for (const auto& value : *found) {
                // A value that is not an integer becomes 0 instead of being dropped, which keeps
                // the later values in their positions.
                triple.push_back(value.is_number_integer() ? value.get<std::int64_t>() : 0);
            }
        }
        // An absent or empty entry is an unused slot and skips rewardOf, which would log it as an
        // error. [1, 20, 5] becomes type 1, id 20, count 5; a list of two values is logged, and
        // the slot is hidden in both failing cases.
        const std::optional<MBossReward> reward =
            triple.empty() ? std::nullopt : WorldBossTables::rewardOf(triple);
        items[k]->setVisible(reward.has_value());
        if (!reward) {
            continue;
        }
        paintSlot(item.need<engine::ui::ImageView>("//rewardItem"),
                  item.need<engine::ui::ImageView>("//rewardicon"),
                  item.need<engine::ui::ImageView>("//rewardBorder"),
                  item.need<engine::ui::Text>("//rewardCount"), *reward);
        const DialogParts::ItemLook look = DialogParts::lookOf(reward->type, reward->id);
        DialogParts::paintName(item.need<engine::ui::Text>("//rewardName"), look.name, look.color);
        std::string describe;
        if (look.showType) {
            if (const gamedata::Json* base = GlobalFun::getCSVDataWithShowType(look.defineid, *look.showType);
                base != nullptr && base->is_object()) {
                const auto text = base->find("describe");
                describe = text != base->end() && text->is_string() ? text->get<std::string>() : "";
            }
        }
        // Set even when no description was found, so the layout's own text does not remain.
        item.need<engine::ui::Text>("//rewardDesc")->setString(describe);
    }
}
