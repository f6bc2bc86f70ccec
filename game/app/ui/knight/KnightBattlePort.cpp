// Fills the battle's and the guide's hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/knight/FormationStore.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::get().mainHeroDefineId = []() -> std::optional<std::int64_t> {
        const bag::HeroPtr mainHero = getMainPartner();
        return mainHero ? std::optional<std::int64_t>(mainHero->data.defineid) : std::nullopt;
    };
    GuideServices::Hooks& guide = GuideServices::get();
    guide.mainHeroBreakthrough = [] {
        const bag::HeroPtr hero = getMainPartner();
        return hero ? static_cast<std::int64_t>(hero->data.tplevel) : 0;
    };
    guide.firstPositionHasWeapon = [] { return getPartnerHadEquip(1, FormationPosType::weapon); };
    return true;
}();

}  // namespace
