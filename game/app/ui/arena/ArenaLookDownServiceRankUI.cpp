/*
 * Builds a three-tab window over two sources: the reward bands come from the config table, while
 * the ranked and lucky players come from the arena pool. The build takes row models out of the
 * layout, hands them to the tables with a function that binds a cell and one that draws it, fills
 * the lucky page and then selects the ranking tab. Choosing a tab switches the boxes and pages
 * together. The ranking and lucky pages share the code that binds and paints a player, so their
 * models must use the same widget names.
 */
#include "app/ui/arena/ArenaLookDownServiceRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cstddef>
#include <string>

HG_REGISTER_WINDOW(ArenaLookDownServiceRankUI);

namespace {

// The head frame of a quality, the quality clamped to 1 to 8.
std::string bossRankHeadFrame(std::int64_t colour) {
    return std::string(GlobaVar::hero_color[static_cast<std::size_t>(
        std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount) - 1)]);
}

constexpr std::int64_t kTextOneRank = 110341;
constexpr std::int64_t kTextRankRange = 110342;
constexpr int kRankingTab = 2;
constexpr std::size_t kCrowns = 3;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

// Takes a model out of the layout to serve as a pattern for clones. The shared pointer is taken
// before the removal, since the parent may hold the only other reference and the node would
// otherwise be destroyed. It is made visible so that its clones are too.
engine::Node::Ptr takeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    node->setVisible(true);
    return kept;
}

// Returns a reference into the config row, so nothing is copied and the row must outlive its use.
// Table 1 takes the first list and any other number the second.
const std::vector<gamedata::RewardRecord>& listOf(const gamedata::DespiseRow& row, int which) {
    return which == 1 ? row.first : row.second;
}

}  // namespace

std::string ArenaLookDownServiceRankUI::bandText(const gamedata::DespiseRow& row) {
    // The order of the tests matters little for ordinary bands but fixes the edge: equal bounds
    // are a single rank, even if both were 0. A band of 4 to 10 reaches the range text at the end.
    if (row.min == row.max) {
        return GlobalFun::getConsStr(kTextOneRank, row.min);
    }
    // A maximum of 0 marks a band without an upper end, so a band from 101 with maximum 0 reads
    // "第101-最后一名".
    if (row.max == 0) {
        return "第" + std::to_string(row.min) + "-最后一名";
    }
    return GlobalFun::getConsStr(kTextRankRange, row.min, row.max);
}

void ArenaLookDownServiceRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Loaded before the tables are created, because their row counts and draw functions read this
    // list. It holds pointers to the rows, not copies of them.
    bands_ = gamedata::loader().table<gamedata::DespiseRow>().sequence();
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    widgets_ = Widgets{
        .boxes = refsOf<engine::ui::CheckBox, 3>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(at + 1));
        }),
        .pages = refsOf<engine::Node, 3>([&](std::size_t at) -> auto& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(at + 1));
        }),
        .luckyList = binder.ref<engine::ui::ListView>("//Panel_page3//ListView"),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
    };
    for (int tab = 1; tab <= 3; ++tab) {
        engine::ui::CheckBox* box = widgets_->boxes[static_cast<std::size_t>(tab - 1)];
        box->setTouchEnabled(true);
        // The event type is ignored: checkBoxEvent sets all three boxes itself, so pressing the
        // selected box again leaves it selected. The tab number is captured by value, as the loop
        // variable is gone by the time of a press.
        box->addEventListener(
            [this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { checkBoxEvent(tab); });
    }
    // The models must be out of the layout before the tables and the lucky page are made, as those
    // are built from them. Both reward tables share one model.
    rewardModel_ = takeOut(binder.need<engine::Node>("//Panel_rewardModel"));
    playerModel_ = takeOut(binder.need<engine::Node>("//Panel_playerModel"));
    luckyModel_ = takeOut(binder.need<engine::Node>("//Panel_playerModel2"));

    // The names tell the rows apart in the tables' cells.
    rewardModel_->setName("reward");
    playerModel_->setName("player");
    // The two tables show the same bands and differ only in the reward list they draw. Each has
    // one row more than there are bands, for the lucky players: with 5 bands, rows 0 to 4 are
    // bands and row 5 is the lucky one.
    for (int which = 1; which <= 2; ++which) {
        rewardTables_[static_cast<std::size_t>(which - 1)].create(
            *this, *binder.need<engine::Node>("//Panel_table" + std::to_string(which)), rewardModel_,
            {[this] { return bands_.size() + 1; },
             [](WidgetBinder& cell) {
                 return std::make_shared<RewardRow>(RewardRow{
                     .rank = cell.ref<engine::ui::Text>("//Text_rank"),
                     .slotsBack = cell.ref<engine::Node>("//Panel_itembg"),
                     .slots = partsOf<RewardSlot, kRewardSlots>([&](std::size_t slot) {
                         const std::string item = "//Panel_item" + std::to_string(slot + 1);
                         return RewardSlot{
                             .item = cell.ref<engine::Node>(item),
                             .board = cell.ref<engine::ui::ImageView>(item + "//Image_board"),
                             .icon = cell.ref<engine::ui::ImageView>(item + "//Image_Icon"),
                             .colour = cell.ref<engine::ui::ImageView>(item + "//Image_color"),
                             .count = cell.ref<engine::ui::Text>(item + "//Text_num"),
                         };
                     }),
                 });
             },
             [this, which](RewardRow& row, std::size_t index) { drawReward(row, index, which); }});
    }
    // Size and entries are read from the pool at each call and not kept here, so a reload shows
    // its present list. Row 0 is drawn as position 1.
    rankingTable_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"), playerModel_,
                         {[] { return ArenaDataPool::get().getSortList().size(); },
                          [](WidgetBinder& cell) {
                              return std::make_shared<PlayerRow>(PlayerRow{
                                  .player = bindPlayer(cell),
                                  .rank = cell.ref<engine::ui::Text>("//Text_rank"),
                                  .crown = cell.ref<engine::ui::ImageView>("//Image_pm"),
                                  .lucky = cell.ref<engine::Node>("//Image_lucky"),
                              });
                          },
                          [this](PlayerRow& row, std::size_t index) {
                              drawPlayer(row, ArenaDataPool::get().getSortList()[index], index + 1);
                          }});
    addLuckPage();
    // Comes last because it touches the boxes and pages and reloads the ranking table, all of
    // which must exist by now.
    checkBoxEvent(kRankingTab);
}

void ArenaLookDownServiceRankUI::checkBoxEvent(int tab) {
    // A tab outside 1 to 3 changes nothing, which also keeps the array indexes below within 0 to
    // 2.
    if (tab < 1 || tab > 3) {
        return;
    }
    tab_ = tab;
    for (int other = 1; other <= 3; ++other) {
        const std::size_t at = static_cast<std::size_t>(other - 1);
        widgets_->boxes[at]->setSelected(other == tab);
        widgets_->pages[at]->setVisible(other == tab);
    }
    // Only the ranking is drawn anew on a change of tab; the other two pages keep what the build
    // gave them.
    if (tab == kRankingTab) {
        updateRankInfo();
    }
}

void ArenaLookDownServiceRankUI::updateRankInfo() {
    rankingTable_.reload();
}

ArenaLookDownServiceRankUI::PlayerFace ArenaLookDownServiceRankUI::bindPlayer(WidgetBinder& binder) {
    return PlayerFace{
        .icon = binder.ref<engine::ui::ImageView>("//Panel_icon//Image_icon"),
        .colour = binder.ref<engine::ui::ImageView>("//Image_color"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .power = binder.ref<engine::ui::Text>("//Text_zl"),
        .damage = binder.ref<engine::ui::Text>("//Text_sh"),
    };
}

void ArenaLookDownServiceRankUI::paintPlayer(const PlayerFace& parts,
                                             const pkt::LookDownServicetData& entry) {
    // The lucky page hides this icon on places without a player, so a painted player shows it
    // explicitly.
    parts.icon->setVisible(true);
    parts.icon->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    parts.colour->loadTexture(bossRankHeadFrame(entry.color));
    // A name from the server is plain text.
    DialogParts::paintName(parts.name, entry.name, entry.color);
    GlobalFun::addOutLine(parts.name, kBlack);
    parts.power->setString(GlobalFun::GetWan(entry.zdl));
    parts.damage->setString(GlobalFun::GetWan(entry.hurt));
}

void ArenaLookDownServiceRankUI::drawReward(const RewardRow& row, std::size_t index, int which) {
    // The row after the last band has no band of its own, so bands_[index] may only be read when
    // this is false. Its rewards come from the first band's lucky list. With no bands at all, row
    // 0 is the lucky row and has no rewards.
    const bool lucky = index >= bands_.size();
    const gamedata::DespiseRow* firstBand = bands_.empty() ? nullptr : bands_.front();
    // An empty list that outlives the call, so that the reference below can bind to it when there
    // is no band.
    static const std::vector<gamedata::RewardRecord> none;
    const std::vector<gamedata::RewardRecord>& rewards =
        lucky ? (firstBand != nullptr ? firstBand->lucky : none) : listOf(*bands_[index], which);
    row.rank->setString(lucky ? "幸运儿" : bandText(*bands_[index]));

    const float width = row.slotsBack->getContentSize().width;
    // Rewards beyond the four slots are not drawn.
    const std::size_t shown = std::min(rewards.size(), kRewardSlots);
    for (std::size_t slot = 0; slot < kRewardSlots; ++slot) {
        const RewardSlot& parts = row.slots[slot];
        // Every slot is hidden first, so a row drawn again with fewer rewards does not keep old
        // ones.
        parts.item->setVisible(false);
        if (slot >= shown) {
            continue;
        }
        const gamedata::RewardRecord& reward = rewards[slot];
        parts.item->setVisible(true);
        // The slots in use share the width evenly and each sits in the middle of its part: with a
        // width of 400 and 2 rewards, the parts are 200 wide and the positions are 100 and 300.
        // The division is reached only when at least one reward is shown.
        const float part = width / static_cast<float>(shown);
        parts.item->setPositionX(part * (static_cast<float>(slot) + 0.5F));
        DialogParts::paintReward({parts.board, parts.icon, parts.colour}, parts.count, reward.enctype,
                                 reward.id, static_cast<double>(reward.num), true);
    }
}

void ArenaLookDownServiceRankUI::drawPlayer(const PlayerRow& row, const pkt::LookDownServicetData& entry,
                                            std::size_t position) {
    paintPlayer(row.player, entry);
    const bool crowned = position <= kCrowns;
    // Number and crown are both set each time, so a cell that is drawn for another position
    // switches cleanly. Positions 1 to 3 load the crown picture with their number, and from 4 on
    // the number itself is written.
    row.rank->setVisible(!crowned);
    row.crown->setVisible(crowned);
    if (crowned) {
        row.crown->loadTexture(std::string(config::dirRes::common) + "huangguan_" + std::to_string(position) +
                               ".png");
    } else {
        row.rank->setString(std::to_string(position));
        GlobalFun::addOutLine(row.rank, kBlack);
    }
    row.lucky->setVisible(false);
    if (entry.playerid == PlayerData::get().getPalyerId()) {
        widgets_->myRank->setString(std::to_string(position));
    }
}

void ArenaLookDownServiceRankUI::addLuckPage() {
    const std::vector<pkt::LookDownServicetData>& lucky = ArenaDataPool::get().getSortLuckList();
    // The page has three places however many players there are. With one lucky player, row 0 shows
    // that player and rows 1 and 2 show the placeholder text. The rows are not drawn again later.
    for (std::size_t row = 0; row < kLuckyRows; ++row) {
        engine::Node::Ptr cell = luckyModel_->clone();
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " lucky player");
        binder.need<engine::Node>("//Text_rank")->setVisible(false);
        binder.need<engine::Node>("//Image_pm")->setVisible(false);
        binder.need<engine::Node>("//Image_lucky")->setVisible(true);
        const PlayerFace player = bindPlayer(binder);
        if (row < lucky.size()) {
            paintPlayer(player, lucky[row]);
        } else {
            player.icon->setVisible(false);
            player.name->setString("敬请期待");
            GlobalFun::addOutLine(player.name, kBlack);
            player.power->setString("敬请期待");
            player.damage->setString("敬请期待");
        }
        widgets_->luckyList->pushBackCustomItem(cell);
    }
}
