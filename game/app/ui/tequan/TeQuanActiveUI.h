#pragma once

// The privilege window `TeQuanActiveUI` (`UI_TEQUANACTIVE_UI`, no arguments): one page per privilege that
// can be bought, with its description, pictures and the choose-and-pay button while it is not bought. It asks
// for the privilege list when it is made and draws its pages from every list the pool rebuilds while it is
// open.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TeQuanActiveUI : public GameUI {
  public:
    static constexpr const char* kLayout = "TeQuan_ActiveLayer.csb";
    static constexpr int kTopBarStyle = 5;
    static constexpr std::int64_t kHelpEntry = 65;
    static constexpr const char* kAwaitingPayment = "上一个特权正在等待支付，请稍候";

    void onShow(const UIArgs& args) override;

    // The picture number of a privilege's two page pictures; none keeps the model page's.
    static std::optional<int> pictureOf(std::uint32_t id);
    static std::string picturePath(int number, int which);

  private:
    struct Page {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Button> recharge;
        WidgetRef<engine::ui::Text> des;
        WidgetRef<engine::ui::ImageView> bg1;
        WidgetRef<engine::ui::ImageView> bg2;
        std::array<WidgetRef<engine::Node>, 3> hidden;
        // The privilege the page shows since the last drawing.
        std::uint32_t id = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::PageView> pages;
    };

    void build() override;
    void draw();
    Page bindPage(engine::Node& node);
    Page& pageAt(std::size_t index);
    void choose(std::size_t index);

    std::optional<Widgets> widgets_;
    // The model page as the layout has it; new pages are copies of it.
    engine::Node::Ptr model_;
    std::vector<Page> pages_;
};
