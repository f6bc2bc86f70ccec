// The development window's refine page: one refine step at a time for stones, soul coins and, from the
// second step on, untouched copies of the treasure.

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Serves twice in onRefined: as the key looked up in knight::masterRisen and as the category
// passed to getStrengthMaterTips. Both uses must stay on the same value, or the tips would
// describe a different master from the one found risen.
constexpr int kRefineMasterCategory = 4;
const engine::Color3B kRefineShort{240, 0, 0};
const engine::Color3B kRefineNormal{80, 62, 50};

// Copies the game's own Color3B field by field into the engine type that UIExtends::setColor is
// given on this page.
engine::Color3B refineQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// The integer column of a `fabao_jinglian` row; 0 without the row or the column.
std::int64_t refineColumn(std::int64_t row, const std::string& column) {
    // A missing table, a missing row, a row that is not an object and a column that is not a
    // number all end as 0. Callers therefore can't tell "costs nothing" from "not configured", and
    // redrawRefine hides a material whose amount is 0.
    const gamedata::ConfigTable* table = gamedata::loader().getTable("fabao_jinglian");
    const gamedata::Json* found = table != nullptr ? table->row(row) : nullptr;
    if (found == nullptr || !found->is_object()) {
        return 0;
    }
    const auto value = found->find(column);
    return value != found->end() && value->is_number() ? engine::saturatingWhole(value->get<double>()) : 0;
}

// Takes a fraction and keeps one decimal: 0.125 becomes "+12.5%". The plus sign is fixed, so the
// value is expected not to be negative.
std::string refinePercent(double value) {
    return fmt::format("+{:.1f}%", value * 100);
}

// The refine rows, the main attribute first.
std::vector<std::pair<std::string, double>> refineRows(const gamedata::AttrMap& attributes) {
    std::vector<std::pair<std::string, double>> rows;
    // Two passes over the map: the first takes keys that isFirstAttr accepts, the second takes the
    // rest. The size test stops at two rows because the page has two title and value pairs;
    // further attributes are dropped.
    for (const bool first : {true, false}) {
        for (const auto& [key, value] : attributes) {
            if (GlobalFun::isFirstAttr(key) == first && rows.size() < 2) {
                rows.emplace_back(key, value);
            }
        }
    }
    return rows;
}

}  // namespace

// The table row is the level being reached, not the current one, and the quality picks the
// columns. Going from level 2 to 3 at quality 5 reads row 3, columns jls_color5, self_color5 and
// bind_color5, for stones, copies and soul coins in that order.
TreasureDevelopeUI::RefineCost TreasureDevelopeUI::refineCost(std::int64_t quality, std::int64_t toLevel) {
    const std::string q = std::to_string(quality);
    return {refineColumn(toLevel, "jls_color" + q), refineColumn(toLevel, "self_color" + q),
            refineColumn(toLevel, "bind_color" + q)};
}

// The smaller of the fixed limit and the number of table rows, so a short table lowers the cap.
// Without the table the cap is 0, which makes redrawRefine show the top panel and refine() refuse.
std::int64_t TreasureDevelopeUI::refineCap() {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("fabao_jinglian");
    const auto rows = table != nullptr ? static_cast<std::int64_t>(table->size()) : 0;
    return std::min(kRefineLimit, rows);
}

// Adds up the copies of each step from 1 to refineLevel, both included: at level 3 it sums rows 1,
// 2 and 3, and at level 0 it returns 0. The soul page's two price methods build on this sum, so a
// change to the copy columns also changes those prices.
std::int64_t TreasureDevelopeUI::copiesConsumed(std::int64_t quality, std::int64_t refineLevel) {
    std::int64_t copies = 0;
    for (std::int64_t step = 1; step <= refineLevel; ++step) {
        copies += refineCost(quality, step).copies;
    }
    return copies;
}

// Gives the id whose copies pay for refining. From colour 7 on that is the row's redID; below it
// the treasure eats copies of itself. For example, a colour 7 row with redID 11017 asks for copies
// of 11017. Without a record or row the result is 0.
std::int64_t TreasureDevelopeUI::refineCopyId() const {
    if (!data_ || data_->row == nullptr) {
        return 0;
    }
    return data_->row->color >= 7 ? data_->row->redID : data_->row->defineid;
}

std::int64_t TreasureDevelopeUI::untouchedCopies() const {
    // Counted as a copy only when nothing was spent on it: level 1, unrefined, uninfused and unworn.
    const std::int64_t copyId = refineCopyId();
    std::int64_t count = 0;
    for (const auto& [uuid, treasure] : InventoryData::get().treasures()) {
        // The uuid test leaves out the treasure being refined, which could otherwise match its own
        // id while still at level 1 and unrefined, and be offered as its own material.
        if (treasure->data.defineid == copyId && uuid != uuid_ && treasure->data.level == 1 &&
            treasure->data.jllevel == 0 && treasure->data.fllevel == 0 && !isFormationFabao(uuid).found) {
            ++count;
        }
    }
    return count;
}

void TreasureDevelopeUI::buildRefine(WidgetBinder& binder) {
    const auto texts = [&binder](const std::string& prefix) {
        return refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(prefix + std::to_string(i + 1));
        });
    };
    // Looks up the page's widgets once and keeps them in rw_, which redrawRefine, refine's reply
    // and onFuncEvent use without testing it. This has to run before a tab can be shown.
    rw_.emplace(RefineWidgets{
        .name = binder.ref<engine::ui::Text>("//Label_refineName"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_refineTreasure"),
        .level = binder.ref<engine::ui::Text>("//Label_refineLevel"),
        .nowTitle = texts("//Label_refineNowTitle"),
        .nowValue = texts("//Label_refineNowValue"),
        .nextTitle = texts("//Label_refineNextTitle"),
        .nextValue = texts("//Label_refineNextValue"),
        .nextPanel = binder.ref<engine::Node>("//Panel_refineNext"),
        .topPanel = binder.ref<engine::Node>("//Panel_refineTop"),
        .materials = partsOf<CostSlot, 2>([&](std::size_t i) {
            // Both material panels use the same child names, so each gets its own binder rooted at
            // its panel. The index starts at 0 while the layout names start at 1: i = 0 is
            // Panel_material1, the stones, and i = 1 is Panel_material2, the copies.
            engine::Node& panel = binder.ref<engine::Node>("//Panel_material" + std::to_string(i + 1));
            WidgetBinder slot = binderFor(panel, std::string(kLayout) + " material");
            // The index is captured by value because the click comes long after this loop is over.
            // refineCopyId() is called at the click, so the window that opens follows the
            // treasure's present colour.
            slot.onClick<engine::ui::ImageView>("//Image_icon", [this, i] {
                if (!data_) {
                    return;
                }
                showUI(eUI::UI_DropinfoAcquire,
                       i == 0 ? DropinfoAcquireUI::Args{.defineid = kRefineStone,
                                                        .showType = ItemShowType::nomalcom}
                              : DropinfoAcquireUI::Args{.defineid = refineCopyId(),
                                                        .showType = ItemShowType::fabao});
            });
            return CostSlot{
                .panel = panel,
                .icon = slot.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = slot.ref<engine::ui::ImageView>("//Image_frame"),
                .name = slot.ref<engine::ui::Text>("//Label_name"),
                .count = slot.ref<engine::ui::Text>("//Label_count"),
            };
        }),
        .cost = binder.ref<engine::ui::Text>("//Label_refineCost"),
        .button = binder.onClickRef("//Button_refine", [this] { refine(); }),
        .skills = binder.onClickRef("//Button_refineSkills",
                                    [this] {
                                        if (data_) {
                                            showUI(eUI::UI_EquipmentSBSkill,
                                                   EquipSkillListArgs{.defineid = data_->data.defineid,
                                                                      .jllevel = data_->data.jllevel});
                                        }
                                    }),
    });
    // Starts hidden; onFuncEvent shows it on tab 2 from quality 6 on.
    rw_->skills->setVisible(false);
    refineTips_ =
        AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"), nullptr, [this](bool starting) {
            // The tips can call back after the player has moved to another tab, so the page is
            // redrawn only while it is the current one. The flag passed on ends up in haveAni_.
            if (curtabno_ == 2) {
                redrawRefine(starting);
            }
        });
}

void TreasureDevelopeUI::redrawRefine(bool animating) {
    // Stored before the data check, so the flag that refine() tests is up to date even when there
    // is nothing to draw.
    haveAni_ = animating;
    if (!data_ || data_->row == nullptr) {
        return;
    }
    UIExtends::setBtnStateEnable(rw_->button, true);
    const std::int64_t q = quality();
    const std::int64_t level = data_->data.jllevel;
    rw_->name->setString(data_->row->name);
    UIExtends::setColor(rw_->name, refineQualityColour(q));
    rw_->level->setString(std::to_string(level) + "阶");
    UIExtends::setImage(rw_->picture, GlobalFun::getTreasurePictureByIconID(std::to_string(data_->row->icon)),
                        false);
    // Fills the two fixed label pairs. A treasure with one refine attribute hides the second pair,
    // and making a pair visible again is part of the same step because the labels are reused on
    // each redraw.
    const auto fill = [](const auto& rows, auto& titles, auto& values) {
        for (std::size_t i = 0; i < 2; ++i) {
            titles[i]->setVisible(i < rows.size());
            values[i]->setVisible(i < rows.size());
            if (i < rows.size()) {
                titles[i]->setString(GlobalFun::ProtyName(rows[i].first));
                values[i]->setString(refinePercent(rows[i].second));
            }
        }
    };
    fill(refineRows(itemloader::GetItemValueJL(data_->data.defineid, level)), rw_->nowTitle, rw_->nowValue);
    // At the cap there is no next level to price, so the next-level panel gives way to the top
    // panel, both materials are hidden and the method returns before anything is looked up for
    // level + 1.
    const bool atCap = level >= refineCap();
    rw_->nextPanel->setVisible(!atCap);
    rw_->topPanel->setVisible(atCap);
    if (atCap) {
        for (const CostSlot& slot : rw_->materials) {
            slot.panel->setVisible(false);
        }
        return;
    }
    fill(refineRows(itemloader::GetItemValueJL(data_->data.defineid, level + 1)), rw_->nextTitle,
         rw_->nextValue);
    const RefineCost cost = refineCost(q, level + 1);
    struct Material {
        std::int64_t defineid;
        std::int64_t kind;
        std::int64_t needed;
        std::int64_t held;
    };
    // The order must match the slots bound in buildRefine: stones first, copies second. The loop
    // below also picks the icon lookup by this index. Copies are counted by untouchedCopies()
    // rather than by GetItemCount, so used or worn ones don't show as held.
    const Material materials[2] = {
        {kRefineStone, ItemShowType::nomalcom, cost.stones,
         InventoryData::get().GetItemCount(ItemShowType::nomalcom, kRefineStone)},
        {refineCopyId(), ItemShowType::fabao, cost.copies, untouchedCopies()},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const Material& m = materials[i];
        const CostSlot& slot = rw_->materials[i];
        // A step that asks for none of a material hides the slot instead of showing "0/0". The
        // visibility is set in both cases, since the slot may have been hidden at the previous
        // level or at the cap.
        slot.panel->setVisible(m.needed > 0);
        if (m.needed <= 0) {
            continue;
        }
        const GlobalFun::ShowInfo shown =
            i == 0 ? GlobalFun::getCommodityIconName(m.defineid) : GlobalFun::getFaBaoIconName(m.defineid);
        UIExtends::setImage(slot.icon, shown.icon, false);
        GlobalFun::setFrameImg(slot.frame, shown.color, m.kind);
        slot.name->setString(shown.name);
        UIExtends::setColor(slot.name, refineQualityColour(shown.color));
        // Reads as held over needed: 3 held of 5 needed gives "3/5" in the short colour, and 5 of
        // 5 already counts as enough.
        slot.count->setString(std::to_string(m.held) + "/" + std::to_string(m.needed));
        UIExtends::setColor(slot.count, m.held < m.needed ? kRefineShort : kRefineNormal);
    }
    rw_->cost->setString(std::to_string(cost.soulCoins));
    UIExtends::setColor(rw_->cost, PlayerData::get().getBind() >= static_cast<double>(cost.soulCoins)
                                       ? kRefineNormal
                                       : kRefineShort);
}

void TreasureDevelopeUI::refine() {
    // Ignores clicks while the gain animation is running. Until it ends data_ may still hold the
    // old level, and the next step would be priced from that.
    if (haveAni_ || !data_) {
        return;
    }
    const std::int64_t level = data_->data.jllevel;
    if (level >= refineCap()) {
        GlobalFun::showErroTips(kRefineAtCap);
        return;
    }
    const RefineCost cost = refineCost(quality(), level + 1);
    // Every short cost asks for its own source window.
    const bool coins = PlayerData::get().BindEnough(static_cast<double>(cost.soulCoins));
    // Each check is stored on its own before the test below. Joining the calls directly with &&
    // would stop at the first short cost and leave the others unasked.
    const bool stones = InventoryData::get().ItemEnough(ItemShowType::nomalcom, kRefineStone, cost.stones);
    // The number of untouched copies is handed in, so the check works from the same count that
    // redrawRefine shows.
    const bool copies =
        InventoryData::get().ItemEnough(ItemShowType::fabao, refineCopyId(), cost.copies, untouchedCopies());
    if (coins && stones && copies) {
        // Nothing changes locally here. The new level reaches the page through onRefined.
        sendMsg_FabaoJinglian(uuid_);
    }
}

void TreasureDevelopeUI::onRefined(const evt::UPDATE_FABAO_SC_JINLIAN& done) {
    // A result for another treasure, or one that arrives while another tab is open, is not played
    // here.
    if (curtabno_ != 2 || !done.record || done.record->data.uuid != uuid_ || !data_) {
        return;
    }
    // Runs first because it calls masterChangeUpdate for a worn treasure, and the risen master
    // levels are read further down.
    resyncWorn();
    // Both records are held by shared pointer, so the old level stays readable for the comparison
    // while data_ is replaced later.
    const bag::FabaoPtr before = data_;
    const bag::FabaoPtr after = done.record;
    const std::int64_t oldLevel = before->data.jllevel;
    const std::int64_t newLevel = after->data.jllevel;
    // Without a higher level there is nothing to animate: the new record is taken over and the
    // page redrawn at once.
    if (newLevel <= oldLevel) {
        data_ = after;
        redrawRefine();
        return;
    }
    std::vector<AttrTipsUI::TextData> lines;
    const MasterLevels& risen = knight::masterRisen();
    const auto upgraded = risen.find(kRefineMasterCategory);
    // Master tips are added for a worn treasure only, and they go first in the list, ahead of
    // skill, level and attribute lines.
    if (wornAt_ && upgraded != risen.end() && upgraded->second > 0) {
        for (const GlobalFun::TipEntry& tip :
             GlobalFun::getStrengthMaterTips(knight::masterOperateData(), kRefineMasterCategory)) {
            lines.push_back(AttrTipsUI::makeTextData(tip.style, tip.text, {255, 255, 255}, 24,
                                                     AttrTipsUI::Target{"TOPMOVE", {}}));
        }
    }
    // The place of the new level in the stage list is also the index into the row's jlskills: if
    // newLevel equals the second stage, position is 1 and jlskills[1] is announced. The match is
    // exact, so a level between two stages adds no skill line. The size test covers rows with
    // fewer skills than stages.
    const auto stage = std::find(equipdev::TREASURE_SKILL_LEVELSTAGE.begin(),
                                 equipdev::TREASURE_SKILL_LEVELSTAGE.end(), newLevel);
    const auto position = static_cast<std::size_t>(stage - equipdev::TREASURE_SKILL_LEVELSTAGE.begin());
    if (stage != equipdev::TREASURE_SKILL_LEVELSTAGE.end() && after->row != nullptr &&
        position < after->row->jlskills.size()) {
        const auto* skill =
            gamedata::loader().row<gamedata::JinglianSkillRow>(after->row->jlskills[position]);
        const std::string name = skill != nullptr ? skill->skillname : std::string();
        // The name is escaped because it is put between font tags; a bracket or ampersand in it
        // would otherwise be read as markup.
        lines.push_back(AttrTipsUI::makeTextData(
            2,
            "<font color=\"FFFFFF\" size=\"30\">[</font><font color=\"FFFF00\" size=\"30\">" +
                SafeMarkup::escape(name) + "</font><font color=\"FFFFFF\" size=\"30\">]激活</font>",
            {255, 255, 255}, 30, AttrTipsUI::Target{"skills", rw_->skills->sharedPtr()}));
    }
    lines.push_back(
        AttrTipsUI::makeTextData(1, gamedata::getConsStr(kTextRefined, {after->row->name, newLevel}),
                                 {255, 255, 255}, 24, AttrTipsUI::Target{"level", rw_->level->sharedPtr()}));
    // Compares the refine values of the two levels under the same defineid, so these lines carry
    // just what this refine added. They are aimed at the current-value labels.
    appendGainLines(lines, itemloader::GetItemValueJL(after->data.defineid, oldLevel),
                    itemloader::GetItemValueJL(after->data.defineid, newLevel), rw_->nowValue);
    refineTips_->setTextData(std::move(lines));
    refineTips_->renderAndAni([this] { UIExtends::setBtnStateEnable(rw_->button, false); },
                              [this, after] {
                                  // Only here does the page move on to the new record. refresh()
                                  // then reads the record again from the inventory by uuid and
                                  // updates the wearer's name, and the button comes back after
                                  // that.
                                  data_ = after;
                                  refresh();
                                  UIExtends::setBtnStateEnable(rw_->button, true);
                              });
}
