#pragma once

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

// The tower's reward preview `SjzdJiangLiYulanUI` (`UI_SJZDNEW_JIANGLIYULAN`): a layer's first-clear and
// repeat-clear rewards, and whether the first-clear reward is earned.
class SjzdJiangLiYulanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_Jiangliyulan.csb";
    struct Args {
        std::uint8_t layer = 1;
    };

    void init(const UIArgs& args) override;
    // Earned once the deepest layer is past this one, or is this one up to its last stage.
    static bool claimed(std::int64_t layer);

  private:
    void build() override;
    std::uint8_t layer_ = 1;
};

// The layer settlement `SjzdJieSuanUI` (`UI_SJZDNEW_JIESUANUI`) after a run: progress, stars, honour, gold
// and the run's other rewards; its background leads to the first-clear box, the ordinary box or the callback.
class SjzdJieSuanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_JieSuan_Layer.csb";
    static constexpr std::int64_t kGoldType = RewardType::bind;
    static constexpr std::int64_t kHonourType = RewardType::wm;
    struct Args {
        std::uint8_t layer = 1;
        std::function<void()> callback{};
    };

    void init(const UIArgs& args) override;
    void backgroundTouched();

  private:
    void build() override;
    Args args_;
};

// The tower's kinds of tips message.
namespace TIPS_Msg {
inline constexpr int TIP_XINGX_NOT = 1;
inline constexpr int TIP_XINGX_YES = 2;
}  // namespace TIPS_Msg

// A two-button notice `SjzdTipsMssageUI` with the VIP or the discount panel. No tower flow opens it, so it
// has no window id; it is registered by class for a flow that wants it.
class SjzdTipsMssageUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_Tips_Message.csb";
    struct Args {
        int kind = 0;
        std::function<void()> callback{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    Args args_;
};

HG_WINDOW_ARGS(UI_SJZDNEW_JIANGLIYULAN, SjzdJiangLiYulanUI::Args);
HG_WINDOW_ARGS(UI_SJZDNEW_JIESUANUI, SjzdJieSuanUI::Args);
