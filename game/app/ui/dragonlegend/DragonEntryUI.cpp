/*
 * Runs the team battle's entry window, which shows the player's hero, honour, title and battles
 * left and leads on to the team, rank, shop, invitation and replay windows. `init` ties events to
 * window changes and redraws, `build` binds the widgets and buttons, and `onShow` refreshes what
 * may have changed while the window was away. The figures are read from `DragonDataPool` at each
 * redraw and not stored here. The update methods dereference `widgets_`, so `build` has to come
 * before them.
 */
#include "app/ui/dragonlegend/DragonEntryUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonFightUI.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/Shopscore.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(DragonEntryUI);

void DragonEntryUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Joining a team and creating one both end in the team window; the buttons below only send
    // requests or open other windows.
    registEvent(EVT::DRAGON_RECEIVE_MEMBER,
                EventHandler([this](const EventArgs&) { showUI(eUI::UI_DRAGON_TEAM); }), this);
    registEvent(EVT::DRAGON_CREATE_TEAM_SUCCESS,
                EventHandler([this](const EventArgs&) { showUI(eUI::UI_DRAGON_TEAM); }), this);
    registEvent(
        [this](const evt::DRAGON_START_FIGHT& started) {
            // The replay flag travels with the event, so one handler serves both a fresh battle
            // and a replayed record.
            showUI(eUI::UI_DRAGON_FIGHT, DragonFightUI::Args{.isReplay = started.replay});
        },
        this);
    // Each of these can alter the battles left or the figures beside them, so they share one full
    // redraw.
    for (const EvtId counters :
         {EVT::DRAGON_TEAMINFO_UPDATE, EVT::DRAGON_UPDATE_AFTER_BUYED, EVT::TIME_TO_NEW_DAY}) {
        registEvent(counters, EventHandler([this](const EventArgs&) { updateBaseInfo(); }), this);
    }
    registEvent(EVT::DRAGON_RECEIVE_INVITATION, EventHandler([this](const EventArgs&) { updateRedpoint(); }),
                this);
}

void DragonEntryUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .points = binder.ref<engine::ui::Text>("//Text_points"),
        .honour = binder.ref<engine::ui::Text>("//Text_honour"),
        .battlesLeft = binder.ref<engine::ui::Text>("//Text_battlesLeft"),
        .title = binder.ref<engine::ui::Text>("//Text_title"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .vip = binder.ref<engine::ui::Text>("//Text_vip"),
        .vipMark = binder.ref<engine::ui::ImageView>("//Image_vip"),
        .power = binder.ref<engine::ui::Text>("//Text_power"),
        .hero = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .shopRed = binder.ref<engine::Node>("//Image_shopRed"),
        .inviteRed = binder.ref<engine::Node>("//Image_inviteRed"),
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::longwang)); });
    binder.onClick("//Button_invitation", [this] { showUI(eUI::UI_DRAGON_INVITATION); });
    // The ranking is requested before its window opens, so the request is already on its way when
    // the window is built.
    binder.onClick("//Button_rank", [this] {
        reqTeamSortSelect();
        showUI(eUI::UI_DRAGON_RANKUI);
    });
    binder.onClick("//Button_buyTimes", [] { tryBuyDragonTimes(); });
    binder.onClick("//Button_log", [this] { showUI(eUI::UI_DRAGON_BATTLEREPLAY); });
    binder.onClick("//Panel_auto", [this] { showUI(eUI::UI_DRAGON_AOTU); });
    // Only sends the request; the team window opens when `DRAGON_CREATE_TEAM_SUCCESS` arrives, so
    // a refused request leaves the player here.
    binder.onClick("//Panel_team", [] { reqCreateTeam(); });
    // The pool outlives this window, so a later build finds the team already there and does not
    // ask for it again.
    if (!DragonDataPool::get().getTeamInfo()) {
        getDragonTeam();
        reqInviteList();
    }
    // The hero panel is filled only here; unlike the counters, no event registered in `init`
    // redraws it.
    updateHeroInfo();
}

void DragonEntryUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    reqInviteList();
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    // Without a team record the pool's getters answer with defaults, such as honour 0 and three
    // battles left, so the first draw waits for `DRAGON_TEAMINFO_UPDATE`.
    if (DragonDataPool::get().getTeamInfo()) {
        updateBaseInfo();
    }
    // Draws the marks from what the pool holds now; `DRAGON_RECEIVE_INVITATION` draws them again
    // later.
    updateRedpoint();
}

void DragonEntryUI::updateBaseInfo() {
    const DragonDataPool& pool = DragonDataPool::get();
    widgets_->points->setString(
        std::to_string(static_cast<std::int64_t>(PlayerData::get().getDragonJifen())));
    widgets_->honour->setString(std::to_string(pool.getRongyu()));
    // The daily allowance plus bought battles less those fought: with 2 bought and 4 fought, 3 + 2
    // - 4 shows 1.
    widgets_->battlesLeft->setString(std::to_string(pool.getAtkLeftTimes()));
    const DragonDataPool::TitleText title = pool.getSelfTitleName();
    widgets_->title->setString(title.name);
    const auto colours = static_cast<std::int64_t>(GlobaVar::COLOR_ARRAY.size());
    // The title's colour serves as the index itself, held between 0 and the last element so that a
    // bad table value cannot read past the array.
    const auto& shade = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(
        std::clamp<std::int64_t>(title.color, 0, colours - 1))];
    widgets_->title->setTextColor({shade.r, shade.g, shade.b, 255});
}

void DragonEntryUI::updateHeroInfo() {
    const PlayerData& player = PlayerData::get();
    widgets_->name->setString(player.getName());
    const std::int64_t vip = player.getVipLevel();
    const bool gm = vip > gamedata::VIPGMFIRST;
    widgets_->vipMark->loadTexture(gm ? "text/txt-common/SVIP.png" : "text/txt-common/VIP.png");
    widgets_->vip->setString(std::to_string(gm ? vip - gamedata::VIPGMFIRST : vip));
    widgets_->power->setString(
        GlobalFun::GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL()), 100000));
    // With no main partner the picture from the layout stays. A worn dress decides the model if it
    // has one; with dress 0, or a dress without a face model, the hero's own `tplevel` and
    // `fslevel` choose it.
    if (const bag::HeroPtr hero = getMainPartner()) {
        const std::int64_t dress = getCurDressID();
        const auto outfit = dress != 0 ? GlobalFun::getFashionFaceMode(dress) : std::nullopt;
        const GlobalFun::FaceModel look =
            outfit ? *outfit
                   : GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel);
        GlobalFun::setHeroModle(widgets_->hero, look.model);
    }
    widgets_->hero->setScale(kHeroScale);
    // The breathing effect gets the same scale as the line above, so both must change together.
    GlobalFun::breatheAni(widgets_->hero, kHeroScale);
}

void DragonEntryUI::updateRedpoint() {
    const DragonDataPool& pool = DragonDataPool::get();
    // The shop mark does not depend on the team record, so it is set before the invitation
    // conditions.
    widgets_->shopRed->setVisible(ShopScore::CanGetAward(ShopType::TEAMPVPSD));
    bool invited = false;
    if (pool.getTeamInfo() && !pool.getRefuseInvite()) {
        FriendQuery::List* friends = FriendQuery::friendList();
        for (const pkt::TeamRecvOne& inviter : pool.getRecvList()) {
            // One inviter who is both a friend and online is enough; once found, the short circuit
            // skips the friend search for the rest. A missing friend list counts as no match.
            invited =
                invited || (friends != nullptr &&
                            std::any_of(friends->begin(), friends->end(), [&](const pkt::FriendOne& one) {
                                return one.playerid == inviter.playerId &&
                                       FriendQuery::offlineTime(one.offlinetime) == "在线";
                            }));
        }
    }
    widgets_->inviteRed->setVisible(invited);
}
