/*
 * Shows the chart achievements as a paged strip of nodes with a detail area for the selected one,
 * and lets the player claim them strictly in order. The claimed ids arrive by event into record_;
 * until then the window has nothing to draw. setDataInfo builds the strip once, then restyles it
 * and selects the next achievement to claim. Ids start at 1 and nodes[id - 1] is the node of an
 * id, a rule that buildStrip sets up and restyle and select rely on. Claiming only sends a
 * request; the display changes with the next update event.
 */
#include "app/ui/shenHe/ShenHeZTAchievementUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

HG_REGISTER_WINDOW(ShenHeZTAchievementUI);

namespace {

const bag::ZhentuChengjiuRow* shenHeAchievement(std::int64_t id) {
    return gamedata::loader().row<bag::ZhentuChengjiuRow>(id);
}

}  // namespace

// Finds the unbroken run of claimed ids from 1 and returns the one after it. Claimed 1, 2 and 4 of
// 10 gives 3, as the gap ends the run. With all 10 claimed the result stays at 10, and a total of
// 0 still gives 1.
std::int64_t ShenHeZTAchievementUI::nextOf(const std::vector<std::int64_t>& claimed, std::int64_t total) {
    std::int64_t run = 0;
    while (std::find(claimed.begin(), claimed.end(), run + 1) != claimed.end()) {
        ++run;
    }
    return std::min(run + 1, std::max<std::int64_t>(total, 1));
}

void ShenHeZTAchievementUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The row count doubles as the highest id, so the table's ids must run from 1 without gaps.
    total_ = static_cast<std::int64_t>(gamedata::loader().table<bag::ZhentuChengjiuRow>().rows().size());
    registEvent(
        EventHandler([this](const evt::SHENHE_ACHIEVEMENT_UPDATE& update) { setDataInfo(update.activated); }),
        this);
}

void ShenHeZTAchievementUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .claim = binder.onClickRef<engine::ui::Button>("//Button_claim", [this] { claim(); }),
        .claimed = binder.ref<engine::Node>("//Image_claimed"),
        .strip = binder.ref<engine::Node>("//ScrollView_strip"),
        .pageTemplate = binder.ref<engine::Node>("//Panel_pageTemplate"),
        .value = binder.ref<engine::ui::Text>("//Label_value"),
        .select = binder.ref<engine::Node>("//Image_select"),
        .need = binder.ref<engine::ui::Text>("//Label_need"),
        .attributes = binder.ref<engine::ui::Text>("//Label_attr"),
        .nodes = {},
    };
    binder.onClick("//Button_attr", [this] { showAttributes(); });
    binder.onClick("//Button_close", [this] { close(); });
    // Both stay hidden until select knows whether the achievement is claimed.
    widgets_->claim->setVisible(false);
    widgets_->claimed->setVisible(false);
}

void ShenHeZTAchievementUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A record means setDataInfo has already built the strip. Without one, drawing waits for the
    // update event.
    if (record_) {
        restyle();
        // select ignores the id that is already selected, so the selection is dropped first to
        // force a redraw.
        selected_.reset();
        select(1);
    }
}

// Without a record nothing counts as claimed.
bool ShenHeZTAchievementUI::claimed(std::int64_t id) const {
    return record_ && std::find(record_->begin(), record_->end(), id) != record_->end();
}

void ShenHeZTAchievementUI::setDataInfo(const std::vector<std::int64_t>& claimedIds) {
    record_ = claimedIds;
    // The nodes are made only once; later updates just recolour them, so pages are not added
    // twice.
    if (widgets_->nodes.empty()) {
        buildStrip();
    }
    restyle();
    // Dropped so that select redraws even if the next id is the one already shown, as after the
    // last claim.
    selected_.reset();
    const std::int64_t next = nextOf(*record_, total_);
    select(next);
    // The first id maps to 0 percent and the last to 100: with 11 achievements, id 6 scrolls to
    // 50. A total of 1 would divide by zero, hence the test.
    if (auto* strip = dynamic_cast<engine::ui::ScrollView*>(widgets_->strip.get());
        strip != nullptr && total_ > 1) {
        strip->scrollToPercentHorizontal(
            static_cast<float>(next - 1) * 100.0F / static_cast<float>(total_ - 1), 0.1F, false);
    }
}

void ShenHeZTAchievementUI::buildStrip() {
    engine::Node* strip = widgets_->strip;
    engine::Node* pageTemplate = widgets_->pageTemplate;
    std::size_t perPage = 0;
    // The template decides the page size: its Panel_node1, Panel_node2 and so on are counted until
    // a number is missing.
    while (binderFor(*pageTemplate, "page").maybe<engine::Node>("Panel_node" + std::to_string(perPage + 1)) !=
           nullptr) {
        ++perPage;
    }
    if (perPage == 0) {
        return;
    }
    // Rounds up, so 23 achievements at 5 per page make 5 pages, and the last one hides its nodes
    // for ids 24 and 25.
    const std::size_t pages = (static_cast<std::size_t>(total_) + perPage - 1) / perPage;
    const float width = pageTemplate->getContentSize().width;
    for (std::size_t p = 0; p < pages; ++p) {
        engine::ui::Widget* page = shenhe::addCell(*strip, *pageTemplate);
        if (page == nullptr) {
            continue;
        }
        page->setPosition({static_cast<float>(p) * width, 0});
        WidgetBinder pageBinder = binderFor(*page, std::string(kLayout) + " page");
        for (std::size_t k = 0; k < perPage; ++k) {
            // Ids run on across pages: with 5 per page, the first node of the second page is 1 * 5
            // + 0 + 1 = 6.
            const std::int64_t id = static_cast<std::int64_t>(p * perPage + k + 1);
            auto* node = pageBinder.need<engine::ui::Widget>("Panel_node" + std::to_string(k + 1));
            if (id > total_) {
                node->setVisible(false);
                continue;
            }
            WidgetBinder cell = binderFor(*node, std::string(kLayout) + " node");
            // Pushed in id order, which keeps nodes[id - 1] valid.
            widgets_->nodes.push_back({
                .panel = *node,
                .number = cell.ref<engine::ui::Text>("//Label_num"),
                .picture = cell.ref<engine::ui::ImageView>("//Image_pic"),
                .line = cell.ref<engine::ui::ImageView>("//Image_line"),
            });
            node->addClickEventListener([this, id](engine::ui::Widget*) { select(id); });
        }
    }
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(strip)) {
        // The pages are placed by hand side by side, so the scrollable width has to be set to
        // their sum.
        scroll->setInnerContainerSize({static_cast<float>(pages) * width, scroll->getContentSize().height});
    }
}

void ShenHeZTAchievementUI::restyle() {
    for (std::size_t i = 0; i < widgets_->nodes.size(); ++i) {
        const std::int64_t id = static_cast<std::int64_t>(i) + 1;
        const Node& node = widgets_->nodes[i];
        const auto* row = shenHeAchievement(id);
        engine::ui::Text* number = node.number;
        number->setString(row != nullptr ? std::to_string(row->zhentunum) : "");
        number->enableOutline({0, 0, 0, 255});
        const bool done = claimed(id);
        node.picture->setColor(done ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
        engine::ui::ImageView* line = node.line;
        // The first node has none before it, so its line is hidden.
        line->setVisible(id > 1);
        line->setColor(done ? engine::Color3B{255, 220, 80} : engine::Color3B{128, 128, 128});
    }
    widgets_->value->setString(std::to_string(ShenHeDataPool::get().getZhenTuZhi()));
}

// Returns early for the current id, so callers that want a redraw must reset selected_ first.
void ShenHeZTAchievementUI::select(std::int64_t id) {
    if (selected_ == id || id < 1 || id > total_) {
        return;
    }
    selected_ = id;
    const auto* row = shenHeAchievement(id);
    if (row == nullptr) {
        return;
    }
    if (static_cast<std::size_t>(id) <= widgets_->nodes.size()) {
        widgets_->select->setPosition(widgets_->nodes[static_cast<std::size_t>(id) - 1].panel->getPosition());
    }
    char need[64];
    // The buffer has room for the longest 64-bit number along with the text, and snprintf would
    // cut rather than overrun.
    std::snprintf(need, sizeof need, "阵图值达%lld点", static_cast<long long>(row->zhentunum));
    widgets_->need->setString(need);
    std::string line;
    for (const auto& entry : row->property) {
        const auto shown = GlobalFun::getEveryAttrShowValue(std::string(entry.first), entry.second);
        line += shown.first + " " + shown.second + "    ";
    }
    widgets_->attributes->setString(line);
    const bool done = claimed(id);
    widgets_->claimed->setVisible(done);
    engine::ui::Button* button = widgets_->claim;
    button->setVisible(!done);
    // The button stays visible but greyed when the achievement is unclaimed and cannot be claimed
    // yet.
    const bool enabled = claimEnabled();
    button->setEnabled(enabled);
    button->setBright(enabled);
}

// Needs a selection that is unclaimed, enough chart value and its turn in the order. With 1 and 2
// claimed, 4 stays disabled even if its value is reached.
bool ShenHeZTAchievementUI::claimEnabled() const {
    if (!selected_ || !record_ || claimed(*selected_)) {
        return false;
    }
    const auto* row = shenHeAchievement(*selected_);
    return row != nullptr && ShenHeDataPool::get().getZhenTuZhi() >= row->zhentunum &&
           *selected_ == nextOf(*record_, total_);
}

// The conditions are tested again at the click, the first two one by one so that each has its own
// tip. An achievement that is merely out of turn is refused without a tip.
void ShenHeZTAchievementUI::claim() {
    if (!selected_) {
        return;
    }
    if (claimed(*selected_)) {
        GlobalFun::showErroTips("该成就已激活！");
        return;
    }
    const auto* row = shenHeAchievement(*selected_);
    if (row == nullptr || ShenHeDataPool::get().getZhenTuZhi() < row->zhentunum) {
        GlobalFun::showErroTips("该成就未达激活条件！");
        return;
    }
    if (!claimEnabled()) {
        return;
    }
    sendZHENTUACHIEVE_ACHIEVATION(*selected_);
}

void ShenHeZTAchievementUI::showAttributes() {
    gamedata::AttrMap sum;
    if (record_) {
        // Passing total_ + 1 lifts the cap by one, so a full record counts completely: 10 of 10
        // gives 11 - 1 = 10, where total_ itself would give 9. Ids claimed beyond a gap are not
        // summed.
        const std::int64_t run = nextOf(*record_, total_ + 1) - 1;
        for (std::int64_t id = 1; id <= run; ++id) {
            if (const auto* row = shenHeAchievement(id)) {
                for (const auto& entry : row->property) {
                    // An attribute met for the first time starts from zero, so shared attributes
                    // add up across achievements.
                    sum[entry.first] += entry.second;
                }
            }
        }
    }
    // Opens even without a record, then with an empty sum.
    showUI(eUI::UI_SHENHE_ZTATTR_UI, sum);
}
