/*
 * Gathers the strengthen rows, star-up rows and level caps into one shared pool, and answers
 * attribute, breakthrough and tab questions. initData has to run first: until then the row lists
 * are empty and the caps are zero. The lists hold plain pointers into the loader's tables, so they
 * are usable only while those rows live. Base values and refine rows are looked up in the loader
 * on each call, and wing records come from the inventory by uuid.
 */
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/Wing.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/wing/WingTables.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace wing {

// Column exp_color1 goes to index 1, exp_color2 to index 2 and so on, so a colour serves directly
// as the index. Index 0 is not filled here.
void WingsJinglianRow::onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context) {
    for (std::size_t colour = 1; colour < exp.size(); ++colour) {
        gamedata::readColumn(raw, "exp_color" + std::to_string(colour), exp[colour], context);
    }
}

}  // namespace wing

WingDataPool& WingDataPool::get() {
    static WingDataPool pool;
    return pool;
}

namespace wings {

gamedata::AttrMap basicProp(std::int64_t defineid, std::int64_t level, std::int64_t tplevel) {
    return WingDataPool::get().calcBasicProp(defineid, level, tplevel);
}

gamedata::AttrMap refineProp(std::int64_t defineid, std::int64_t jllevel) {
    return WingDataPool::get().calcJinglianProp(defineid, jllevel);
}

std::vector<const bag::WingsUpstarRow*> upstarRows(std::int64_t starType) {
    return WingDataPool::get().getWingUpstarCfg(starType);
}

}  // namespace wings

HG_REGISTER_POOL("WingDataPool", [] { WingDataPool::get().reset(); });

void WingDataPool::initData() {
    gamedata::GameDataLoader& loader = gamedata::loader();
    wingQhCfg.clear();
    for (const auto& [key, row] : loader.table<bag::WingsQianghuaRow>().rows()) {
        wingQhCfg.push_back(row.get());
    }
    // Descending order decides which row qhRow returns when several share a level and
    // breakthrough: the one with the highest defineid.
    std::sort(wingQhCfg.begin(), wingQhCfg.end(),
              [](const bag::WingsQianghuaRow* a, const bag::WingsQianghuaRow* b) {
                  return a->defineid > b->defineid;
              });
    wingUpstarCfg.clear();
    for (const auto& [key, row] : loader.table<bag::WingsUpstarRow>().rows()) {
        wingUpstarCfg.push_back(row.get());
    }
    // The order matters: getWingMaxLevel scans the list filled above, and getWingMaxTpLevel
    // divides the level just stored by 10, so a highest level of 100 gives 10.
    wingMaxQhLevel = getWingMaxLevel();
    wingMaxTpLevel = getWingMaxTpLevel();
    const auto& refine = loader.table<wing::WingsJinglianRow>().rows();
    // The last key is the highest refine level; an empty table has no last element to read, hence
    // the 0.
    wingMaxJlLevel = refine.empty() ? 0 : refine.rbegin()->first;
}

std::int64_t WingDataPool::getWingMaxLevel() const {
    std::int64_t highest = 0;
    for (const bag::WingsQianghuaRow* row : wingQhCfg) {
        highest = std::max(highest, row->level);
    }
    return highest;
}

gamedata::AttrMap WingDataPool::calcBasicProp(std::int64_t defineid, std::int64_t level,
                                              std::int64_t tplevel) const {
    const bag::WingsRow* wing = gamedata::loader().row<bag::WingsRow>(defineid);
    if (wing == nullptr) {
        engine::log::error("WingDataPool: wings has no row {}; the wing has no attributes", defineid);
        return {};
    }
    gamedata::AttrMap sum = wing->basevalue;
    // Colours 1 to 8 index qhlevelvalue below. For another colour, or a level of 0 or less, the
    // base value alone is returned.
    if (level <= 0 || wing->color < 1 || wing->color >= 9) {
        return sum;
    }
    for (const bag::WingsQianghuaRow* row : wingQhCfg) {
        // Rows below the level count in full. At the level itself, a row with a breakthrough
        // counts once that breakthrough is reached: at level 10 it is left out with tplevel 0 (10
        // <= 0 fails) and added with tplevel 1 (10 <= 10).
        const bool counts =
            row->level < level || (row->level == level && (row->breakthrough == 0 || level <= tplevel * 10));
        const auto& gains = row->qhlevelvalue[static_cast<std::size_t>(wing->color)];
        if (counts && gains) {
            gamedata::addAttributes(sum, *gains);
        }
    }
    return sum;
}

gamedata::AttrMap WingDataPool::calcJinglianProp(std::int64_t defineid, std::int64_t jllevel) const {
    const bag::WingsRow* wing = gamedata::loader().row<bag::WingsRow>(defineid);
    if (wing == nullptr) {
        engine::log::error("WingDataPool: wings has no row {}; the wing has no refine attributes", defineid);
        return {};
    }
    gamedata::AttrMap gains;
    // The gain is linear in the level: a value of 0.02 gives 0.1 at level 5. At level 0 the keys
    // are still present, with zeros.
    for (const auto& [key, value] : wing->jllevelvalue) {
        gains[key] = value * static_cast<double>(jllevel);
    }
    return gains;
}

// Due at each full ten not yet broken through: (20, 1) is true since 1 < 2, while (20, 2) and (25,
// 1) are false.
bool WingDataPool::isNeedBreakout(std::int64_t level, std::int64_t tplevel) {
    return level > 0 && level % 10 == 0 && tplevel < level / 10;
}

bool WingDataPool::isNeedBreakoutWithUuid(const std::string& uuid) const {
    const bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    return record && isNeedBreakout(record->data.level, record->data.tplevel);
}

std::vector<const bag::WingsUpstarRow*> WingDataPool::getWingUpstarCfg(std::int64_t starType) const {
    std::vector<const bag::WingsUpstarRow*> rows;
    for (const bag::WingsUpstarRow* row : wingUpstarCfg) {
        if (row->star_type == starType) {
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const bag::WingsUpstarRow* a, const bag::WingsUpstarRow* b) {
                         return a->equip_star < b->equip_star;
                     });
    return rows;
}

// An unknown wing, the strengthen tab and a number outside the list get the default TabCheck,
// which is enabled with an empty tip.
WingDataPool::TabCheck WingDataPool::checkTabEnabled(int tab, const std::string& uuid) const {
    const bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    if (!record) {
        return {};
    }
    const pkt::InventoryWing& wing = record->data;
    switch (tab) {
        case kTabRefine:
            if (wing.tplevel < 5) {
                return {false, "突破等级达到5级开启"};
            }
            break;
        case kTabFeather:
            if (wing.jllevel < 4) {
                return {false, "精炼等级达到4级开启"};
            }
            break;
        case kTabAdvance:
            // The list is tested first, since front() on an empty one is undefined.
            if (wing.exdata.empty() || wing.exdata.front().upstarlevel < 1) {
                return {false, "请先羽化"};
            }
            break;
        case kTabInlay:
            if (record->row == nullptr || record->row->color < 2) {
                return {false, "进阶至绿色品质开启"};
            }
            break;
        default:
            break;
    }
    return {};
}

const bag::WingsQianghuaRow* WingDataPool::qhRow(std::int64_t level, std::int64_t breakthrough) const {
    for (const bag::WingsQianghuaRow* row : wingQhCfg) {
        if (row->level == level && row->breakthrough == breakthrough) {
            return row;
        }
    }
    return nullptr;
}

std::int64_t WingDataPool::jlNeed(std::int64_t jllevel, std::int64_t colour) const {
    const wing::WingsJinglianRow* row = gamedata::loader().row<wing::WingsJinglianRow>(jllevel);
    if (row == nullptr || colour < 1 || colour >= static_cast<std::int64_t>(row->exp.size())) {
        return 0;
    }
    return row->exp[static_cast<std::size_t>(colour)];
}
