#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The mystery realm hub `MysteryMainUI` (`UI_MysteryMain`): one entry per game with its state, countdown and
// red dot, open entries first.
class MysteryMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MainLayer.csb";
    static constexpr std::int64_t kHelp = 9;
    static constexpr std::int64_t kSettlingText = 110682;

    enum class State { Running = 1, Claim = 2, Settling = 3 };
    struct EntryState {
        bool open = false;
        State state = State::Running;
    };
    // From the play countdown P and the claim countdown R.
    static EntryState entryState(std::int64_t play, std::int64_t claim);
    // Entries 1 to 4 ordered: open before closed, then by state, the entry order among equals.
    static std::vector<int> order(const std::array<EntryState, 4>& states);
    static WindowId windowOf(int entry);

    void onShow(const UIArgs& args) override;

    void btnEvent(int entry);
    void updateInfo();
    const std::vector<int>& shownOrder() const { return order_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> list;
    };

    struct Entry {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> explain;
        WidgetRef<engine::Node> unopen;
        WidgetRef<engine::Node> cdLabel;
        WidgetRef<engine::ui::Text> cd;
        WidgetRef<engine::Node> running;
        std::array<WidgetRef<engine::Node>, 3> signs;
        WidgetRef<engine::Node> red;
        EntryState state{};
        engine::Node::Ptr keep;
    };

    void build() override;
    void setBtnInfo(int entry, const EntryState& state);
    void updateTime(int entry);
    void updateRed(int entry, bool on);
    void touchEntry(int entry);
    Entry bindEntry(WidgetBinder& binder, int entry);

    // Filled in entry order when the window is built.
    std::vector<Entry> entries_;
    std::optional<Widgets> widgets_;
    std::vector<int> order_;
};
