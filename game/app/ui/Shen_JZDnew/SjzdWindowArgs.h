#pragma once

// What the tower window hands the tower's other windows when it opens them by id: one struct per window,
// carried as the request's only value. The windows themselves live elsewhere and read these types.

#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace sjzdwin {

// The box window's pages.
enum class LocBox { LOCBOX_FX = 1, LOCBOX_FIRST = 2, LOCBOX_GET = 3, LOCBOX_JXBX = 4 };

// UI_SJZDNEW_JSBOX: callback(count, kept).
struct JSBoxArgs {
    LocBox page = LocBox::LOCBOX_FX;
    std::uint8_t layer = 0;
    // Other than 0 right after a fight.
    int startStars = 0;
    std::function<void(int, bool)> callback{};
};

// UI_SJZDNEW_SELECTSHUXING: callback(the last purchase reply, when there was one).
struct SelectShuxingArgs {
    std::uint8_t layer = 0;
    std::function<void(const std::optional<pkt::SC_Sjzd_ChooseProp>&)> callback{};
};

// UI_SJZDNEW_JIESUANUI.
struct JieSuanArgs {
    std::uint8_t layer = 0;
    UICallback callback{};
};

// UI_SJZDNEW_SELECTDEFFICULTYUI.
struct SelectDifficultyArgs {
    std::uint8_t layer = 0;
    std::int64_t defineid = 0;
    int stageIdx = 0;
};

// UI_SJZDNEW_SAODANGSETUP: callback(autoSweep, boxes).
struct SaoDangSetUpArgs {
    int target = 0;
    std::function<void(bool, int)> callback{};
};

// UI_SJZDNEW_SHAODANGUI: callback(last stage swept, last automatic bonus reply).
struct ShaodangArgs {
    std::uint8_t layer = 0;
    bool autoSweep = false;
    int boxes = 0;
    std::function<void(int, const std::optional<pkt::SC_Sjzd_ChooseProp>&)> callback{};
};

// UI_SJZDSecret: callback once the purchase is confirmed.
struct SecretArgs {
    UICallback callback{};
};

// UI_SJZDNEW_JIANGLIYULAN.
struct JiangLiYulanArgs {
    std::uint8_t layer = 0;
};

}  // namespace sjzdwin
