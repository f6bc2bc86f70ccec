/*
 * Runs the world boss's main window, which switches between an open view for the fight and a
 * closed view with the final ranking. The boss actor holds the state; the window asks it for data
 * and redraws when one of its events arrives. updateUI chooses the view, updateTop4 fills the
 * fold-out ranking and updateOverLayer the closed view, while a clock event changes only the time
 * texts. Nearly all drawing reads the actor afresh, so the window keeps no copy of the boss
 * between updates.
 */
#include "app/ui/shouzuruqing/WorldBossUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/WorldBossPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"

#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(WorldBossUI);

namespace {

constexpr double kTop4Seconds = 0.1;
constexpr float kTop4Shrunk = 0.01f;

// Fetched anew on each call, so the button and event handlers hold no reference to the actor.
WorldBossActor& boss() {
    return g_getWorldBossActor();
}

std::string titleWithLevel() {
    return std::string(WorldBossActor::kBossName) + "  " + std::to_string(boss().getBossLevel()) + "级";
}

}  // namespace

// One character per line makes the title run downwards. A camp outside 1 to 4 gives an empty
// title.
std::string WorldBossUI::campTitle(int camp) {
    switch (camp) {
        case 1:
            return "善\n良\n荣\n誉";
        case 2:
            return "邪\n恶\n荣\n誉";
        case 3:
            return "兽\n族\n荣\n誉";
        case 4:
            return "中\n立\n荣\n誉";
        default:
            return "";
    }
}

// Binds all widgets before any handler is registered, since the handlers go through w_. The boss
// data itself is not drawn here but in updateUI, apart from the icon.
void WorldBossUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const std::array<const char*, 4> panels{"//Panel_RankInfo", "//Panel_rongyuRank", "//Panel_shanghaiRank",
                                            "//Panel_gonghuiRank"};
    w_ = Widgets{
        .open = binder.ref<engine::Node>("//Panel_boss"),
        .closed = binder.ref<engine::Node>("//Panel_bg_1"),
        .boss = binder.ref<engine::ui::ImageView>("//Image_boss"),
        .closedBoss = binder.ref<engine::ui::ImageView>("//Image_boss_1"),
        .closedName = binder.ref<engine::ui::Text>("//Text_boss_name1"),
        .name = binder.ref<engine::ui::Text>("//Text_boss_name"),
        .nameBg = binder.ref<engine::Node>("//Image_name_bg"),
        .life = binder.ref<engine::ui::Text>("//Text_life_value"),
        .lifeTag = binder.ref<engine::Node>("//Text_life_value_tag"),
        .lifeBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_life"),
        .lifeBarBg = binder.ref<engine::Node>("//Image_loadingbar_bg"),
        .fightAni = binder.ref<engine::Node>("//fightAni"),
        .killMark = binder.ref<engine::Node>("//Image_7"),
        .nextTips = binder.ref<engine::Node>("//Panel_nextTips"),
        .nextTime = binder.ref<engine::ui::Text>("//Text_next_time"),
        .lastBlow = binder.ref<engine::ui::Text>("//Text_next_tips1"),
        .count = binder.ref<engine::ui::Text>("//Label_count_tip"),
        .countAdd = binder.ref<engine::ui::Text>("//Label_count_add_tip"),
        .rankPanels = refsOf<engine::Node, 4>(
            [&](std::size_t i) -> engine::Node& { return binder.ref<engine::Node>(panels[i]); }),
        .rankTitle = binder.ref<engine::ui::Text>("//Text_rankInfoTitle"),
        .honour = binder.ref<engine::ui::Text>("//Label_rongyuRank"),
        .damage = binder.ref<engine::ui::Text>("//Label_shanghaiRank"),
        .guildPlace = binder.ref<engine::ui::Text>("//Label_gonghuiRankValue"),
        .top4 = binder.ref<engine::Node>("//Image_rankInfo"),
        .topRows = partsOf<TopRow, 5>([&](std::size_t i) {
            // The number occurs twice in these names: for i = 0 they are
            // "//Label_RankInfo1_name1", "//Label_RankInfo1_val1" and "//Label_RankInfo1".
            const std::string n = std::to_string(i + 1);
            return TopRow{binder.ref<engine::ui::Text>("//Label_RankInfo" + n + "_name" + n),
                          binder.ref<engine::ui::Text>("//Label_RankInfo" + n + "_val" + n),
                          binder.ref<engine::ui::Text>("//Label_RankInfo" + n)};
        }),
        .overRows = partsOf<OverRow, 4>([&](std::size_t i) {
            const std::string row = "//Image_rank" + std::to_string(i + 1);
            return OverRow{binder.ref<engine::ui::Text>(row + "/Text1"),
                           binder.ref<engine::ui::Text>(row + "/Text2")};
        }),
        .rewardRed = binder.ref<engine::Node>("//Image_tips"),
    };
    w_->closed->setVisible(false);
    // The ranking starts folded; onRankButton tells folded from unfolded by this scale alone.
    w_->top4->setScale(kTop4Shrunk);

    binder.onClick("//rongyu_Button", [this] { showUI(eUI::UI_WorldBossRank, MBOSSRankType::RONGYU); });
    binder.onClick("//Button_shanghai", [this] { showUI(eUI::UI_WorldBossRank, MBOSSRankType::SHANGHAI); });
    binder.onClick("//Button_reward", [this] { showUI(eUI::UI_WorldBossRwdRank); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_zhanbao", [this] { showUI(eUI::UI_WorldBossReport); });
    binder.onClick("//Button_add", [this] { onBuyTimes(); });
    binder.onClick("//Button_help", [this] { showUI(eUI::UI_WorldBossHelp); });
    binder.onClick("//Button_rank", [this] { onRankButton(); });
    // The raised order keeps the back button above siblings with a lower one, so they do not cover
    // it.
    binder.onClick("//Button_back", [this] { close(); })->setLocalZOrder(10);
    binder.onClick("//Image_boss", [] { boss().onTouchBoss(); });

    const std::string icon = boss().getBossIconPath();
    UIExtends::setImage(w_->boss, icon);
    UIExtends::setImage(w_->closedBoss, icon);
    w_->boss->setScale(1);
    w_->closedBoss->setScale(1);
    GlobalFun::breatheAni(w_->boss, w_->boss->getScale());

    // The countdown is optional: when the event carries none, the text of the last one stays.
    registEvent(EventHandler([this](const evt::world_boss_clock& clock) {
                    w_->countAdd->setString(clock.addTimes);
                    if (clock.countdown) {
                        w_->nextTime->setString(*clock.countdown);
                    }
                }),
                this);
    registEvent(EVT::UPDATE_WORLD_BOSS_UI, EventHandler([this](const EventArgs&) { updateUI(); }), this);
    registEvent(EVT::UPDATE_WORLD_BOSS_TOP4, EventHandler([this](const EventArgs&) { updateTop4(); }), this);
    registEvent(EVT::UPDATE_WORLD_BOSS_OVER_LAYER,
                EventHandler([this](const EventArgs&) { updateOverLayer(); }), this);
}

// The check keeps closing the window from reaching for an actor that does not exist;
// g_getWorldBossActor is called only once one is known to be there.
void WorldBossUI::teardown() {
    if (g_hasWorldBossActor()) {
        boss().onCloseUI();
    }
}

// The red mark is set in both states, as rewards can be opened from either. When the boss is
// closed the final ranking is only requested here; its rows are filled by updateOverLayer on
// UPDATE_WORLD_BOSS_OVER_LAYER.
void WorldBossUI::updateUI() {
    const bool open = boss().getIsActivated();
    w_->open->setVisible(open);
    w_->closed->setVisible(!open);
    w_->rewardRed->setVisible(std::get<0>(boss().checkRedPoint()));
    if (open) {
        drawOpenView();
    } else {
        boss().getRankInfo(MBOSSRankType::TOP, 0);
    }
}

// Even in the open view the boss may not be attackable. Then the life bar, its texts and the fight
// animation give way to the kill mark and the tips for the next boss, and the picture turns grey
// and takes no taps.
void WorldBossUI::drawOpenView() {
    WorldBossActor& actor = boss();
    const bool canAttack = actor.getIsCanAttack();
    // A default BossInfo stands in while the actor has no boss, so the lines below need no null
    // check.
    const WorldBossActor::BossInfo info =
        actor.boss() != nullptr ? *actor.boss() : WorldBossActor::BossInfo{};
    w_->life->setString(GlobalFun::GetWan(info.curhp) + "/" + GlobalFun::GetWan(info.maxhp));
    w_->lifeBar->setPercent(static_cast<float>(actor.getBossPercent()));
    // The element type is spelled out because the widgets have different types and must all
    // convert to Node pointers.
    for (engine::Node* node : std::initializer_list<engine::Node*>{w_->life, w_->lifeTag, w_->lifeBar,
                                                                   w_->lifeBarBg, w_->fightAni, w_->nameBg}) {
        node->setVisible(canAttack);
    }
    w_->killMark->setVisible(!canAttack);
    w_->nextTips->setVisible(!canAttack);
    w_->lastBlow->setString(info.lastatk + "对世界BOSS造成最后一击，");
    w_->name->setString(titleWithLevel());
    w_->count->setString("挑战次数：" + std::to_string(actor.getCanAttackTimes()));
    const int camp = actor.getFormation();
    for (engine::Node* panel : w_->rankPanels) {
        // Without a camp there is no own ranking to show, so all four panels are hidden and their
        // texts are not touched.
        panel->setVisible(camp > 0);
    }
    if (camp > 0) {
        w_->rankTitle->setString(campTitle(camp));
        w_->honour->setString(
            GlobalFun::GetWan(static_cast<double>(actor.getMyRankInfoByName("ryvalue").value_or(0))));
        w_->damage->setString(
            GlobalFun::GetWan(static_cast<double>(actor.getMyRankInfoByName("shvalue").value_or(0))));
        w_->guildPlace->setString(std::to_string(actor.getMyRankInfoByName("facrank").value_or(0)));
    }
    UIExtends::setGray(w_->boss, canAttack ? 0 : 1);
    w_->boss->setTouchEnabled(canAttack);
}

// Goes through all four rows whatever the ranking holds. With two entries, rows 3 and 4 get empty
// texts, which also clears what an earlier draw left there.
void WorldBossUI::updateOverLayer() {
    WorldBossActor& actor = boss();
    w_->closedName->setString(titleWithLevel());
    const std::size_t count = actor.getRankCount(MBOSSRankType::TOP, 0);
    for (std::size_t i = 0; i < w_->overRows.size(); ++i) {
        // The count is compared with the index from 0, while the lookup takes a place from 1.
        const pkt::The_MBossRankOne* entry =
            i < count ? actor.getRankInfoByIndex(MBOSSRankType::TOP, 0, i + 1) : nullptr;
        w_->overRows[i].name->setString(entry != nullptr ? entry->name : "");
        w_->overRows[i].value->setString(entry != nullptr ? GlobalFun::GetWan(entry->value) + "荣誉" : "");
    }
}

// Here a row without an entry has its name, value and caption hidden, since the caption would
// otherwise stand alone.
void WorldBossUI::updateTop4() {
    for (std::size_t i = 0; i < w_->topRows.size(); ++i) {
        const pkt::The_MBossRankOne* entry = boss().getTop4Info(i + 1);
        const TopRow& row = w_->topRows[i];
        for (engine::ui::Text* label : {row.name.get(), row.value.get(), row.caption.get()}) {
            label->setVisible(entry != nullptr);
        }
        if (entry != nullptr) {
            row.name->setString(entry->name);
            row.value->setString(GlobalFun::GetWan(entry->value) + "荣誉");
        }
    }
}

// A tap during the animation first stops it and then judges by the scale reached: at 0.5 the panel
// counts as folded and grows again, even if it was shrinking. Only a fully unfolded panel shrinks.
// Unfolding also requests the ranking, which updateTop4 draws when its event comes, so older rows
// may show until then.
void WorldBossUI::onRankButton() {
    w_->top4->stopAllActions();
    if (w_->top4->getScale() < 1) {
        boss().getTop4();
        w_->top4->runAction(engine::ScaleTo::create(kTop4Seconds, 1));
    } else {
        w_->top4->runAction(engine::ScaleTo::create(kTop4Seconds, kTop4Shrunk));
    }
}

// With no purchase left the dialog is not opened and a tip is shown instead. The attack count and
// the purchase limit are passed as they stand on opening, whereas price and purchase go back to
// the actor for the count chosen.
void WorldBossUI::onBuyTimes() {
    WorldBossActor& actor = boss();
    if (actor.getCanBuyTimes() <= 0) {
        LoginWindows::showTip("今天购买日数已用完");
        return;
    }
    showUI(eUI::UI_CommonBuyTimesUI,
           CommonBuyTimesUI::Args{
               .callback = [](double total, std::int64_t count) { boss().buyTimes(total, count); },
               .curtimes = actor.getCanAttackTimes(),
               .canbuy = actor.getCanBuyTimes(),
               .calcfun = [](std::int64_t count) { return static_cast<double>(boss().calcBuyPrice(count)); },
               .desc = "世界boss挑战次数",
           });
}
