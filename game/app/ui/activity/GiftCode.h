#pragma once

// The gift code page (`GiftCode`, "礼品码") and the WeChat follow page (`WeixinFocus`, "微信关注"): both send
// the typed code in `CS_LiPinMaGetEnc`, the gift page with the accept tag "cu_oy", the follow page with none.
// A code is sent as typed at each press, never empty.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GiftCodeRules {
inline constexpr const char* kGiftTag = "cu_oy";
// Sends the code unless it is empty; whether it was sent.
bool sendCode(const std::string& code, const std::string& accepttag);
}  // namespace GiftCodeRules

class GiftCode : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityGiftCode";

    void build();
    void getReward();
    engine::ui::EditBox* codeBox() const { return widgets_ ? widgets_->box.get() : nullptr; }

  private:
    struct Widgets {
        // The layout's text field, replaced by a box when bound.
        WidgetRef<engine::ui::EditBox> box;
    };
    std::optional<Widgets> widgets_;
};

class WeixinFocus : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityWeixinFocusLayer";

    void build();
    void follow();
    void getReward();
    engine::ui::EditBox* codeBox() const { return widgets_ ? widgets_->box.get() : nullptr; }

  private:
    struct Widgets {
        // The layout's text field, replaced by a box when bound.
        WidgetRef<engine::ui::EditBox> box;
    };
    std::optional<Widgets> widgets_;
};

namespace GiftCodePages {
GiftCode* gift();
WeixinFocus* follow();
}  // namespace GiftCodePages
