/*
 * Builds one carousel page per notice row by copying a template from the layout, and keeps a
 * numbered indicator strip and a phase image in step with the page. init() sorts the rows, then
 * build() walks them to make pages and indicators. showIndicator() is reached from two sides: the
 * page view's own event and the timer behind advance(). A click on a page's Go button ends in
 * go(), which closes the board before it jumps, and teardown() stops the timer.
 */
#include "app/ui/activityNotice/ActivityNoticeUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/Velkaris.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(ActivityNoticeUI);

namespace {

constexpr engine::Color4B kCurrentText{255, 255, 255, 255};
constexpr engine::Color4B kOtherText{0, 0, 0, 255};
constexpr const char* kCurrentImage = "activitynotice/xuanzhong.png";
constexpr const char* kOtherImage = "activitynotice/weixuanzhong.png";
constexpr const char* kPreviewImage = "activitynotice/yu.png";
constexpr const char* kActiveImage = "activitynotice/re.png";

std::string pictureOf(const NoticeRow& row) {
    return "background/activitynotice/" + std::to_string(row.pictureID) + ".png";
}

}  // namespace

// The rows are copied and sorted here because build() lays everything out in the order of rows_.
// The sort is stable: rows with orders 2, 1, 2 come out as the 1, then the two 2s in the sequence
// they arrived.
void ActivityNoticeUI::init(const UIArgs& args) {
    GameUI::init(args);
    rows_ = readArgs<Args>(args).rows;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const NoticeRow& a, const NoticeRow& b) { return a.order < b.order; });
}

void ActivityNoticeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::Node>("//Panel_bg"),
        .pageView = binder.ref<engine::ui::PageView>("//PageView_notice"),
        .pageTemplate = binder.ref<engine::ui::Widget>("//Panel_model"),
        .academyTemplate = binder.ref<engine::ui::Widget>("//Panel_academy"),
        .strip = binder.ref<engine::ui::Widget>("//Panel_indicator"),
        .phase = binder.ref<engine::ui::ImageView>("//Image_phase"),
    };
    auto* hide = binder.need<engine::ui::CheckBox>("//CheckBox_hide");
    binder.onClick("//Button_close", [this] { close(); });
    widgets_->pageTemplate->setVisible(false);
    widgets_->academyTemplate->setVisible(false);

    for (const NoticeRow& row : rows_) {
        buildPage(row);
    }
    // Four rows give a strip 132 wide and 33 high, with the items' left edges at 0, 33, 66 and 99.
    widgets_->strip->setContentSize({kIndicatorSize * static_cast<float>(rows_.size()), kIndicatorSize});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto item = engine::ui::ImageView::create();
        item->setContentSize({kIndicatorSize, kIndicatorSize});
        item->setAnchorPoint({0, 0});
        item->setPosition({kIndicatorSize * static_cast<float>(i), 0});
        auto label = engine::ui::Text::create();
        label->setName("Text_index");
        label->setString(std::to_string(i + 1));
        label->setPosition({kIndicatorSize / 2, kIndicatorSize / 2});
        item->addChild(label);
        widgets_->strip->addChild(item);
        // The two lists run in parallel: showIndicator() uses one index for both, so an item and
        // its label must be pushed together.
        indicators_.push_back(item);
        indicatorLabels_.push_back(label);
    }
    showIndicator(0);

    hide->setSelected(GlobalFun::GetKey(ActivityNoticeData::kHideKey) == "1");
    hide->addEventListener([](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType) {
        GlobalFun::SaveKey(ActivityNoticeData::kHideKey, box->isSelected() ? "1" : "0");
        // The time is saved on unticking as well as on ticking, so this key tells when the box
        // last changed, not that the board is to be hidden.
        GlobalFun::SaveKey(ActivityNoticeData::kHideTimeKey, std::to_string(GlobalFun::getServerTime()));
    });

    widgets_->pageView->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        showIndicator(view->getCurrentPageIndex());
    });
    // Any touch on the pages hands the carousel to the player for the rest of the board's life.
    widgets_->pageView->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began) {
            // The touch only clears the flag; advance() unschedules the timer at its next tick.
            autoAdvance_ = false;
        }
    });
    advanceTimer_ = frameNode->schedule([this](double seconds) { advance(seconds); }, kAdvanceTick);
}

void ActivityNoticeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->root);
}

// The timer's callback captures this and must not outlive the window. If a touch has already made
// advance() stop the timer, the same handle is passed here a second time.
void ActivityNoticeUI::teardown() {
    frameNode->unschedule(advanceTimer_);
}

engine::ui::ImageView* ActivityNoticeUI::indicator(std::size_t page) const {
    return page < indicators_.size() ? indicators_[page].get() : nullptr;
}

// Copies the template that fits the row, fills in the parts that layout has and appends the page.
// Parts are looked up with maybe(), so a part the page lacks is skipped.
void ActivityNoticeUI::buildPage(const NoticeRow& row) {
    const bool academy = row.defineid == ActivityNoticeData::kAcademyNoticeId;
    auto page = engine::ui::cloneAs<engine::ui::Widget>(academy ? *widgets_->academyTemplate
                                                                : *widgets_->pageTemplate);
    if (!page) {
        engine::log::error("activity notice: the page template cannot be copied; notice {} is left out",
                           row.defineid);
        return;
    }
    page->setVisible(true);
    page->setName("Panel_notice" + std::to_string(row.defineid));
    // The two page layouts do not carry the same parts.
    WidgetBinder parts = binderFor(*page, std::string(kLayout) + (academy ? " academy page" : " page"));
    if (auto* picture = parts.maybe<engine::ui::ImageView>("Image_bg")) {
        picture->loadTexture(pictureOf(row));
    }
    const bool preview = ActivityNoticeData::isPreheat(row);
    if (auto* date = parts.maybe<engine::ui::Text>("Text_date")) {
        // The pass's season span is the pass's to give.
        date->setString(academy   ? Velkaris::getActivityNoticeOpenTimeStr()
                        : preview ? ActivityNoticeData::getPreheatDayStr(row)
                                  : ActivityNoticeData::getHotDayStr(row));
    }
    if (auto* goButton = parts.maybe<engine::ui::Widget>("Button_go")) {
        goButton->setVisible(!preview);
        goButton->setTouchEnabled(true);
        goButton->addClickEventListener([this, row](engine::ui::Widget*) { go(row); });
    }
    if (academy) {
        fillAcademy(*page, parts);
    }
    widgets_->pageView->addPage(page);
}

// Writes the college index as digit images ending at the left edge of Image_label, then puts
// Image_label2 to the left of them. Without Image_label the page stays as the layout has it.
void ActivityNoticeUI::fillAcademy(engine::Node& page, WidgetBinder& parts) {
    engine::Node* label = parts.maybe<engine::Node>("Image_label");
    engine::Node* second = parts.maybe<engine::Node>("Image_label2");
    if (label == nullptr) {
        return;
    }
    const std::string digits = std::to_string(kDefaultCollegeIndex);
    // The label's left edge, whatever its anchor: x 100, width 40 and anchor 0.5 give 80.
    float left = label->getPosition().x - label->getContentSize().width * label->getAnchorPoint().x;
    // Digits go from last to first because each is placed by its right edge. For 12 and a left
    // edge of 80, the 2 ends at 80 and, if it is 20 wide, the 1 ends at 60.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        auto image = engine::ui::ImageView::create();
        image->setName("Image_digit");
        image->loadTexture(std::string("velkaris/xueyuan_xueqi_") + *digit + ".png");
        image->setAnchorPoint({1, 0.5f});
        image->setPosition({left, label->getPosition().y});
        page.addChild(image);
        left -= image->getContentSize().width;
    }
    if (second != nullptr) {
        second->setAnchorPoint({1, 0.5f});
        second->setPosition({left, second->getPosition().y});
    }
    // The reward panels show the pass's season rewards; without the pass's data none is shown.
    for (int i = 1; i <= 3; ++i) {
        if (engine::Node* panel = parts.maybe<engine::Node>("Panel_reward" + std::to_string(i))) {
            panel->setVisible(false);
        }
    }
}

void ActivityNoticeUI::go(const NoticeRow& row) {
    if (row.jump == 0) {
        return;
    }
    // The row belongs to the closure of a button on this board, so the number is copied out before
    // close(), and neither the row nor the window is used afterwards.
    const std::int64_t jump = row.jump;
    close();
    TransitionManager::jump_(jump);
}

// Restyles every item, so the earlier page need not be remembered. A page outside the rows, such
// as -1, highlights no item and leaves the phase image as it was.
void ActivityNoticeUI::showIndicator(long page) {
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        const bool current = static_cast<long>(i) == page;
        indicators_[i]->loadTexture(current ? kCurrentImage : kOtherImage);
        indicatorLabels_[i]->setTextColor(current ? kCurrentText : kOtherText);
    }
    if (page >= 0 && static_cast<std::size_t>(page) < rows_.size()) {
        widgets_->phase->loadTexture(ActivityNoticeData::isPreheat(rows_[static_cast<std::size_t>(page)])
                                         ? kPreviewImage
                                         : kActiveImage);
    }
}

void ActivityNoticeUI::advance(double seconds) {
    if (!autoAdvance_) {
        frameNode->unschedule(advanceTimer_);
        return;
    }
    elapsed_ += seconds;
    // Tenths of a second add up short of 2 by a rounding error.
    if (elapsed_ + 1e-6 < kAdvanceSeconds || rows_.empty()) {
        return;
    }
    // Starting again from 0 drops the surplus of a late tick, so a long pause causes one turn and
    // not several in a row.
    elapsed_ = 0;
    const auto count = static_cast<long>(widgets_->pageView->getPageCount());
    if (count == 0) {
        return;
    }
    // Wraps at the end: with three pages, index 2 gives 3 % 3 = 0. The check for 0 pages above
    // keeps this from dividing by 0.
    const long next = (widgets_->pageView->getCurrentPageIndex() + 1) % count;
    showIndicator(next);
    widgets_->pageView->turnToPage(next);
}
