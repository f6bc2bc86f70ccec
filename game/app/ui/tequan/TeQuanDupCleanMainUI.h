#pragma once

// The privileged sweep's run window `TeQuanDupCleanMainUI` (`UI_TEQQUANDUP_CLEAN_MAIN_UI`), opened before
// each sweep request of a run: one card per checkpoint swept and per demon fight, shown 0.2 s apart, the
// stamina items held, and the run carried on when the player lets a newly arrived demon go. It shares the
// extended sweep's progress layout and has its own checkpoint card. Closing it ends the run.

#include "app/public/CrossFunctionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/tequan/TeQuanEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TeQuanDupCleanMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cleanupex_MainLayer.csb";
    static constexpr double kCardDelay = 0.2;

    // Whether heroes show as sold: the auto-sell flag of the run as it was when the window was made.
    bool sells() const { return sell_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::Button> finish;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> staminaItems;
    };
    struct Templates {
        engine::Node::Ptr checkpoint;
        engine::Node::Ptr demon;
        engine::Node::Ptr icon;
    };

    void build() override;
    void teardown() override;
    void onResults(const evt::TEQUAN_CLEAN_RESULT& shown);
    void onDemon(const evt::TEQUAN_RUQING_BACK& shown);
    void onOver(const evt::TEQUAN_CLEAN_OVER& shown);
    void onDemonIgnored();
    void onDemonFight();
    void showNext(std::uint64_t list);
    void drawStaminaItems();
    void append(const engine::Node::Ptr& card);
    engine::Node::Ptr card(const pkt::S2C_CleanUp& result);
    engine::Node::Ptr checkpointCard(const pkt::S2C_CleanUp& result);
    engine::Node::Ptr demonCard(const pkt::S2C_CleanUp& result);

    bool sell_ = false;
    std::optional<Widgets> widgets_;
    Templates templates_;
    std::vector<pkt::S2C_CleanUp> shown_;
    std::size_t next_ = 0;
    // Tells the pending step of a list from the steps of the list that replaced it.
    std::uint64_t list_ = 0;
};
