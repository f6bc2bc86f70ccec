#pragma once

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawPrizes.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Widget.h"

#include <array>
#include <optional>

// The draw result `LuckyDrawActivityActionUI` (`UI_LuckyDrawActivityAction`): plays the draw, flies the
// prizes of one draw into their cells and, once the end sign blinks, hands the reply to a new main window on
// a touch.
class LuckyDrawActivityActionUI : public GameUI {
  public:
    static constexpr const char* kLayout = "luckydraw_Action.csb";
    static constexpr int kCells = 5;
    static constexpr double kSecondMovement = 1;
    static constexpr double kEndBase = 1.2;
    static constexpr double kPerPrize = 0.3;
    static constexpr double kFly = 0.3;
    static constexpr double kSingleDelay = 1.1;
    static constexpr double kFiveDelay = 0.8;

    struct Args {
        pkt::SC_LuckyDrawRet reply{};
    };

    void init(const UIArgs& args) override;
    void showAction();
    void showEnd();
    bool ended() const { return ended_; }
    bool continueShown() const;
    std::vector<int> shownPrizeCells() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> back;
        WidgetRef<engine::Node> tapToGoOn;
        std::array<luckydraw::PrizeCell, kCells> cells;
    };
    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
    MadeWidget<engine::Armature> animation_ = nullptr;
    bool ended_ = false;
};

HG_WINDOW_ARGS(UI_LuckyDrawActivityAction, LuckyDrawActivityActionUI::Args);
