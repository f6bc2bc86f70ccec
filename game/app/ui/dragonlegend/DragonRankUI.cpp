/*
 * Draws a three-tab ranking window: rewards by rank band, honour titles, and the list of ranked
 * players, with an area on each tab for the player's own standing. Fixed rows come from the config
 * loader, while the player's rank and the list come from reply_, which onUpdateInfo replaces when
 * a DRAGON_TEAMSORT event arrives. onTouchTop picks the front tab, and redraw refreshes that tab
 * alone, first its table and then the own-standing area. The tables take their row count and cell
 * contents from callbacks, so build creates them before the first redraw.
 */
#include "app/ui/dragonlegend/DragonRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonDraw.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(DragonRankUI);

namespace dragonrank {

const engine::Color3B kBonusName{0x83, 0x5c, 0x42};
const engine::Color3B kBonusValue{0x50, 0x3e, 0x32};
constexpr float kBonusSize = 22;
// These two reward kinds stand in for a player without a rank. The rewards tab shows them in this
// order and the ranking tab in the reverse order, with zero as the amount.
constexpr std::int64_t kUnrankedFirst = RewardType::teampvpjf;
constexpr std::int64_t kUnrankedSecond = RewardType::bind;

// Turns a fraction into a percentage with a plus sign, so 0.05 becomes "+5%". The rounding matters
// because 0.29 * 100 comes out just under 29 in floating point, and plain truncation would print
// 28.
std::string percentText(double fraction) {
    return "+" + std::to_string(engine::roundWhole(fraction * 100)) + "%";
}

// A lookup that hands the key back is taken to mean that the key has no name, and the name of
// pvpdamadd is shown in its place.
std::string bonusName(const std::string& key) {
    const std::string name = GlobalFun::ProtyName(key);
    return name != key ? name : GlobalFun::ProtyName("pvpdamadd");
}

// titleOfCell relies on a null result to notice an id that the table lacks, and the drawing code
// tests for null before it reads a row.
const gamedata::TeamTitleRow* titleRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::TeamTitleRow>(id);
}

}  // namespace dragonrank

// Collects plain pointers in the table's own order; the rows stay owned by the loader's table, so
// a caller must not delete them. The rewards tab uses the position in this vector as its cell
// index, which is why both the cell count and fillJiangLiCell go through this method.
std::vector<const gamedata::TeamPvpEncRow*> DragonRankUI::getPvpEnc() {
    std::vector<const gamedata::TeamPvpEncRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::TeamPvpEncRow>().rows()) {
        rows.push_back(row.get());
    }
    return rows;
}

// The base row is counted too, so rows 1000 to 1006 give 7. nextTitle derives the highest id from
// this count, which holds as long as the ids run without gaps.
std::size_t DragonRankUI::getTeamNum() {
    return gamedata::loader().table<gamedata::TeamTitleRow>().rows().size();
}

// Both ends of a band belong to it, and the first band that holds the rank wins. The caller gets a
// copy of the reward list, or nullopt when no band covers the rank; an unranked 0 ends that way
// when the bands start at 1.
std::optional<std::vector<gamedata::TeamPvpEncEntry>> DragonRankUI::getItemBySort(std::int64_t rank) {
    for (const gamedata::TeamPvpEncRow* row : getPvpEnc()) {
        if (rank >= row->defineid && rank <= row->nextdefineid) {
            return row->endlist;
        }
    }
    return std::nullopt;
}

// Finds the rank to aim for next, which is the last place before the player's own band: in a band
// from 4 to 10, rank 7 gives 3. Rank 1 has nothing above it and gives 0, which setSelfJL reads as
// a sign to hide the target area.
std::int64_t DragonRankUI::getMuBiaoLevel(std::int64_t mysort) {
    if (mysort == 1) {
        return 0;
    }
    std::int64_t last = 1;
    for (const gamedata::TeamPvpEncRow* row : getPvpEnc()) {
        if (mysort >= row->defineid && mysort <= row->nextdefineid) {
            return row->defineid - 1;
        }
        last = std::max(last, row->nextdefineid);
    }
    // Reached by a rank that no band covers, such as 0 for an unranked player when the bands start
    // at 1. The target is then the last rewarded place of the whole table, or 1 if the table is
    // empty.
    return last;
}

// Titles start one above the base row, so with rows 1000 to 1006 cell 0 shows 1001 and cell 5
// shows 1006. Cell 6 asks for 1007, finds no row and falls back to 1000, which puts the base title
// at the end of the list.
std::int64_t DragonRankUI::titleOfCell(std::size_t k) {
    const std::int64_t id = DragonDataPool::kNoTitle + 1 + static_cast<std::int64_t>(k);
    return dragonrank::titleRow(id) != nullptr ? id : DragonDataPool::kNoTitle;
}

// Above the base row a smaller id is the better title, so 1005 leads to 1004, and 1001 leads to 0,
// meaning nothing further. The base row is the exception: from 1000 the next step is the largest
// id, 1000 + 7 - 1 = 1006 with seven rows.
std::int64_t DragonRankUI::nextTitle(std::int64_t id) {
    if (id == DragonDataPool::kNoTitle) {
        return DragonDataPool::kNoTitle + static_cast<std::int64_t>(getTeamNum()) - 1;
    }
    return id <= DragonDataPool::kNoTitle + 1 ? 0 : id - 1;
}

void DragonRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&DragonRankUI::onUpdateInfo>();
}

// Resolves the nodes of one reward slot below the given path. Slots fixed in the window and slots
// inside table cells use the same child names, so both are bound here.
DragonRankUI::Slot DragonRankUI::bindSlot(WidgetBinder& binder, const std::string& path) {
    return Slot{
        .root = binder.ref<engine::Node>(path),
        .icon = binder.ref<engine::ui::ImageView>(path + "/Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>(path + "/Image_frame"),
        .background = binder.ref<engine::ui::ImageView>(path + "/Image_bg"),
        .count = binder.ref<engine::ui::Text>(path + "/Text_count"),
    };
}

void DragonRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    // Both arrays follow the order of the Tab enum, because the loop index below is cast to Tab
    // for the button and also selects the panel and the own-standing area.
    static const std::array<const char*, 3> kNames{"JiangLi", "ChengHao", "PaiHang"};
    static const std::array<const char*, 3> kSelf{"JL", "CH", "PH"};
    w_ = Widgets{
        .tabs = partsOf<TabParts, 3>([&](std::size_t i) {
            const std::string name = kNames[i];
            return TabParts{
                .button =
                    binder.onClickRef("//Button_" + name, [this, i] { onTouchTop(static_cast<Tab>(i)); }),
                .caption = binder.ref<engine::ui::Text>("//Button_" + name + "/Text_caption"),
                .panel = binder.ref<engine::Node>("//Panel_" + name),
                .item = binder.ref<engine::Node>("//Panel_" + name + "/Panel_item"),
                .selfArea = binder.ref<engine::Node>(std::string("//Panel_self") + kSelf[i]),
            };
        }),
        .self =
            SelfParts{
                .jlRank = binder.ref<engine::ui::Text>("//Panel_selfJL/Text_rank"),
                .jlSlots = {bindSlot(binder, "//Panel_selfJL/Panel_slot1"),
                            bindSlot(binder, "//Panel_selfJL/Panel_slot2")},
                .target = binder.ref<engine::Node>("//Panel_selfJL/Panel_target"),
                .targetRank = binder.ref<engine::ui::Text>("//Panel_selfJL/Panel_target/Text_rank"),
                .targetSlots = {bindSlot(binder, "//Panel_selfJL/Panel_target/Panel_slot1"),
                                bindSlot(binder, "//Panel_selfJL/Panel_target/Panel_slot2")},
                .chName = binder.ref<engine::ui::Text>("//Panel_selfCH/Text_curName"),
                .chAttr = binder.ref<engine::Node>("//Panel_selfCH/Panel_curAttr"),
                .chNoBonus = binder.ref<engine::Node>("//Panel_selfCH/Text_noBonus"),
                .nextName = binder.ref<engine::ui::Text>("//Panel_selfCH/Text_nextName"),
                .nextAttr = binder.ref<engine::Node>("//Panel_selfCH/Panel_nextAttr"),
                .phRank = binder.ref<engine::ui::Text>("//Panel_selfPH/Text_rank"),
                .phRewards = partsOf<NamedReward, 2>([&](std::size_t i) {
                    const std::string n = std::to_string(i + 1);
                    return NamedReward{binder.ref<engine::ui::Text>("//Panel_selfPH/Text_reward" + n),
                                       binder.ref<engine::ui::Text>("//Panel_selfPH/Text_count" + n)};
                }),
            },
    };
    // The item in each panel is the pattern that makeTable hands to its table, so the original is
    // hidden.
    for (const TabParts& parts : w_->tabs) {
        parts.item->setVisible(false);
    }
    binder.need<engine::ui::Text>("//Panel_selfCH/Text_line1")
        ->setString("1.称号自动佩戴，属性对所有上阵Vashtor都有效");
    binder.need<engine::ui::Text>("//Panel_selfCH/Text_line2")
        ->setString("2.荣誉每周重置，荣誉和排名变化，称号会即时更新");
    makeTable(
        Rewards, [] { return getPvpEnc().size(); },
        [this](WidgetBinder& cell, std::size_t index) { fillJiangLiCell(cell, index); });
    makeTable(
        Titles, [] { return getTeamNum(); },
        [this](WidgetBinder& cell, std::size_t index) { fillChengHaoCell(cell, index); });
    // The count is read from reply_ when the callback runs, so a new reply changes the number of
    // rows without the table being created again.
    makeTable(
        Ranking, [this] { return reply_.playerlist.size(); },
        [this](WidgetBinder& cell, std::size_t index) { fillPaiHangCell(cell, index); });
    // This comes last because it redraws, and that needs both the bound widgets and the created
    // tables.
    onTouchTop(Rewards);
}

// Needs w_ to be filled in already, as the panel and the cell pattern come from it. What the table
// keeps per cell is a copy of the cell's binder, and fill looks the nodes up through it on every
// draw.
void DragonRankUI::makeTable(Tab tab, std::function<std::size_t()> count,
                             std::function<void(WidgetBinder&, std::size_t)> fill) {
    const TabParts& parts = w_->tabs[tab];
    tables_[tab].create(*this, parts.panel, parts.item->sharedPtr(),
                        {.count = std::move(count),
                         .bind = [](WidgetBinder& cell) { return std::make_shared<WidgetBinder>(cell); },
                         .draw = std::move(fill)});
}

void DragonRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    redraw();
}

// Keeps a copy of the whole reply, because cells and listeners are set up from it at later redraws
// as well. Tabs at the back are brought up to date when onTouchTop moves them to the front.
void DragonRankUI::onUpdateInfo(const evt::DRAGON_TEAMSORT& reply) {
    reply_ = reply.reply;
    redraw();
}

// tab_ has to be set before redraw, which chooses its work by it. Afterwards one button is bright,
// and one panel is visible together with its own-standing area.
void DragonRankUI::onTouchTop(Tab tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < w_->tabs.size(); ++i) {
        const bool front = i == static_cast<std::size_t>(tab);
        w_->tabs[i].button->setBright(front);
        w_->tabs[i].panel->setVisible(front);
        w_->tabs[i].selfArea->setVisible(front);
    }
    redraw();
}

void DragonRankUI::redraw() {
    switch (tab_) {
        case Rewards:
            updateJiangLi();
            return;
        case Titles:
            updateChengHao();
            return;
        case Ranking:
            updatePaiHang();
            return;
    }
}

void DragonRankUI::fillSlot(const Slot& slot, const gamedata::TeamPvpEncEntry& reward, bool touchable) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
    // Colours 1 to 8 map to indexes 0 to 7 of the background list, so colour 5 takes index 4. Any
    // other colour takes index 0, which keeps the array access in range.
    const std::size_t quality =
        shown.color >= 1 && shown.color <= 8 ? static_cast<std::size_t>(shown.color - 1) : 0;
    slot.root->setVisible(true);
    slot.background->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    slot.icon->loadTexture(shown.icon);
    slot.frame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    slot.count->setString("x" + GlobalFun::numberChange(static_cast<double>(reward.num)));
    slot.count->enableOutline({0, 0, 0, 255});
    slot.icon->setTouchEnabled(touchable);
    if (touchable) {
        // The listener holds its own copy of the reward, since the referenced entry may be gone by
        // the time of the tap. This helper takes the id first and the kind second, the reverse of
        // getRewardUiInfo above.
        slot.icon->addClickEventListener([reward](engine::ui::Widget*) {
            const auto [id, showType] = GlobalFun::rewardType2ItemShowType(reward.id, reward.enctype);
            GlobalFun::showInfo(id, showType);
        });
    }
}

// Ranks 1 to 3 show the crown picture numbered after the rank, and the text is ignored; other
// ranks show the text. Both visibilities are set on every call, so a cell drawn again for another
// rank keeps nothing of the old one.
void DragonRankUI::drawRankLabel(WidgetBinder& cell, std::int64_t rank, const std::string& text) {
    auto* crown = cell.need<engine::ui::ImageView>("//Image_crown");
    auto* label = cell.need<engine::ui::Text>("//Text_rank");
    const bool crowned = rank >= 1 && rank <= 3;
    crown->setVisible(crowned);
    label->setVisible(!crowned);
    if (crowned) {
        crown->loadTexture("ui/common/huangguan_" + std::to_string(rank) + ".png");
    } else {
        label->setString(text);
    }
}

void DragonRankUI::fillJiangLiCell(WidgetBinder& cell, std::size_t index) {
    const std::vector<const gamedata::TeamPvpEncRow*> rows = getPvpEnc();
    if (index >= rows.size()) {
        return;
    }
    const gamedata::TeamPvpEncRow& row = *rows[index];
    // The first rank of the band decides the label: a band that starts at 4 and ends at 10 reads
    // "第4~10名", while one that starts at 1, 2 or 3 gets a crown instead of its range.
    drawRankLabel(cell, row.defineid,
                  "第" + std::to_string(row.defineid) + "~" + std::to_string(row.nextdefineid) + "名");
    // The cell has two slots. A band with one reward hides the second slot, and entries past the
    // second are not drawn.
    for (std::size_t i = 0; i < 2; ++i) {
        const Slot slot = bindSlot(cell, "//Panel_slot" + std::to_string(i + 1));
        slot.root->setVisible(i < row.endlist.size());
        if (i < row.endlist.size()) {
            fillSlot(slot, row.endlist[i], true);
        }
    }
}

void DragonRankUI::updateJiangLi() {
    tables_[Rewards].reload();
    setSelfJL();
}

void DragonRankUI::setSelfJL() {
    const std::int64_t mysort = reply_.mysort;
    w_->self.jlRank->setString(mysort == 0 ? "未上榜" : std::to_string(mysort));
    if (mysort == 0) {
        fillSlot(w_->self.jlSlots[0], {dragonrank::kUnrankedFirst, 0, 0}, false);
        fillSlot(w_->self.jlSlots[1], {dragonrank::kUnrankedSecond, 0, 0}, false);
    }
    if (const auto rewards = getItemBySort(mysort)) {
        for (std::size_t i = 0; i < rewards->size() && i < 2; ++i) {
            fillSlot(w_->self.jlSlots[i], (*rewards)[i], false);
        }
    }
    // For rank 7 in a band from 4 to 10 the target is 3, and the rewards drawn below are those of
    // the band that holds rank 3. For rank 1 the target is 0, so the area is hidden and the method
    // ends.
    const std::int64_t target = getMuBiaoLevel(mysort);
    w_->self.target->setVisible(target >= 1);
    if (target < 1) {
        return;
    }
    w_->self.targetRank->setString(std::to_string(target));
    // A target that no band covers becomes an empty list, which hides both target slots.
    const std::vector<gamedata::TeamPvpEncEntry> rewards =
        getItemBySort(target).value_or(std::vector<gamedata::TeamPvpEncEntry>{});
    for (std::size_t i = 0; i < 2; ++i) {
        w_->self.targetSlots[i].root->setVisible(i < rewards.size());
        if (i < rewards.size()) {
            fillSlot(w_->self.targetSlots[i], rewards[i], false);
        }
    }
}

// Clears the holder first, because it runs again on every redraw of the tab and the texts would
// otherwise pile up. A missing row or a row without bonuses leaves the holder blank.
void DragonRankUI::drawBonuses(engine::Node* holder, const gamedata::TeamTitleRow* row) {
    holder->removeAllChildren();
    if (row == nullptr || row->attr.empty()) {
        return;
    }
    auto rich = engine::ui::RichText::create();
    rich->setAnchorPoint({0, 0.5f});
    // Each bonus adds two pieces, its name and its value in another colour; the two trailing
    // spaces separate it from the next bonus on the same line.
    for (const auto& [key, fraction] : row->attr) {
        rich->pushBackElement(engine::ui::RichElement::makeText(
            0, dragonrank::kBonusName, 255, dragonrank::bonusName(key), "", dragonrank::kBonusSize));
        rich->pushBackElement(engine::ui::RichElement::makeText(0, dragonrank::kBonusValue, 255,
                                                                dragonrank::percentText(fraction) + "  ", "",
                                                                dragonrank::kBonusSize));
    }
    holder->addChild(rich);
}

// The row can be null if even the base row is missing, so every read has a fallback: empty name,
// colour 1 and zero requirements.
void DragonRankUI::fillChengHaoCell(WidgetBinder& cell, std::size_t index) {
    const gamedata::TeamTitleRow* row = dragonrank::titleRow(titleOfCell(index));
    cell.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(index % 2 == 0 ? "ui/hunge/bantoumingdiban2.png" : "ui/hunge/bantoumingdiban.png");
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    name->setString(row != nullptr ? row->name : "");
    dragonlegend::paintQuality(name, row != nullptr ? row->color : 1);
    name->enableOutline({0, 0, 0, 255});
    cell.need<engine::ui::Text>("//Text_needsort")
        ->setString(std::to_string(row != nullptr ? row->needsort : 0));
    cell.need<engine::ui::Text>("//Text_needry")->setString(std::to_string(row != nullptr ? row->needry : 0));
    std::array<engine::ui::Text*, 2> bonuses{cell.need<engine::ui::Text>("//Text_attr1"),
                                             cell.need<engine::ui::Text>("//Text_attr2")};
    // Counts the labels used so far. The cell has room for two bonuses, so further ones are
    // skipped; labels from this number on are hidden, and zero brings up the "no bonus" text.
    std::size_t shown = 0;
    if (row != nullptr) {
        for (const auto& [key, fraction] : row->attr) {
            if (shown == bonuses.size()) {
                break;
            }
            bonuses[shown++]->setString(dragonrank::bonusName(key) + dragonrank::percentText(fraction));
        }
    }
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        bonuses[i]->setVisible(i < shown);
    }
    cell.need<engine::Node>("//Text_noBonus")->setVisible(shown == 0);
}

void DragonRankUI::updateChengHao() {
    tables_[Titles].reload();
    setSelfCH();
}

void DragonRankUI::setSelfCH() {
    const DragonDataPool& pool = DragonDataPool::get();
    // The title is worked out from the rank in the last reply and the honour held by the pool, so
    // a change in either shows at the next redraw.
    const std::int64_t current = DragonDataPool::getTitleCfg(reply_.mysort, pool.getRongyu());
    const gamedata::TeamTitleRow* row = dragonrank::titleRow(current);
    w_->self.chName->setString(row != nullptr ? row->name : "无");
    dragonlegend::paintQuality(w_->self.chName, row != nullptr ? row->color : 1);
    w_->self.chName->enableOutline({0, 0, 0, 255});
    drawBonuses(w_->self.chAttr, row);
    w_->self.chNoBonus->setVisible(row == nullptr || row->attr.empty());
    const std::int64_t next = nextTitle(current);
    // Zero means there is no higher title, and the name then reads "无" with an empty bonus area.
    const gamedata::TeamTitleRow* nextRow = next != 0 ? dragonrank::titleRow(next) : nullptr;
    w_->self.nextName->setString(nextRow != nullptr ? nextRow->name : "无");
    dragonlegend::paintQuality(w_->self.nextName, nextRow != nullptr ? nextRow->color : 1);
    drawBonuses(w_->self.nextAttr, nextRow);
}

void DragonRankUI::fillPaiHangCell(WidgetBinder& cell, std::size_t index) {
    if (index >= reply_.playerlist.size()) {
        return;
    }
    const pkt::KFSortPlayerData& entry = reply_.playerlist[index];
    // The reply carries no rank for this label; the place in the list is the rank, so index 11 is
    // rank 12. The same number selects the reward band below.
    const auto rank = static_cast<std::int64_t>(index + 1);
    drawRankLabel(cell, rank, "第" + std::to_string(rank) + "名");
    auto* head = cell.need<engine::ui::Button>("//Button_head");
    head->loadTextureNormal(GlobalFun::getHeroBorder(entry.color));
    const std::string id = entry.playerId;
    const std::uint32_t gsid = entry.gsid;
    // The id and server number are captured by value, because the next reply replaces the list
    // that entry refers to.
    head->addClickEventListener([id, gsid](engine::ui::Widget*) { reqLookPlayer(id, gsid); });
    cell.need<engine::ui::ImageView>("//Button_head/Image_portrait")
        ->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    // Plain labels: other players' and servers' names.
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    name->setString(entry.name);
    dragonlegend::paintQuality(name, entry.color);
    name->enableOutline({0, 0, 0, 255});
    cell.need<engine::ui::Text>("//Text_server")->setString(dragonlegend::serverInBrackets(entry.gsid));
    auto* honour = cell.need<engine::ui::Text>("//Text_honour");
    honour->setString("龙神荣誉:" + std::to_string(entry.value));
    honour->enableOutline({0, 0, 0, 255});
    cell.need<engine::ui::Text>("//Text_level")->setString(std::to_string(entry.level) + "级");
    const std::vector<gamedata::TeamPvpEncEntry> rewards =
        getItemBySort(rank).value_or(std::vector<gamedata::TeamPvpEncEntry>{});
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* rewardName = cell.need<engine::ui::Text>("//Text_reward" + n);
        auto* count = cell.need<engine::ui::Text>("//Text_count" + n);
        rewardName->setVisible(i < rewards.size());
        count->setVisible(i < rewards.size());
        if (i < rewards.size()) {
            rewardName->setString(GlobalFun::getRewardUiInfo(rewards[i].enctype, rewards[i].id).name + ":");
            count->setString("x" + GlobalFun::numberChange(static_cast<double>(rewards[i].num)));
        }
    }
}

void DragonRankUI::updatePaiHang() {
    tables_[Ranking].reload();
    setSelfPH();
}

void DragonRankUI::setSelfPH() {
    const std::int64_t mysort = reply_.mysort;
    w_->self.phRank->setString(mysort == 0 ? "未上榜" : std::to_string(mysort));
    if (mysort == 0) {
        const std::array<std::int64_t, 2> types{dragonrank::kUnrankedSecond, dragonrank::kUnrankedFirst};
        for (std::size_t i = 0; i < 2; ++i) {
            w_->self.phRewards[i].name->setString(GlobalFun::getRewardUiInfo(types[i], 0).name);
            w_->self.phRewards[i].count->setString("x0");
        }
    }
    if (const auto rewards = getItemBySort(mysort)) {
        for (std::size_t i = 0; i < rewards->size() && i < 2; ++i) {
            w_->self.phRewards[i].name->setString(
                GlobalFun::getRewardUiInfo((*rewards)[i].enctype, (*rewards)[i].id).name + ":");
            w_->self.phRewards[i].count->setString(
                "x" + GlobalFun::numberChange(static_cast<double>((*rewards)[i].num)));
        }
    }
}
