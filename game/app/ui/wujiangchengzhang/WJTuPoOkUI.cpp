/*
 * Fills the window that follows a successful breakthrough. The passed hero serves as a key: its
 * uuid fetches the inventory's record, whose level is already the new one, so the "before" column
 * is worked out from one level lower. Hiding and tearing down both clear the breakthrough lock
 * taken by the tab's button, and until it is cleared that button ignores presses.
 */
#include "app/ui/wujiangchengzhang/WJTuPoOkUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

#include "engine/actions/Actions.h"

#include <string>

#include "app/ui/wujiangchengzhang/GrowthDisplay.h"

HG_REGISTER_WINDOW(WJTuPoOkUI);

namespace {

using growth::kAttributeKeys;

// The main partner shows the player's own name, other heroes a table name chosen by level. Level 0
// adds no suffix, while level 3 ends in "+3".
std::string levelName(const bag::HeroRecord& hero, std::int64_t level) {
    std::string name = itemloader::IsMainPartner(hero.data.defineid)
                           ? PlayerData::get().getName()
                           : GlobalFun::getNameByTpLevel(hero.row->name, level);
    if (level > 0) {
        name += "+" + std::to_string(level);
    }
    return name;
}

}  // namespace

void WJTuPoOkUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void WJTuPoOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_root", [this] { close(); });
    auto* oldName = binder.need<engine::ui::Text>("//Text_name_old");
    auto* newName = binder.need<engine::ui::Text>("//Text_name_new");
    auto* model = binder.need<engine::ui::ImageView>("//Image_model");
    auto* talentName = binder.need<engine::ui::Text>("//Text_talent_name");
    auto* talentInfo = binder.need<engine::ui::Text>("//Text_talent_info");
    engine::Node* title = binder.need<engine::Node>("//Image_title");
    std::array<engine::ui::Text*, 4> before{};
    std::array<engine::ui::Text*, 4> after{};
    for (std::size_t i = 0; i < 4; ++i) {
        before[i] = binder.need<engine::ui::Text>("//Text_old_" + std::string(kAttributeKeys[i]));
        after[i] = binder.need<engine::ui::Text>("//Text_new_" + std::string(kAttributeKeys[i]));
    }
    // The title stays hidden for one second, then appears at double size and shrinks to normal in
    // half a second, settling at 1.5 seconds.
    title->setVisible(false);
    title->setScale(2);
    title->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::Show::create(),
                                              engine::ScaleTo::create(0.5, 1)));

    const bag::HeroPtr hero =
        args_.hero ? InventoryData::get().GetHeroDataWithUUID(args_.hero->data.uuid) : bag::HeroPtr();
    // The close handler is bound above this exit, so a window without a usable hero can still be
    // closed, which releases the lock.
    if (!hero || hero->row == nullptr) {
        return;
    }
    const std::int64_t level = hero->data.tplevel;
    // A hero with jinjiang 1 is coloured one quality step higher, so colour 4 becomes 5.
    std::int64_t quality =
        GlobalFun::getRewardUiInfo(RewardType::partner, hero->data.defineid, hero->data.fslevel).color;
    if (hero->data.jinjiang == 1) {
        ++quality;
    }
    for (auto [label, shown] : {std::pair{oldName, level - 1}, std::pair{newName, level}}) {
        label->setString(levelName(*hero, shown));
        label->setTextColor(growth::qualityColor(quality));
    }
    // Both lookups share hero level and fslevel and differ in breakthrough level alone, so the two
    // columns show what this one step changed.
    const auto oldValues =
        gamedata::GetPartnerAttr(hero->data.defineid, hero->data.level, level - 1, hero->data.fslevel);
    const auto newValues =
        gamedata::GetPartnerAttr(hero->data.defineid, hero->data.level, level, hero->data.fslevel);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto o = oldValues.find(kAttributeKeys[i]);
        const auto n = newValues.find(kAttributeKeys[i]);
        // An attribute missing from the map shows as 0, and fractions are cut off, so 120.9 reads
        // 120.
        before[i]->setString(std::to_string(static_cast<std::int64_t>(o != oldValues.end() ? o->second : 0)));
        after[i]->setString(std::to_string(static_cast<std::int64_t>(n != newValues.end() ? n->second : 0)));
    }
    const std::int64_t modelId =
        hero->data.jinjiang == 1 ? hero->row->goldmodelID
                                 : gamedata::getTuPoFaceModel(*hero->row, level, hero->data.fslevel).model;
    GlobalFun::setHeroModle(model, modelId);
    const gamedata::Json* talent =
        gamedata::loader().getConfigByID("partnertianfu", breakthrough::talentAt(*hero, level));
    if (talent != nullptr) {
        talentName->setString(
            GlobalFun::getConsStr(breakthrough::kTalentText, talent->value("name", std::string())));
        talentInfo->setString(talent->value("tianfuinfo", std::string()));
    }
}

// Frees the tab's button for the next attempt.
void WJTuPoOkUI::onHide() {
    WJTuPoUI::setIsTuPo(false);
}

// Covers a window destroyed without being hidden first; clearing the lock twice changes nothing.
void WJTuPoOkUI::teardown() {
    WJTuPoUI::setIsTuPo(false);
}
