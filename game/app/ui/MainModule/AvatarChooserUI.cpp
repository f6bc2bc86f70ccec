/*
 * Runs a two-tab chooser for head pictures and avatar frames. The frame rows are made once from
 * config in build, while the head rows are made anew from each GET_HEAD_STATE answer, the first of
 * which init asks for. Clicks on select buttons only change the local selection; onConfirm sends
 * the selection of the open tab, whereas a jihuo button sends its request at once. The server's
 * answers come back as events that show a tip and may close the window. Row handlers carry an
 * index into heads_ or frames_, so each vector must keep the order in which its handlers were
 * bound.
 */
#include "app/ui/MainModule/AvatarChooserUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/AvatarFrames.h"
#include "app/ui/MainModule/MainCityMsg.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <exception>
#include <map>
#include <string>

HG_REGISTER_WINDOW(SelectHeadTipsUI);

namespace {

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;

using AvatarFrames::kOpenSeconds;
constexpr double kListTopDelay = 0.5;
constexpr float kWideScale = 0.9F;
constexpr engine::Color4B kTabActive{255, 255, 255, 255};
constexpr engine::Color4B kTabIdle{197, 177, 127, 255};
constexpr engine::Color4B kFrameName{255, 232, 0, 255};
constexpr engine::Color4B kLocked{235, 0, 0, 255};
constexpr engine::Color4B kUnlocked{14, 125, 0, 255};
constexpr engine::Color4B kOutline{0, 0, 0, 255};

// Answers to a frame change (`S2C_ChangeAvatarBox`) and to a head change (`SC_ChangeAvatarRet`) by `Ret`.
const std::map<std::uint32_t, const char*> kFrameTips{{0, "VIP头像框已使用！"},
                                                      {1, "没有对应的VIP头框像ID配置！"},
                                                      {2, "你现在还不能使用这个头像框！"},
                                                      {3, "头像框使用中！"}};
const std::map<std::uint32_t, const char*> kHeadTips{{0, "头像已使用！"},
                                                     {1, "头像使用成功！"},
                                                     {2, "使用中！"},
                                                     {3, "头像激活成功！"},
                                                     {4, "没有头像可激活！"}};
// Head answers from this one on leave the chooser open (an activation, or nothing to activate).
constexpr std::uint32_t kFirstStayingHeadAnswer = 3;

engine::Color4B withAlpha(Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

}  // namespace

void SelectHeadTipsUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::GET_HEAD_STATE& heads) { onHeadList(heads); });
    registEvent([this](const evt::SET_HEAD_STATE& answer) { onHeadAnswer(answer); });
    registEvent([this](const evt::SELECT_HEAD& answer) { onFrameAnswer(answer); });
    // Sent after the handlers are registered, so that the answer finds its listener.
    sendAvatarList();
}

void SelectHeadTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto tab = [&binder](const std::string& name) {
        return Tab{.button = binder.ref<Button>(name), .caption = binder.ref<Text>(name + "/Text_")};
    };
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_root"),
        .headTab = tab("//Button_head"),
        .frameTab = tab("//Button_Vip"),
        .headList = binder.ref<engine::ui::ListView>("//ListView_head"),
        .frameList = binder.ref<engine::ui::ListView>("//ListView_Item"),
    };
    engine::Node* row = binder.need<engine::Node>("//Panel_item");
    // The clone is the pattern that newRow copies; the layout's own row is then hidden so that it
    // doesn't show as an empty entry.
    rowTemplate_ = row->clone();
    row->setVisible(false);
    binder.onClick("//Button_close", [this] { closeWithBarrage(); });
    binder.onClick("//Button_head", [this] { selectTab(kHeadsTab); });
    binder.onClick("//Button_Vip", [this] { selectTab(kFramesTab); });
    binder.onClick("//Button_sure", [this] { onConfirm(); });
    // Needs widgets_ and rowTemplate_, both set above: the rows are cloned from the one and pushed
    // into a list of the other.
    buildFrameRows();
    selectTab(kHeadsTab);
    if (GlobalFun::isWideScene()) {
        widgets_->panel->setScale(kWideScale);
    }
}

void SelectHeadTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::Node* panel = widgets_->panel;
    const float middle = engine::Director::get().visibleHeight() / 2;
    // A slide left over from an earlier show is stopped first, or two moves would pull at the
    // panel at once. The panel then starts its own height above the middle: with a visible height
    // of 640 and a panel of 500, y runs from 320 + 500 = 820 down to 320.
    panel->stopAllActions();
    panel->setPositionY(middle + panel->getContentSize().height);
    panel->runAction(engine::MoveTo::create(kOpenSeconds, {panel->getPositionX(), middle}));
}

std::optional<std::int64_t> SelectHeadTipsUI::selectedHead() const {
    if (!headSelected_) {
        return std::nullopt;
    }
    // The index is valid whenever it is set, because onHeadList empties heads_ and headSelected_
    // together.
    return heads_[*headSelected_].row->defineid;
}

std::int64_t SelectHeadTipsUI::headRowAvatar(std::size_t index) const {
    return heads_.at(index).row->defineid;
}

// Changes only what is visible and how the tabs look, so the selection on the hidden tab survives
// a switch and tab_ decides which of the two onConfirm sends. The active tab's button takes no
// touches until the other tab is chosen.
void SelectHeadTipsUI::selectTab(int tab) {
    tab_ = tab;
    widgets_->headList->setVisible(tab == kHeadsTab);
    widgets_->frameList->setVisible(tab == kFramesTab);
    const auto style = [](const Tab& button, bool active) {
        button.button->setTouchEnabled(!active);
        button.button->setBright(!active);
        button.caption->setTextColor(active ? kTabActive : kTabIdle);
    };
    style(widgets_->headTab, tab == kHeadsTab);
    style(widgets_->frameTab, tab == kFramesTab);
}

// Clones the template, binds the copy's widgets and hides the controls that depend on a row's
// state, so a caller only turns on what its row needs. The gopay handler is the same for each row
// and is bound here; select and jihuo need the row's index, so the callers bind those they use.
SelectHeadTipsUI::Row SelectHeadTipsUI::newRow() {
    engine::Node::Ptr cell = rowTemplate_->clone();
    cell->setVisible(true);
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " row");
    Row row{
        .cell = cell,
        .picture = binder.ref<ImageView>("//Image_role"),
        .frame = binder.ref<ImageView>("//Image_fream"),
        .name = binder.ref<Text>("//Text_vipNum"),
        .content = binder.ref<Text>("//Text_content"),
        .select = binder.ref<Button>("//Button_Select"),
        .gopay = binder.onClickRef<Button>("//Button_gopay",
                                           [this] {
                                               showUI(eUI::UI_CHARGE);
                                               close();
                                           }),
        .jihuo = binder.ref<Button>("//Button_jihuo"),
        .tipsNot = binder.ref<engine::Node>("//Image_tips_not"),
        .tick = binder.ref<engine::Node>("//Image_icon"),
    };
    // Each state shows its own controls.
    for (engine::Node* control :
         {static_cast<engine::Node*>(row.gopay), static_cast<engine::Node*>(row.select),
          static_cast<engine::Node*>(row.jihuo), row.tipsNot.get(), row.tick.get()}) {
        control->setVisible(false);
    }
    return row;
}

void SelectHeadTipsUI::buildFrameRows() {
    if (rowTemplate_ == nullptr) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    for (const AvatarFrames::AvatarBoxRow* row : AvatarFrames::vipFrames()) {
        const std::optional<std::int64_t> number = AvatarFrames::frameNumber(row->Condition);
        if (!number) {
            engine::log::error("avatar frames: row {} has no number in its condition", row->defineid);
            continue;
        }
        const Row cell = newRow();
        cell.picture->loadTexture("vipframe/bg.png");
        // Switched off before the size is set, so that the picture keeps 90 x 94 instead of taking
        // the size of its texture.
        cell.picture->ignoreContentAdaptWithSize(false);
        cell.picture->setContentSize({90, 94});
        cell.frame->loadTexture("vipframe/" + row->Icon + ".png");
        cell.name->setString(row->Name);
        cell.name->setTextColor(kFrameName);
        // A frame's number is also the VIP level it needs: at VIP level 3, frame 3 gets the select
        // button and frame 5 gets gopay and the red text.
        const bool locked = player.getVipLevel() < *number;
        cell.content->setString(row->Description);
        cell.content->setTextColor(locked ? kLocked : kUnlocked);
        cell.select->setVisible(!locked);
        cell.gopay->setVisible(locked);
        // Taken before the push, so it is this row's place in frames_. A row skipped for want of a
        // number uses up no index, which keeps the indexes without gaps.
        const std::size_t index = frames_.size();
        frames_.push_back(FrameRow{cell, *number});
        // The frame the player has now starts out ticked and selected, so a confirm without any
        // click sends its number again. If no row matches, frameNumber_ keeps its 0.
        if (player.getAvatarbox() == *number) {
            cell.tick->setVisible(true);
            frameSelected_ = index;
            frameOn_ = true;
            frameNumber_ = *number;
        }
        GlobalFun::BindClickEventWithCtrl(cell.select, [this, index] { onFrameSelect(index); });
        widgets_->frameList->pushBackCustomItem(cell.cell);
    }
}

// A click on the selected row switches it off or on and leaves frameSelected_ where it is; a click
// on another row moves the selection there and switches it on. Clicking a fresh row with number 5
// three times makes frameNumber_ 5, then 0, then 5 again, where 0 stands for no frame.
void SelectHeadTipsUI::onFrameSelect(std::size_t index) {
    FrameRow& row = frames_.at(index);
    if (frameSelected_ == index) {
        frameOn_ = !frameOn_;
        row.widgets.tick->setVisible(frameOn_);
        frameNumber_ = frameOn_ ? row.number : 0;
        return;
    }
    frameSelected_ = index;
    frameOn_ = true;
    frameNumber_ = row.number;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        frames_[i].widgets.tick->setVisible(i == index);
    }
}

// Rebuilds the head tab from the server's list: the entries go through gamedata::avatarList, and
// each avatar it returns becomes a row whose controls follow its state. A choice not yet confirmed
// is lost when a new list comes, since only the row in use is selected afterwards.
void SelectHeadTipsUI::onHeadList(const evt::GET_HEAD_STATE& heads) {
    // A list that comes before build has set the template and the widgets is dropped, as there is
    // nothing to clone and no list to fill.
    if (rowTemplate_ == nullptr) {
        return;
    }
    const pkt::SC_AvatarListRet& message = heads.reply;
    std::vector<gamedata::OwnedAvatar> owned;
    for (const pkt::oneavatar& entry : message.list) {
        owned.push_back({entry.id, entry.day, entry.state});
    }
    std::vector<gamedata::ListedAvatar> listed;
    try {
        // If this throws, listed stays empty and the code below still clears the old rows, so the
        // tab ends up with none.
        listed = gamedata::avatarList(owned);
    } catch (const std::exception& error) {
        engine::log::error("avatar chooser: {}", error.what());
    }
    engine::ui::ListView* headList = widgets_->headList;
    headList->removeAllItems();
    // Rows, records and selection go together; an old selection would otherwise point at whatever
    // avatar lands on that index in the new list.
    heads_.clear();
    headSelected_.reset();
    for (const gamedata::ListedAvatar& avatar : listed) {
        const gamedata::AvatarRow& row = *avatar.row;
        const Row cell = newRow();
        cell.picture->loadTexture(gamedata::avatarPicture(row));
        UIExtends::setImage(cell.frame,
                            std::string(config::dirRes::common) + std::string(GlobaVar::COLOR_FRAM[0]));
        cell.name->setString(row.headname);
        cell.name->enableOutline(kOutline, 1);
        // A caption is asked for only for the two known types; a row of another type gets an empty
        // one.
        const bool known = row.avatype == gamedata::kAvatarVip || row.avatype == gamedata::kAvatarEvent;
        const gamedata::AvatarCaption caption =
            known ? gamedata::avatarCaption(row, avatar.state, avatar.daysLeft) : gamedata::AvatarCaption{};
        cell.content->setString(caption.text);
        if (caption.red) {
            cell.content->setTextColor(withAlpha(GlobaVar::COLOR_ARRAY[5]));
        }
        const std::size_t index = heads_.size();
        // HeadRow keeps the address of the config row, not a copy, so that row has to live on
        // after the local listed is gone.
        heads_.push_back(HeadRow{cell, &row, avatar.state});
        switch (avatar.state) {
            case gamedata::AvatarState::Owned:
                cell.select->setVisible(true);
                break;
            case gamedata::AvatarState::InUse:
                cell.select->setVisible(true);
                cell.tick->setVisible(true);
                headSelected_ = index;
                break;
            case gamedata::AvatarState::ReadyToActivate:
                cell.jihuo->setVisible(row.avatype == gamedata::kAvatarEvent);
                break;
            // An avatar in none of the states above can't be selected: the VIP type offers the way
            // to the charge window instead, the event type shows the tipsNot mark.
            default:
                cell.gopay->setVisible(row.avatype == gamedata::kAvatarVip);
                cell.tipsNot->setVisible(row.avatype == gamedata::kAvatarEvent);
                break;
        }
        GlobalFun::BindClickEventWithCtrl(cell.select, [this, index] { onHeadSelect(index); });
        // Activation doesn't wait for the confirm button. It sends the row's state along with the
        // id, where onConfirm sends 1 for a selected head and 0 for the own face.
        GlobalFun::BindClickEventWithCtrl(cell.jihuo, [this, index] {
            const HeadRow& head = heads_.at(index);
            sendChangeAvatar(static_cast<std::uint32_t>(head.row->defineid),
                             static_cast<std::uint8_t>(head.state));
        });
        headList->pushBackCustomItem(cell.cell);
    }
    // The jump runs 0.5 s after the rows are pushed. The closure holds only a weak pointer, so a
    // list destroyed in the meantime isn't kept alive, and the failed lock makes the call do
    // nothing.
    headList->scheduleOnce(
        [list = std::weak_ptr<engine::Node>(headList->weak_from_this())] {
            if (auto node = list.lock()) {
                static_cast<engine::ui::ListView*>(node.get())->jumpToTop();
            }
        },
        kListTopDelay);
}

// Takes the old tick away first, which serves both cases below. With row 2 selected, a click on
// row 4 moves the tick there; a second click on row 4 leaves nothing selected, which onConfirm
// reads as a return to the own face.
void SelectHeadTipsUI::onHeadSelect(std::size_t index) {
    if (headSelected_) {
        heads_.at(*headSelected_).widgets.tick->setVisible(false);
    }
    if (headSelected_ == index) {
        headSelected_.reset();
        return;
    }
    headSelected_ = index;
    heads_.at(index).widgets.tick->setVisible(true);
}

void SelectHeadTipsUI::onConfirm() {
    if (tab_ == kFramesTab) {
        sendChangeAvatarBox(static_cast<std::uint32_t>(frameNumber_));
        return;
    }
    if (const auto head = selectedHead()) {
        sendChangeAvatar(static_cast<std::uint32_t>(*head), 1);
    } else {
        // With no head selected the player goes back to the main hero's face. Without a main hero
        // there is no id to send, so nothing goes out and the window stays open.
        const std::optional<std::int64_t> face = AvatarFrames::ownFace();
        if (!face) {
            engine::log::error("avatar chooser: no main hero, so no own face to go back to");
            return;
        }
        sendChangeAvatar(static_cast<std::uint32_t>(*face), 0);
    }
}

void SelectHeadTipsUI::onHeadAnswer(const evt::SET_HEAD_STATE& answer) {
    if (const auto tip = kHeadTips.find(answer.reply.Ret); tip != kHeadTips.end()) {
        GlobalFun::showErroTips(tip->second);
    }
    // Answers 0 to 2 close the window, while 3 and 4 leave it open. A code that kHeadTips doesn't
    // know, such as 7, also leaves it open, and shows no tip.
    if (answer.reply.Ret < kFirstStayingHeadAnswer) {
        closeWithBarrage();
    }
}

void SelectHeadTipsUI::onFrameAnswer(const evt::SELECT_HEAD& answer) {
    if (const auto tip = kFrameTips.find(answer.reply.Ret); tip != kFrameTips.end()) {
        GlobalFun::showErroTips(tip->second);
    }
    // Unlike a head answer, a frame answer closes the window whatever its code, refusals included.
    closeWithBarrage();
}

// Shared by the close button and the server's answers, so that each of these ways out also sends
// BRRRAGE_CONTROL with true.
void SelectHeadTipsUI::closeWithBarrage() {
    close();
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}
