#pragma once

// The festival events (their window, rows and exchanges); this header is all the rest of the client may use
// of it. The lucky draw shows its rows with the row views below.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/base/Node.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace festival {

inline constexpr int kPages = 4;
inline constexpr int kTopButton = 10;

// One row with the sort key of its group.
struct Row {
    pkt::FestivalListItem item;
    std::uint32_t order = 0;
};
using RowList = std::vector<Row>;

struct Festival {
    pkt::FestivalItem info;
    RowList exchangeList;
    std::array<RowList, kPages> pageTable;
};

bool isExchangeRow(const Row& row);

}  // namespace festival

// What the festival windows share: the page tabs, the reward strip, the exchange-row cell, and the claim
// flow of a row (claim at once, pick one gain in the chooser, or buy a count in the quantity dialog) with the
// pending choice it leaves for the reply.

namespace festival {

inline constexpr std::uint8_t kClaimFlag = 2;
inline constexpr std::int64_t kTextCount = 110229;
inline constexpr std::int64_t kTextBuyLimit = 110206;
inline constexpr std::int64_t kTextLimitOnce = 110214;
inline constexpr std::int64_t kTextLimitMany = 110215;

// The first `exchange` entries of the row's rewards, and the rest.
std::vector<pkt::OneReward> costsOf(const pkt::ActivityListItem& state);
std::vector<pkt::OneReward> gainsOf(const pkt::ActivityListItem& state);
// As `getGoodsCount` gives it for the entry's item.
double heldOf(const pkt::OneReward& entry);
bool isCommodity(const pkt::OneReward& entry);
// "3/5": `left` held to 0 ... `total`, then `total`.
std::string progressText(const pkt::ActivityListItem& state);
// The exchange button: on for an `Exchange` row while the festival runs (when that is checked) and the first
// cost is not an item or every cost is held; off for any other state, so a reused cell never keeps the last
// row's button.
bool exchangeEnabled(const Row& row, bool festivalRuns);

// The page tabs along a window's top, "//CheckBox_1" on: each box names its page twice (selected and not)
// and has a red mark. Only the first `used()` show; pages count from 1.
class PageTabs {
  public:
    // `listen` hooks each box to its page: the windows differ in whether they act before the box's own
    // toggle or after it.
    void bind(WidgetBinder& binder, const std::function<void(engine::ui::CheckBox& box, int page)>& listen);
    // One shown tab a name, up to `kPages`; the rest hidden.
    void name(const std::vector<std::string>& names);
    void select(int page);
    // Out of range is ignored: the red mark events carry the server's page.
    void mark(int page, bool on);
    int used() const { return used_; }
    bool shown(int page) const;
    bool selected(int page) const;
    bool marked(int page) const;

  private:
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::ui::Text> checked;
        WidgetRef<engine::ui::Text> unchecked;
        WidgetRef<engine::Node> tip;
    };
    const Tab* at(int page) const;

    std::vector<Tab> tabs_;
    int used_ = 0;
};

// A horizontal reward strip filled from the icon template: costs, the exchange arrow, gains.
class RewardStrip {
  public:
    RewardStrip(GameUI& host, engine::ui::ScrollView& view, const engine::Node* iconModel)
        : host_(&host), view_(view), model_(iconModel) {}

    // Task rows pass no costs and no arrow; greyed costs are those held below their count.
    void fill(const std::vector<pkt::OneReward>& costs, bool arrow, bool greyShort,
              const std::vector<pkt::OneReward>& gains);
    std::size_t icons() const { return icons_; }
    std::size_t greyIcons() const { return grey_; }

  private:
    float add(const pkt::OneReward& entry, bool grey, float x);

    GameUI* host_ = nullptr;
    WidgetRef<engine::ui::ScrollView> view_;
    const engine::Node* model_ = nullptr;
    std::size_t icons_ = 0;
    std::size_t grey_ = 0;
};

struct ExchangeCell {
    WidgetRef<engine::ui::Text> countTag;
    WidgetRef<engine::ui::Text> left;
    // The discount badge; the exchange window has none.
    std::optional<WidgetRef<engine::ui::ImageView>> sell;
    WidgetRef<engine::ui::Widget> button;
    RewardStrip strip;
    std::size_t index = 0;
};

// How a drawn exchange-row cell reads.
struct ShownExchange {
    std::string countTag;
    std::string left;
    bool badge = false;
    bool enabled = false;
    std::size_t icons = 0;
    std::size_t greyIcons = 0;
};
ShownExchange readExchangeCell(const ExchangeCell& cell);

// Binds an exchange-row cell cloned from its template.
ExchangeCell bindExchangeCell(GameUI& host, WidgetBinder& binder, const engine::Node* iconModel, bool badge);
void drawExchangeCell(ExchangeCell& cell, const Row& row, bool festivalRuns);

// The claim flow of one window; `key` tells its chooser answers from others', `flag` routes the claims
// (2 the festivals, 3 the lucky draws).
class Claimer {
  public:
    explicit Claimer(WindowId key, std::uint8_t flag = kClaimFlag) : key_(key), flag_(flag) {}

    // A task row's get button.
    void pressGet(const Row& row);
    // An exchange row's button; `host` hosts the quantity dialog.
    void pressExchange(const Row& row, const PurchaseHost::Ptr& host);
    // The chooser's answer (chosen position from 1); false when it was not this window's.
    bool choiseResult(const ChoiceKey& key, int chosen, const PurchaseHost::Ptr& host);
    PurchaseQuote calPrice(std::int64_t count) const;
    void purchase(std::int64_t count) const;
    // The rewards the claim reply of `row` pays out, counts times the reply's `num`; a chosen gain resets
    // the pending index.
    std::vector<RewardEntry> rewardsOf(const Row& row, const pkt::SC_ActivityGetEncRet& reply);

    struct CountPurchase {
        std::int64_t cost = 0;
        std::int64_t most = 0;
        std::vector<pkt::OneReward> reward;
    };
    std::uint32_t pendingId() const { return id_; }
    std::uint32_t pendingNo() const { return no_; }
    std::uint32_t pendingIndex() const { return index_; }
    const std::optional<CountPurchase>& countPurchase() const { return count_; }

  private:
    void openChooser(const std::vector<pkt::OneReward>& gains) const;
    void openPurchase(const pkt::OneReward& gain, const PurchaseHost::Ptr& host) const;

    WindowId key_;
    std::uint8_t flag_ = kClaimFlag;
    std::uint32_t id_ = 0;
    std::uint32_t no_ = 0;
    std::uint32_t index_ = 0;
    std::optional<CountPurchase> count_;
};

// How a drawn task-row cell reads.
struct ShownTask {
    std::string condition;
    std::string processPro;
    std::string process;
    bool get = false;
    bool getTouchable = false;
    bool getBright = false;
    bool go = false;
    bool claimed = false;
    bool notReached = false;
    std::size_t icons = 0;
};

// The row list of a page: one reused cell kind holding both row templates, task rows (claim, or go to the
// feature) and exchange rows, a trailing spacer after any rows, claims through the host's `Claimer` and the
// reward popup of a claim reply.
class RowListView {
  public:
    static constexpr float kSpacerHeight = 100;

    struct Source {
        // The rows shown and whether their event runs now.
        std::function<const RowList&()> page;
        std::function<bool()> runs;
        // A task row's progress text.
        std::function<std::string(const pkt::ActivityListItem&)> progress;
    };
    struct Templates {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> task;
        WidgetRef<engine::Node> exchange;
        WidgetRef<engine::Node> icon;
    };

    void build(GameUI& host, const std::string& layout, const Templates& templates, Source source,
               Claimer& claimer);
    void reload();
    // Redraws the cells in view from the rows they show, then pays a claim reply's gains unless sold out.
    void updateCell(const pkt::SC_ActivityGetEncRet& reply);
    std::size_t cells() const;
    // The row at `index` as its button would press it.
    void pressRow(std::size_t index);
    void pressGo(std::size_t index);
    std::optional<ShownTask> shownTask(std::size_t index) const;
    std::optional<ShownExchange> shownExchange(std::size_t index) const;
    engine::ui::TableView* table() const { return table_.get(); }

  private:
    struct TaskParts {
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Text> processPro;
        WidgetRef<engine::ui::Text> process;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::ui::Widget> go;
        WidgetRef<engine::Node> claimed;
        WidgetRef<engine::Node> notReached;
        RewardStrip strip;
    };
    struct Cell {
        WidgetRef<engine::Node> task;
        WidgetRef<engine::Node> exchange;
        TaskParts taskParts;
        ExchangeCell exchangeParts;
        std::size_t index = 0;
    };

    // A new cell's two rows, one of each template, bound once.
    std::shared_ptr<Cell> makeCell(engine::Node& made);
    void drawCell(Cell& cell);
    void drawTask(TaskParts& parts, const Row& row);
    const Cell* cellOf(std::size_t index) const;
    PurchaseHost::Ptr purchaseHost() const;

    GameUI* host_ = nullptr;
    std::string layout_;
    std::optional<Templates> templates_;
    Source source_;
    Claimer* claimer_ = nullptr;
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> cells_;
    engine::ui::TableView::Ptr table_;
};

}  // namespace festival

// The festival list as the activity centre's messages and top button 10 drive it.
namespace festival {

// Asks for the festival list; `open` also opens the window when it comes.
void requestList(bool open = false);
// A refreshed activity and a claim reply of the festival family (flag 2).
void applyOne(const pkt::SC_ActivityDataOne& reply);
void applyClaim(const pkt::SC_ActivityGetEncRet& reply);

}  // namespace festival
