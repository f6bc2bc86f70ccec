#pragma once

// The hall of fame `FamousPersonMainUI` (`UI_FamousPersonMain`, no arguments): six stands of the best players
// by power (tab 1) or by level (tab 2), their worships and speech bubbles, the player's worships left, the
// way to the full rankings and, for a player who stands on the page, the message box.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/famousPerson/FamousPersonEvents.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class FamousPersonMainUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "famousPerson_main.csb";
    static constexpr int kStands = 6;
    static constexpr std::int64_t kDefaultModel = 22161;
    static constexpr double kBubbleSeconds = 3;

    void onShow(const UIArgs& args) override;
    void onHide() override;
    void onFuncEvent(int index) override;

    // Stand n (1 to 6) pressed: worship its player, or the tip when no worship is left.
    void pressWorship(int stand);
    int page() const { return page_; }
    // The bubble now showing (1 to 6), none when the page is empty.
    std::optional<int> bubble() const { return bubble_; }
    // The bubble cycle moves on, as its scheduler entry does every three seconds.
    void nextBubble();

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Widget> liuyan;
    };
    struct Stand {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> figure;
        WidgetRef<engine::ui::Button> worship;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> attr;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::Node> wing;
        WidgetRef<engine::ui::Widget> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        float bubbleScale = 1;
    };

    void build() override;
    void teardown() override;
    void drawPage();
    void restartBubbles();
    void stopBubbles();
    void showLeft();
    void onWorshipped(const evt::FAMOUSPERSON_UPDATE_SHOWINFO& event);
    void onLiuYan(const evt::FAMOUSPERSON_CLOSE_LIUYAN& event);
    const std::vector<pkt::HallOfFamePlayerInfo>& entries() const;

    std::vector<Stand> stands_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    int page_ = 1;
    std::optional<std::size_t> minePower_;
    std::optional<std::size_t> mineLevel_;
    std::optional<int> bubble_;
    engine::Scheduler::Handle bubbleTimer_{};
};
