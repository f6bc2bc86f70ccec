/*
 * Runs the room window of a five-player team, where the leader arranges the slots and starts the
 * battle and the other members mark themselves ready. What it shows is read from DragonDataPool:
 * the handlers set up in init react to pool events by redrawing the parts concerned, and user
 * actions go out as requests instead of changing the team here. role_ decides which buttons and
 * touch areas work, so it must be right before the buttons are drawn. A countdown runs on the
 * heartbeat while the team is full and ready, and a small drag state in drag_ follows the leader's
 * finger.
 */
#include "app/ui/dragonlegend/DragonTeamUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/dragonlegend/DragonConfirmBox.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonInvitationUI.h"
#include "app/ui/dragonlegend/DragonMenuUI.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

HG_REGISTER_WINDOW(DragonTeamUI);

namespace dragonteam {

constexpr float kWideScale = 0.85f;
constexpr float kReturnSeconds = 0.15f;
constexpr float kBubbleUp = 0.2f;
constexpr float kBubbleStay = 3;
constexpr float kBubbleDown = 0.4f;
constexpr float kBubbleSmall = 0.1f;
constexpr const char* kNoBattles = "当前没有挑战次数，如果继续战斗将不会获得任何奖励，是否购买次数";

DragonDataPool& pool() {
    return DragonDataPool::get();
}

}  // namespace dragonteam

void DragonTeamUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::DRAGON_RECEIVE_MEMBER, EventHandler([this](const EventArgs&) {
                    if (dragonteam::pool().getTeamInfo()) {
                        initMemeberUI();
                    }
                }),
                this);
    // Each reported position is read afresh from the pool, and a position without a member is
    // drawn as empty. Numbers outside 1 to kSlots are dropped here because initOneHero uses the
    // position as an index without a check.
    registEvent(
        [this](const evt::DRAGON_UPDATE_POS& update) {
            for (const int pos : update.positions) {
                if (pos >= 1 && pos <= kSlots) {
                    const pkt::TeamMemberInfo* member = dragonteam::pool().getMemberByPos(pos);
                    initOneHero(pos, member,
                                member != nullptr && member->playerId == dragonteam::pool().getLeaderId());
                }
            }
        },
        this);
    registEvent(
        [this](const evt::DRAGON_MEMBER_READY& ready) {
            updateBtnDisplay();
            // The leader's own ready state does not count towards the start. updateCd sets the
            // clock back to full whenever the team is due, so calling it for the leader would
            // restart a running countdown for nothing.
            if (ready.playerId != dragonteam::pool().getLeaderId()) {
                updateCd();
            }
        },
        this);
    // The member is looked up in the pool by position instead of being drawn from the event, so
    // the slot shows what the pool holds.
    registEvent(
        [this](const evt::DRAGON_MEMEBER_ENTER& entered) {
            initOneHero(entered.member.pos, dragonteam::pool().getMemberByPos(entered.member.pos),
                        entered.member.playerId == dragonteam::pool().getLeaderId());
            updateBaseInfo();
            updateBtnDisplay();
            updateCd();
        },
        this);
    // updateCd checks the member list again, and a team below full size stops a running countdown.
    registEvent(
        [this](const evt::DRAGON_MEMEBER_LEAVE&) {
            updateBtnDisplay();
            updateBaseInfo();
            updateCd();
        },
        this);
    // initMemeberUI comes first because it settles the role, which updateBaseInfo and
    // updateBtnDisplay then use to choose the room switch and the button pictures.
    registEvent(EVT::DRAGON_NEW_LEADER, EventHandler([this](const EventArgs&) {
                    if (dragonteam::pool().getTeamInfo()) {
                        initMemeberUI();
                    }
                    updateBaseInfo();
                    updateBtnDisplay();
                    updateCd();
                }),
                this);
    for (const EvtId counters : {EVT::TIME_TO_NEW_DAY, EVT::DRAGON_UPDATE_AFTER_BUYED}) {
        registEvent(counters, EventHandler([this](const EventArgs&) { updateBaseInfo(); }), this);
    }
    // Status 0 means that the room is open to matching and 1 that it is closed, which is why 0
    // picks the "open" tip.
    registEvent(EVT::DRAGON_UPDATE_TEAM_STATUS, EventHandler([this](const EventArgs&) {
                    GlobalFun::showErroTips(dragonteam::pool().getOpenStatus() == 0
                                                ? "开放房间，允许其他玩家匹配进入"
                                                : "取消开放，其他玩家无法匹配进入");
                    drawSwitches();
                }),
                this);
    registEvent(
        [this](const evt::DRAGON_CHAT_MSG& chat) {
            if (dragonteam::pool().getChatBubbleStatus()) {
                playChatMsgAnim(chat.record.speakerid, chat.record.chatstring);
            }
        },
        this);
    registEvent(
        [this](const evt::DRAGON_STOP_WAIT_MATCH& stopped) {
            // A begin value of 1 opens the matching window and stops the countdown, as the team
            // has left the waiting stage. Any other value returns to waiting, and updateCd starts
            // a new countdown if the team is still full and ready.
            if (stopped.begin == 1) {
                showUI(eUI::UI_DRAGON_AOTU_ENEMY);
                widgets_->countdownPanel->setVisible(false);
                counting_ = false;
                unregistHearbeat();
            } else {
                updateCd();
            }
        },
        this);
    registEvent(EVT::DRAGON_RECEIVE_INVITATION, EventHandler([this](const EventArgs&) { updateRedpoint(); }),
                this);
    // Stops the countdown as the battle starts. DRAGON_BATTLE_PLAY_FINISH below runs updateCd, so
    // a team that is still full and ready gets a fresh countdown afterwards.
    registEvent(
        [this](const evt::DRAGON_START_FIGHT&) {
            counting_ = false;
            widgets_->countdownPanel->setVisible(false);
            unregistHearbeat();
        },
        this);
    registEvent(EVT::DRAGON_BATTLE_PLAY_FINISH, EventHandler([this](const EventArgs&) { updateCd(); }), this);
}

void DragonTeamUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .points = binder.ref<engine::ui::Text>("//Text_points"),
        .honour = binder.ref<engine::ui::Text>("//Text_honour"),
        .battlesLeft = binder.ref<engine::ui::Text>("//Text_battlesLeft"),
        .buff = binder.ref<engine::ui::Text>("//Text_buff"),
        .openRoom = binder.ref<engine::ui::CheckBox>("//CheckBox_open"),
        .bubbles = binder.ref<engine::ui::CheckBox>("//CheckBox_bubble"),
        .fight = binder.ref<engine::ui::Button>("//Button_fight"),
        .fightLabel = binder.ref<engine::ui::ImageView>("//Button_fight/Image_label"),
        .quickInvite = binder.onClickRef("//Button_quickInvite", [this] { tryQuickInvite(); }),
        .inviteRed = binder.ref<engine::Node>("//Image_inviteRed"),
        .slotArea = binder.ref<engine::ui::Widget>("//Panel_slots"),
        .dragImage = binder.ref<engine::ui::Widget>("//Panel_drag"),
        .countdownPanel = binder.ref<engine::Node>("//Panel_countdown"),
        .countdownText = binder.ref<engine::ui::Text>("//Panel_countdown/Text_countdown"),
    };
    // One button serves both roles: it starts the battle for the leader and toggles readiness for
    // a member. While the role is still MT_NotKnow a press does nothing.
    binder.onClick("//Button_fight", [this] {
        if (role_ == MT_TeamLeader) {
            tryBeginFight();
        } else if (role_ == MT_TeamMember) {
            onBtnReadyClicked();
        }
    });
    binder.onClick("//Button_buff", [this] { showUI(eUI::UI_DRAGON_ADD_BUFF); });
    binder.onClick("//Button_invitation", [this] { showUI(eUI::UI_DRAGON_INVITATION); });
    binder.onClick("//Button_rank", [this] {
        // The window is opened before the request is sent, so that it can be listening when the
        // ranking reply is announced.
        showUI(eUI::UI_DRAGON_RANKUI);
        reqTeamSortSelect();
    });
    binder.onClick("//Button_lineup", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_back", [this] { askLeave(); });
    binder.onClick("//Button_leave", [this] { askLeave(); });
    // Asks for the opposite status: 1 becomes 0 and anything else becomes 1. The touch has already
    // flipped the box, so drawSwitches sets it back to what the pool says, and the
    // DRAGON_UPDATE_TEAM_STATUS handler draws it again when the status changes.
    widgets_->openRoom->addEventListener([this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
        reqSetDragonTeamData(dragonteam::pool().getOpenStatus() == 1 ? 0 : 1);
        drawSwitches();
    });
    widgets_->bubbles->addEventListener([this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType type) {
        // The box works the other way round: a selected box means that bubbles are hidden.
        // Switching them off also stops and hides the bubbles on screen, which would otherwise
        // play to their end.
        const bool shown = type != engine::ui::CheckBoxEventType::Selected;
        dragonteam::pool().setChatBubbleStatus(shown);
        if (!shown) {
            for (Slot& slot : slots_) {
                slot.bubble->stopAllActions();
                slot.bubble->setVisible(false);
            }
        }
    });
    if (GlobalFun::isWideScene()) {
        widgets_->slotArea->setScale(dragonteam::kWideScale);
    }
    engine::Node* slotTemplate = binder.need<engine::Node>("//Panel_slot");
    // The pattern is hidden before it is cloned, so each copy is made visible again below and
    // moved to the origin of its own anchor node.
    slotTemplate->setVisible(false);
    slots_.clear();
    // Slots are added in position order, which gives the rule used throughout this class: position
    // pos lives at slots_[pos - 1].
    for (int pos = 1; pos <= kSlots; ++pos) {
        engine::Node* anchor = binder.need<engine::Node>("//Panel_slots/Node_slot" + std::to_string(pos));
        engine::Node::Ptr copy = slotTemplate->clone();
        copy->setVisible(true);
        copy->setPosition({0, 0});
        anchor->addChild(copy);
        WidgetBinder parts = binderFor(*copy, std::string(kLayout) + " slot");
        Slot& slot = slots_.emplace_back(Slot{
            // A widget's clone is a widget.
            .panel = dynamic_cast<engine::ui::Widget&>(*copy),
            .number = parts.ref<engine::ui::Text>("//Text_pos"),
            .add = parts.ref<engine::Node>("//Text_add"),
            .details = parts.ref<engine::Node>("//Panel_details"),
            .name = parts.ref<engine::ui::Text>("//Text_name"),
            .server = parts.ref<engine::ui::Text>("//Text_server"),
            .title = parts.ref<engine::ui::Text>("//Text_title"),
            .power = parts.ref<engine::ui::Text>("//Text_power"),
            .vipMark = parts.ref<engine::ui::ImageView>("//Image_vip"),
            .vip = parts.ref<engine::ui::Text>("//Text_vip"),
            .hero = parts.ref<engine::ui::Widget>("//Panel_hero"),
            .wing = parts.ref<engine::Node>("//Panel_wing"),
            .leader = parts.ref<engine::Node>("//Image_leader"),
            .ready = parts.ref<engine::Node>("//Image_ready"),
            .bubble = parts.ref<engine::Node>("//Image_bubble"),
            .bubbleText = parts.ref<engine::ui::Text>("//Image_bubble/Text_bubble"),
        });
        // The listener captures the position and not the Slot reference, so it does not depend on
        // where slots_ keeps its elements.
        slot.panel->addClickEventListener([this, pos](engine::ui::Widget*) { onSlotTap(pos); });
        slot.number->setString(std::to_string(pos));
    }
    widgets_->slotArea->addTouchEventListener(
        [this](engine::ui::Widget*, engine::ui::TouchEventType type) { onTouchedHero(type); });
    widgets_->dragImage->setVisible(false);
    widgets_->countdownPanel->setVisible(false);
    // setRole walks over slots_, so it has to follow the loop above. Starting from MT_NotKnow also
    // makes initMemeberUI see a change of role and set up the touch areas. Without a team the
    // window waits in this state until the DRAGON_RECEIVE_MEMBER event.
    setRole(MT_NotKnow);
    if (dragonteam::pool().getTeamInfo()) {
        initMemeberUI();
    }
    drawSwitches();
    reqInviteList();
}

void DragonTeamUI::teardown() {
    unregistHearbeat();
    // Closing runs no hide step of its own, yet the chat window must go back to its channel.
    onHide();
}

void DragonTeamUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    if (dragonteam::pool().getTeamInfo()) {
        updateBaseInfo();
    }
    updateRedpoint();
    // Turns on the chat slot and moves chat to the team channel. The flag records that this was
    // done, so that onHide undoes it once even though teardown calls onHide too.
    EventManager::sendEvent(evt::CHAT_SLOTEVENT{true});
    EventManager::sendEvent(evt::CHAT_SET_CHANNEL{true, static_cast<int>(CT_FORMATION)});
    onTeamChannel_ = true;
}

void DragonTeamUI::onHide() {
    // A room closed while hidden has given the channel back already.
    if (!onTeamChannel_) {
        return;
    }
    onTeamChannel_ = false;
    // The chat slot goes back to the player's own system setting, not simply to off.
    EventManager::sendEvent(evt::CHAT_SLOTEVENT{GetSystemSetState(ScEnum::ChatBubble) == 1});
    EventManager::sendEvent(evt::CHAT_SET_CHANNEL{false, static_cast<int>(CT_FORMATION)});
}

bool DragonTeamUI::isSelf(const pkt::TeamMemberInfo& member) const {
    return member.playerId == PlayerData::get().getPalyerId();
}

// Points come from the player's record and the other figures from the pool. The room switch is
// hidden for everyone but the leader.
void DragonTeamUI::updateBaseInfo() {
    const DragonDataPool& pool = dragonteam::pool();
    widgets_->points->setString(
        std::to_string(static_cast<std::int64_t>(PlayerData::get().getDragonJifen())));
    widgets_->honour->setString(std::to_string(pool.getRongyu()));
    widgets_->battlesLeft->setString(std::to_string(pool.getAtkLeftTimes()));
    widgets_->buff->setString(std::to_string(pool.getExpBuff()) + "%");
    widgets_->openRoom->setVisible(role_ == MT_TeamLeader);
}

// Translates pool state into boxes: the room box is selected while the status is 0, and the bubble
// box is selected while bubbles are off.
void DragonTeamUI::drawSwitches() {
    widgets_->openRoom->setSelected(dragonteam::pool().getOpenStatus() == 0);
    widgets_->openRoom->setVisible(role_ == MT_TeamLeader);
    widgets_->bubbles->setSelected(!dragonteam::pool().getChatBubbleStatus());
}

// Splits touch handling between two paths so that a tap is not answered twice. For the leader the
// whole slot area takes the touches, and onTouchedHero tells taps from drags; for a member the
// single panels take them and call onSlotTap. With MT_NotKnow neither path is active.
void DragonTeamUI::setRole(Role role) {
    role_ = role;
    const bool leader = role == MT_TeamLeader;
    widgets_->quickInvite->setVisible(leader);
    widgets_->openRoom->setVisible(leader);
    widgets_->slotArea->setTouchEnabled(leader);
    for (Slot& slot : slots_) {
        slot.panel->setTouchEnabled(role == MT_TeamMember);
    }
}

// Draws every slot from the pool and then settles the role. Callers in this class first check that
// the pool has team info, because without it the comparison with the leader's id would say nothing
// about the player's role.
void DragonTeamUI::initMemeberUI() {
    const DragonDataPool& pool = dragonteam::pool();
    for (int pos = 1; pos <= kSlots; ++pos) {
        const pkt::TeamMemberInfo* member = pool.getMemberByPos(pos);
        initOneHero(pos, member, member != nullptr && member->playerId == pool.getLeaderId());
    }
    const Role now = pool.getLeaderId() == PlayerData::get().getPalyerId() ? MT_TeamLeader : MT_TeamMember;
    // The role is applied only when it changes, but the buttons and the countdown are refreshed
    // each time because the members may differ.
    if (now != role_) {
        setRole(now);
    }
    updateBtnDisplay();
    updateCd();
}

// pos must lie between 1 and kSlots. The slot is first cleared of its bubble, ready mark and wing,
// so that nothing of a former member remains; a null member then ends the work with just the
// number and the "add" text showing.
void DragonTeamUI::initOneHero(int pos, const pkt::TeamMemberInfo* member, bool isLeader) {
    Slot& slot = slots_[static_cast<std::size_t>(pos - 1)];
    slot.bubble->stopAllActions();
    slot.bubble->setVisible(false);
    slot.ready->setVisible(false);
    slot.number->setVisible(true);
    slot.add->setVisible(member == nullptr);
    slot.details->setVisible(member != nullptr);
    slot.leader->setVisible(member != nullptr && isLeader);
    slot.wing->removeAllChildren();
    if (member == nullptr) {
        return;
    }
    // Plain labels: other players choose these names.
    slot.name->setString(member->name);
    slot.server->setString(dragonlegend::serverInBrackets(member->gsid));
    // The widths are read after both texts are set, since they depend on them. Name and server are
    // centred as one line: in a panel 200 wide with widths 80 and 40, left is 100 - 60 = 40, the
    // server starts at 120 and the line ends at 160.
    const float nameWidth = slot.name->getContentSize().width;
    const float serverWidth = slot.server->getContentSize().width;
    const float left = slot.panel->getContentSize().width / 2 - (nameWidth + serverWidth) / 2;
    slot.name->setAnchorPoint({0, 0.5f});
    slot.server->setAnchorPoint({0, 0.5f});
    slot.name->setPositionX(left);
    slot.server->setPositionX(left + nameWidth);
    // The title is derived from the member's own rank and honour, not from the figures of the
    // player looking at the room.
    const DragonDataPool::TitleText title = DragonDataPool::getTitleName(member->sort, member->lwry);
    slot.title->setString(title.name);
    dragonlegend::paintQuality(slot.title, title.color);
    slot.power->setString(GlobalFun::GetWan(std::floor(member->zdl), 100000));
    dragonlegend::drawVip(slot.vipMark, slot.vip, member->vip, "text/txt-common/VIP.png",
                          "text/txt-common/SVIP.png");
    GlobalFun::setHeroModle(slot.hero, member->model);
    slot.hero->setScale(kModelScale);
    GlobalFun::breatheAni(slot.hero, kModelScale);
    // Not every wing value yields an effect, so a null result leaves the holder empty.
    if (engine::Armature::Ptr wing = dragonlegend::wingEffect(member->wing)) {
        slot.wing->addChild(wing);
    }
    // The leader gets no ready mark, in line with tryBeginFight and updateCd, which leave the
    // leader out of the ready check.
    slot.ready->setVisible(!isLeader && member->ready == 1);
}

// Serves members, whose panels are touchable; the leader's taps are handled in onTouchedHero. An
// empty slot opens the invitation window, and another player's slot asks for that player's
// details.
void DragonTeamUI::onSlotTap(int pos) {
    const pkt::TeamMemberInfo* member = dragonteam::pool().getMemberByPos(pos);
    if (member == nullptr) {
        showUI(eUI::UI_DRAGON_INVITE);
    } else if (isSelf(*member)) {
        GlobalFun::showErroTips("不能点击自己");
    } else {
        reqLookPlayer(member->playerId, member->gsid);
    }
}

// Takes a world position and returns the first slot whose rectangle holds it, or nullopt outside
// the slots. The edges count as inside: with a width of 160, a local x of -80 is a hit and -81 is
// not.
std::optional<int> DragonTeamUI::slotUnder(engine::Vec2 world) const {
    for (int pos = 1; pos <= kSlots; ++pos) {
        const engine::ui::Widget* panel = slots_[static_cast<std::size_t>(pos - 1)].panel;
        // The slot's rectangle stands on its anchor: the bottom edge centred on the slot's position.
        const engine::Vec2 local = panel->getParent()->convertToNodeSpace(world);
        const engine::Size size = panel->getContentSize();
        if (std::abs(local.x) <= size.width / 2 && local.y >= 0 && local.y <= size.height) {
            return pos;
        }
    }
    return std::nullopt;
}

void DragonTeamUI::onTouchedHero(engine::ui::TouchEventType type) {
    engine::ui::Widget* area = widgets_->slotArea;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            // A touch starts as a possible tap, with active still false. picked may be empty when
            // the finger lands between slots, and such a touch can become neither a tap nor a
            // drag.
            drag_ = Drag{.picked = slotUnder(area->getTouchBeganPosition()),
                         .start = area->getTouchBeganPosition(),
                         .offset = {}};
            return;
        case engine::ui::TouchEventType::Moved: {
            const engine::Vec2 now = area->getTouchMovePosition();
            if (!drag_.active) {
                const pkt::TeamMemberInfo* member =
                    drag_.picked ? dragonteam::pool().getMemberByPos(*drag_.picked) : nullptr;
                // A drag needs a member in the picked slot and a movement of more than
                // kDragDistance from the start. Until then the touch still counts as a tap, so a
                // slightly unsteady finger does not move anyone.
                if (member == nullptr || now.distance(drag_.start) <= kDragDistance) {
                    return;
                }
                drag_.active = true;
                Slot& picked = slots_[static_cast<std::size_t>(*drag_.picked - 1)];
                GlobalFun::setHeroModle(widgets_->dragImage, member->model);
                widgets_->dragImage->setScale(kModelScale);
                // Finds where the model stands, in the coordinates of the drag picture's parent.
                // The offset from the finger to the model is kept so that the picture does not
                // jump: with the model at (300, 200) and the touch at (310, 260) it is (-10, -60),
                // and a finger at (400, 260) puts the picture at (390, 200).
                const engine::Vec2 model = widgets_->dragImage->getParent()->convertToNodeSpace(
                    picked.hero->getParent()->convertToWorldSpace(picked.hero->getPosition()));
                drag_.offset = model - widgets_->dragImage->getParent()->convertToNodeSpace(drag_.start);
                widgets_->dragImage->setVisible(true);
                // The slot's own details are hidden while the copy is dragged, so the hero is not
                // shown twice.
                picked.details->setVisible(false);
            }
            widgets_->dragImage->setPosition(widgets_->dragImage->getParent()->convertToNodeSpace(now) +
                                             drag_.offset);
            return;
        }
        case engine::ui::TouchEventType::Ended: {
            const std::optional<int> over = slotUnder(area->getTouchEndPosition());
            if (!drag_.active) {
                // A tap counts when the finger lifts over the slot where it went down; sliding to
                // another slot or off the slots cancels it.
                if (drag_.picked && over == drag_.picked) {
                    const pkt::TeamMemberInfo* member = dragonteam::pool().getMemberByPos(*over);
                    if (member == nullptr) {
                        showUI(eUI::UI_DRAGON_INVITE);
                    } else if (isSelf(*member)) {
                        GlobalFun::showErroTips("不能点击自己");
                    } else {
                        const engine::ui::Widget* panel = slots_[static_cast<std::size_t>(*over - 1)].panel;
                        // The centre of the panel is turned into a world position, as the menu is
                        // a separate window and cannot use this panel's coordinates.
                        const engine::Vec2 centre = panel->convertToWorldSpace(
                            {panel->getContentSize().width / 2, panel->getContentSize().height / 2});
                        showUI(eUI::UI_DRAGON_MENU,
                               DragonMenuUI::Args{.member = *member, .position = centre});
                    }
                }
                drag_ = Drag{};
                return;
            }
            // Dropping on another slot, occupied or empty, sends a request and swaps nothing here.
            // The DRAGON_UPDATE_POS handler redraws the positions once the change is announced.
            if (over && over != drag_.picked) {
                reqChangePos(*drag_.picked, *over);
                widgets_->dragImage->setVisible(false);
                drag_ = Drag{};
            } else if (over) {
                slots_[static_cast<std::size_t>(*over - 1)].details->setVisible(true);
                widgets_->dragImage->setVisible(false);
                drag_ = Drag{};
            } else {
                returnDrag(area->getTouchEndPosition());
            }
            return;
        }
        case engine::ui::TouchEventType::Canceled:
            // An interrupted drag is treated like a drop outside the slots, and the picture goes
            // back to its place. If no drag had begun, there is just the touch state to clear.
            if (drag_.active) {
                returnDrag(widgets_->dragImage->getParent()->convertToWorldSpace(
                               widgets_->dragImage->getPosition()) -
                           drag_.offset);
            } else {
                drag_ = Drag{};
            }
            return;
    }
}

void DragonTeamUI::returnDrag(engine::Vec2) {
    // Touches are off during the flight back, because a new touch would overwrite drag_, which the
    // closing step still reads.
    widgets_->slotArea->setTouchEnabled(false);
    // The start touch plus the offset is the spot where the model stood when it was picked up. In
    // the example of the drag start, (310, 260) + (-10, -60) gives (300, 200) again.
    const engine::Vec2 home =
        widgets_->dragImage->getParent()->convertToNodeSpace(drag_.start) + drag_.offset;
    widgets_->dragImage->runAction(engine::Sequence::create(
        engine::MoveTo::create(dragonteam::kReturnSeconds, home), engine::CallFunc::create([this] {
            if (drag_.picked) {
                // The member may have left or moved during the drag, so the details return only if
                // the pool still has someone at that position.
                slots_[static_cast<std::size_t>(*drag_.picked - 1)].details->setVisible(
                    dragonteam::pool().getMemberByPos(*drag_.picked) != nullptr);
            }
            widgets_->dragImage->setVisible(false);
            drag_ = Drag{};
            // The role is read again here instead of simply switching touches on, since the
            // leadership may have changed in the meantime.
            widgets_->slotArea->setTouchEnabled(role_ == MT_TeamLeader);
        })));
}

void DragonTeamUI::updateBtnDisplay() {
    const DragonDataPool& pool = dragonteam::pool();
    if (role_ == MT_TeamLeader) {
        widgets_->fightLabel->loadTexture("dragonlegend/label_kaiqizhandou.png");
        widgets_->fight->loadTextureNormal("common/btn_red_small.png");
        return;
    }
    // A player who is not in the member list counts as not ready. For a member the button offers
    // the opposite of the present state: cancel when ready, otherwise get ready.
    const pkt::TeamMemberInfo* self = pool.getMember(PlayerData::get().getPalyerId());
    const bool ready = self != nullptr && self->ready == 1;
    widgets_->fightLabel->loadTexture(ready ? "dragonlegend/label_quxiaozhandou.png"
                                            : "dragonlegend/label_zhunbei.png");
    widgets_->fight->loadTextureNormal(ready ? "common/btn_blue_small.png" : "common/btn_red_small.png");
}

// Offers a choice, not a plain yes or no: confirming leads to buying battles, and the cancel
// button carries on through fightOn, without reward as the text warns. Each caller passes the
// request that it would have sent.
void DragonTeamUI::openNoBattlesBox(UICallback fightOn) {
    showUI(eUI::UI_DRAGON_CONFIRM, confirmMsBox::Args{.text = dragonteam::kNoBattles,
                                                      .kind = 2,
                                                      .yes = "dragonlegend/goumai.png",
                                                      .no = "dragonlegend/jixuzhandou.png",
                                                      .confirm = [] { tryBuyDragonTimes(); },
                                                      .cancel = std::move(fightOn)});
}

// The checks run from the team to the player: a full team, then readiness, then battles left. With
// no battles left the start request is not sent here but handed to the box, so that the leader
// decides.
void DragonTeamUI::tryBeginFight() {
    const DragonDataPool& pool = dragonteam::pool();
    const auto& members = pool.getMemberList();
    if (members.size() < kSlots) {
        GlobalFun::showErroTips("队伍还未满员");
        return;
    }
    const bool othersReady =
        std::all_of(members.begin(), members.end(), [&](const pkt::TeamMemberInfo& member) {
            return member.playerId == pool.getLeaderId() || member.ready == 1;
        });
    if (!othersReady) {
        GlobalFun::showErroTips("还有人没准备");
        return;
    }
    if (pool.getAtkLeftTimes() <= 0) {
        openNoBattlesBox([] { reqBeginDragonBattle(1); });
        return;
    }
    reqBeginDragonBattle(1);
}

void DragonTeamUI::onBtnReadyClicked() {
    const DragonDataPool& pool = dragonteam::pool();
    const pkt::TeamMemberInfo* self = pool.getMember(PlayerData::get().getPalyerId());
    // Taking back readiness comes before the check of battles left, so a member can cancel without
    // being asked to buy any.
    if (self != nullptr && self->ready == 1) {
        reqBattleReady(0);
        return;
    }
    if (pool.getAtkLeftTimes() <= 0) {
        openNoBattlesBox([] { reqBattleReady(1); });
        return;
    }
    reqBattleReady(1);
}

// Limits quick invitations by the time kept in the pool, which this method reads but does not set.
// With a limit of 60 seconds and 25 passed, the tip names 35 seconds left; at exactly 60 the
// request goes out.
void DragonTeamUI::tryQuickInvite() {
    const std::int64_t passed = GlobalFun::getServerTime() - dragonteam::pool().getLatestInviteTime();
    if (passed < kQuickInviteSeconds) {
        GlobalFun::showErroTips(
            fmt::format("邀请太频繁，1分钟内不能重复邀请。剩余时间{}秒", kQuickInviteSeconds - passed));
        return;
    }
    reqQuickInvite();
}

void DragonTeamUI::askLeave() {
    showUI(eUI::UI_CommonNewMessage,
           CommonNewMessageBox::Args{.text = "确定离开队伍？", .kind = 2, .confirm = [this] {
                                         // The leave request goes first and then the window
                                         // closes. After close() just the pool is touched, not
                                         // this window; status 0 means that the next room starts
                                         // out open.
                                         reqLeaveTeam();
                                         close();
                                         dragonteam::pool().setOpenStatus(0);
                                     }});
}

// Decides whether the countdown should run: the team must be full and everyone but the leader
// ready. Each call while that holds starts again from kCountdownSeconds, so it should be called
// when the team changes and not for plain redraws. When it does not hold, the countdown, its panel
// and the heartbeat all stop.
void DragonTeamUI::updateCd() {
    const DragonDataPool& pool = dragonteam::pool();
    const auto& members = pool.getMemberList();
    const bool due = members.size() == kSlots &&
                     std::all_of(members.begin(), members.end(), [&](const pkt::TeamMemberInfo& member) {
                         return member.playerId == pool.getLeaderId() || member.ready == 1;
                     });
    if (!due) {
        counting_ = false;
        widgets_->countdownPanel->setVisible(false);
        unregistHearbeat();
        return;
    }
    counting_ = true;
    countdown_ = kCountdownSeconds;
    widgets_->countdownPanel->setVisible(true);
    drawCountdownText();
    registHearbeat();
}

void DragonTeamUI::drawCountdownText() {
    // Rounding up keeps the text at 1 until the time has really run out: 0.4 seconds left shows 1,
    // and 0 appears at the end. The leader's text has a second line saying that players can be
    // dragged.
    const auto seconds = engine::ceilWhole(countdown_);
    widgets_->countdownText->setString(
        role_ == MT_TeamLeader ? fmt::format("请队长在{}秒内开始战斗\n拖动玩家可更换位置", seconds)
                               : fmt::format("请队长在{}秒内开始战斗", seconds));
}

void DragonTeamUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (!counting_) {
        return;
    }
    // The time is held at zero, so a long step cannot show a negative number.
    countdown_ = std::max(0.0, countdown_ - seconds);
    drawCountdownText();
    // At zero the heartbeat stops, but counting_ and the panel stay as they are, so the text keeps
    // showing 0. No battle is started from here; that remains the leader's decision.
    if (countdown_ <= 0) {
        unregistHearbeat();
    }
}

// Gives a value while a countdown is on display, including 0 once it has run out, and nullopt
// otherwise.
std::optional<double> DragonTeamUI::countdown() const {
    return counting_ && widgets_->countdownPanel->isVisible() ? std::optional<double>(countdown_)
                                                              : std::nullopt;
}

void DragonTeamUI::updateRedpoint() {
    widgets_->inviteRed->setVisible(DragonInvitationUI::hasOnlineFriendInvite());
}

void DragonTeamUI::playChatMsgAnim(const std::string& speakerId, const std::string& text) {
    const pkt::TeamMemberInfo* member = dragonteam::pool().getMember(speakerId);
    // A speaker who is not in the team, or whose position is not a valid slot, gets no bubble; the
    // check also guards the index below.
    if (member == nullptr || member->pos < 1 || member->pos > kSlots) {
        return;
    }
    Slot& slot = slots_[static_cast<std::size_t>(member->pos - 1)];
    // A plain label: team chat is what other players typed.
    slot.bubbleText->setString(text);
    // Stops a bubble that is still playing, so that a new message from the same player replaces it
    // and the old closing step cannot hide it early.
    slot.bubble->stopAllActions();
    // Some bubbles may be mirrored by a negative x scale. The sign is read before the scale is set
    // to 0, which would lose it, and is put back into both scaling steps. Shrinking to 0.1, or
    // -0.1 when mirrored, and not to zero leaves the sign for the next message to read.
    const float mirror = slot.bubble->getScaleX() < 0 ? -1.0f : 1.0f;
    slot.bubble->setScale(0);
    slot.bubble->setVisible(true);
    slot.bubble->runAction(engine::Sequence::create(
        engine::ScaleTo::create(dragonteam::kBubbleUp, mirror, 1),
        engine::DelayTime::create(dragonteam::kBubbleStay),
        engine::ScaleTo::create(dragonteam::kBubbleDown, mirror * dragonteam::kBubbleSmall,
                                dragonteam::kBubbleSmall),
        engine::Hide::create()));
}
