/*
 * Shows the server boss and lets the player challenge it. The figures come from the boss record in
 * the arena pool; this window keeps no copy and redraws when an event says the record has changed.
 * A press on the boss first goes through a list of refusals, and only when none applies are the
 * battle type set and the request sent. A separate, smaller update follows the boss's rest time,
 * and the end of the activity closes this window along with those reached from it.
 */
#include "app/ui/arena/ArenaLookDownServiceUI.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

HG_REGISTER_WINDOW(ArenaLookDownServiceUI);

namespace {

// Challenges are fought from 12:00 to 17:59, server time.
constexpr int kFirstHour = 12;
constexpr int kEndHour = 18;
constexpr std::int64_t kVipFirstStep = 7;
constexpr std::int64_t kVipSecondStep = 12;

std::string image(const char* name) {
    return std::string(config::dirRes::ui) + name;
}

// `Job` carries a number; what does not read as one is a male figure, as any non-zero job.
bool isFemale(const std::string& job) {
    int value = -1;
    const auto [end, error] = std::from_chars(job.data(), job.data() + job.size(), value);
    // The text must be read to its end: "0" is female, while "1", an empty text and "0a" are not.
    return error == std::errc() && end == job.data() + job.size() && value == 0;
}

void showTip(const std::string& text) {
    CoreHooks::get().showTips(text);
}

// Before the first boss record every field reads as 0, as a dead ruler.
ArenaLookDownData bossRecord() {
    return ArenaDataPool::get().getLookDownData().value_or(ArenaLookDownData{});
}

}  // namespace

std::string ArenaLookDownServiceUI::getImageByNum(std::int64_t lifeCount) {
    // The last digit picks the picture, and adding 10 keeps it from 0 to 9 for negative counts: -3
    // gives 7. The groups are laid out so that neighbouring counts, including 9 and 10, get
    // different pictures, which keeps the current life apart from the next one drawn with it.
    switch (((lifeCount % 10) + 10) % 10) {
        case 0:
        case 4:
        case 8:
            return image("peakroad/jingdutiao_hong.png");
        case 1:
        case 5:
        case 9:
            return image("peakroad/jindutiao_zi.png");
        case 2:
        case 6:
            return image("peakroad/jingdutiao_lan.png");
        default:
            return image("moshen/jinudtiao1.png");
    }
}

std::int64_t ArenaLookDownServiceUI::dailyChallenges() {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    // A missing row, a missing field or a value that is not a number is logged and counts as 0
    // challenges, so challengeRefusal then finds none left.
    if (row == nullptr || !row->contains("lookdownservice") || !(*row)["lookdownservice"].is_number()) {
        engine::log::error("ArenaLookDownServiceUI: viptimes has no lookdownservice for VIP {}",
                           PlayerData::get().getVipLevel());
        return 0;
    }
    return (*row)["lookdownservice"].get<std::int64_t>();
}

bool ArenaLookDownServiceUI::isBossDead() {
    const ArenaLookDownData boss = bossRecord();
    // Both must be used up: with a life still counted, the boss is not dead even at 0 health.
    return boss.lifeNum <= 0 && boss.CurrentHp <= 0;
}

std::optional<std::string> ArenaLookDownServiceUI::challengeRefusal() {
    // Returns the first reason that applies, or nothing when the fight may go ahead. The checks
    // run from the activity as a whole, through the state of the boss, to the player's own limits,
    // so the most general reason is the one shown.
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    if (hour < kFirstHour || hour >= kEndHour) {
        return "活动在每日12点开放,18点结束!";
    }
    const ArenaLookDownData boss = bossRecord();
    // Without a boss record the health reads as 0, so the challenge is refused here as well.
    if (boss.CurrentHp <= 0) {
        return "全服玩家挑战神界统治者成功！";
    }
    if (ArenaDataPool::get().getCanTime() > 0) {
        return "神界统治者休息中";
    }
    // The boss record carries a player's id, and that player may not challenge.
    if (PlayerData::get().getPalyerId() == boss.playerid) {
        return "不能攻击自己";
    }
    // Time is the number of challenges already used: of 5 a day, 4 used still passes and 5 used
    // does not.
    if (dailyChallenges() > static_cast<std::int64_t>(boss.Time)) {
        return std::nullopt;
    }
    const std::int64_t vip = PlayerData::get().getVipLevel();
    // The challenges are used up, and the tip names the next VIP step that adds more: level 3 is
    // pointed to VIP7, levels 7 to 11 to VIP12, and from 12 on there is only the plain notice.
    if (vip < kVipFirstStep) {
        return "VIP7增加挑战次数";
    }
    if (vip < kVipSecondStep) {
        return "VIP12增加挑战次数";
    }
    return "挑战次数不足";
}

void ArenaLookDownServiceUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Any of these may arrive before the layout is bound, which is why updateBossUI and
    // setNextTime first check that the widgets exist.
    registEvent(EVT::LOOKDOWN_MAIN, EventHandler([this](const EventArgs&) { updateBossUI(); }), this);
    registEvent(EVT::LOOKDOWNSERVICE_END, EventHandler([this](const EventArgs&) { activityClose(); }), this);
    registEvent(EVT::LOOKDOWNSERVICE_TIME, EventHandler([this](const EventArgs&) { setNextTime(); }), this);
}

void ArenaLookDownServiceUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Button_back", [this] { close(); });
    // Only asks for the ranking; its window opens when the reply arrives.
    binder.onClick("//Button_shanghai", [] { ArenaMsg::sendLookDownServiceSort(); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    auto* ruler = binder.onClick("//Panel_click", [this] { onClickFight(); });
    ruler->setTouchEnabled(true);
    widgets_ = Widgets{
        .damage = binder.ref<engine::ui::Text>("//Label_shanghai"),
        .rank = binder.ref<engine::ui::Text>("//Label_paiming"),
        .name = binder.ref<engine::ui::Text>("//Text_boss_name"),
        .life = binder.ref<engine::ui::Text>("//Text_life_value"),
        .lifeBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_life"),
        .nextLife = binder.ref<engine::ui::ImageView>("//Image_next_life"),
        .lives = binder.ref<engine::ui::Text>("//font_lift"),
        .count = binder.ref<engine::ui::Text>("//Label_count_tip"),
        .killMark = binder.ref<engine::Node>("//Image_7"),
        .fightAni = binder.ref<engine::Node>("//fightAni"),
        .male = binder.ref<engine::Node>("//ArmatureNode_1"),
        .female = binder.ref<engine::Node>("//ArmatureNode_2"),
        .head = binder.ref<engine::ui::ImageView>("//Image_tou"),
        .nextTime = binder.ref<engine::ui::Text>("//Text_next_time"),
        .restPanel = binder.ref<engine::Node>("//Panel_nextTips"),
    };
    widgets_->male->setVisible(false);
    widgets_->female->setVisible(false);
    widgets_->restPanel->setVisible(false);
    // The first drawing has to follow the binding of the widgets, as without them it returns at
    // once. It also decides which of the parts hidden above are shown.
    updateBossUI();
}

void ArenaLookDownServiceUI::onClickFight() {
    if (const std::optional<std::string> refusal = challengeRefusal()) {
        showTip(*refusal);
        return;
    }
    // Set before the request, so that the type is in place when the reply starts the battle.
    BattleData::setBattleType(eFightType::FT_LOOKDOWNSERVICE_BATTLE);
    ArenaMsg::sendLookDownServiceFight();
}

void ArenaLookDownServiceUI::updateBossUI() {
    if (!widgets_) {
        return;
    }
    const ArenaLookDownData boss = bossRecord();
    const bool dead = isBossDead();
    widgets_->damage->setString(GlobalFun::GetWan(boss.Hurt));
    widgets_->rank->setString(boss.Rank == 0 ? std::string("未上榜") : std::to_string(boss.Rank));
    // A name from the server is plain text.
    DialogParts::paintName(widgets_->name, boss.Name, boss.color);
    const double fullHp = boss.Hp;
    const auto currentHp = static_cast<double>(boss.CurrentHp);
    widgets_->life->setString(std::to_string(boss.CurrentHp) + "/" +
                              std::to_string(static_cast<std::int64_t>(fullHp)));
    // Rounded down to whole percents, so 999 of 1000 shows as 99 and the bar is full only at full
    // health. A full health of 0, as in an empty record, gives 0 instead of a division by zero.
    const double percent = fullHp > 0 ? std::floor(currentHp / fullHp * 100) : 0;
    widgets_->lifeBar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    const auto lives = static_cast<std::int64_t>(boss.lifeNum);
    widgets_->lifeBar->loadTexture(getImageByNum(lives));
    // The picture of the life that follows the current one, hidden when this is the last: 5 lives
    // draw the bar for 5 and the picture for 4, while 1 life gives 0 and shows none.
    const std::int64_t next = std::max<std::int64_t>(lives - 1, 0);
    widgets_->nextLife->loadTexture(getImageByNum(next));
    widgets_->nextLife->setVisible(next > 0);
    widgets_->lives->setString("x" + std::to_string(lives));
    const std::int64_t daily = dailyChallenges();
    // Written as what is left of the day's total: 2 used of 5 reads 3/5.
    widgets_->count->setString("挑战次数：" + std::to_string(daily - static_cast<std::int64_t>(boss.Time)) +
                               "/" + std::to_string(daily));
    widgets_->killMark->setVisible(dead);
    widgets_->fightAni->setVisible(!dead && ArenaDataPool::get().getCanTime() <= 0);
    const bool female = isFemale(boss.Job);
    widgets_->female->setVisible(female);
    widgets_->male->setVisible(!female);
    widgets_->head->loadTexture(image(female ? "peakroad/touxiang_nv.png" : "peakroad/touxiang_nan.png"));
    widgets_->nextTime->setString(std::to_string(boss.cantime));
    widgets_->restPanel->setVisible(boss.cantime > 0 && !dead);
}

void ArenaLookDownServiceUI::setNextTime() {
    if (!widgets_) {
        return;
    }
    // Touches only the three widgets that depend on the rest time. The rest panel and the fight
    // animation exclude each other, and a dead boss shows neither.
    const auto rest = ArenaDataPool::get().getCanTime();
    const bool dead = isBossDead();
    widgets_->nextTime->setString(std::to_string(rest));
    widgets_->restPanel->setVisible(rest > 0 && !dead);
    widgets_->fightAni->setVisible(!dead && rest <= 0);
}

void ArenaLookDownServiceUI::activityClose() {
    showTip("Vashtor，活动已结束！");
    // The ranking, the line-up and the help can all be reached from this window, so they are
    // closed before it and do not stay behind.
    for (const WindowId id :
         std::initializer_list<WindowId>{eUI::UI_ArenaLookDownServiceRankUI, eUI::UI_BuZhen, eUI::UI_HELP}) {
        close(id);
    }
    close();
}
