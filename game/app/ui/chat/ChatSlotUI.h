#pragma once

// The chat shortcut window `ChatSlotUI` (`UI_ChatSlotUI`): three floating buttons the player drags about
// the screen, the chat bubble with its new-line dot, the level gift packs and the vouchers. A touch that
// moves no more than 50 points taps the button; a farther one drags it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Widget.h"

class ChatSlotUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ChatPanel_ShortcutSlot";
    static constexpr float kDragDistance = 50;
    static constexpr const char* kInBattleTip = "当前处于战斗场景";

    void pressChat();

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::Widget> chat;
        WidgetRef<engine::ui::Widget> tips;
        WidgetRef<engine::ui::Widget> levelGift;
        WidgetRef<engine::ui::Widget> voucher;
    };
    void build() override;
    void bindDrag(engine::ui::Widget* button, bool hideBelowScreen, std::function<void()> activate);
    // The voucher button floats over the main city screen only: over another window it would lie on that
    // window's own buttons.
    void fitVoucher();

    std::optional<Widgets> widgets_;
    bool voucherOffered_ = false;
    bool voucherDismissed_ = false;
};
