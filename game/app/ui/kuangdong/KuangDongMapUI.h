#pragma once

// The map view that the mine window and the glaze-cave window share: 36 cell views cloned from the layout's
// model, the draw of a cell, the locks, the busy flag and the input block, the dig animation, the counts with
// their countdowns and the count purchase. Each window supplies its pool, its requests and its touches.

#include "app/public/CommonPacketRuins.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/kuangdong/KuangDongMapPool.h"
#include "app/ui/kuangdong/KuangDongTables.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KuangDongMapUI : public GameUI {
  public:
    static constexpr const char* kLayout = "kuangDong_MainLayer.csb";
    static constexpr const char* kMapFolder = "kuangdong/map/";
    static constexpr float kCellWidth = 101;
    static constexpr float kCellHeight = 94;
    static constexpr double kDigDelay = 0.8;
    static constexpr int kRockPictures = 28;
    static constexpr std::int64_t kLockedText = 154007;
    static constexpr const char* kNoDigs = "挖掘次数不足够";
    static constexpr const char* kNoAttacks = "攻击次数不足够";
    static constexpr const char* kCapReached = "今日购买次数已达上限!";
    static constexpr const char* kNoDiamonds = "钻石不足，请充值";

    // The picture of a cell kind (1 to 7), from the folder of map pictures.
    static std::string kindPicture(std::uint8_t kind);

    // True while a neighbour of the cell is a standing monster.
    bool checkHaveLiftMonster(int pos) const;
    // The price of n counts of that kind with `bought` already bought today.
    std::int64_t calcBuyPrice(int buyType, std::int64_t bought, std::int64_t count) const;
    void tryBuyTimes(int buyType);
    void onClickedEvent(int pos);
    bool busy() const { return busyFlag(); }
    bool inputBlocked() const;

  protected:
    struct Cell {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> item;
        WidgetRef<engine::ui::ImageView> lock;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> shopTip;
        WidgetRef<engine::ui::Widget> map;
        WidgetRef<engine::ui::Widget> click;
        WidgetRef<engine::ui::Text> balance;
        WidgetRef<engine::ui::ImageView> balanceIcon;
        WidgetRef<engine::ui::Text> layer;
        std::array<WidgetRef<engine::ui::Text>, 2> counts;
        std::array<WidgetRef<engine::ui::Text>, 2> countdowns;
        std::array<WidgetRef<engine::Node>, 2> captions;
        std::array<WidgetRef<engine::Node>, 2> fullNotes;
    };

    // What each window reads and sends.
    virtual const KuangDongCounts& pool() const = 0;
    virtual KuangDongTables::MineMap mapKind() const = 0;
    virtual const char* buyTitle(int buyType) const = 0;
    virtual void sendBuy(int buyType, std::uint32_t count) const = 0;
    virtual bool glows(std::uint8_t kind) const = 0;
    virtual double currency() const = 0;
    virtual void sendDigg(std::uint8_t pos) const = 0;
    virtual void sendOpenBox(std::uint8_t pos) const = 0;
    virtual void sendFight(std::uint8_t pos) const = 0;
    // The touch on a free cell of a kind only this map answers (entries and exits).
    virtual void touchSpecial(int pos, const pkt::SC_Gezi& cell) = 0;
    // The window class's busy flag, kept across openings.
    virtual bool& busyFlag() const = 0;

    const std::vector<pkt::SC_Gezi>* mapData() const { return pool().mapCells(); }
    std::uint32_t digs() const { return pool().getDiggNum(); }
    std::uint32_t attacks() const { return pool().getAttackNum(); }
    std::uint32_t bought(int buyType) const;
    std::int64_t countdown(int buyType) const;
    // The touch on a free cell in state 0, after the common checks.
    void touchCell(int pos, const pkt::SC_Gezi& cell);
    // Loads the layout and builds the 36 cell views.
    WidgetBinder buildMap();
    void initInfo(int pos);
    void updateLock();
    void initZhuang();
    void updateDiggTimes();
    void updateCD();
    void updateGoldInfo();
    void updateMapMess(std::uint8_t pos, const pkt::SC_Gezi& block);
    void diggBack(std::uint8_t pos, const pkt::SC_Gezi& block);
    void udpateDataMap(bool showLayer, std::uint32_t layer);
    void setInputBlock(bool on);
    void setBusy(bool on) { busyFlag() = on; }
    // A refused request the map was waiting for: touches are taken again.
    void releaseMap() {
        setBusy(false);
        if (w_) {
            setInputBlock(false);
        }
    }

    std::optional<Widgets> w_;
    // Made when the map is built, one per cell.
    std::vector<Cell> cells_;
};
