#pragma once

// `UI_SacrificeLayer`: the guild's daily sacrifice: the guild's top, the four progress boxes and the bar, the
// message board over the sacrifice log, and the three kinds with their gains and prices.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class SacrificeLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_SacrificeLayer.csb";
    // The board moves to the next log entry this often.
    static constexpr double kBoardSeconds = 5;
    // The start animation, at whose end the gains pop up.
    static constexpr double kStartSeconds = 1;
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Redraws boxes, progress, count and board from the guild state.
    void updateUI();
    // A sacrifice went through: the start animation, then the gains popup (its lines stored before).
    void playStartAnim();
    void chooseKind(std::int64_t kind);
    void confirm();
    std::int64_t chosenKind() const { return chosen_; }
    // A board line for a log entry.
    static std::string boardLine(const pkt::OneSfcLog& entry);

  private:
    struct Box {
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::ui::Text> need;
    };
    struct Kind {
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> contribution;
        WidgetRef<engine::ui::Text> price;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> expBar;
        WidgetRef<engine::ui::Text> expText;
        WidgetRef<engine::ui::Text> contribution;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::LoadingBar> progressBar;
        WidgetRef<engine::ui::Text> board;
        WidgetRef<engine::ui::Widget> confirm;
        WidgetRef<engine::Node> fire;
        std::array<Box, 4> boxes;
        std::array<Kind, 3> kinds;
    };
    void build() override;
    void teardown() override;
    void updateTop();
    void updateKinds();
    void nextBoardLine();
    std::optional<Widgets> w_;
    std::array<engine::Armature::Ptr, 4> glows_{};
    // Whether each box showed as collected at the last redraw, so that only a new collection plays.
    std::array<std::optional<bool>, 4> collected_{};
    std::int64_t chosen_ = 0;
    bool started_ = false;
    // The board shows a log entry (not the empty-log text or a kind's note).
    bool boardEntry_ = false;
};

namespace legion {

// What the guild state calls while the sacrifice window is open; nothing when it is not.
void updateSacrificeUI();
void playSacrificeStart(std::int64_t kind);
// The image of box 1 to 4 closed, openable or emptied (state 0, 1, 2).
std::string sacrificeBoxImage(int box, int state);

}  // namespace legion
