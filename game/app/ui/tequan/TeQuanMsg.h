#pragma once

#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include <cstdint>
#include <vector>

// The privilege requests; each awaits its reply. The replies land in TeQuanActiveDataPool.
namespace TeQuanMsg {

void sendTequanActiveData();
// Chooses a privilege; the reply starts the payment of its recharge.
void sendTeQuanActiveOperate(std::uint32_t activeid);
// The privileged sweep of the whole queue; nothing is sent while the queue is empty.
bool sendTeQuanCleanOut(std::uint32_t dupType, std::uint32_t times, const TeQuanFlags& flags);
void sendTequanPlanData();
void sendSaveTeQuanPlan(std::uint32_t dupType, const std::vector<std::uint32_t>& checkpointIds,
                        const TeQuanFlags& flags);

void onModuleLoad();

}  // namespace TeQuanMsg
