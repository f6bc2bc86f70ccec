#pragma once

// The guild hall `LegionHall` (`UI_LegionHallUI`): the guild's card, the member list with the member
// operations by the viewer's position, and the event log tab. Opened from the guild hub; every show asks
// for the base record and the members again, and the member list exists only while the hall is shown.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class CheckBox;
class LoadingBar;
class Button;
}  // namespace engine::ui

class LegionHall : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_HallLayer.csb";
    static constexpr const char* kRowLayout = "legion_HallMemberItem.csb";
    static constexpr const char* kPopupLayout = "legion_Rengming.csb";
    static constexpr const char* kLogRowLayout = "legion_HistoryItem.csb";

    enum Tab : int { Info = 1, Members = 2, Events = 3 };

    // The pictures of a row's operation buttons ("" where the button is hidden).
    struct RowButtons {
        std::string upper;
        std::string lower;
        std::string middle;
        bool operator==(const RowButtons&) const = default;
    };
    // What a viewer at `viewer` (1 owner, 2 deputy, 3 member) sees on a row of a member at `row`.
    static RowButtons rowButtons(int viewer, bool ownRow, int row);

    // The rich text of a log entry; empty for a kind the client does not know.
    static std::string frshStr(const pkt::OneFactionLog& entry);
    // "MM-DD-HH:MM" of a log time on the device's calendar.
    static std::string logTime(std::uint32_t time);

    void onShow(const UIArgs& args) override;
    void onHide() override;

    void selectTab(int tab);
    int tab() const { return tab_; }
    void updateMemberListView();
    void updateInfoLayer();
    void membersChange();
    void updateDynamicLayer(const std::vector<pkt::OneFactionLog>& entries);
    // The event list reached its bottom.
    void onEventListBottom();
    bool eventPageAsked() const { return eventAsked_; }

    // The row buttons and the head icon of member row `index` (from 1).
    void pressUpper(std::size_t index);
    void pressMiddle(std::size_t index);
    void pressLower(std::size_t index);
    void pressHead(std::size_t index);
    // The appointment popup over the hall, or null.
    engine::Node* appointPopup() const { return popup_.get(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> owner;
        WidgetRef<engine::ui::LoadingBar> expBar;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::ui::Text> memberCount;
        WidgetRef<engine::ui::Text> innerTips;
        WidgetRef<engine::ui::Text> outerTips;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> iconBorder;
        std::array<WidgetRef<engine::Node>, 2> applyMarks;
        WidgetRef<engine::Node> disbandWarn;
        std::array<WidgetRef<engine::Node>, 2> changeHints;
        WidgetRef<engine::Node> reviewOwner;
        WidgetRef<engine::Node> reviewDeputy;
        WidgetRef<engine::Node> disband;
        WidgetRef<engine::Node> rename;
        WidgetRef<engine::ui::ListView> members;
        WidgetRef<engine::ui::ListView> events;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> tabs;
        std::array<WidgetRef<engine::Node>, 3> tabChecks;
        std::array<WidgetRef<engine::Node>, 3> tabUnchecks;
        std::array<WidgetRef<engine::Node>, 3> panels;
    };

    void build() override;
    void teardown() override;
    void fillRow(engine::Node& row, std::size_t index);
    int viewer() const;
    bool ownRow(std::size_t index) const;
    void openAppointPopup(std::size_t index);
    void closeAppointPopup();
    void removeMember(std::size_t index);
    void leave();
    void openReview();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr logRowModel_;
    engine::Node::Ptr popup_;
    engine::Node::Ptr retired_;
    int tab_ = Info;
    bool shown_ = false;
    bool eventAsked_ = false;
};
