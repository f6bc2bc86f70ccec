/*
 * Lists one chapter's charts as cells and lets the player activate or star them up. Data runs from
 * the pool and the config tables through buildEntries and sortEntries into entries_, and redraw
 * turns that list into cells. A press raises the block panel and sends a request; the
 * SHENHE_ZHENTU_UPDATE event lowers it again, rebuilds the list and shows what the step gained. A
 * new filter choice takes the same rebuild-then-redraw path. The two go in that order because
 * redraw reads nothing but entries_.
 */
#include "app/ui/shenHe/ShenHeBattleChartListUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeChapterResetUI.h"
#include "app/ui/shenHe/ShenHeChapterSelectUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(ShenHeBattleChartListUI);

namespace {

constexpr float kChartCellHeight = 210;
constexpr float kChartCardStep = 95;

const gamedata::AttrMap* chartRowOf(const gamedata::DouzhentuRow& row, std::int64_t stars) {
    const auto found = row.property.find(stars);
    return found == row.property.end() ? nullptr : &found->second;
}

}  // namespace

// An unknown chapter gives an empty list, and an unknown chart is logged and skipped, so each
// entry returned has a non-null row. The entries point into the loader's tables and do not own the
// rows.
std::vector<ShenHeChartEntry> ShenHeBattleChartListUI::buildEntries(
    std::int64_t chapter, const std::optional<std::string>& filter) {
    std::vector<ShenHeChartEntry> entries;
    const auto* chapterRow = gamedata::loader().row<gamedata::DouzhenzhangjieRow>(chapter);
    if (chapterRow == nullptr) {
        engine::log::error("ShenHeBattleChartListUI: no douzhenzhangjie row {}", chapter);
        return entries;
    }
    const ShenHeChartState& state = ShenHeDataPool::get().getZhentuData();
    for (const std::int64_t chartId : chapterRow->zhentu) {
        const auto* row = gamedata::loader().row<gamedata::DouzhentuRow>(chartId);
        if (row == nullptr) {
            engine::log::error("ShenHeBattleChartListUI: chapter {} names chart {} that douzhentu lacks",
                               chapter, chartId);
            continue;
        }
        ShenHeChartEntry entry;
        entry.defineid = chartId;
        entry.row = row;
        entry.stars = state.starsOf(chapter, chartId);
        // One copy of each card is enough. A chart with an empty card list counts as fully owned,
        // because all_of is true on an empty range.
        entry.ownedAll = std::all_of(row->shenhe.begin(), row->shenhe.end(), [](std::int64_t card) {
            return InventoryData::get().GetItemCount(ItemShowType::shenhe, card) > 0;
        });
        // The order of these tests matters: a chart at five stars gets 1 even if a card is no
        // longer held, and a missing card gives 2 whether or not the chart is activated. With all
        // cards held, a chart at 0 to 4 stars gets 3 and one not activated gets 4.
        if (entry.stars && *entry.stars >= kMaxStars) {
            entry.priority = 1;
        } else if (!entry.ownedAll) {
            entry.priority = 2;
        } else {
            entry.priority = entry.stars ? 3 : 4;
        }
        // The search covers stars 1 to 5 and leaves row 0 out, so an attribute found just in the
        // activation row does not pass the filter. It stops at the first star that names the
        // attribute.
        if (filter) {
            bool named = false;
            for (std::int64_t star = 1; star <= kMaxStars && !named; ++star) {
                const gamedata::AttrMap* attrs = chartRowOf(*row, star);
                named = attrs != nullptr && attrs->count(*filter) > 0;
            }
            if (!named) {
                continue;
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

// Higher priority comes first, then more stars, then the lower id. For example, a chart ready to
// activate (4) stands above one ready for a star (3), and finished charts (1) go to the end.
void ShenHeBattleChartListUI::sortEntries(std::vector<ShenHeChartEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ShenHeChartEntry& a, const ShenHeChartEntry& b) {
                         if (a.priority != b.priority) {
                             return a.priority > b.priority;
                         }
                         // No stars counts as -1, so among charts with a missing card one
                         // activated at 0 stars still sorts ahead of one that is not activated.
                         const std::int64_t starsA = a.stars.value_or(-1);
                         const std::int64_t starsB = b.stars.value_or(-1);
                         if (starsA != starsB) {
                             return starsA > starsB;
                         }
                         return a.defineid < b.defineid;
                     });
}

// Compares the attributes of the old star row with those of the new one. The title is always the
// first line, which showGain relies on for its styling; a chart without a row or stars gives no
// lines at all.
std::vector<std::string> ShenHeBattleChartListUI::gainLines(const std::optional<std::int64_t>& oldStars,
                                                            const ShenHeChartEntry& now) {
    std::vector<std::string> lines;
    if (now.row == nullptr || !now.stars) {
        return lines;
    }
    lines.push_back("斗阵图" + now.row->name + (*now.stars == 0 ? "已激活" : "已升星"));
    const gamedata::AttrMap* after = chartRowOf(*now.row, *now.stars);
    const gamedata::AttrMap* before = oldStars ? chartRowOf(*now.row, *oldStars) : nullptr;
    if (after == nullptr) {
        return lines;
    }
    for (const std::string& key : shenhe::byWeight(*after)) {
        const double value = after->find(key)->second;
        // An attribute the old row lacks, or a chart that had no old row, starts from 0, so its
        // whole value counts as gain.
        double old = 0;
        if (before != nullptr) {
            const auto found = before->find(key);
            old = found == before->end() ? 0 : found->second;
        }
        // The line shows the difference, not the new total: 100 before and 150 now gives a line
        // for 50. An unchanged or lower value gives no line.
        if (value > old) {
            const auto shown = GlobalFun::getEveryAttrShowValue(key, value - old);
            lines.push_back(shown.first + " + " + shown.second);
        }
    }
    return lines;
}

void ShenHeBattleChartListUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registEvent(EventHandler([this](const evt::SHENHE_ZHENTU_UPDATE& update) { onChartReply(update); }),
                this);
    // The choice may carry several attributes, but the first one alone becomes the filter. An
    // empty choice clears the filter and brings the whole chapter back.
    registEvent(EventHandler([this](const evt::SHENHE_ZHENTU_SELECT& choice) {
                    filter_ = choice.attributes.empty()
                                  ? std::nullopt
                                  : std::optional<std::string>(choice.attributes.front());
                    rebuild();
                    redraw();
                }),
                this);
}

void ShenHeBattleChartListUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .list = binder.ref<engine::Node>("//ScrollView_list"),
        .block = binder.ref<engine::Node>("//Panel_block"),
        .chartTemplate = binder.ref<engine::Node>("//Panel_chartCell"),
        .cardTemplate = binder.ref<engine::Node>("//Panel_cardCell"),
    };
    // The block panel starts hidden because its visibility is itself the "request pending" state
    // that blocked() reports; there is no separate flag.
    w_->block->setVisible(false);
    std::string title = "第" + std::to_string(args_.chapter) + "章";
    if (const auto* row = gamedata::loader().row<gamedata::DouzhenzhangjieRow>(args_.chapter)) {
        title += row->name;
    }
    binder.need<engine::ui::Text>("//Label_title")->setString(title);
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(shenhe::kHelpRow); });
    binder.onClick("//Button_filter", [this] {
        showUI(eUI::UI_SHENHE_CHAPTER_SELECT_UI, ShenHeChapterSelectUI::Args{args_.chapter});
    });
    delegate_ = std::make_shared<AttrTipsUIDelegate>();
    delegate_->attrTipsUI_beganAni = [](const std::string&, const AttrTipsChange&) {};
    delegate_->attrTipsUI_middleAni = [](const std::string&, const AttrTipsChange&) {};
    delegate_->attrTipsUI_updatePage = [](const std::string&, const AttrTipsValue&) {};
    delegate_->attrTipsUI_endAni = [](const std::string&, const AttrTipsChange&) {
        return AttrTipsUIDelegate::EndResult{AttrTipsRollData{}, true};
    };
    delegate_->attrTipsUI_getAction = [](const std::string&,
                                         const std::string& textTag) -> engine::FiniteTimeActionPtr {
        // This tag must match the one showGain gives its records, or the lines get no action from
        // here. The matching lines rise by 150 and fade out together within half a second.
        if (textTag != "topmove") {
            return nullptr;
        }
        return engine::Spawn::create(engine::MoveBy::create(0.5, {0, 150}), engine::FadeOut::create(0.5));
    };
    // True when both values are present and equal. showGain passes the chart id as both, so this
    // condition holds for each of its tips; passing two different values there would turn it
    // false.
    delegate_->attrTipsUI_needUpdate = [](const std::string&, const AttrTipsChange& args) {
        const auto before = AttrTipsUIDelegate::before<std::int64_t>(args);
        return before && before == AttrTipsUIDelegate::after<std::int64_t>(args);
    };
    tips_ = AttrTipsUI_new::create(frameNode.get(), delegate_, "attr");
}

void ShenHeBattleChartListUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    rebuild();
    redraw();
}

bool ShenHeBattleChartListUI::blocked() const {
    return w_->block->isVisible();
}

// Recomputes entries_ from the pool, the inventory and the current filter, without touching any
// widget. Callers that want the change on screen follow it with redraw.
void ShenHeBattleChartListUI::rebuild() {
    entries_ = buildEntries(args_.chapter, filter_);
    sortEntries(entries_);
}

// The panel goes up before the request is sent, so it is already in place when the reply comes.
// onChartReply is what lowers it.
void ShenHeBattleChartListUI::press(std::int64_t chartId) {
    w_->block->setVisible(true);
    sendZhenTuUpdate(args_.chapter, chartId);
}

// Old cells are removed first, so repeated calls do not pile up. Positions count down from the
// total height, which puts the first entry at the top: three entries start from 630 and land at
// 420, 210 and 0.
void ShenHeBattleChartListUI::redraw() {
    shenhe::clearCells(*w_->list);
    float y = static_cast<float>(entries_.size()) * kChartCellHeight;
    for (const ShenHeChartEntry& entry : entries_) {
        if (engine::ui::Widget* cell = makeChart(entry)) {
            y -= kChartCellHeight;
            cell->setPosition({0, y});
        }
    }
}

// The entry must come from buildEntries, since its row is used without a null check. The cell
// joins the list as soon as it is made, and the caller sets its position.
engine::ui::Widget* ShenHeBattleChartListUI::makeChart(const ShenHeChartEntry& entry) {
    engine::ui::Widget* cell = shenhe::addCell(*w_->list, *w_->chartTemplate);
    if (cell == nullptr) {
        return nullptr;
    }
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " chart");
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(entry.row->name);
    name->enableOutline({0, 0, 0, 255});
    engine::Node* cards = binder.need<engine::Node>("//Panel_cards");
    float x = 0;
    for (const std::int64_t card : entry.row->shenhe) {
        engine::ui::Widget* cardCell = shenhe::addCell(*cards, *w_->cardTemplate);
        // The step is added after this check, so a card whose cell could not be made leaves no gap
        // in the row.
        if (cardCell == nullptr) {
            continue;
        }
        cardCell->setPosition({x, 0});
        x += kChartCardStep;
        WidgetBinder cardBinder = binderFor(*cardCell, std::string(kLayout) + " card");
        shenhe::drawItem(cardBinder, RewardType::commodity, card);
        auto* icon = cardBinder.need<engine::ui::ImageView>("//Image_icon");
        // Each card is checked by itself here, while entry.ownedAll covers the whole set. The grey
        // icons therefore show which cards keep the buttons disabled.
        const bool held = InventoryData::get().GetItemCount(ItemShowType::shenhe, card) > 0;
        icon->setColor(held ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
        GlobalFun::minMoveClick(
            icon, [card](engine::ui::Widget*) { GlobalFun::showInfo(card, ItemShowType::shenhe); });
    }
    // The -1 for a chart that is not activated keeps it apart from 0 stars: it is never finished,
    // and no star picture counts as reached in the loop below.
    const std::int64_t stars = entry.stars.value_or(-1);
    const bool activated = entry.stars.has_value();
    const bool finished = stars >= kMaxStars;
    auto* activate = binder.need<engine::ui::Button>("//Button_activate");
    auto* starUp = binder.need<engine::ui::Button>("//Button_starUp");
    activate->setVisible(!activated);
    starUp->setVisible(activated && !finished);
    // Both buttons send the same request, because activation and star-up go through one message.
    // At most one of them is visible, and at five stars neither is. The id is copied into the
    // handler since entry may be gone by the time of a click.
    for (engine::ui::Button* button : {activate, starUp}) {
        button->setEnabled(entry.ownedAll);
        button->setBright(entry.ownedAll);
        const std::int64_t chartId = entry.defineid;
        button->addClickEventListener([this, chartId](engine::ui::Widget*) { press(chartId); });
    }
    binder.need<engine::Node>("//Image_finished")->setVisible(finished);
    binder.need<engine::Node>("//Panel_stars")->setVisible(activated);
    for (int star = 1; star <= kMaxStars; ++star) {
        binder.need<engine::ui::ImageView>("//Image_star" + std::to_string(star))
            ->loadTexture(star <= stars ? "common/star_1.png" : "common/star_2.png");
    }
    // A chart that is not activated previews row 0, the attributes it would start with, and the
    // grey text colour marks them as not yet gained.
    const gamedata::AttrMap* attrs = chartRowOf(*entry.row, activated ? stars : 0);
    auto* attrText = binder.need<engine::ui::Text>("//Label_attr");
    attrText->setString(attrs ? shenhe::attrLines(*attrs, 3) : "");
    attrText->setTextColor(activated ? engine::Color4B{255, 255, 255, 255}
                                     : engine::Color4B{150, 150, 150, 255});
    auto* view = binder.need<engine::ui::Button>("//Button_view");
    auto* reset = binder.need<engine::ui::Button>("//Button_reset");
    view->setVisible(activated && stars == 0);
    reset->setVisible(stars > 0);
    // Both buttons open the same window; view appears at exactly 0 stars and reset from 1 up. The
    // clamp keeps the -1 marker out of the arguments, which are built even when both buttons stay
    // hidden.
    const ShenHeChapterResetUI::Args resetArgs{args_.chapter, std::max<std::int64_t>(stars, 0),
                                               entry.defineid};
    for (engine::ui::Button* button : {view, reset}) {
        button->addClickEventListener(
            [this, resetArgs](engine::ui::Widget*) { showUI(eUI::UI_SHENHE_CHAPTER_RESET_UI, resetArgs); });
    }
    return cell;
}

// The panel is lowered before anything else, so even a reply that changes nothing gives control
// back to the player.
void ShenHeBattleChartListUI::onChartReply(const evt::SHENHE_ZHENTU_UPDATE& update) {
    w_->block->setVisible(false);
    // Chart id 0 names no chart, so the entries and cells stay as they are.
    if (update.chartId == 0) {
        return;
    }
    // This must be a copy, taken before rebuild replaces entries_, because the gain is measured
    // against the old star count.
    const std::vector<ShenHeChartEntry> before = entries_;
    rebuild();
    const auto old = std::find_if(before.begin(), before.end(),
                                  [&](const ShenHeChartEntry& e) { return e.defineid == update.chartId; });
    const auto now = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const ShenHeChartEntry& e) { return e.defineid == update.chartId; });
    // A reset shows no gain tip. Nor does a chart outside the current list, for instance one the
    // filter hides, though the list is still redrawn.
    if (!update.reset && now != entries_.end()) {
        showGain(gainLines(old == before.end() ? std::nullopt : old->stars, *now), update.chartId);
    }
    redraw();
}

// Keeps the lines in lastGain_ and shows them as a tip: the first in white at size 30, the others
// in green at size 25.
void ShenHeBattleChartListUI::showGain(const std::vector<std::string>& lines, std::int64_t chartId) {
    lastGain_ = lines;
    std::vector<AttrTipsUI_new::TextData> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool title = i == 0;
        records.push_back(AttrTipsUI_new::makeTextData(
            2, nullptr,
            AttrTipsUI_new::makeTextInfo(lines[i],
                                         title ? engine::Color3B{255, 255, 255} : engine::Color3B{0, 255, 0},
                                         title ? 30.0F : 25.0F),
            "topmove"));
    }
    tips_->setTextData(std::move(records));
    tips_->startUp(chartId, chartId);
}
