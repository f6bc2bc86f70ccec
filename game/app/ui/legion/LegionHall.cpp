/*
 * Runs the guild hall window: `build` binds the layout and registers event handlers, and the
 * handlers redraw the widgets from the record held by `actor()`. Presses and tab choices send
 * requests through `LegionMsg`, and their effects come back as events instead of being applied
 * here. `onShow` asks for the base record and the members, and member rows are built on the
 * list-changed event while `shown_` is set. Member indexes count from 1, while list view items
 * count from 0. A row's pictures come from `rowButtons`, and the press handlers work out the
 * viewer's position again when pressed, so the two sets of rules must change together.
 */
#include "app/ui/legion/LegionHall.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/ChangeManifesto.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"

#include <algorithm>

HG_REGISTER_WINDOW(LegionHall);

namespace {

// Pictures of the row buttons. `rowButtons` hands them out by the position of the viewer and of
// the row, and the empty string stands for a hidden button.
constexpr const char* kLeavePicture = "legion/tuichu.png";
constexpr const char* kAppointPicture = "legion/renming.png";
constexpr const char* kRemovePicture = "legion/tichu.png";
constexpr const char* kViewPicture = "legion/chakan.png";
constexpr const char* kImpeachPicture = "legion/tanhe.png";
constexpr const char* kOwnBackdrop = "common/diban_lv.png";
constexpr const char* kOtherBackdrop = "common/buzhen_caowei.png";
constexpr const char* kSelfTapTip = "英雄，不要再点自己了哦";
// These four are ids of configured texts, resolved by `getConsStr` or `showTips`, unlike the
// literal tip above.
constexpr std::int64_t kLeaveText = 110099;
constexpr std::int64_t kOwnerLeaveInWarText = 151034;
constexpr std::int64_t kLeaveInWarText = 151061;
constexpr std::int64_t kRemoveInWarText = 151062;
constexpr int kHallTopBarStyle = 4;
constexpr float kWideInfoScale = 0.95F;
// Below both the guild is disbanded by itself.
constexpr std::size_t kSafeMembers = 3;
constexpr std::uint32_t kSafeLevel = 2;

using legion::actor;

// An empty picture hides the button and skips the load, so the previous texture stays on the
// hidden button. The cast also covers a node that is not a `Button`: its visibility is still set,
// but no picture is loaded.
void setPicture(engine::Node* button, const std::string& picture) {
    DialogParts::setVisible(button, !picture.empty());
    if (auto* widget = dynamic_cast<engine::ui::Button*>(button); widget != nullptr && !picture.empty()) {
        widget->loadTextureNormal(picture);
    }
}

// Count and cap as one label: 12 members with a cap of 30 give "12/30".
std::string hallCountText(std::size_t count, std::int64_t cap) {
    return std::to_string(count) + "/" + std::to_string(cap);
}

// Both arrays follow the order of the `Tab` enum, shifted by one: index 0 is `Info` (1) and index
// 2 is `Events` (3). `selectTab` relies on this when it matches a tab with its panel, so a new tab
// has to take the same place in both arrays and in the enum.
constexpr std::array<const char*, 3> kTabNames{"//CheckBox_info", "//CheckBox_member", "//CheckBox_event"};
constexpr std::array<const char*, 3> kPanelNames{"//Panel_info", "//Panel_member", "//Panel_event"};

}  // namespace

// The order of the tests decides the result. The own row comes first, so an owner sees the leave
// button on their own row and not the appoint and remove pair. Example: a deputy (2) looking at a
// member (3) gets view above remove, at the owner (1) view above impeach, and at another deputy
// only view in the middle. The initialisers follow the struct's order: upper, lower, middle.
LegionHall::RowButtons LegionHall::rowButtons(int viewer, bool ownRow, int row) {
    if (ownRow) {
        return {"", "", kLeavePicture};
    }
    if (viewer == LegionPosition::Owner) {
        return {kAppointPicture, kRemovePicture, ""};
    }
    if (row == LegionPosition::Owner) {
        return {kViewPicture, kImpeachPicture, ""};
    }
    if (viewer == LegionPosition::Deputy && row == LegionPosition::Member) {
        return {kViewPicture, kRemovePicture, ""};
    }
    // What is left: a plain member looking at anyone but the owner, or a deputy looking at another
    // deputy. With a single action the middle slot is used and the upper and lower ones stay
    // hidden.
    return {"", "", kViewPicture};
}

// Fills `widgets_` before anything else, because `selectTab`, `updateInfoLayer` and the event
// handlers all read it without testing it. The final two calls draw what the actor already holds;
// fresh data is asked for in `onShow`.
void LegionHall::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_topBar"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .owner = binder.ref<engine::ui::Text>("//Text_owner"),
        .expBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .exp = binder.ref<engine::ui::Text>("//Text_exp"),
        .memberCount = binder.ref<engine::ui::Text>("//Text_memberCount"),
        .innerTips = binder.ref<engine::ui::Text>("//Text_innerTips"),
        .outerTips = binder.ref<engine::ui::Text>("//Text_outerTips"),
        .icon = binder.onClickRef<engine::ui::ImageView>("//Image_legionIcon",
                                                         [this] { showUI(eUI::UI_LegionChangeIcon); }),
        .iconBorder = binder.ref<engine::ui::ImageView>("//Image_iconBorder"),
        .applyMarks = {binder.ref<engine::Node>("//Image_applyMark1"),
                       binder.ref<engine::Node>("//Image_applyMark2")},
        .disbandWarn = binder.ref<engine::Node>("//Image_disbandWarn"),
        .changeHints = {binder.ref<engine::Node>("//Text_innerHint"),
                        binder.ref<engine::Node>("//Text_outerHint")},
        .reviewOwner = binder.onClickRef("//Button_checkOwner", [this] { openReview(); }),
        .reviewDeputy = binder.onClickRef("//Button_checkDeputy", [this] { openReview(); }),
        .disband = binder.onClickRef("//Button_disband",
                                     [] {
                                         // The position is tested at the click as well, since the
                                         // button's visibility only reflects the last
                                         // `updateInfoLayer`.
                                         if (actor().isOwner()) {
                                             LegionMsg::deleteLegion();
                                         }
                                     }),
        .rename = binder.onClickRef("//Button_rename",
                                    [] {
                                        if (actor().isOwner()) {
                                            sendgetLegionChangeNameTime();
                                        }
                                    }),
        .members = binder.ref<engine::ui::ListView>("//ListView_member"),
        .events = binder.ref<engine::ui::ListView>("//ListView_event"),
        .tabs = refsOf<engine::ui::CheckBox, 3>([&](std::size_t k) -> engine::ui::CheckBox& {
            // Turns the array index into a `Tab` value. It is captured by value, because the
            // handler runs long after this function has returned.
            const int tab = static_cast<int>(k) + 1;
            return binder.onClickRef<engine::ui::CheckBox>(kTabNames[k], [this, tab] { selectTab(tab); });
        }),
        .tabChecks = refsOf<engine::Node, 3>([&binder](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>(std::string(kTabNames[k]) + "/Text_check");
        }),
        .tabUnchecks = refsOf<engine::Node, 3>([&binder](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>(std::string(kTabNames[k]) + "/Text_uncheck");
        }),
        .panels = refsOf<engine::Node, 3>(
            [&binder](std::size_t k) -> engine::Node& { return binder.ref<engine::Node>(kPanelNames[k]); }),
    };
    binder.onClick("//Button_back", [this] { hide(); });
    // The tap area stays the layout's, whatever the emblem's picture.
    widgets_->icon->ignoreContentAdaptWithSize(false);
    binder.onClick("//Panel_inner", [this] {
        if (actor().isOwnerOrDeputy()) {
            showUI(eUI::UI_ChangeManifesto, ChangeManifesto::Args{ManifestoType::INNER});
        }
    });
    binder.onClick("//Panel_outer", [this] {
        if (actor().isOwnerOrDeputy()) {
            showUI(eUI::UI_ChangeManifesto, ChangeManifesto::Args{ManifestoType::OUTER});
        }
    });
    // The row becomes the list's model, from which `ListViewFitNum` can make rows. A failed load
    // is logged and the rest of the hall is still built.
    if (engine::Node::Ptr row = GlobalFun::loadUI(kRowLayout)) {
        widgets_->members->setItemModel(row);
    } else {
        engine::log::error("LegionHall: the member row {} cannot be loaded", kRowLayout);
    }
    // Held as a member because `updateDynamicLayer` clones it for each log entry. When it is null,
    // log pages add no rows.
    logRowModel_ = GlobalFun::loadUI(kLogRowLayout);
    if (!logRowModel_) {
        engine::log::error("LegionHall: the log row {} cannot be loaded", kLogRowLayout);
    }
    // Reaching the bottom of the log asks for a further page; `onEventListBottom` drops the call
    // while a request is still open.
    widgets_->events->addEventListener([this](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
        if (type == engine::ui::ScrollEventType::ScrollToBottom) {
            onEventListBottom();
        }
    });

    // The events differ in how much they redraw: this one refreshes the whole card, the next one
    // only the member count, and the list change rebuilds the rows and the card.
    registEvent(EVT::LEGION_UPDATE_INFO, EventHandler([this](const EventArgs&) { updateInfoLayer(); }), this);
    registEvent(EVT::LEGION_MEMBERS_CHANGE, EventHandler([this](const EventArgs&) { membersChange(); }),
                this);
    registEvent(EVT::LEGION_MEMBER_LIST_CHANGED, EventHandler([this](const EventArgs&) {
                    // A member list that arrives after the hall was hidden is ignored; otherwise
                    // it would rebuild the rows `onHide` has just removed. The next show asks for
                    // the list again.
                    if (shown_) {
                        updateMemberListView();
                        updateInfoLayer();
                    }
                }),
                this);
    registEvent(EventHandler([this](const evt::LEGION_LOG_PAGE& page) { updateDynamicLayer(page.entries); }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);

    selectTab(Info);
    updateInfoLayer();
}

// The popup goes first, while the window still exists. The actor is tested before use because the
// hall can be torn down when there is none.
void LegionHall::teardown() {
    closeAppointPopup();
    if (g_hasLegionActor()) {
        actor().resetEventMax();
    }
}

void LegionHall::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Set before the requests go out, because the list-changed handler drops its event while this
    // is false.
    shown_ = true;
    LegionMsg::getLegionBaseInfo();
    LegionMsg::getMemberList();
    TopBarUI::entrance(widgets_->topBar, this, kHallTopBarStyle, false);
    if (GlobalFun::isWideScene()) {
        // Sets the scale instead of multiplying it, so showing the hall repeatedly leaves the info
        // panel at 0.95.
        widgets_->panels[0]->setScale(kWideInfoScale);
    }
}

// Clears `shown_` before the rows are removed, so a late list event cannot fill them again. The
// popup is closed too, since it is placed against a row that is about to go.
void LegionHall::onHide() {
    shown_ = false;
    closeAppointPopup();
    GlobalFun::ListViewFitNum(widgets_->members, 0);
}

// Marks one tab and shows its panel, hiding the others. A number outside 1 to 3 is ignored and the
// current tab stays.
void LegionHall::selectTab(int tab) {
    if (tab < Info || tab > Events) {
        return;
    }
    tab_ = tab;
    for (std::size_t k = 0; k < widgets_->tabs.size(); ++k) {
        // The loop counts from 0 and tabs from 1: with `tab` 2, only k = 1 is marked.
        const bool marked = static_cast<int>(k) + 1 == tab;
        widgets_->tabs[k]->setSelected(marked);
        widgets_->tabChecks[k]->setVisible(marked);
        widgets_->tabUnchecks[k]->setVisible(!marked);
        widgets_->panels[k]->setVisible(marked);
    }
    widgets_->rename->setVisible(tab == Info && actor().isOwner());
    // Opening the log asks for a page straight away. The flag is raised before sending, so a
    // scroll to the bottom in the meantime does not ask a second time; `updateDynamicLayer` lowers
    // it when a page arrives.
    if (tab == Events) {
        eventAsked_ = true;
        LegionMsg::getLegionEvent();
    }
}

// Reduces the actor's role tests to one position. Ownership is tested first, and whoever is
// neither owner nor deputy counts as a plain member.
int LegionHall::viewer() const {
    if (actor().isOwner()) {
        return LegionPosition::Owner;
    }
    return actor().isDeputy() ? LegionPosition::Deputy : LegionPosition::Member;
}

// Compares ids, with `index` counted from 1 as in the actor. The result picks the leave button in
// `fillRow` and stops a tap on one's own head in `pressHead`.
bool LegionHall::ownRow(std::size_t index) const {
    return actor().getMemberIdByIdx(index) == PlayerData::get().guid;
}

// Redraws the whole card from the actor and sends nothing, so it can be called as often as needed.
// It also sets which controls the viewer's position allows, so a change of position shows here
// once the actor knows of it.
void LegionHall::updateInfoLayer() {
    LegionActor& legion = actor();
    DialogParts::setText(widgets_->name, legion.getName());
    DialogParts::setText(widgets_->level, std::to_string(legion.getLv()) + "级");
    DialogParts::setText(widgets_->owner, legion.getOwnerName());
    // Keeps the bar within its range: a percentage of 130 is drawn as 100 and a negative one as 0.
    widgets_->expBar->setPercent(static_cast<float>(std::clamp(legion.getExpPercent(), 0.0, 100.0)));
    DialogParts::setText(widgets_->exp, legion.getCurExpText());
    membersChange();
    DialogParts::setText(widgets_->innerTips, legion.getInnerTips());
    DialogParts::setText(widgets_->outerTips, legion.getOuterTips());
    const auto [emblem, border] = legion.getIcon();
    widgets_->icon->loadTexture(LegionActor::getLegionIconPath(emblem));
    widgets_->iconBorder->loadTexture(LegionActor::getLegionIconBorderPath(border));
    for (engine::Node* mark : widgets_->applyMarks) {
        mark->setVisible(legion.isHaveApply());
    }
    // Both conditions must hold: 2 members at level 1 show the warning, while 3 members at level 1
    // or 2 members at level 2 do not.
    widgets_->disbandWarn->setVisible(legion.getMemberCnt() < kSafeMembers && legion.getLv() < kSafeLevel);
    const int position = viewer();
    // There is one review button for each of the two positions and both open the same window.
    // `viewer` returns a single position, so at most one of them is visible.
    widgets_->reviewOwner->setVisible(position == LegionPosition::Owner);
    widgets_->reviewDeputy->setVisible(position == LegionPosition::Deputy);
    widgets_->disband->setVisible(position == LegionPosition::Owner);
    for (engine::Node* hint : widgets_->changeHints) {
        hint->setVisible(position != LegionPosition::Member);
    }
}

// The cap depends on the guild's level, so the label can change without anyone joining or leaving.
// That is why `updateInfoLayer` calls this as well.
void LegionHall::membersChange() {
    LegionActor& legion = actor();
    DialogParts::setText(widgets_->memberCount,
                         hallCountText(legion.getMemberCnt(), legion.getMaxMemCnt(legion.getLv())));
}

void LegionHall::updateMemberListView() {
    const std::size_t count = actor().getMemberCnt();
    // Fits the number of rows to the members first, then every row is filled anew, since a member
    // may now stand at a different index.
    GlobalFun::ListViewFitNum(widgets_->members, count);
    for (std::size_t k = 0; k < widgets_->members->getItemCount(); ++k) {
        // Item k shows member k + 1: the first item, 0, is filled with member 1.
        fillRow(*widgets_->members->getItem(k), k + 1);
    }
}

void LegionHall::fillRow(engine::Node& row, std::size_t index) {
    LegionActor& legion = actor();
    WidgetBinder binder = binderFor(row, std::string(kRowLayout) + " row");
    auto* backdrop = binder.need<engine::ui::ImageView>("//Image_bg");
    const bool mine = legion.getMemberNameByIdx(index) == PlayerData::get().getName();
    backdrop->loadTexture(mine ? kOwnBackdrop : kOtherBackdrop);
    backdrop->setScale9Enabled(true);
    backdrop->setCapInsets({35, 35, 31, 18});

    const std::int64_t quality = legion.getMemberColor(index);
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    DialogParts::setText(name, legion.getMemberNameByIdx(index));
    // Qualities 1 to 8 map to colour indexes 0 to 7. The clamp keeps other values inside that
    // range: 0 takes the first colour and 9 the same as 8.
    const std::size_t colour = static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1);
    name->setTextColor({GlobaVar::COLOR_ARRAY[colour].r, GlobaVar::COLOR_ARRAY[colour].g,
                        GlobaVar::COLOR_ARRAY[colour].b, 255});
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_level"), legion.getMemberLvByIdx(index));
    binder.need<engine::ui::ImageView>("//Image_job")->loadTexture(legion.getMemberJobIcon(index));

    const std::int64_t vip = legion.getMemberVip(index);
    auto* vipMark = binder.need<engine::ui::ImageView>("//Image_vip");
    vipMark->setVisible(vip > 0);
    // The picture is chosen even at level 0, where the mark is hidden, so the load does no harm
    // there.
    vipMark->loadTexture(vip > gamedata::VIPGMFIRST ? "textimg/SVIP.png" : "textimg/VIP.png");
    const std::int64_t frame = legion.getMemberVipFrame(index);
    auto* vipFrame = binder.need<engine::ui::ImageView>("//Image_vipFrame");
    vipFrame->setVisible(frame != 0);
    // The number is part of the file name, so 3 loads "vipframe/vip3.png". Zero means no frame and
    // must not be turned into a path.
    if (frame != 0) {
        vipFrame->loadTexture("vipframe/vip" + std::to_string(frame) + ".png");
    }

    auto* head = binder.need<engine::ui::ImageView>("//Image_head");
    auto* headFrame = binder.need<engine::ui::ImageView>("//Image_headFrame");
    if (const auto portrait = legion.getMemberIcon(index)) {
        head->loadTexture(portrait->path);
        headFrame->loadTexture(GlobalFun::getHeroBorder(portrait->quality));
    }
    head->setContentSize({90, 90});
    head->setTouchEnabled(true);
    // The handler keeps the index and not the member, who is looked up when the head is pressed.
    // The rows therefore have to be refilled whenever the actor's order changes.
    GlobalFun::minMoveClick(head, [this, index](engine::ui::Widget*) { pressHead(index); });

    DialogParts::setText(
        binder.need<engine::ui::Text>("//Text_power"),
        GlobalFun::GetWan(static_cast<double>(static_cast<std::int64_t>(legion.getMemberZDL(index)))));
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_allGx"),
                         std::to_string(legion.getMemberAllGX(index)));
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_dayGx"),
                         std::to_string(legion.getMemberTodayGX(index)));
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_online"), legion.getMemberLeftTimeStr(index));

    const int position = legion.memberIsOwner(index)    ? LegionPosition::Owner
                         : legion.memberIsDeputy(index) ? LegionPosition::Deputy
                                                        : LegionPosition::Member;
    const RowButtons buttons = rowButtons(viewer(), ownRow(index), position);
    // The slots hold pointers into `buttons`, which therefore has to outlive this array. Nothing
    // in the press handlers refers to either.
    const std::array<std::pair<const char*, const std::string*>, 3> slots{
        {{"//Button_up", &buttons.upper},
         {"//Button_down", &buttons.lower},
         {"//Button_middle", &buttons.middle}}};
    for (const auto& slot : slots) {
        auto* button = binder.need<engine::ui::Button>(slot.first);
        setPicture(button, *slot.second);
        // Each handler owns a copy of the button's name and uses it to choose the action. A
        // renamed slot has to be changed in the comparisons too, or its press ends up in
        // `pressMiddle`.
        const std::string which = slot.first;
        GlobalFun::minMoveClick(button, [this, index, which](engine::ui::Widget*) {
            if (which == "//Button_up") {
                pressUpper(index);
            } else if (which == "//Button_down") {
                pressLower(index);
            } else {
                pressMiddle(index);
            }
        });
    }
}

// On one's own row only the tip is shown; for other members their player information is requested
// by id.
void LegionHall::pressHead(std::size_t index) {
    if (ownRow(index)) {
        GlobalFun::showErroTips(kSelfTapTip);
        return;
    }
    FriendMsg::reqPalyerInfo(actor().getMemberIdByIdx(index));
}

// Follows the upper pictures of `rowButtons`: appoint for the owner, view for a deputy or a
// member.
void LegionHall::pressUpper(std::size_t index) {
    if (viewer() == LegionPosition::Owner) {
        openAppointPopup(index);
    } else {
        FriendMsg::reqPalyerInfo(actor().getMemberIdByIdx(index));
    }
}

void LegionHall::pressMiddle(std::size_t index) {
    if (actor().getMemberNameByIdx(index) == PlayerData::get().getName()) {
        leave();
    } else {
        FriendMsg::reqPalyerInfo(actor().getMemberIdByIdx(index));
    }
}

// The lower button means remove or impeach. The owner removes; a deputy removes too, except on the
// owner's row, where the press impeaches. A plain member can only impeach, and on other rows
// nothing happens.
void LegionHall::pressLower(std::size_t index) {
    const int position = viewer();
    const bool ownerRow = actor().memberIsOwner(index);
    if (position == LegionPosition::Owner || (position == LegionPosition::Deputy && !ownerRow)) {
        removeMember(index);
    } else if (ownerRow) {
        LegionMsg::TanHeOwner();
    }
}

void LegionHall::removeMember(std::size_t index) {
    // The id is copied now because the box may stay open while the list changes; by the time of
    // the confirmation the same index could belong to someone else.
    const std::string memid = actor().getMemberIdByIdx(index);
    const std::string text =
        "你确定将" + actor().getMemberNameByIdx(index) + "踢出" + actor().getName() + "公会";
    showUI(eUI::UI_CommonNewMessage, CommonNewMessageBox::Args{.text = text, .kind = 2, .confirm = [memid] {
                                                                   // Tested on confirmation and not on opening, so a
                                                                   // battle joined while the box was open still blocks
                                                                   // the removal.
                                                                   if (g_getLegionActor().isJoinBattle()) {
                                                                       GlobalFun::showTips(kRemoveInWarText);
                                                                       return;
                                                                   }
                                                                   LegionMsg::OperateMember(
                                                                       memid, LegionOperate::Remove);
                                                               }});
}

// Three outcomes: during a battle only a tip is shown, the owner goes on to delete the guild, and
// anyone else is asked to confirm before the leave request is sent. The battle test comes first so
// that it covers the owner as well.
void LegionHall::leave() {
    LegionActor& legion = actor();
    if (legion.isJoinBattle()) {
        GlobalFun::showTips(legion.isOwner() ? kOwnerLeaveInWarText : kLeaveInWarText);
        return;
    }
    if (legion.isOwner()) {
        LegionMsg::deleteLegion();
        return;
    }
    showUI(eUI::UI_CommonNewMessage,
           CommonNewMessageBox::Args{.text = GlobalFun::getConsStr(kLeaveText), .kind = 2, .confirm = [] {
                                         LegionMsg::OperateMember(PlayerData::get().guid,
                                                                  LegionOperate::Leave);
                                     }});
}

// Tests the position again, because the buttons were last shown or hidden by an earlier
// `updateInfoLayer`.
void LegionHall::openReview() {
    if (actor().isOwnerOrDeputy()) {
        showUI(eUI::UI_CheckApply);
    }
}

// Builds the owner's menu for one member and places it at that row's upper button. An older popup
// is closed first, so at most one is open. A failed load leaves `popup_` null, which
// `closeAppointPopup` accepts.
void LegionHall::openAppointPopup(std::size_t index) {
    closeAppointPopup();
    popup_ = GlobalFun::loadUI(kPopupLayout);
    if (!popup_) {
        engine::log::error("LegionHall: the appointment popup {} cannot be loaded", kPopupLayout);
        return;
    }
    addCCNode(popup_);
    WidgetBinder binder = binderFor(*popup_, kPopupLayout);
    const std::string memid = actor().getMemberIdByIdx(index);
    const bool deputy = actor().memberIsDeputy(index);
    // Index 0 has to be ruled out before the subtraction, since it is unsigned and would wrap to a
    // huge item number. When the row is not there, the panel keeps its place from the layout.
    if (index >= 1 && index <= widgets_->members->getItemCount()) {
        if (engine::Node* upper = binderFor(*widgets_->members->getItem(index - 1), kRowLayout)
                                      .maybe<engine::Node>("//Button_up")) {
            auto* panel = binder.need<engine::Node>("//Image_panel");
            // The button and the panel have different parents, so the point passes through world
            // coordinates into the space of the panel's own parent.
            const engine::Vec2 at = upper->convertToWorldSpaceAR({0, 0});
            if (engine::Node* parent = panel->getParent()) {
                panel->setPosition(parent->convertToNodeSpace(at));
            }
        }
    }
    if (auto* backdrop = dynamic_cast<engine::ui::Widget*>(binder.need<engine::Node>("//Panel_Root"))) {
        backdrop->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            // Reacts to the start of the touch, so a press on the root panel closes the popup
            // without waiting for the release.
            if (type == engine::ui::TouchEventType::Began) {
                closeAppointPopup();
            }
        });
    }
    // Makes one handler per operation. The popup is closed before sending, although `memid` and
    // `code` live in a handler owned by the popup's button; they stay valid because
    // `closeAppointPopup` keeps the node alive in `retired_`.
    const auto operation = [this, memid](std::uint32_t code) {
        return [this, memid, code] {
            closeAppointPopup();
            LegionMsg::OperateMember(memid, code);
        };
    };
    binder.onClick("//Button_handOver", operation(LegionOperate::HandOver));
    // Appoint and revoke exclude each other: a deputy can only be revoked, anyone else only
    // appointed.
    binder.onClick("//Button_appoint", operation(LegionOperate::Appoint))->setVisible(!deputy);
    binder.onClick("//Button_revoke", operation(LegionOperate::Revoke))->setVisible(deputy);
}

void LegionHall::closeAppointPopup() {
    // Kept until the next popup: this may run inside one of the popup's own button handlers.
    if (popup_) {
        // The move releases the previously retired popup and keeps the current one alive after it
        // has left the scene. With `popup_` null a second call does nothing, so closing twice is
        // harmless.
        retired_ = std::move(popup_);
        popup_.reset();
        removeCCNode(retired_);
    }
}
