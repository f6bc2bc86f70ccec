/*
 * Shows the red-packet activity page and handles its registration and red point. Rankings and best
 * receivers are read from RedPacketsDataPool; the page draws what is there, requests the rankings,
 * and redraws the chosen tab when REDPACKETS_UPDATERANK arrives. Four ticker lines climb together
 * in steps, taking their texts in turn from a cursor that outlives the page. The flags, cursor and
 * page slot are function statics, and the page is registered once the event record exists.
 */
#include "app/ui/redPackets/RedPacketsRankUI.h"

#include "app/global/EventManager.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/ActivityPagePorts.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/StateReset.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// State of the page's entry in the activity centre, kept apart from the page because registration
// and tips also happen while no page is built. registered stops a second registration; tipReported
// marks that the first red-point check has been made.
struct RankPageFlags {
    bool registered = false;
    bool tipReported = false;
};

RankPageFlags& rankFlags() {
    static RankPageFlags flags;
    return flags;
}

// Index of the next best receiver to show. It lies outside the page so that a rebuilt page carries
// on where the last one stopped.
std::size_t& rankCursor() {
    static std::size_t cursor = 0;
    return cursor;
}

// The callback puts both flags back to false, so that regRedPacketsRank can register the page
// again afterwards.
ActivityPageSlot<RedPacketsRank>& rankSlot() {
    static ActivityPageSlot<RedPacketsRank> pages([] { rankFlags() = RankPageFlags{}; });
    return pages;
}

constexpr std::int64_t rankPageId() {
    return toInt(ActivityType::RedPacketsRank);
}

const engine::Color4B kRankOutline{0, 0, 0, 255};

void rankText(WidgetBinder& row, const char* name, const std::string& text) {
    auto* label = row.need<engine::ui::Text>(name);
    label->setString(text);
    label->enableOutline(kRankOutline);
}

}  // namespace

// The ticker's callbacks capture this, so the lines must stop before the page is gone. widgets_ is
// empty if build never filled it.
RedPacketsRank::~RedPacketsRank() {
    if (widgets_) {
        for (engine::Node* line : widgets_->lines) {
            line->stopAllActions();
        }
    }
}

void RedPacketsRank::build() {
    WidgetBinder binder = ActivityPagePorts::ports().loadInto(*this, kLayout);
    binder.onClick("//Button_reward", [] { openWindow(eUI::UI_RedPackets_RewardUI); });
    widgets_ = Widgets{
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t i) -> auto& {
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
            tab.setTouchEnabled(true);
            // Tapping the selected tab again selects it again: one tab is always chosen.
            tab.addEventListener([this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
                checkBoxEvent(static_cast<int>(i) + 1);
            });
            return tab;
        }),
        .pages = refsOf<engine::Node, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(i + 1));
        }),
        .list = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .lines = refsOf<engine::Node, kTickerLines>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Panel_rich" + std::to_string(i + 1));
        }),
        .red = binder.ref<engine::Node>("//Image_red"),
    };
    // The row model must be cloned before checkBoxEvent(1), because that call already draws rows
    // when the pool holds a ranking. The model is hidden first, so updateListInfo makes each copy
    // visible itself.
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    rowModel_ = model->clone();
    checkBoxEvent(1);
    for (std::size_t i = 0; i < kTickerLines; ++i) {
        fillLine(i);
    }
    tickerStep();
    // The answer comes back as REDPACKETS_UPDATERANK; until then the page shows the ranking the
    // pool already had, or an empty list.
    RedPacketsDataPool::sendGetRankListEvent();
}

void RedPacketsRank::onEnter() {
    engine::ui::Layout::onEnter();
    RedPackets_checkShowRedPoint();
}

// Tabs count from 1 and the arrays from 0: tab 2 selects tabs[1] and shows pages[1], and turns the
// other pair off. tab_ has to change before updateListInfo, which ignores a tab that is not the
// current one.
void RedPacketsRank::checkBoxEvent(int tab) {
    for (int i = 0; i < 2; ++i) {
        widgets_->tabs[i]->setSelected(i + 1 == tab);
        widgets_->pages[i]->setVisible(i + 1 == tab);
    }
    tab_ = tab;
    updateListInfo(tab);
}

// An update for the hidden tab is dropped without loss, since choosing that tab later reads the
// pool again. The list is rebuilt from nothing, so with no ranking it ends up empty.
void RedPacketsRank::updateListInfo(int tab) {
    if (tab != tab_) {
        return;
    }
    widgets_->list->removeAllItems();
    const auto& ranking = RedPacketsDataPool::getRankList(tab);
    if (ranking) {
        std::size_t position = 0;
        for (const pkt::SortData& entry : ranking->sortlist) {
            engine::Node::Ptr row = rowModel_->clone();
            row->setVisible(true);
            WidgetBinder cell(ActivityPagePorts::ports().host(), *row, std::string(kLayout) + " ranking row");
            // The place shown is the entry's order in sortlist, counted from 1, not a value sent
            // with the entry.
            rankText(cell, "//Text_no", std::to_string(++position));
            rankText(cell, "//Text_name", entry.name);
            rankText(cell, "//Text_count", std::to_string(entry.paramnum1));
            rankText(cell, "//Text_num", DialogParts::plainNumber(entry.value));
            widgets_->list->pushBackCustomItem(row);
        }
    }
    widgets_->list->refreshView();
    widgets_->list->jumpToTop();
}

void RedPacketsRank::setRedPointState(bool on) {
    widgets_->red->setVisible(on);
}

// Replaces line i's text with the receiver under the shared cursor and moves the cursor on. With
// three receivers, the four lines of a new page starting at cursor 0 show 0, 1, 2 and 0, leaving
// the cursor at 1.
void RedPacketsRank::fillLine(std::size_t i) {
    engine::Node& line = widgets_->lines[i];
    if (texts_[i] != nullptr) {
        line.removeChild(texts_[i].get());
        texts_[i].reset();
    }
    const auto& best = RedPacketsDataPool::getBest();
    std::size_t& cursor = rankCursor();
    if (cursor < best.size()) {
        auto rich = engine::ui::RichText::createWithMarkup(RedPacketsDataPool::bestLine(best[cursor]));
        rich->setName("richText");
        rich->setAnchorPoint({0, 0});
        line.addChild(rich);
        texts_[i] = rich;
    }
    // Past the end (a list that shrank, or none) the line stays empty and the cursor starts again.
    ++cursor;
    if (cursor >= best.size()) {
        cursor = 0;
    }
}

// Moves all lines up by kTickerStep and schedules the next step. moving_ counts the lines still
// under way, so the last callback alone starts the next round and the lines stay in step.
void RedPacketsRank::tickerStep() {
    moving_ = kTickerLines;
    for (std::size_t i = 0; i < kTickerLines; ++i) {
        engine::Node* line = widgets_->lines[i];
        line->runAction(engine::Sequence::create(engine::MoveBy::create(kTickerSeconds, {0, kTickerStep}),
                                                 engine::CallFunc::create([this, line, i] {
                                                     // A line that stood at 60 arrives at 90, above
                                                     // kTickerTop, so it drops to -30 and takes a new
                                                     // text there. One arriving exactly at 60 stays for
                                                     // another step.
                                                     if (line->getPositionY() > kTickerTop) {
                                                         line->setPositionY(-kTickerStep);
                                                         fillLine(i);
                                                     }
                                                     if (--moving_ == 0) {
                                                         tickerStep();
                                                     }
                                                 })));
    }
}

// May be called repeatedly: it does nothing before the pool has its record or after the page is
// registered.
void regRedPacketsRank() {
    RankPageFlags& flags = rankFlags();
    if (flags.registered || !RedPacketsDataPool::getInfoData()) {
        return;
    }
    ActivityPagePorts::ports().regPage(
        ActivityType::RedPacketsRank, [] { return RedPacketsRankPage::create(); }, rankPageId(), "全服红包",
        {}, true);
    // The record comes after the entry has listed the pages, so the page joins the list itself.
    ActivityPagePorts::ports().addOneToList(ActivityType::RedPacketsRank);
    flags.registered = true;
    RedPackets_checkShowRedPoint();
}

void RedPackets_checkShowRedPoint() {
    const bool red = RedPacketsDataPool::checkRedPoint();
    RankPageFlags& flags = rankFlags();
    // The first check after the flags are cleared adds the page to the tip list if red is on, and
    // otherwise reports nothing. Later checks send the state either way through updateTipInfo, so
    // a tip can also go out.
    if (flags.tipReported) {
        ActivityPagePorts::ports().updateTipInfo(rankPageId(), red);
    } else {
        flags.tipReported = true;
        if (red) {
            ActivityPagePorts::ports().updateTipList(rankPageId());
        }
    }
    if (RedPacketsRank* page = RedPacketsRankPage::instance()) {
        page->setRedPointState(red);
    }
}

namespace RedPacketsRankPage {

void onModuleLoad() {
    rankSlot().listen();
    static const EventHandler updateRank([](const evt::REDPACKETS_UPDATERANK& changed) {
        // With no page there is nothing to redraw; the next one reads the pool as it is built.
        if (RedPacketsRank* page = instance()) {
            page->updateListInfo(changed.list);
        }
    });
    EventManager::registEvent(updateRank);
}

std::shared_ptr<RedPacketsRank> create() {
    return rankSlot().create();
}

RedPacketsRank* instance() {
    return rankSlot().instance().get();
}

bool registered() {
    return rankFlags().registered;
}

std::size_t tickerCursor() {
    return rankCursor();
}

void reset() {
    rankSlot().drop();
    rankCursor() = 0;
}

}  // namespace RedPacketsRankPage

// Clears the flags directly besides dropping the page, and sends the ticker back to the first
// receiver.
HG_REGISTER_STATE("RedPacketsRankUI", [] {
    rankSlot().drop();
    rankFlags() = {};
    rankCursor() = 0;
});
