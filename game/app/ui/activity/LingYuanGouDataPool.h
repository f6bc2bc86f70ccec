#pragma once

// The zero-price gifts: four packs bought in order, pushed by the server (`SC_OpenZeroRewardUI`); kept for
// the whole run. Top button 25 and its red mark follow the pool; the window is LingYuanGouUI.

#include "app/public/ZeroGiftPacket.h"

#include <cstdint>
#include <optional>
#include <vector>

class LingYuanGouDataPool {
  public:
    static constexpr int kGifts = 4;

    static LingYuanGouDataPool& get();

    void initData(const std::vector<std::uint8_t>& canbuylist, std::uint32_t endtime);
    void updateRedPoint() const;
    void checkIsShow() const;
    // 1 + the highest gift bought; 4 before any push, 5 once gift 4 is bought.
    int getOpenLevel() const;
    bool isOpen() const;
    bool getTypeIsOpen(int gift) const;
    // The purchase reply: the gift last asked for is bought on code 0.
    void purchaseAnswered(const pkt::SC_BuyZeroRewardRet& msg);

    std::optional<std::vector<std::uint8_t>> canbuylist;
    std::uint32_t endtime = 0;
    std::optional<int> lastPurchase;
    // A purchase is on its way; a second one waits for its reply, which names no gift.
    bool purchasing = false;

    void reset() { *this = LingYuanGouDataPool{}; }
};

// Remembers the gift and sends the purchase (no waiting layer); refused while one is on its way.
bool send_CS_BuyZeroReward(int gift);
