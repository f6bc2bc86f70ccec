#pragma once

#include "app/global/EventManager.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/fightend/FightEndCells.h"

#include "engine/base/Node.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The frame every result window follows: load the layout, build the cells in playing order, play them one
// after another, and arm the background tap only when the last cell has started. The tap closes the window
// and stops the battle unless the window hands over to a follow-up window.
class FightEndBaseUI : public GameUI {
  public:
    void playResultAnim();
    void runNextAnim();
    void registCloseEvent();
    bool isArmed() const { return armed_; }
    // The grade the banner shows, by the window's rule.
    virtual int getFightResult() const = 0;

  protected:
    virtual std::string layoutFile() const = 0;
    virtual std::string panelBgName() const { return "Panel_Bg"; }
    // The panel whose direct children are the cell nodes; empty: the cells are found by name anywhere.
    virtual std::string cellPanel() const { return {}; }
    // Creates the cells in playing order (addCell).
    virtual void initView() = 0;
    // The armed background tap.
    virtual void onCloseTap();
    // Whether the add step starts the cells; a window that starts them from onShow says no.
    virtual bool playOnAdd() const { return true; }
    void build() override;
    void teardown() override;

    // A binder over the cell node of that name anywhere in the layout, for the cell to bind its parts.
    WidgetBinder cellBinder(const std::string& name);
    // The binder over the whole layout, from the build step on.
    WidgetBinder& layoutBinder() { return *binder_; }
    template <class Cell, class... Args>
    Cell& addCell(const std::string& nodeName, Args&&... args) {
        WidgetBinder binder = cellBinder(nodeName);
        auto cell = std::make_unique<Cell>(cellCallback(), binder, std::forward<Args>(args)...);
        Cell& ref = *cell;
        uiAnimTable.push_back(std::move(cell));
        return ref;
    }
    // Closes this window and stops the battle.
    void closeAndStop();
    // Opens the drop-reward window with the list and closes; with no entries, closes and stops the battle.
    void closeWithDrops(const std::vector<pkt::OneReward>& drops);
    // Opens the pick-card window with the first card reward and closes; with none, closes and stops the
    // battle.
    template <class CardReward>
    void closeWithCard(const std::vector<CardReward>& cards) {
        if (cards.empty()) {
            closeAndStop();
            return;
        }
        openPickCard(cards.front().rewardtype, cards.front().rewardid, cards.front().count);
    }
    // Closes, stops the battle, then hands the end back to the feature with its event.
    void closeStopAndSend(const EventId& event);

    engine::Node::Ptr root;
    engine::ui::Widget* panelBg = nullptr;
    std::vector<std::unique_ptr<FightEndCellUI>> uiAnimTable;
    std::size_t animIndex = 0;

  private:
    void openPickCard(std::int64_t rewardType, std::int64_t rewardId, std::int64_t count);
    FightEndCellUI::Callback cellCallback();
    bool armed_ = false;
    // Over the layout, from the build step on.
    std::optional<WidgetBinder> binder_;
};

// Amount texts of the win windows: the base and, with an extra above 0, "+" and text 111998 of the extra.
namespace FightEndTexts {
std::string coins(std::uint32_t coins, std::uint32_t extra);
// Text 110402 at the level cap, whatever the extra.
std::string exp(std::uint32_t exp, std::uint32_t extra);
}  // namespace FightEndTexts
