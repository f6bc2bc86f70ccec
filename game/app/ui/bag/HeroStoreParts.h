#pragma once

// What the hero, equipment, treasure and wing stores share: their tab records as the openers pass them, the
// bag-expansion offer, the quality looks of a row, and the entry animation of a list reload, during which
// the fragment rows take no presses.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/InventoryUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace HeroStoreParts {

// The openers pass the store's `StoreTabs`; without them the fallback kinds are used, and anything else is
// logged first.
std::vector<BagTab> readTabs(const UIArgs& args, std::string_view window, std::int64_t firstKind,
                             std::int64_t secondKind);

// A VIP level as the offer writes it: "GM" and the level above `VIPGMFIRST`, else the number.
std::string vipLevelText(std::int64_t vipLevel);
// Shown while a higher VIP level exists, never in review mode.
bool expansionVisible();
// The next VIP level that raises the bag of the kind, asked in the two-choice box with the text id (the level
// and that level's limit); its second button opens the recharge window, hides UI_NoGoods and closes the
// store. Nothing without such a level.
void offerBagExpansion(GameUI& store, std::int64_t showType, std::int64_t textId);

void setQualityColor(engine::ui::Text* label, std::int64_t quality);
// `icon_equip_bg` of the quality; "" outside 1 to 8.
std::string qualityBackground(std::int64_t quality);

// The entry animation of a reload: running for a short while after an animated reload.
class EntryAnimation {
  public:
    static constexpr double kSeconds = 0.3;
    void start(engine::Node& host);
    void stop(engine::Node& host);
    bool running() const { return running_; }

  private:
    bool running_ = false;
    int tag_ = 0;
};

}  // namespace HeroStoreParts
