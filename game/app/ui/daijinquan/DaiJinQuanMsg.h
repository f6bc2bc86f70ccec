#pragma once

// The vouchers' requests and replies (`app/ui/daijinquan`): the claim of the claimable amount, the log, and
// the result of a voucher payment, matched to the voucher goods by product name.

#include "app/public/CommonPacketRecharge.h"
#include "app/public/VoucherPacket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DaiJinQuan {

inline constexpr std::size_t kShownGoods = 5;
inline constexpr const char* kYuan = "元";

void CSGetDJQEnc();
void CSGetDJQLog();
void CSDJQListQuest();
void RecvSC_ChargeOk_DJQ(const pkt::SC_ChargeOk_DJQ& msg);
void RecvSC_GetDJQEncRet(const pkt::SC_GetDJQEncRet& msg);
void RecvSC_GetDJQLogRet(const pkt::SC_GetDJQLogRet& msg);

// Yuan to pay: worthmoney × factor / 10000, taken up to the next whole yuan.
std::uint32_t price(std::uint32_t worthmoney, std::uint32_t factor);
// The price of a good under the list's discounts: the first-purchase factor when `first` is 0.
std::uint32_t priceOf(const pkt::OneDJQ& good, const pkt::SC_DJQList& list);
// The good of the last list with that name; nothing for a product the list does not hold.
std::optional<pkt::OneDJQ> goodNamed(std::string_view name);
// Only Android and Windows devices ask for the list when the menu opens.
bool asksForList();
// The floating tip.
void floatTip(const std::string& text);

void onModuleLoad();

}  // namespace DaiJinQuan
