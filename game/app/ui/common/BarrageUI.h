#pragma once

// The barrage window: greeting lines built from the `dm` templates with two player names, run from the right
// edge to the left in 10 s in the lane BarrageData gives them. While the barrage setting is off the root is
// hidden; lines still run and free their lanes, unseen.

#include "app/public/CommonPacketRecharge.h"
#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Layout.h"

#include <array>
#include <memory>
#include <optional>

struct DmRow {
    static constexpr std::string_view kTable = "dm";
    std::int64_t defineid = 0;
    std::string dmstring;
    std::int64_t dmtype = 0;
};
HG_CONFIG_ROW(DmRow, defineid, dmstring, dmtype);

class BarrageUI : public GameUI {
  public:
    static constexpr const char* kLayout = "newyear_barrage.csb";
    static constexpr double kRunSeconds = 10;
    static constexpr double kFreeLaneSeconds = 7.5;
    static constexpr std::array<engine::Color3B, 10> kLineColors{{{0, 153, 255},
                                                                  {255, 102, 255},
                                                                  {208, 78, 42},
                                                                  {51, 102, 255},
                                                                  {250, 192, 144},
                                                                  {255, 51, 0},
                                                                  {153, 204, 0},
                                                                  {255, 153, 204},
                                                                  {51, 255, 51},
                                                                  {255, 255, 255}}};

    void showTalk(int lane, const pkt::SC_StringTalk& message);
    void setToggleState(bool on);
    engine::Size getItemSize() const;
    engine::Size getContentPanelSize() const;

    engine::ui::Layout* getRoot() const { return widgets_->root; }
    engine::ui::Layout* getContentPanel() const { return widgets_->content; }

  private:
    void build() override;
    void onShowTalk(const evt::BARRAGE_SHOW_TALK& talk);
    void onToggleState(const evt::BARRAGE_TOGGLE_STATE& toggle);

    struct Widgets {
        WidgetRef<engine::ui::Layout> root;
        // Where the lines run.
        WidgetRef<engine::ui::Layout> content;
        // The line template.
        WidgetRef<engine::ui::Layout> item;
    };
    std::optional<Widgets> widgets_;
};
