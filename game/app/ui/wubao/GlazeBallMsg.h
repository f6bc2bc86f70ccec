#pragma once

// The glaze-ball lottery's requests and the handlers of its replies (`app/ui/wubao/GlazeBallMsg`). Each
// request awaits its reply.

#include <cstdint>
#include "app/ui/wubao/Wubao.h"

// 1 for one draw, 10 for ten.
void sendWuBaoChouJiang(int drawType);
void SendOpenWuBaoBaoXiang();

namespace GlazeBallMsg {
inline constexpr const char* kModule = "app/ui/wubao/GlazeBallMsg";
inline constexpr const char* kEnded = "Vashtor，活动已经结束";
}  // namespace GlazeBallMsg
