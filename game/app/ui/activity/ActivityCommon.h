#pragma once

// The renderer of the common activities (the activities the server defines at run time, held by
// `ActivityDataPool`): inside the activity window it answers the icon and page requests of every held
// common activity, builds one panel per activity from three layouts (the list panel with its recycling
// table of reward rows, exchange rows or tier cards; the description panel; the first-recharge panel),
// redraws them when the server sends changes, and carries out what their buttons do: claims (doubled
// sign-ins for VIP players, made-up days), exchanges with the quantity purchase, choose-one rewards, the
// tier previews of continuous recharge, and the jump of an activity to its feature. Its handlers are
// subscribed when the module loads, for the whole run; its panels live from ACTIVITY_LOADINFO to
// ACTIVITY_CLOSE.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/base/Node.h"
#include "engine/ui/TableView.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ActivityCommon {
  public:
    // The key the chooser is opened with; results under other keys are someone else's.
    static constexpr int kChoiceKey = 9999;
    // Panel kinds (`getPanelType`): the ranking page answers the value of `QFChargeRank`.
    static constexpr int kListPanel = 1;
    static constexpr int kDescPanel = 2;
    static constexpr int kFirstChargePanel = 3;

    static ActivityCommon& get();

    // The panel kind of an activity kind: 1, 2, 3, the value of `QFChargeRank`, or 0 for none.
    static std::int64_t getPanelType(std::int64_t kind);
    // The row style of a held activity: 1 reward rows, 2 exchange rows, 3 tier cards, 0 none.
    static int returnCommonActShowType(std::int64_t id);
    // The jump of a common activity to its feature; nothing for no record.
    static void goEvent(const pkt::ActivityOneItem* record);
    // Recomputes the activity's tip from its rows.
    static void checkTip(std::int64_t id);

    // The event handlers.
    void loadTemplates();
    void createIcon(std::int64_t id);
    void createPanel(std::int64_t id);
    void setUpdate(std::int64_t id);
    void updateActivity(std::int64_t id);
    void updateOneInfo(std::int64_t id);
    void close();
    void updateInfo(const pkt::SC_ActivityGetEncRet& reply);
    void choiseResult(const ChoiceKey& key, int index);
    void updatePreviewData(const pkt::SC_LianChongYuLanResult& reply);

    // The panel built for the activity during this opening; null when none.
    engine::Node::Ptr panelOf(std::int64_t id) const;
    // The table view of a built list panel; null otherwise.
    engine::ui::TableView* tableOf(std::int64_t id) const;
    bool previewBusy() const { return previewBusy_; }
    bool templatesLoaded() const { return listTemplate_ != nullptr; }

    void reset();

    struct Panel;
    struct RowParts;
    // What a tier card's back face shows.
    struct TierData {
        std::uint32_t no = 0;
        std::vector<pkt::OneReward> reward;
        std::uint32_t param = 0;
        std::uint32_t rate = 0;
        std::uint32_t discount = 0;
        std::uint32_t left = 0;
        std::uint32_t total = 0;
        std::uint8_t exchange = 0;
    };

  private:
    ActivityCommon();
    ~ActivityCommon();

    struct PendingChoice {
        std::int64_t id = 0;
        std::uint32_t no = 0;
        std::uint32_t base = 0;
        // The chosen reward's place in the row's whole reward list (from 1), until its claim is shown.
        std::uint32_t index = 0;
    };
    struct PendingPurchase {
        std::int64_t unitPrice = 0;
        std::int64_t most = 0;
        std::vector<pkt::OneReward> rewards;
    };
    struct Flip {
        bool turned = false;
        std::optional<TierData> data;
    };

    void fillPanel(Panel& panel, const pkt::ActivityOneItem& record);
    void fillList(Panel& panel, const pkt::ActivityOneItem& record);
    void fillDesc(Panel& panel, const pkt::ActivityOneItem& record);
    void fillFirstCharge(Panel& panel, const pkt::ActivityOneItem& record);
    std::shared_ptr<RowParts> bindRow(engine::Node& row, std::int64_t activity, int style);
    void drawRow(RowParts& parts, std::size_t index);
    void drawRewardRow(RowParts& parts, const pkt::ActivityOneItem& record, const pkt::ActivityListItem& row);
    void drawExchangeRow(RowParts& parts, const pkt::ActivityOneItem& record,
                         const pkt::ActivityListItem& row);
    void drawTierCard(RowParts& parts, const pkt::ActivityOneItem& record, const pkt::ActivityListItem& row);
    void fillBack(RowParts& parts, const TierData& data, bool preview);
    void flipBack(RowParts& parts);
    void setScrollInfo(int style, engine::Node& scroll, const pkt::ActivityListItem& row);
    void redrawCells(Panel& panel);

    // The buttons.
    void onClaim(std::int64_t id, std::uint32_t no);
    void claimStep(std::int64_t id, std::uint32_t no);
    void onMakeUp(std::int64_t id, std::uint32_t no);
    void onExchange(std::int64_t id, std::uint32_t no);
    void onFirstCharge(std::int64_t id);
    void onPreview(std::int64_t id, std::uint32_t no);
    void onTierClaim(std::int64_t id, std::uint32_t no);
    void onTierRecharge();
    void openChooser(const pkt::ActivityListItem& row);
    void openPurchase(const pkt::OneReward& gain, std::int64_t unitPrice, std::int64_t most);
    void showClaimed(const pkt::ActivityOneItem& record, const pkt::SC_ActivityGetEncRet& reply, int kind);

    engine::Node::Ptr listTemplate_;
    engine::Node::Ptr descTemplate_;
    engine::Node::Ptr firstTemplate_;
    // Row templates by style (1 to 3) and the reward cell.
    std::map<int, engine::Node::Ptr> rowTemplates_;
    engine::Node::Ptr itemTemplate_;

    std::map<std::int64_t, std::unique_ptr<Panel>> panels_;
    std::optional<PendingChoice> choice_;
    std::optional<PendingPurchase> purchase_;
    // Flip states by activity and row number, so two continuous-recharge activities keep theirs apart.
    std::map<std::pair<std::int64_t, std::uint32_t>, Flip> flips_;
    bool previewBusy_ = false;
    // The card whose turn is under way (activity id, row number).
    std::optional<std::pair<std::int64_t, std::uint32_t>> turning_;
    // A reload rebuilds the activity's cells: a turn under way on one of them ends there.
    void endTurnOf(std::int64_t id);
};
