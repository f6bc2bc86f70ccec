#pragma once

// The heart-method detail window `UI_XINFA_MAINUI` (record, lineup position): one hero's attribute rows, the
// switch of the rows in effect (one more than the bought privileges) and the way to the strengthen window.

#include "app/public/CommonPacketNightFair.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

class XinFaDetailInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "xinfaDetail.csb";
    static constexpr const char* kAskSwitch = "是否切换当前属性？";
    static constexpr const char* kWrongChoice = "请正确的选择切换的属性";

    using Args = xinfa::DetailArgs;

    void init(const UIArgs& args) override;

    const std::vector<pkt::HearSystype>& working() const { return working_; }
    // Ticks or clears the box of a slot 1 to 3 as a touch would.
    void setInEffect(int slot, bool inEffect);
    void touchCover(int slot);

  private:
    struct Line {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::Node> lockMark;
        WidgetRef<engine::ui::Widget> cover;
        WidgetRef<engine::Node> lockText;
    };

    void build() override;
    void draw();
    void refreshCovers();
    std::optional<std::size_t> indexOfSlot(int slot) const;

    Args args_;
    static constexpr std::size_t kLines = 3;
    std::vector<Line> lines_;
    struct Widgets {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> cooldown;
    };
    std::optional<Widgets> widgets_;
    std::optional<std::vector<pkt::HearSystype>> switched_;
    std::vector<pkt::HearSystype> working_;
    int bought_ = 0;
};
