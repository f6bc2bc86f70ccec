#pragma once

// The store window `StoreUI` (`UI_STORE`): the recruitment entries with their countdowns and the ticket bar,
// the item goods with their price ladder, and the VIP gift packs. Its class-level operations work without an
// open window: the recruit-in-progress flag, the price rule of store goods and the quantity dialog's purchase
// host for them (`storePurse` passes it).

#include "app/public/HeroStorePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/StoreTable.h"
#include "app/ui/common/UITableViewEx.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct StoreItem;

class StoreUI : public GameUI, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "store.csb";
    static constexpr std::int64_t kFactionFunction = 25;
    static constexpr std::int64_t kTwentyVip = 8;
    static constexpr std::int64_t kSoldOutText = 110109;
    static constexpr std::int64_t kLimitText = 110108;
    static constexpr std::int64_t kGiftVipText = 110328;
    static constexpr std::int64_t kGiftTooLowText = 110329;
    static constexpr float kSpacer = StoreListParts::StoreTable::kBlankRowHeight;

    // The quantity dialog for a store goods: the record and the host, as the store and `storePurse` open it.
    static ShopPurchaseUI::Args purchaseArgs(const StoreItem& entry);
    // The VIP levels the gift tab lists: 0 to VIP + 2 (no higher than the top level), less those bought.
    static std::vector<std::int64_t> giftLevels(std::int64_t vip, std::int64_t topLevel,
                                                const std::vector<std::int64_t>& bought);

    // The host shared by every opening: it keeps no state.
    static PurchaseHost::Ptr purchaseHost();

    // Set after a draw is sent; while set the recruitment entries do nothing.
    static void setIsZhaoJiang(bool flag);
    static bool isZhaoJiang();

    struct PurchaseNumber {
        std::int64_t count = 0;
        std::int64_t total = 0;
    };
    // How many of the wanted count the diamond balance pays for, from purchase number `first` on, and their
    // price: a `storeitemprice` ladder with the store's discount, or the entry's flat price without one.
    static PurchaseNumber calPurchaseNumber(const StoreItem& entry, std::int64_t defineid,
                                            std::int64_t wanted, std::int64_t first = 1);
    // The same rule on given inputs (a ladder, or none for the flat price).
    static PurchaseNumber priceRule(const std::optional<std::vector<double>>& ladder, double flatPrice,
                                    double priceoff, double diamonds, std::int64_t wanted,
                                    std::int64_t first);

    void onShow(const UIArgs& args) override;

    int tab() const { return tab_; }
    // The page choice of `SHOP_CHOISEPAGE`: tab, whether cells animate, the goods position to bring into
    // view.
    void choisePage(int tab, bool animate = true, std::int64_t position = 1);
    // Recruitment entry n: 1 good pool, 2 premium pool, 3 faction pool, 4 twenty-draw.
    engine::Node* getBtn(int n) const;
    const std::vector<std::int64_t>& gifts() const { return gifts_; }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;
    void scrollViewDidScroll(engine::ui::TableView* table) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> tickets;
        WidgetRef<engine::ui::ListView> pools;
        std::array<WidgetRef<engine::Node>, 3> views;
        std::array<WidgetRef<engine::Node>, 3> checked;
        std::array<WidgetRef<engine::Node>, 3> unchecked;
        std::array<WidgetRef<engine::ui::Text>, 3> ticketCounts;
        std::array<WidgetRef<engine::ui::ImageView>, 3> ticketIcons;
        // Red points the layout may lack.
        std::array<std::optional<WidgetRef<engine::Node>>, 3> tabRed;
    };

    struct Entry {
        engine::Node::Ptr node;
        WidgetRef<engine::Node> red;
        // The four entry layouts differ: each has only some of these.
        std::optional<WidgetRef<engine::ui::Text>> countdown;
        std::optional<WidgetRef<engine::ui::Text>> price;
        std::optional<WidgetRef<engine::ui::ImageView>> priceIcon;
        std::optional<WidgetRef<engine::Node>> free;
        std::optional<WidgetRef<engine::Node>> discount;
        std::optional<WidgetRef<engine::Node>> first;
        std::optional<WidgetRef<engine::ui::Text>> left;
        std::optional<WidgetRef<engine::ui::ImageView>> button;
        std::optional<WidgetRef<engine::ui::ImageView>> title;
        std::optional<WidgetRef<engine::ui::ImageView>> tips;
    };
    struct GoodsCell {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> discount;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::ui::Text> limit;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Button> buy;
    };
    struct GiftCell {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> fullPrice;
        WidgetRef<engine::ui::Button> buy;
    };

    void build() override;
    void selectTab(int tab);
    void requestData();
    void addEntries();
    void drawEntries();
    void drawTickets();
    void openPool(int poolType);
    void heartbeat(double dt) override;
    void reloadGoods();
    void buyGoods(std::size_t index);
    void rebuildGifts();
    void buyGift(std::size_t index);
    void onGiftBought();
    static std::shared_ptr<GoodsCell> bindGoods(WidgetBinder& binder);
    bool drawGoods(const GoodsCell& cell, std::size_t index);
    static std::shared_ptr<GiftCell> bindGift(WidgetBinder& binder);
    bool drawGift(const GiftCell& cell, std::size_t index);
    Entry bindEntry(const engine::Node::Ptr& node, const char* name);
    // The VIP level the gift list was last built for; it outlives the window.
    static std::int64_t& lastGiftVip();

    int tab_ = 1;
    std::optional<Widgets> widgets_;
    std::array<engine::Node::Ptr, 4> entryTemplates_{};
    std::array<std::optional<Entry>, 4> entries_{};
    bool factionAdded_ = false;
    bool twentyAdded_ = false;
    engine::Node::Ptr spacer_;
    StoreListParts::StoreTable goods_;
    StoreListParts::StoreTable giftTable_;
    std::vector<std::int64_t> gifts_;
    std::optional<std::pair<std::size_t, std::int64_t>> buyingGift_;
    // A page choice waiting for the goods list: animate flag and goods position.
    std::optional<std::pair<bool, std::int64_t>> jump_;
    // The guide finger over a buy button while it shows.
    engine::Node::Ptr finger_;
    bool placingFinger_ = false;
    double beat_ = 0;
};
