#pragma once

// The atlas's entry window `HandbookSelectUI` (`UI_HandBookSelectUI`): for each of the four camps the
// collected and total heroes of the five atlas qualities and a red point while a collection reward waits.
// A camp opens its camp window. The close button brings the chat barrage back; a touch on the background
// closes without that notice.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <vector>

class HandbookSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "handbookSelectUI.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Camp {
        std::int64_t camp = 0;
        WidgetRef<engine::ui::ImageView> red;
        // By quality, red first: the count text and its caption.
        std::array<WidgetRef<engine::ui::Text>, 5> counts;
        std::array<WidgetRef<engine::ui::Text>, 5> captions;
    };

    void build() override;
    void drawCounts();
    void drawRedPoints();

    std::vector<Camp> camps_;
};
