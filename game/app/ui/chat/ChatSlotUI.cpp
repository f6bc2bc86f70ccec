#include "app/ui/chat/ChatSlotUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include <algorithm>
#include <cmath>
#include <memory>

HG_REGISTER_WINDOW(ChatSlotUI);

namespace {
constexpr std::int64_t kChatFunction = 41;
constexpr std::int64_t kChatLockedText = 110401;
}  // namespace

void ChatSlotUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    root_ = binder.need<engine::ui::Widget>("//Panel_slotroot");
    chat_ = binder.need<engine::ui::Widget>("//Button_slot");
    tips_ = binder.need<engine::ui::Widget>("//Button_slot/Image_tips");
    levelGift_ = binder.need<engine::ui::Widget>("//Button_lpslot");
    voucher_ = binder.need<engine::ui::Widget>("//Button_daijinquan");
    tips_->setVisible(false);
    levelGift_->setVisible(false);
    voucher_->setVisible(false);
    chat_->setVisible(!GuideManager::get().isGuiding() && GetSystemSetState(ScEnum::ChatBubble) == 1);
    bindDrag(chat_, false, [this] { pressChat(); });
    bindDrag(levelGift_, false, [this] {
        showUI(eUI::UI_LevelPackageMain);
        if (GameScene* scene = getScene()) {
            scene->closeHigherUI(eUI::UI_LevelPackageMain, false);
        }
    });
    bindDrag(voucher_, true, [this] {
        showUI(eUI::UI_DAIJINQUAN_MENU);
        if (GameScene* scene = getScene()) {
            scene->closeHigherUI(eUI::UI_DAIJINQUAN_MENU, false);
        }
    });
    registEvent(EventHandler([this](const evt::CHAT_SLOTEVENT& e) { chat_->setVisible(e.on); }), this);
    registEvent(EventHandler([this](const evt::CHAT_SLOTTIPSEVENT& e) { tips_->setVisible(e.on); }), this);
    registEvent(EventHandler([this](const evt::CHAT_LPSLOTEVENT& e) { levelGift_->setVisible(e.on); }), this);
    registEvent(EventHandler([this](const evt::DAIJINQUAN_DATA_LIST& e) {
                    voucher_->setVisible(e.reply.djqopen == 1);
                }),
                this);
    if (Config::get().USEOFFICIAL) {
        SendGamePacket(pkt::CS_DJQListQuest{});
    }
}

void ChatSlotUI::bindDrag(engine::ui::Widget* button, bool hideBelowScreen, std::function<void()> activate) {
    auto dragging = std::make_shared<bool>(false);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this, button, hideBelowScreen, dragging, activate = std::move(activate)](
                                      engine::ui::Widget*, engine::ui::TouchEventType type) {
        const engine::Vec2 began = button->getTouchBeganPosition();
        switch (type) {
            case engine::ui::TouchEventType::Began:
                *dragging = false;
                break;
            case engine::ui::TouchEventType::Moved: {
                const engine::Vec2 at = button->getTouchMovePosition();
                if (!*dragging &&
                    (std::abs(at.x - began.x) > kDragDistance || std::abs(at.y - began.y) > kDragDistance)) {
                    *dragging = true;
                }
                if (*dragging) {
                    const engine::Size screen = root_->getContentSize();
                    const engine::Size size = button->getContentSize();
                    if (hideBelowScreen && at.y < 0) {
                        button->setVisible(false);
                        break;
                    }
                    button->setPosition(
                        std::clamp(at.x, size.width / 2,
                                   std::max(size.width / 2, screen.width - size.width / 2)),
                        std::clamp(at.y, size.height / 2,
                                   std::max(size.height / 2, screen.height - size.height / 2)));
                }
                break;
            }
            case engine::ui::TouchEventType::Ended:
                if (!*dragging) {
                    activate();
                }
                *dragging = false;
                break;
            case engine::ui::TouchEventType::Canceled:
                *dragging = false;
                break;
        }
    });
}

void ChatSlotUI::pressChat() {
    tips_->setVisible(false);
    const PlayerData& player = PlayerData::get();
    const std::int64_t openLevel = GlobalFun::getOpenLevel(kChatFunction);
    if (player.gmcommand.value_or(0) != 1 && player.getLevel() < openLevel) {
        GlobalFun::showTips(kChatLockedText, {openLevel});
        return;
    }
    if (GlobalFun::isUiVisible(eUI::UI_BATTLE)) {
        GlobalFun::showErroTips(kInBattleTip);
        return;
    }
    sendChatIsOpen();
}
