/*
 * Answers what level a blessing has, whether its conditions and costs are met, and draws the
 * overview window from those answers. The static functions combine three sources: the level
 * ladders of the config table, the levels stored with the lineup, and the lineup's present state.
 * The window keeps a list of blessings in blessings_, where the index is also the panel index.
 * build() fills the list, initData() draws it on each show, and a level-up reply rebuilds and
 * redraws it. A tap on a panel hands its entry to the upgrade window.
 */
#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GodBlessingTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shenjiang_shop/ShenYouUpgradeUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(ShenYouMainUI);

namespace {

// Levels count from 1 while the ladder counts from 0, so level 3 is element 2. Level 0 and
// anything past the last row give null. The test for level < 1 comes before the cast, which would
// turn a negative level into a huge index.
const gamedata::GodLevelRow* godRowOf(std::int64_t godId, std::int64_t level) {
    const auto* ladder = gamedata::loader().row<gamedata::GodLadder>(gamedata::kGodTable, godId);
    if (ladder == nullptr || level < 1 || static_cast<std::size_t>(level) > ladder->size()) {
        return nullptr;
    }
    return &(*ladder)[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// A cost with fewer than three fields counts as not covered, so a malformed row blocks the upgrade
// instead of making it free.
bool ShenYouMainUI::costCovered(const std::vector<std::int64_t>& cost, bool prompt) {
    if (cost.size() < 3) {
        return false;
    }
    // Commodities are counted by item id. Other reward types are checked by type and amount alone,
    // so cost[1] plays no part for them.
    if (cost[0] == RewardType::commodity) {
        return InventoryData::get().ItemEnough(ItemShowType::nomalcom, cost[1], cost[2], std::nullopt,
                                               prompt);
    }
    return PlayerData::get().isGoodsEnough(cost[0], static_cast<double>(cost[2]), prompt);
}

const gamedata::GodLevelRow* ShenYouMainUI::levelRow(std::int64_t godId, std::int64_t level) {
    return godRowOf(godId, level);
}

// The result is ordered by id, and build() and updateUpGrade() copy it in that order, which fixes
// which blessing sits in which panel. Without the config table the map is empty.
std::map<std::int64_t, GodBlessing> ShenYouMainUI::getGoldData() {
    std::map<std::int64_t, GodBlessing> blessings;
    if (const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::kGodTable)) {
        for (const auto& [id, row] : table->rows()) {
            blessings[id] = GodBlessing{id, 0};
        }
    }
    // Stored levels are read only with a full lineup; until then each blessing reports level 0,
    // even if a higher one is stored. A stored id that the table lacks is dropped.
    if (hasFullLineup()) {
        for (const GodOwned& owned : getGodSpeed()) {
            if (const auto found = blessings.find(owned.defineid); found != blessings.end()) {
                found->second.level = owned.level;
            }
        }
    }
    return blessings;
}

std::int64_t ShenYouMainUI::getMaxLevel(std::int64_t godId) {
    return gamedata::godHighestLevel(godId);
}

bool ShenYouMainUI::levelHolds(std::int64_t godId, std::int64_t level) {
    return FormationRuntimeMgr::get().calcGodActLevel(godId, level).has_value();
}

// Walks upward and reports the first gap. For level 4 with level 3 failing the result is (false,
// 3), whatever level 4 says, so callers show failing - 1 = 2 as the intact level. Level 0 skips
// the loop and gives (true, 0).
std::pair<bool, std::int64_t> ShenYouMainUI::checkOldGrade(std::int64_t godId, std::int64_t level) {
    for (std::int64_t i = 1; i <= level; ++i) {
        if (!levelHolds(godId, i)) {
            return {false, i};
        }
    }
    return {true, level};
}

bool ShenYouMainUI::checkMianRed() {
    for (const auto& [id, blessing] : getGoldData()) {
        const std::int64_t next = blessing.level + 1;
        // The cheap tests come first: a blessing at its highest open level or with an unmet next
        // condition never reaches the cost check.
        if (blessing.level >= getMaxLevel(id) || !levelHolds(id, next)) {
            continue;
        }
        const gamedata::GodLevelRow* row = godRowOf(id, next);
        if (row == nullptr) {
            continue;
        }
        bool covered = true;
        for (const std::vector<std::int64_t>& cost : row->GainCost) {
            // Each cost is checked on its own, without a prompt, because a red point query must
            // not open windows. A row with no costs counts as covered.
            covered = covered && costCovered(cost, false);
        }
        if (covered) {
            return true;
        }
    }
    return false;
}

std::string ShenYouMainUI::panelText(const GodBlessing& blessing) {
    const std::int64_t max = getMaxLevel(blessing.defineid);
    // Level 0 has no row of its own, so its panel borrows the name from level 1 and shows 0.
    const gamedata::GodLevelRow* row =
        blessing.level > 0 ? godRowOf(blessing.defineid, blessing.level) : nullptr;
    if (row == nullptr) {
        const gamedata::GodLevelRow* first = godRowOf(blessing.defineid, 1);
        return (first != nullptr ? first->GodName : "") + "0/" + std::to_string(max);
    }
    const auto [intact, failing] = checkOldGrade(blessing.defineid, blessing.level);
    // With level 5 stored and level 3 failing, the panel shows 2, not 5. If level 1 itself fails
    // it shows 0, though the blessing keeps its stored level.
    const std::int64_t shown = intact ? blessing.level : failing - 1;
    return row->GodName + std::to_string(shown) + "/" + std::to_string(max);
}

void ShenYouMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::GOD_SPEED_ACK&) { updateUpGrade(); });
}

void ShenYouMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::setBgAdapation(binder.need<engine::ui::Widget>("//Image_bg"));
    // Layout names count from 1 and the array from 0, so index 0 is Panel_god_1.
    const auto panels = refsOf<engine::Node, kPanels>([&binder](std::size_t k) -> engine::Node& {
        return binder.ref<engine::Node>("//Panel_god_" + std::to_string(k + 1));
    });
    const auto part = [this, &panels](std::size_t k) {
        return binderFor(*panels[k], "blessing " + std::to_string(k + 1));
    };
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .soon = binder.ref<engine::Node>("//Panel_soon"),
        .panels = panels,
        .texts = refsOf<engine::ui::Text, kPanels>(
            [&](std::size_t k) -> engine::ui::Text& { return part(k).ref<engine::ui::Text>("//Text_name"); }),
        .holders = refsOf<engine::Node, kPanels>([&](std::size_t k) -> engine::Node& {
            // The same node takes the tap and later carries the blessing's effect. The captured k
            // is looked up in blessings_ at the tap, so it follows a rebuilt list.
            return part(k).onClickRef<engine::ui::Widget>("//Panel_effect", [this, k] { openBlessing(k); });
        }),
    };
    for (engine::Node* panel : widgets_->panels) {
        panel->setVisible(false);
    }
    widgets_->soon->setVisible(false);
    auto* soonIcon = binder.need<engine::ui::ImageView>("//Image_soon");
    soonIcon->loadTexture(GlobalFun::getGodSpeedIcon(std::to_string(kSoonIcon)));
    binder.onClick<engine::ui::Widget>("//Button_return", [this] { hide(); });
    binder.onClick<engine::ui::Widget>("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick<engine::ui::Widget>("//Button_skill", [] { GlobalFun::showErroTips(kSkillNotOpen); });
    binder.onClick<engine::ui::Widget>("//Button_all", [this] { showUI(eUI::UI_ShenYouAll); });
    for (const auto& [id, blessing] : getGoldData()) {
        blessings_.push_back(blessing);
    }
}

void ShenYouMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 5);
    initData();
}

void ShenYouMainUI::initData() {
    // Blessings beyond the seven panels are not drawn; panels beyond the list keep the hidden
    // state from build().
    const std::size_t filled = std::min(blessings_.size(), kPanels);
    for (std::size_t k = 0; k < filled; ++k) {
        const GodBlessing& blessing = blessings_[k];
        widgets_->texts[k]->setString(panelText(blessing));
        // This function runs on each show and after each level-up reply, so without the flag a new
        // effect would be stacked on the old one every time. The flag is set even when no effect
        // was made, so a blessing without one is not tried again.
        if (!effectMade_[k]) {
            if (const gamedata::GodLevelRow* first = godRowOf(blessing.defineid, 1);
                first != nullptr && !first->GodIconSkill.empty()) {
                if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(
                        first->GodIconSkill, static_cast<int>(first->EffectIndex))) {
                    widgets_->holders[k]->addChild(effect);
                }
            }
            effectMade_[k] = true;
        }
        widgets_->panels[k]->setVisible(true);
    }
    // The "coming soon" panel appears only while at least one of the seven places is free.
    widgets_->soon->setVisible(filled < kPanels);
    if (widgets_->soon->isVisible()) {
        WidgetBinder part = binderFor(*widgets_->soon, "coming soon");
        GlobalFun::SetImageViewGray(part.need<engine::ui::ImageView>("//Image_soon"), nullptr, true);
    }
}

void ShenYouMainUI::updateUpGrade() {
    // The list must be emptied first, otherwise the fresh entries would follow the old ones and
    // the panels would go on showing the old levels.
    blessings_.clear();
    for (const auto& [id, blessing] : getGoldData()) {
        blessings_.push_back(blessing);
    }
    initData();
}

std::size_t ShenYouMainUI::shownPanels() const {
    return static_cast<std::size_t>(
        std::count_if(widgets_->panels.begin(), widgets_->panels.end(),
                      [](const engine::Node* panel) { return panel->isVisible(); }));
}

void ShenYouMainUI::openBlessing(std::size_t index) {
    // Guards against an index with no blessing behind it, since the panels outnumber the list when
    // the table is short.
    if (index >= blessings_.size()) {
        return;
    }
    showUI(eUI::UI_ShenYouUpgradeUI, ShenYouUpgradeUI::Args{.blessing = blessings_[index]});
}
