/*
 * Lets the player pick at most one attribute to filter a chapter's charts by. init() works out the
 * attribute names from the tables, build() makes one tappable row for each, and toggle() keeps the
 * single choice in selected_ and redraws the check marks from it. Nothing leaves the window until
 * confirm() sends the choice as an event.
 */
#include "app/ui/shenHe/ShenHeChapterSelectUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <set>

HG_REGISTER_WINDOW(ShenHeChapterSelectUI);

namespace {

constexpr std::array<std::string_view, 4> kSelectLeftOut{"atkpercent", "defpercent", "maxhppercent",
                                                         "mdefpercent"};
constexpr float kSelectRowHeight = 50;

}  // namespace

// Walks chapter row, charts, star levels and attributes, and gathers the keys in a set, so an
// attribute found in several charts or levels is offered once. An unknown chapter gives no names,
// and a chart id without a row is skipped.
std::vector<std::string> ShenHeChapterSelectUI::offered(std::int64_t chapter) {
    std::set<std::string> names;
    if (const auto* row = gamedata::loader().row<gamedata::DouzhenzhangjieRow>(chapter)) {
        for (const std::int64_t chartId : row->zhentu) {
            const auto* chart = gamedata::loader().row<gamedata::DouzhentuRow>(chartId);
            if (chart == nullptr) {
                continue;
            }
            for (const auto& level : chart->property) {
                for (const auto& attribute : level.second) {
                    const std::string key(attribute.first);
                    if (std::find(kSelectLeftOut.begin(), kSelectLeftOut.end(), key) ==
                        kSelectLeftOut.end()) {
                        names.insert(key);
                    }
                }
            }
        }
    }
    // byWeight() takes an attribute map, so the names go in as keys with 0 as a filler value.
    gamedata::AttrMap weighted;
    for (const std::string& name : names) {
        weighted[name] = 0;
    }
    return shenhe::byWeight(weighted);
}

void ShenHeChapterSelectUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    names_ = offered(args_.chapter);
}

void ShenHeChapterSelectUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.checks = {}};
    engine::Node* list = binder.need<engine::Node>("//ScrollView_list");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_row");
    // Rows are placed from the top down with y growing upwards: three names start at 150 and land
    // at 100, 50 and 0.
    float y = static_cast<float>(names_.size()) * kSelectRowHeight;
    for (const std::string& name : names_) {
        engine::ui::Widget* row = shenhe::addCell(*list, *rowTemplate);
        if (row == nullptr) {
            continue;
        }
        y -= kSelectRowHeight;
        row->setPosition({0, y});
        WidgetBinder rowBinder = binderFor(*row, std::string(kLayout) + " row");
        rowBinder.need<engine::ui::Text>("//Label_name")->setString(GlobalFun::ProtyName(name));
        auto& check = rowBinder.ref<engine::ui::CheckBox>("//CheckBox_select");
        // The whole row takes the tap. A check box that took touches itself could change its mark
        // without selected_ knowing.
        check.setTouchEnabled(false);
        widgets_->checks.emplace_back(check);
        row->setTouchEnabled(true);
        GlobalFun::minMoveClick(row, [this, name](engine::ui::Widget*) { toggle(name); });
    }
    binder.onClick("//Button_confirm", [this] { confirm(); });
    binder.onClick("//Button_close", [this] { close(); });
    drawChecks();
}

void ShenHeChapterSelectUI::toggle(const std::string& attribute) {
    // Tapping the chosen attribute again clears the choice; tapping another replaces it.
    selected_ = selected_ == attribute ? std::string() : attribute;
    drawChecks();
}

void ShenHeChapterSelectUI::drawChecks() {
    for (std::size_t i = 0; i < widgets_->checks.size() && i < names_.size(); ++i) {
        widgets_->checks[i]->setSelected(names_[i] == selected_);
    }
}

void ShenHeChapterSelectUI::confirm() {
    // With nothing selected the event carries an empty list, otherwise a list of one name.
    std::vector<std::string> chosen;
    if (!selected_.empty()) {
        chosen.push_back(selected_);
    }
    EventManager::sendEvent(evt::SHENHE_ZHENTU_SELECT{chosen});
    close();
}
