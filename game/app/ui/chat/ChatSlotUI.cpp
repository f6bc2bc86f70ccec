/*
 * Runs the floating chat, level gift and voucher buttons. One touch handler, bindDrag, serves all
 * three and decides between a tap, which runs the button's action, and a drag, which moves it.
 * Events switch the chat button, its dot and the gift button directly, while the voucher button is
 * worked out anew in fitVoucher from two flags and the window order. Pressing chat asks the server
 * first; the window is not opened from here.
 */
#include "app/ui/chat/ChatSlotUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

HG_REGISTER_WINDOW(ChatSlotUI);

namespace {
constexpr std::int64_t kChatFunction = 41;
constexpr std::int64_t kChatLockedText = 110401;
}  // namespace

void ChatSlotUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_slotroot"),
        .chat = binder.ref<engine::ui::Widget>("//Button_slot"),
        .tips = binder.ref<engine::ui::Widget>("//Button_slot/Image_tips"),
        .levelGift = binder.ref<engine::ui::Widget>("//Button_lpslot"),
        .voucher = binder.ref<engine::ui::Widget>("//Button_daijinquan"),
    };
    widgets_->tips->setVisible(false);
    widgets_->levelGift->setVisible(false);
    widgets_->voucher->setVisible(false);
    // The starting state; later changes come through CHAT_SLOTEVENT.
    widgets_->chat->setVisible(!guide::isGuiding() && GetSystemSetState(ScEnum::ChatBubble) == 1);
    bindDrag(widgets_->chat, false, [this] { pressChat(); });
    bindDrag(widgets_->levelGift, false, [this] {
        showUI(eUI::UI_LevelPackageMain);
        if (GameScene* scene = getScene()) {
            scene->closeHigherUI(eUI::UI_LevelPackageMain, false);
        }
    });
    bindDrag(widgets_->voucher, true, [this] {
        showUI(eUI::UI_DAIJINQUAN_MENU);
        if (GameScene* scene = getScene()) {
            scene->closeHigherUI(eUI::UI_DAIJINQUAN_MENU, false);
        }
    });
    registEvent(EventHandler([this](const evt::CHAT_SLOTEVENT& e) { widgets_->chat->setVisible(e.on); }),
                this);
    registEvent(EventHandler([this](const evt::CHAT_SLOTTIPSEVENT& e) { widgets_->tips->setVisible(e.on); }),
                this);
    registEvent(
        EventHandler([this](const evt::CHAT_LPSLOTEVENT& e) { widgets_->levelGift->setVisible(e.on); }),
        this);
    // The offer is stored rather than shown directly, since the button also depends on the windows
    // above and on whether the player dismissed it.
    registEvent(EventHandler([this](const evt::DAIJINQUAN_DATA_LIST& e) {
                    voucherOffered_ = e.reply.djqopen == 1;
                    fitVoucher();
                }),
                this);
    // Any window that opens, closes or changes its order can cover or uncover the main city, so
    // each of these events leads to a new check.
    registEvent(EVT::UI_ORDER_CHANGE, EventHandler([this](const EventArgs&) { fitVoucher(); }), this);
    registEvent([this](const evt::UI_SHOW&) { fitVoucher(); });
    registEvent([this](const evt::UI_HIDE&) { fitVoucher(); });
    if (Config::get().USEOFFICIAL) {
        ChatMsg::reqVoucherList();
    }
}

void ChatSlotUI::bindDrag(engine::ui::Widget* button, bool hideBelowScreen, std::function<void()> activate) {
    // Shared by pointer, so that copies of the listener see the same flag; each button has its
    // own.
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
                // Each axis is measured by itself: 40 across and 40 up is still a tap, 51 across
                // is a drag. Once set, the flag stays for the rest of the touch, so coming back to
                // the start does not turn a drag into a tap.
                if (!*dragging &&
                    (std::abs(at.x - began.x) > kDragDistance || std::abs(at.y - began.y) > kDragDistance)) {
                    *dragging = true;
                }
                if (*dragging) {
                    const engine::Size screen = widgets_->root->getContentSize();
                    const engine::Size size = button->getContentSize();
                    // The voucher button is the one bound with hideBelowScreen, so the flag set
                    // here is its own. Nothing in this class clears it, and fitVoucher keeps the
                    // button hidden from then on.
                    if (hideBelowScreen && at.y < 0) {
                        voucherDismissed_ = true;
                        button->setVisible(false);
                        break;
                    }
                    // Keeps the button's position half its size from the edges: 100 wide on a 1280
                    // wide root, x stays within 50 to 1230. The inner max covers a root smaller
                    // than the button, where the upper bound would fall below the lower one, which
                    // std::clamp does not allow.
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
            // A cancelled touch ends without running the action, even if the button was not
            // dragged.
            case engine::ui::TouchEventType::Canceled:
                *dragging = false;
                break;
        }
    });
}

void ChatSlotUI::fitVoucher() {
    // No widgets exist before build has bound the layout.
    if (!widgets_) {
        return;
    }
    static constexpr std::array<WindowId, 1> kMainCity{eUI::UI_Main};
    const GameScene* scene = getScene();
    widgets_->voucher->setVisible(voucherOffered_ && !voucherDismissed_ && scene != nullptr &&
                                  scene->floatsOver(eUI::UI_ChatSlotUI, kMainCity));
}

// The dot goes out even when the press is then refused. With an opening level of 30, level 29 gets
// the tip naming 30 and level 30 passes; a gmcommand of 1 skips the level test but not the battle
// test.
void ChatSlotUI::pressChat() {
    widgets_->tips->setVisible(false);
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
