#include "app/ui/MainModule/AvatarChooserUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/AvatarFrames.h"
#include "app/ui/UIFactory.h"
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

constexpr double kOpenSeconds = 0.3;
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

template <class T>
T* part(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, std::string("//") + std::string(name));
}

void setShown(const engine::Node* root, std::string_view name, bool shown) {
    if (auto* node = part<engine::Node>(root, name)) {
        node->setVisible(shown);
    }
}

engine::Color4B withAlpha(Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

}  // namespace

void SelectHeadTipsUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::GET_HEAD_STATE, [this](const EventArgs& event) { onHeadList(event); });
    registEvent(EVT::SET_HEAD_STATE, [this](const EventArgs& event) { onHeadAnswer(event); });
    registEvent(EVT::SELECT_HEAD, [this](const EventArgs& event) { onFrameAnswer(event); });
    SendGamePacket(packetId(PktType::CS_AvatarList), pkt::CS_AvatarList{},
                   packetId(PktType::SC_AvatarListRet));
}

void SelectHeadTipsUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        return;
    }
    addCCNode(root_);
    const engine::Node* root = root_.get();
    panel_ = part<engine::Node>(root, "Panel_root");
    headTab_ = part<Button>(root, "Button_head");
    frameTab_ = part<Button>(root, "Button_Vip");
    headList_ = part<engine::ui::ListView>(root, "ListView_head");
    frameList_ = part<engine::ui::ListView>(root, "ListView_Item");
    if (engine::Node* row = part<engine::Node>(root, "Panel_item")) {
        rowTemplate_ = row->clone();
        row->setVisible(false);
    }
    GlobalFun::BindClickEvent(root, "//Button_close", [this] { closeWithBarrage(); });
    GlobalFun::BindClickEvent(root, "//Button_head", [this] { selectTab(kHeadsTab); });
    GlobalFun::BindClickEvent(root, "//Button_Vip", [this] { selectTab(kFramesTab); });
    GlobalFun::BindClickEvent(root, "//Button_sure", [this] { onConfirm(); });
    buildFrameRows();
    selectTab(kHeadsTab);
    if (panel_ != nullptr && GlobalFun::isWideScene()) {
        panel_->setScale(kWideScale);
    }
}

void SelectHeadTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (panel_ == nullptr) {
        return;
    }
    const float middle = engine::Director::get().visibleHeight() / 2;
    panel_->stopAllActions();
    panel_->setPositionY(middle + panel_->getContentSize().height);
    panel_->runAction(engine::MoveTo::create(kOpenSeconds, {panel_->getPositionX(), middle}));
}

std::optional<std::int64_t> SelectHeadTipsUI::selectedHead() const {
    if (!headSelected_) {
        return std::nullopt;
    }
    return heads_[*headSelected_].row->defineid;
}

std::int64_t SelectHeadTipsUI::headRowAvatar(std::size_t index) const {
    return heads_.at(index).row->defineid;
}

void SelectHeadTipsUI::selectTab(int tab) {
    tab_ = tab;
    if (headList_ != nullptr) {
        headList_->setVisible(tab == kHeadsTab);
    }
    if (frameList_ != nullptr) {
        frameList_->setVisible(tab == kFramesTab);
    }
    const auto style = [](Button* button, bool active) {
        if (button == nullptr) {
            return;
        }
        button->setTouchEnabled(!active);
        button->setBright(!active);
        if (auto* caption = part<Text>(button, "Text_")) {
            caption->setTextColor(active ? kTabActive : kTabIdle);
        }
    };
    style(headTab_, tab == kHeadsTab);
    style(frameTab_, tab == kFramesTab);
}

engine::Node::Ptr SelectHeadTipsUI::newRow() {
    engine::Node::Ptr cell = rowTemplate_->clone();
    cell->setVisible(true);
    // Each state shows its own controls.
    for (const char* name :
         {"Button_gopay", "Button_Select", "Button_jihuo", "Image_tips_not", "Image_icon"}) {
        setShown(cell.get(), name, false);
    }
    GlobalFun::BindClickEvent(cell.get(), "//Button_gopay", [this] {
        showUI(eUI::UI_CHARGE);
        close();
    });
    return cell;
}

void SelectHeadTipsUI::buildFrameRows() {
    if (frameList_ == nullptr || rowTemplate_ == nullptr) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    for (const AvatarFrames::AvatarBoxRow* row : AvatarFrames::vipFrames()) {
        const std::optional<std::int64_t> number = AvatarFrames::frameNumber(row->Condition);
        if (!number) {
            engine::log::error("avatar frames: row {} has no number in its condition", row->defineid);
            continue;
        }
        engine::Node::Ptr cell = newRow();
        const engine::Node* at = cell.get();
        if (auto* picture = part<ImageView>(at, "Image_role")) {
            picture->loadTexture("vipframe/bg.png");
            picture->ignoreContentAdaptWithSize(false);
            picture->setContentSize({90, 94});
        }
        if (auto* frame = part<ImageView>(at, "Image_fream")) {
            frame->loadTexture("vipframe/" + row->Icon + ".png");
        }
        if (auto* name = part<Text>(at, "Text_vipNum")) {
            name->setString(row->Name);
            name->setTextColor(kFrameName);
        }
        const bool locked = player.getVipLevel() < *number;
        if (auto* description = part<Text>(at, "Text_content")) {
            description->setString(row->Description);
            description->setTextColor(locked ? kLocked : kUnlocked);
        }
        setShown(at, "Button_Select", !locked);
        setShown(at, "Button_gopay", locked);
        const std::size_t index = frames_.size();
        frames_.push_back(FrameRow{cell, *number, part<engine::Node>(at, "Image_icon")});
        if (player.getAvatarbox() == *number) {
            setShown(at, "Image_icon", true);
            frameSelected_ = index;
            frameOn_ = true;
            frameNumber_ = *number;
        }
        GlobalFun::BindClickEvent(at, "//Button_Select", [this, index] { onFrameSelect(index); });
        frameList_->pushBackCustomItem(cell);
    }
}

void SelectHeadTipsUI::onFrameSelect(std::size_t index) {
    FrameRow& row = frames_.at(index);
    if (frameSelected_ == index) {
        frameOn_ = !frameOn_;
        if (row.tick != nullptr) {
            row.tick->setVisible(frameOn_);
        }
        frameNumber_ = frameOn_ ? row.number : 0;
        return;
    }
    frameSelected_ = index;
    frameOn_ = true;
    frameNumber_ = row.number;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].tick != nullptr) {
            frames_[i].tick->setVisible(i == index);
        }
    }
}

void SelectHeadTipsUI::onHeadList(const EventArgs& args) {
    if (headList_ == nullptr || rowTemplate_ == nullptr) {
        return;
    }
    const auto message = args.get<pkt::SC_AvatarListRet>(0);
    std::vector<gamedata::OwnedAvatar> owned;
    for (const pkt::oneavatar& entry : message.list) {
        owned.push_back({entry.id, entry.day, entry.state});
    }
    std::vector<gamedata::ListedAvatar> listed;
    try {
        listed = gamedata::avatarList(owned);
    } catch (const std::exception& error) {
        engine::log::error("avatar chooser: {}", error.what());
    }
    headList_->removeAllItems();
    heads_.clear();
    headSelected_.reset();
    for (const gamedata::ListedAvatar& avatar : listed) {
        const gamedata::AvatarRow& row = *avatar.row;
        engine::Node::Ptr cell = newRow();
        const engine::Node* at = cell.get();
        if (auto* picture = part<ImageView>(at, "Image_role")) {
            picture->loadTexture(gamedata::avatarPicture(row));
        }
        if (auto* frame = part<ImageView>(at, "Image_fream")) {
            UIExtends::setImage(frame,
                                std::string(config::dirRes::common) + std::string(GlobaVar::COLOR_FRAM[0]));
        }
        if (auto* name = part<Text>(at, "Text_vipNum")) {
            name->setString(row.headname);
            name->enableOutline(kOutline, 1);
        }
        if (auto* content = part<Text>(at, "Text_content")) {
            const bool known = row.avatype == gamedata::kAvatarVip || row.avatype == gamedata::kAvatarEvent;
            const gamedata::AvatarCaption caption =
                known ? gamedata::avatarCaption(row, avatar.state, avatar.daysLeft)
                      : gamedata::AvatarCaption{};
            content->setString(caption.text);
            if (caption.red) {
                content->setTextColor(withAlpha(GlobaVar::COLOR_ARRAY[5]));
            }
        }
        const std::size_t index = heads_.size();
        heads_.push_back(HeadRow{cell, &row, avatar.state, part<engine::Node>(at, "Image_icon")});
        switch (avatar.state) {
            case gamedata::AvatarState::Owned:
                setShown(at, "Button_Select", true);
                break;
            case gamedata::AvatarState::InUse:
                setShown(at, "Button_Select", true);
                setShown(at, "Image_icon", true);
                headSelected_ = index;
                break;
            case gamedata::AvatarState::ReadyToActivate:
                setShown(at, "Button_jihuo", row.avatype == gamedata::kAvatarEvent);
                break;
            default:
                setShown(at, "Button_gopay", row.avatype == gamedata::kAvatarVip);
                setShown(at, "Image_tips_not", row.avatype == gamedata::kAvatarEvent);
                break;
        }
        GlobalFun::BindClickEvent(at, "//Button_Select", [this, index] { onHeadSelect(index); });
        GlobalFun::BindClickEvent(at, "//Button_jihuo", [this, index] {
            const HeadRow& head = heads_.at(index);
            pkt::CS_ChangeAvatar request;
            request.id = static_cast<std::uint32_t>(head.row->defineid);
            request.state = static_cast<std::uint8_t>(head.state);
            SendGamePacket(packetId(PktType::CS_ChangeAvatar), request,
                           packetId(PktType::SC_ChangeAvatarRet));
        });
        headList_->pushBackCustomItem(cell);
    }
    headList_->scheduleOnce(
        [list = std::weak_ptr<engine::Node>(headList_->weak_from_this())] {
            if (auto node = list.lock()) {
                static_cast<engine::ui::ListView*>(node.get())->jumpToTop();
            }
        },
        kListTopDelay);
}

void SelectHeadTipsUI::onHeadSelect(std::size_t index) {
    if (headSelected_) {
        if (engine::Node* tick = heads_.at(*headSelected_).tick) {
            tick->setVisible(false);
        }
    }
    if (headSelected_ == index) {
        headSelected_.reset();
        return;
    }
    headSelected_ = index;
    if (engine::Node* tick = heads_.at(index).tick) {
        tick->setVisible(true);
    }
}

void SelectHeadTipsUI::onConfirm() {
    if (tab_ == kFramesTab) {
        pkt::C2S_ChangeAvatarBox request;
        request.ID = static_cast<std::uint32_t>(frameNumber_);
        SendGamePacket(packetId(PktType::C2S_ChangeAvatarBox), request,
                       packetId(PktType::S2C_ChangeAvatarBox));
        return;
    }
    pkt::CS_ChangeAvatar request;
    if (const auto head = selectedHead()) {
        request.id = static_cast<std::uint32_t>(*head);
        request.state = 1;
    } else {
        const std::optional<std::int64_t> face = AvatarFrames::ownFace();
        if (!face) {
            engine::log::error("avatar chooser: no main hero, so no own face to go back to");
            return;
        }
        request.id = static_cast<std::uint32_t>(*face);
        request.state = 0;
    }
    SendGamePacket(packetId(PktType::CS_ChangeAvatar), request, packetId(PktType::SC_ChangeAvatarRet));
}

void SelectHeadTipsUI::onHeadAnswer(const EventArgs& args) {
    const auto answer = args.get<pkt::SC_ChangeAvatarRet>(0);
    if (const auto tip = kHeadTips.find(answer.Ret); tip != kHeadTips.end()) {
        GlobalFun::showErroTips(tip->second);
    }
    if (answer.Ret < kFirstStayingHeadAnswer) {
        closeWithBarrage();
    }
}

void SelectHeadTipsUI::onFrameAnswer(const EventArgs& args) {
    const auto answer = args.get<pkt::S2C_ChangeAvatarBox>(0);
    if (const auto tip = kFrameTips.find(answer.Ret); tip != kFrameTips.end()) {
        GlobalFun::showErroTips(tip->second);
    }
    closeWithBarrage();
}

void SelectHeadTipsUI::closeWithBarrage() {
    close();
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
}
