/*
 * Draws the room from the shared pool and sends the player's actions as requests, without changing
 * the room's data itself. build() binds the widgets and onShow() asks for the data, but drawing
 * waits for the room update event, which runs updateUI(). That method copies the base info, works
 * out who is captain and second member, and redraws slots, buttons, countdown and formation.
 * Dragging is the exception to this flow: a swap moves the widgets locally first, then reports the
 * new order, and the next redraw reads the formation through the swapped slot indices.
 */
#include "app/ui/GroupDup/GroupDupRoomUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupCells.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupShared.h"
#include "app/ui/GroupDup/GroupDupWindowIds.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

HG_REGISTER_WINDOW(GroupDupRoomUI);

namespace {

constexpr float kModelScale = 0.5f;
constexpr float kWingScale = 0.55f;
constexpr float kSwapSeconds = 0.2f;
using groupdup::kWideScale;
const engine::Vec2 kWingPlace{0, 120};

using groupdup::pool;

std::string roomGuid() {
    return pool().guidOfRoom.value_or("");
}

using groupdup::paint;

}  // namespace

void GroupDupRoomUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Both handlers lead to widgets_ being dereferenced, so build() must have run before either
    // event arrives. The second touches just the invitation mark and spares the room a full
    // redraw.
    registEvent(EVT::GROUPDUP_UPDATE_ROOMUI, EventHandler([this](const EventArgs&) { updateUI(); }), this);
    registEvent(EVT::GROUPDUP_INVITATION_TIPS, EventHandler([this](const EventArgs&) {
                    widgets_->mark->setVisible(!pool().recvedInvitationList.empty());
                }),
                this);
}

void GroupDupRoomUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .name = binder.ref<engine::ui::Text>("//Panel_top/Text_name"),
        .difdes = binder.ref<engine::ui::Text>("//Text_difdes"),
        .hunjing = binder.ref<engine::ui::Text>("//Text_hunjing"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .times = binder.ref<engine::ui::Text>("//Text_times"),
        .cd = binder.ref<engine::ui::Text>("//Text_cd"),
        .cdTip = binder.ref<engine::ui::Text>("//Text_cdTip"),
        .mark = binder.ref<engine::Node>("//Image_mark"),
        .leave = binder.onClickRef("//Button_leave",
                                   [this] {
                                       // roomGuid() reads the pool and not this window, so the
                                       // request needs nothing from the window once close() has
                                       // run.
                                       close();
                                       reqGroupDupGoOutRoom(roomGuid());
                                   }),
        .start = binder.onClickRef("//Button_start", [this] { onStart(); }),
        .anqi = binder.ref<engine::ui::Widget>("//Panel_formation/Panel_anqi"),
        .invitations =
            binder.onClickRef("//Button_invitations", [this] { showUI(eUI::UI_GROUPDUP_RECVINVITATIONUI); }),
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Panel_top/Button_close", [this] { onClose(); });
    binder.onClick("//Button_formation", [this] { onFormation(); });
    binder.onClick("//Button_rank", [] { reqGroupDupBuySortData(); });
    binder.onClick("//Button_buy", [] { GroupDupMsg::tryBuyRewardTimes(); });
    captainSlot_.emplace(
        MemberSlot{.root = binder.ref<engine::ui::Widget>("//Panel_captain"), .kick = std::nullopt});
    memberSlot_.emplace(MemberSlot{
        .root = binder.ref<engine::ui::Widget>("//Panel_member"),
        .kick = *binder.onClick<engine::ui::Button>("//Panel_member//Button_kick",
                                                    [this] {
                                                        // Looked up at the moment of the click, because the
                                                        // member may have changed or left since the button
                                                        // was bound.
                                                        if (memberInfo_) {
                                                            reqGroupDupKickRoom(roomGuid(),
                                                                                memberInfo_->playerId);
                                                        }
                                                    }),
    });
    captainSlot_->root->addClickEventListener([this](engine::ui::Widget*) {
        if (captainInfo_ && captainInfo_->playerId != PlayerData::get().getPalyerId()) {
            reqLookPlayer(captainInfo_->playerId, 0);
        }
    });
    // The same tap has two meanings: an empty slot asks for the list of players to invite, an
    // occupied one looks the member up, unless that member is the local player.
    memberSlot_->root->addClickEventListener([this](engine::ui::Widget*) {
        if (!memberInfo_) {
            reqGroupDupInvitationList();
        } else if (memberInfo_->playerId != PlayerData::get().getPalyerId()) {
            reqLookPlayer(memberInfo_->playerId, 0);
        }
    });
    // Emptied first so that building again does not append a second set; the other methods index
    // heroes_ with 0 to kHeroSlots - 1.
    heroes_.clear();
    for (int slot = 0; slot < kHeroSlots; ++slot) {
        auto& widget =
            binder.ref<engine::ui::Widget>("//Panel_formation/Panel_hero" + std::to_string(slot + 1));
        // The layout position becomes the slot's home, to which a failed drag returns. Index and
        // pos start equal and 1-based, so slot 0 is bound to Panel_hero1 with both at 1.
        heroes_.push_back(
            {.widget = widget, .home = widget.getPosition(), .index = slot + 1, .pos = slot + 1});
    }
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_top")->setScale(kWideScale);
        binder.need<engine::Node>("//Panel_bottom")->setScale(kWideScale);
    }
}

// The timer's callbacks capture this window and write to its countdown label, so the timer must
// not outlive the window.
void GroupDupRoomUI::teardown() {
    stopCDTimer();
}

void GroupDupRoomUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    reqInitGroupDupData();
}

// False as long as no update has brought a team, so captain actions stay closed until the first
// updateUI() with data.
bool GroupDupRoomUI::isCaptain() const {
    return captainInfo_ && captainInfo_->playerId == PlayerData::get().getPalyerId();
}

const std::string& GroupDupRoomUI::countdownText() const {
    return widgets_->cd->getString();
}

// Rebuilds everything from the pool and can be called at any time after build(). A missing base
// info or difficulty row is drawn as a default-made one instead of keeping the old values on
// screen.
void GroupDupRoomUI::updateUI() {
    data_ = pool().baseInfo.value_or(pkt::SC_TeamDupMain{});
    widgets_->mark->setVisible(!pool().recvedInvitationList.empty());
    const gamedata::GongzhanshenjieRow row = pool().curDupcfg.value_or(gamedata::GongzhanshenjieRow{});
    widgets_->name->setString(row.name);
    paint(widgets_->name, row.color);
    widgets_->difdes->setString(row.difdes);
    widgets_->hunjing->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getHunJing())));
    widgets_->score->setString(std::to_string(data_.score));
    widgets_->times->setString(std::to_string(data_.rwtimes));
    widgets_->cd->setString(getCDTimeStr(data_.endtime));
    // The countdown restarts from the received value on each update, which also corrects any drift
    // of the local count.
    createCDTimer(data_.endtime);

    // Cleared before being refilled, otherwise a member who has left would still count as present.
    // The team's first entry is the captain and its second the other member.
    captainInfo_.reset();
    memberInfo_.reset();
    if (!data_.team.empty()) {
        captainInfo_ = data_.team[0];
    }
    if (data_.team.size() > 1) {
        memberInfo_ = data_.team[1];
    }
    initMemberUI(*captainSlot_, captainInfo_);
    // The second member does not see the invitations button; the test compares player ids, so it
    // holds only when the local player occupies that slot.
    const bool second = memberInfo_ && memberInfo_->playerId == PlayerData::get().getPalyerId();
    widgets_->invitations->setVisible(!second);
    initMemberUI(*memberSlot_, memberInfo_);
    widgets_->cdTip->setString(memberInfo_ ? kUntilStart : kUntilClose);

    // These buttons are set after both initMemberUI() calls on purpose: that method can hide the
    // kick button but never shows it, so its final state is decided here.
    const bool captain = isCaptain();
    widgets_->start->setVisible(captain);
    widgets_->leave->setVisible(!captain);
    (*memberSlot_->kick)->setVisible(captain && memberInfo_.has_value());

    for (int slot = 0; slot < kHeroSlots; ++slot) {
        // The index travels with the widget when slots are swapped, so it, and not the loop
        // counter, selects the entry. After slots 0 and 3 have changed places, slot 0 has index 4
        // and reads choose[3]. A list too short for the index yields code 0.
        const int index = heroes_[slot].index;
        const std::uint32_t code =
            data_.choose.size() >= static_cast<std::size_t>(index) ? data_.choose[index - 1] : 0;
        std::optional<groupdup::SlotFighter> fighter = groupdup::decodeSlotCode(data_, code);
        if (fighter) {
            // setHeroInfo() copies this value into the slot, and endDrag() sends it as a formation
            // position, so it must match the entry just read.
            fighter->pos = index;
        }
        setHeroInfo(slot, fighter);
    }
    // The hidden weapon is the entry at position kFormationSize; with a shorter list the weapon
    // cell is drawn empty.
    setAnqiInfo(data_.choose.size() >= groupdup::kFormationSize
                    ? groupdup::decodeSlotCode(data_, data_.choose[groupdup::kFormationSize - 1])
                    : std::nullopt);
    if (captain) {
        listenToDragging();
    }
}

// Serves both slots, and runs again on each redraw, so it must set every widget for the occupied
// and the empty case alike. The add hint and the member's details are shown in turn, never
// together.
void GroupDupRoomUI::initMemberUI(MemberSlot& slot, const std::optional<pkt::TeamDupMemberInfo>& member) {
    WidgetBinder cell = binderFor(*slot.root, std::string(kLayout) + " member");
    const bool shown = member.has_value();
    cell.need<engine::Node>("//Text_add")->setVisible(!shown);
    cell.need<engine::Node>("//Image_add")->setVisible(!shown);
    for (const char* name : {"//Text_name", "//Text_title", "//Text_power", "//Text_powerTip", "//Image_vip",
                             "//Text_vip", "//Panel_hero", "//Image_base", "//Panel_wing", "//Image_ready"}) {
        cell.need<engine::Node>(name)->setVisible(shown);
    }
    if (!shown) {
        if (auto* leader = cell.maybe<engine::Node>("//Image_leader")) {
            leader->setVisible(false);
        }
        if (slot.kick) {
            (*slot.kick)->setVisible(false);
        }
        return;
    }
    cell.need<engine::ui::Text>("//Text_name")->setString(member->name);
    auto* title = cell.need<engine::ui::Text>("//Text_title");
    // Without a fitting title the text is emptied and painted in colour 1, so a former member's
    // title does not remain.
    const std::optional<gamedata::GongzhantitleRow> titleRow = getTitleCfg(member->score, member->rank);
    title->setString(titleRow ? titleRow->name : std::string());
    paint(title, titleRow ? titleRow->color : 1);
    cell.need<engine::ui::Text>("//Text_power")
        ->setString(GlobalFun::GetWan(std::floor(member->zdl), 100000));
    // VIP levels above VIPGMFIRST are shown as SVIP and counted from 1 again: VIPGMFIRST + 2 reads
    // SVIP 2, while VIPGMFIRST itself is still an ordinary VIP level.
    const bool super = member->vip > gamedata::VIPGMFIRST;
    cell.need<engine::ui::ImageView>("//Image_vip")
        ->loadTexture(super ? "text/txt-common/SVIP.png" : "text/txt-common/VIP.png");
    cell.need<engine::ui::Text>("//Text_vip")
        ->setString(std::to_string(super ? member->vip - gamedata::VIPGMFIRST : member->vip));
    auto* hero = cell.need<engine::ui::Widget>("//Panel_hero");
    GlobalFun::setHeroModle(hero, member->model);
    hero->setScale(kModelScale);
    GlobalFun::breatheAni(hero, kModelScale);
    auto* wing = cell.need<engine::ui::Widget>("//Panel_wing");
    // Removed even when the member has no wings: the panel is reused on each redraw, and old
    // effects would otherwise pile up or stay behind.
    wing->removeAllChildren();
    if (member->wing != 0) {
        const gamedata::Json* row = gamedata::loader().getConfigByID("wings", member->wing);
        // An unknown wing id, or a row without a textual effect, leaves the panel empty; the
        // checks must precede the JSON access below.
        if (row != nullptr && row->contains("effect") && (*row)["effect"].is_string()) {
            engine::Armature::Ptr effect = GlobalFun::createUiEffect((*row)["effect"].get<std::string>(), 0);
            if (effect) {
                effect->setPosition(kWingPlace);
                effect->setScale(kWingScale);
                wing->addChild(effect);
                GlobalFun::breatheAni(effect.get(), kWingScale);
            }
        }
    }
}

// An absent fighter is drawn through the same path with a default-made soul, an icon of 0 and no
// name, which replaces whatever the cell showed before.
void GroupDupRoomUI::setHeroInfo(int slot, const std::optional<groupdup::SlotFighter>& fighter) {
    HeroSlot& hero = heroes_[slot];
    WidgetBinder cell = binderFor(*hero.widget, std::string(kLayout) + " hero");
    const pkt::OneSoul soul = fighter ? fighter->soul : pkt::OneSoul{};
    groupdup::drawHeroCell(cell, soul, fighter ? fighter->icon : 0,
                           fighter ? fighter->mainName : std::string());
    auto* flag = cell.need<engine::ui::ImageView>("//Image_flag");
    flag->setVisible(soul.defineid != 0);
    // A non-zero defineid is taken to mean that a fighter is present, which is why fighter is
    // dereferenced here. This rests on a default-made OneSoul having defineid 0.
    if (soul.defineid != 0) {
        flag->loadTexture(fighter->captain ? "groupDup/zudui_duizhang.png" : "groupDup/zudui_duiyuan.png");
    }
    // An empty position takes the slot's own index, so that it too has a valid position to send
    // when a hero is dropped on it.
    hero.pos = fighter ? fighter->pos : hero.index;
}

void GroupDupRoomUI::setAnqiInfo(const std::optional<groupdup::SlotFighter>& fighter) {
    WidgetBinder cell = binderFor(*widgets_->anqi, std::string(kLayout) + " weapon");
    groupdup::drawWeaponCell(cell, fighter ? fighter->soul : pkt::OneSoul{});
    cell.need<engine::Node>("//Image_flag")->setVisible(false);
}

// An id of 0 means that no timer runs, which makes repeated calls harmless.
void GroupDupRoomUI::stopCDTimer() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

// The argument is used as an amount of time left, not as a clock time: it is both the timer's
// length and the start of the count. The old timer is stopped first, or two would lower left_
// together. For 0 no timer is made, and the label keeps the text updateUI() has just set.
void GroupDupRoomUI::createCDTimer(std::uint32_t endtime) {
    stopCDTimer();
    left_ = endtime;
    if (endtime == 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = endtime;
    timer->TimerMgrFrameFunc = [this](int, double) {
        // Held at 0 so that a surplus tick cannot show a negative time.
        left_ = std::max<std::int64_t>(0, left_ - 1);
        widgets_->cd->setString(getCDTimeStr(left_));
    };
    // Forgets the id when this callback runs, so a later stopCDTimer() does not kill a timer that
    // is already over.
    timer->TimerMgrFunc = [this](int) { timer_ = 0; };
    timer_ = TimerMgr::SetTimer(timer);
}

// updateUI() calls this on each redraw made for a captain, and dragsOn_ keeps the listeners from
// being attached again. They stay attached afterwards, so the right to drag is checked anew when a
// touch begins.
void GroupDupRoomUI::listenToDragging() {
    if (dragsOn_) {
        return;
    }
    dragsOn_ = true;
    for (int slot = 0; slot < kHeroSlots; ++slot) {
        heroes_[slot].widget->setTouchEnabled(true);
        heroes_[slot].widget->addTouchEventListener(
            [this, slot](engine::ui::Widget*, engine::ui::TouchEventType type) { onSlotTouch(slot, type); });
    }
}

// A drag passes from Began through Moved to Ended or Canceled. Began claims it by setting
// isDragging_ and dragged_; the later events of a slot that did not claim it are dropped.
void GroupDupRoomUI::onSlotTouch(int slot, engine::ui::TouchEventType type) {
    engine::ui::Widget* widget = heroes_[slot].widget;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            if (isDragging_ || !isCaptain()) {
                return;
            }
            isDragging_ = true;
            dragged_ = slot;
            // The counter keeps rising, so the widget picked up last lies above those dragged
            // before it.
            widget->setLocalZOrder(dragOrder_++);
            dragLast_ = widget->getTouchBeganPosition();
            return;
        case engine::ui::TouchEventType::Moved: {
            if (dragged_ != slot) {
                return;
            }
            const engine::Vec2 now = widget->getTouchMovePosition();
            // The widget moves by the finger's step, not to the finger's position, so it does not
            // jump when grabbed off-centre. A touch going from (100, 50) to (108, 47) shifts it by
            // (8, -3).
            widget->setPosition(widget->getPosition() + (now - dragLast_));
            dragLast_ = now;
            return;
        }
        case engine::ui::TouchEventType::Ended: {
            if (dragged_ != slot) {
                return;
            }
            const engine::Vec2 end = widget->getTouchEndPosition();
            std::optional<int> target;
            // The dragged widget is left out because it lies under the finger itself. Should
            // several others contain the point, the last one in slot order becomes the target.
            for (int other = 0; other < kHeroSlots; ++other) {
                if (other != slot && GlobalFun::isContainPoint(heroes_[other].widget, end)) {
                    target = other;
                }
            }
            endDrag(slot, target);
            return;
        }
        case engine::ui::TouchEventType::Canceled:
            if (dragged_ != slot) {
                return;
            }
            endDrag(slot, std::nullopt);
            return;
    }
}

// Either sends the widget straight home or animates an exchange with the target. In the first case
// new drags are allowed at once, in the second not before the callback below has run.
void GroupDupRoomUI::endDrag(int slot, std::optional<int> target) {
    // The touch is over; the swap, when there is one, keeps new drags out until it has landed.
    dragged_.reset();
    HeroSlot& dragged = heroes_[slot];
    if (!target) {
        dragged.widget->setPosition(dragged.home);
        isDragging_ = false;
        return;
    }
    HeroSlot& other = heroes_[*target];
    const engine::Vec2 draggedHome = dragged.home;
    dragged.widget->runAction(engine::EaseOut::create(engine::MoveTo::create(kSwapSeconds, other.home), 2));
    // The callback hangs on the other widget's sequence, so it runs after that widget's move; both
    // moves last kSwapSeconds.
    other.widget->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(kSwapSeconds, draggedHome), 2),
        engine::CallFunc::create([this, slot, target] {
            HeroSlot& a = heroes_[slot];
            HeroSlot& b = heroes_[*target];
            // Index and home change hands but pos does not, since the request must name the
            // positions held before the swap. Dropping slot 0 on slot 3 leaves them with indices 4
            // and 1 and sends positions 1 and 4. The next updateUI() then reads choose[3] for slot
            // 0 and sets its pos to 4.
            std::swap(a.index, b.index);
            std::swap(a.home, b.home);
            reqGroupDupChangeOrder(roomGuid(), static_cast<std::uint8_t>(a.pos),
                                   static_cast<std::uint8_t>(b.pos));
            isDragging_ = false;
        })));
}

void GroupDupRoomUI::onClose() {
    // Read before close(), so that the choice between closing the room and merely leaving it does
    // not depend on the window's state afterwards.
    const bool captain = isCaptain();
    close();
    if (captain) {
        reqGroupDupCloseRoom(roomGuid());
    } else {
        reqGroupDupGoOutRoom(roomGuid());
    }
}

void GroupDupRoomUI::onStart() {
    // A battle needs a second member; without one the captain gets a tip and nothing is sent.
    if (!memberInfo_) {
        GlobalFun::showErroTips(kTooFew);
        return;
    }
    // Falls back to id 0 when the pool holds no difficulty row.
    const std::int64_t dupid = pool().curDupcfg ? pool().curDupcfg->defineid : 0;
    reqGroupDupBeginBattle(roomGuid(), 1, static_cast<std::uint32_t>(dupid));
}

// The button stays visible to both players, so the captain check is made on the click.
void GroupDupRoomUI::onFormation() {
    if (!isCaptain()) {
        GlobalFun::showErroTips(kOwnerOnly);
        return;
    }
    showUI(eUI::UI_GROUPDUP_SELECTFORMATIONUI);
}
