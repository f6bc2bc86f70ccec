#pragma once

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <vector>

// The prize list `LuckyDrawActivityGetInfoUI` (`UI_LuckyDrawActivityGetInfo`): the draw page's prizes, the
// marked ones in the upper list and the rest below, four to a line. A copy of the list it was given.
class LuckyDrawActivityGetInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "luckydraw_GetInfoLayer.csb";
    static constexpr int kPerLine = 4;
    static constexpr float kGap = 15;
    static constexpr float kCellY = 5;

    struct Args {
        std::vector<pkt::LuckyEncOne> prizes{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Cells per line of the upper (or lower) list.
    std::vector<std::size_t> lineCells(bool upper) const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> wind;
        WidgetRef<engine::ui::ListView> up;
        WidgetRef<engine::ui::ListView> down;
        WidgetRef<engine::Node> itemModel;
        WidgetRef<engine::Node> lineModel;
    };
    void build() override;
    void clone();
    void setBaseInfo();
    static void layOut(engine::ui::ListView* view, const engine::Node* lineModel,
                       const std::vector<engine::Node::Ptr>& cells);

    Args args_;
    std::optional<Widgets> widgets_;
    std::vector<engine::Node::Ptr> uplist_;
    std::vector<engine::Node::Ptr> downlist_;
};

HG_WINDOW_ARGS(UI_LuckyDrawActivityGetInfo, LuckyDrawActivityGetInfoUI::Args);
