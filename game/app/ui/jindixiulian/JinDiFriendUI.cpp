/*
 * Fills three windows from the arguments they are opened with and from `JinDiData`: a list of
 * friends, a prompt leading to friend suggestions, and a notice of coupons earned. The list and
 * the notice copy their arguments in `init`, and `build` then draws from that copy, so `init` has
 * to come first. A row's button hands the friend's guid and name to `JinDiData`, which does the
 * visiting. The list closes itself on its own button or on `JINDI_CLOSE_FRIENDLIST`.
 */
#include "app/ui/jindixiulian/JinDiFriendUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/JinDiPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiEvents.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(FriendJinDlistUI);
HG_REGISTER_WINDOW(AddFriendTips);
HG_REGISTER_WINDOW(AssistRewardUI);

namespace {

constexpr std::int64_t kFriendLevelText = 110040;
constexpr std::int64_t kFriendLandsText = 110044;
constexpr std::int64_t kFriendTrainingText = 110045;
constexpr std::int64_t kFriendRiotsText = 110046;
constexpr std::int64_t kFriendOnlineText = 110270;

}  // namespace

// Works on its own copy, so the caller's list keeps its order. The sort is stable: with `bdnum`
// values 0, 2, 2 the two friends with 2 come first, in the order they arrived, and the one with 0
// goes last.
std::vector<pkt::OneFriend> FriendJinDlistUI::sorted(std::vector<pkt::OneFriend> friends) {
    std::ranges::stable_sort(
        friends, [](const pkt::OneFriend& a, const pkt::OneFriend& b) { return a.bdnum > b.bdnum; });
    return friends;
}

void FriendJinDlistUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Sorted once here, so `build` and `listed` walk the same order.
    args_.friends = sorted(std::move(args_.friends));
}

// Covers each friend held, while `build` draws only as many rows as `shownRows` grants.
std::vector<std::string> FriendJinDlistUI::listed() const {
    std::vector<std::string> guids;
    for (const pkt::OneFriend& one : args_.friends) {
        guids.push_back(one.guid);
    }
    return guids;
}

void FriendJinDlistUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_close", [this] { close(); });
    binder.need<engine::ui::Text>("//Label_help_friend_desc")
        ->setString("今日还可帮好友挖掘次数：" + std::to_string(JinDiData::getCanHelpTimes()) + "次");
    auto* list = binder.need<engine::ui::ListView>("//Panel_list");
    // The cell layout is loaded once, and each row is a clone of it.
    const engine::Node::Ptr cellTemplate = JinDiCells::cloneTemplate(*this, kCellLayout, "Panel_17");
    const std::size_t shown = engine::ui::ListView::shownRows(args_.friends.size(), "jindi friend list");
    for (std::size_t i = 0; i < shown; ++i) {
        const pkt::OneFriend& one = args_.friends[i];
        engine::Node::Ptr cell = cellTemplate->clone();
        WidgetBinder row(*this, *cell, "Panel_17");
        const auto quality = static_cast<std::int64_t>(one.color);
        auto* name = row.need<engine::ui::Text>("//Label_name");
        name->setString(one.name);
        name->setTextColor(JinDiCells::qualityColour(quality));
        auto* icon = row.need<engine::ui::ImageView>("//Image_icon");
        icon->loadTexture("knight/" + std::to_string(one.avatar) + ".png");
        icon->setContentSize({90, 90});
        auto* frame = row.need<engine::ui::ImageView>("//Image_vipframe");
        // An `avatarbox` of 0 means no frame, so the image is hidden.
        frame->setVisible(one.avatarbox > 0);
        frame->loadTexture("vipframe/vip" + std::to_string(one.avatarbox) + ".png");
        row.need<engine::ui::ImageView>("//Image_3")
            ->loadTexture(JinDiCells::qualityImage(GlobaVar::hero_color, quality));
        row.need<engine::ui::Text>("//Label_level")
            ->setString(gamedata::getConsStr(kFriendLevelText, {one.level}));
        row.need<engine::ui::Text>("//Label_city_desc1")
            ->setString(gamedata::getConsStr(kFriendLandsText, {one.total}));
        row.need<engine::ui::Text>("//Label_city_desc2")
            ->setString(gamedata::getConsStr(kFriendTrainingText, {one.xiulian}));
        row.need<engine::ui::Text>("//Label_city_desc3")
            ->setString(gamedata::getConsStr(kFriendRiotsText, {one.bdnum}));
        row.need<engine::Node>("//Image_riot_icon")->setVisible(one.bdnum > 0);
        // An `offlinetime` above 0 is shown as a time; 0 counts as online and gets the fixed text.
        row.need<engine::ui::Text>("//Label_online_time")
            ->setString(one.offlinetime > 0 ? GlobalFun::getTimeStr(one.offlinetime)
                                            : gamedata::getConsStr(kFriendOnlineText));
        // The handler keeps its own copies, so it does not depend on `args_` when the tap comes.
        const std::string guid = one.guid;
        const std::string friendName = one.name;
        row.onClick<engine::ui::Button>("//Button_get_in",
                                        [guid, friendName] {
                                            JinDiData::seeJinDiByUID(guid, true, friendName);
                                            // Stops every countdown registered in `JinDiData`, the
                                            // map's included. The map's own slots stay filled
                                            // until its next full refresh empties them.
                                            JinDiData::unscheduleAllScriptEntry();
                                        })
            ->setName("Button_get_in_" + guid);
        list->pushBackCustomItem(cell);
    }
    registEvent(EVT::JINDI_CLOSE_FRIENDLIST, EventHandler([this](const EventArgs&) { close(); }), this);
}

void AddFriendTips::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Must be filled before a button is pressed or `onShow` runs, since both dereference it.
    widgets_ = Widgets{.panel = binder.ref<engine::Node>("//Image_2")};
    binder.onClick<engine::ui::Button>("//Button_close",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    binder.onClick<engine::ui::Button>("//Button_cancel",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // With the cooldown over, a new suggestion list is requested and no window is opened from
    // here; otherwise the suggestion window opens at once. Both ways close the prompt directly,
    // without the closing animation of the other two buttons.
    binder.onClick<engine::ui::Button>("//Button_certain", [this] {
        if (FriendQuery::suggistCdTimeOut()) {
            FriendMsg::reqSuggistList();
        } else {
            showUI(eUI::UI_SuggistFriend);
        }
        close();
    });
}

// Relies on `build` having run, as the animation needs the bound panel.
void AddFriendTips::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void AssistRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Kept as a member because `build` takes no arguments.
    args_ = readArgs<Args>(args);
}

void AssistRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::ui::Text>("//Label_award_desc")->setString(args_.playerName);
    binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture("basic/2.png");
    binder.need<engine::ui::Text>("//Label_name")->setString(std::to_string(args_.unbind) + "礼券");
    engine::Node* hint = binder.need<engine::Node>("//Image_continue");
    // Twice a second, for as long as the window shows.
    GlobalFun::BlinkAni(hint, 0.25);
    binder.onClick<engine::ui::Widget>("//Panel_11", [this] { close(); });
}
