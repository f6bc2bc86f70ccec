#pragma once

#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include <cstdint>
#include <optional>
#include <vector>

// The privilege requests; each awaits its reply. The replies land in TeQuanActiveDataPool.
namespace TeQuanMsg {

void sendTequanActiveData();
// Chooses a privilege; the reply starts the payment of its recharge. Refused (false, nothing sent) while an
// earlier choice still awaits its payment: until a refusal or the next privilege list settles it.
bool sendTeQuanActiveOperate(std::uint32_t activeid);
// The privileged sweep of the whole queue; nothing is sent while the queue is empty.
bool sendTeQuanCleanOut(std::uint32_t dupType, std::uint32_t times, const TeQuanFlags& flags);
void sendSaveTeQuanPlan(std::uint32_t dupType, const std::vector<std::uint32_t>& checkpointIds,
                        const TeQuanFlags& flags);

// The recharge offer (`idmark`) that pays for a privilege; none for the ids that are not sold so.
std::optional<std::int64_t> rechargeOfferOf(std::uint32_t activeid);

void onModuleLoad();

}  // namespace TeQuanMsg
