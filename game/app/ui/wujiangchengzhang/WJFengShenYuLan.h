#pragma once

// The preview of a hero's deified form `UI_WJFengShenYuLan`: a hero record from the deification tab, or a
// hero definition id from the hero atlas, where an orange or red hero previews its gold form. The
// picture, the skills of that form by slot and its talents. A tap anywhere closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/HeroGrowthShared.h"

#include <cstdint>
#include <string>
#include <vector>

class WJFengShenYuLan : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroFengShenYuLan.csb";

    struct Preview {
        std::int64_t kind = 0;
        std::int64_t tplevel = 0;
        bool gold = false;      // the atlas's gold form
        bool promoted = false;  // an owned gold-promoted hero
    };
    struct SkillEntry {
        int slot = 0;  // 1 basic attack, 2 ultimate, 3 combined, 4 super combined
        std::int64_t skillId = 0;
        std::string text;
    };
    // The filled slots in slot order.
    static std::vector<SkillEntry> skillEntries(const gamedata::PartnerBaseRow& row, bool gold);
    // "[name] info" lines joined by line breaks; empty without talents.
    static std::string talentText(const gamedata::PartnerBaseRow& row, bool gold);
    static std::int64_t modelOf(const gamedata::PartnerBaseRow& row, const Preview& preview);

    using Args = HeroGrowthShared::PromotionPreviewArgs;

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Preview preview_;
    bool known_ = false;
    bool book_ = false;
};
