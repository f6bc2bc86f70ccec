#pragma once

#include "app/ui/GameUI/GameUI.h"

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
    static eUI windowOf(int entry);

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
        engine::ui::Widget* panel = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Text* explain = nullptr;
        engine::Node* unopen = nullptr;
        engine::Node* cdLabel = nullptr;
        engine::ui::Text* cd = nullptr;
        engine::Node* running = nullptr;
        std::array<engine::Node*, 3> signs{};
        engine::Node* red = nullptr;
        EntryState state{};
        engine::Node::Ptr keep;
    };

    void build() override;
    void setBtnInfo(int entry, const EntryState& state);
    void updateTime(int entry);
    void updateRed(int entry, bool on);
    void touchEntry(int entry);

    std::array<Entry, 4> entries_{};
    std::optional<Widgets> widgets_;
    std::vector<int> order_;
};
