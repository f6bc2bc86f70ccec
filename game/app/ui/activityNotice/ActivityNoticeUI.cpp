#include "app/ui/activityNotice/ActivityNoticeUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisDataPool.h"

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

void ActivityNoticeUI::init(const UIArgs& args) {
    GameUI::init(args);
    rows_ = readArgs<Args>(args).rows;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const NoticeRow& a, const NoticeRow& b) { return a.order < b.order; });
}

void ActivityNoticeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    root_ = binder.need<engine::Node>("//Panel_bg");
    pageView_ = binder.need<engine::ui::PageView>("//PageView_notice");
    pageTemplate_ = binder.need<engine::ui::Widget>("//Panel_model");
    academyTemplate_ = binder.need<engine::ui::Widget>("//Panel_academy");
    strip_ = binder.need<engine::ui::Widget>("//Panel_indicator");
    phase_ = binder.need<engine::ui::ImageView>("//Image_phase");
    auto* hide = binder.need<engine::ui::CheckBox>("//CheckBox_hide");
    binder.onClick("//Button_close", [this] { close(); });
    pageTemplate_->setVisible(false);
    academyTemplate_->setVisible(false);

    for (const NoticeRow& row : rows_) {
        buildPage(row);
    }
    strip_->setContentSize({kIndicatorSize * static_cast<float>(rows_.size()), kIndicatorSize});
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
        strip_->addChild(item);
        indicators_.push_back(item);
    }
    showIndicator(0);

    hide->setSelected(GlobalFun::GetKey(ActivityNoticeData::kHideKey) == "1");
    hide->addEventListener([](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType) {
        GlobalFun::SaveKey(ActivityNoticeData::kHideKey, box->isSelected() ? "1" : "0");
        GlobalFun::SaveKey(ActivityNoticeData::kHideTimeKey, std::to_string(GlobalFun::getServerTime()));
    });

    pageView_->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        showIndicator(view->getCurrentPageIndex());
    });
    // Any touch on the pages hands the carousel to the player for the rest of the board's life.
    pageView_->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began) {
            autoAdvance_ = false;
        }
    });
    advanceTimer_ = frameNode->schedule([this](double seconds) { advance(seconds); }, kAdvanceTick);
}

void ActivityNoticeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(root_);
}

void ActivityNoticeUI::teardown() {
    frameNode->unschedule(advanceTimer_);
}

engine::ui::ImageView* ActivityNoticeUI::indicator(std::size_t page) const {
    return page < indicators_.size() ? indicators_[page].get() : nullptr;
}

void ActivityNoticeUI::buildPage(const NoticeRow& row) {
    const bool academy = row.defineid == ActivityNoticeData::kAcademyNoticeId;
    auto page = engine::ui::cloneAs<engine::ui::Widget>(academy ? *academyTemplate_ : *pageTemplate_);
    if (!page) {
        engine::log::error("activity notice: the page template cannot be copied; notice {} is left out",
                           row.defineid);
        return;
    }
    page->setVisible(true);
    page->setName("Panel_notice" + std::to_string(row.defineid));
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(page->getChildByName("Image_bg"))) {
        picture->loadTexture(pictureOf(row));
    }
    const bool preview = ActivityNoticeData::isPreheat(row);
    if (auto* date = dynamic_cast<engine::ui::Text*>(page->getChildByName("Text_date"))) {
        // The pass's season span is the pass's to give.
        date->setString(academy   ? VelkarisDataPool::get().getActivityNoticeOpenTimeStr()
                        : preview ? ActivityNoticeData::getPreheatDayStr(row)
                                  : ActivityNoticeData::getHotDayStr(row));
    }
    if (auto* goButton = dynamic_cast<engine::ui::Widget*>(page->getChildByName("Button_go"))) {
        goButton->setVisible(!preview);
        goButton->setTouchEnabled(true);
        goButton->addClickEventListener([this, row](engine::ui::Widget*) { go(row); });
    }
    if (academy) {
        fillAcademy(*page);
    }
    pageView_->addPage(page);
}

void ActivityNoticeUI::fillAcademy(engine::Node& page) {
    engine::Node* label = page.getChildByName("Image_label");
    engine::Node* second = page.getChildByName("Image_label2");
    if (label == nullptr) {
        return;
    }
    const std::string digits = std::to_string(kDefaultCollegeIndex);
    float left = label->getPosition().x - label->getContentSize().width * label->getAnchorPoint().x;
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
        if (engine::Node* panel = page.getChildByName("Panel_reward" + std::to_string(i))) {
            panel->setVisible(false);
        }
    }
}

void ActivityNoticeUI::go(const NoticeRow& row) {
    if (row.jump == 0) {
        return;
    }
    const std::int64_t jump = row.jump;
    close();
    TransitionManager::jump_(jump);
}

void ActivityNoticeUI::showIndicator(long page) {
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        const bool current = static_cast<long>(i) == page;
        indicators_[i]->loadTexture(current ? kCurrentImage : kOtherImage);
        if (auto* label = dynamic_cast<engine::ui::Text*>(indicators_[i]->getChildByName("Text_index"))) {
            label->setTextColor(current ? kCurrentText : kOtherText);
        }
    }
    if (page >= 0 && static_cast<std::size_t>(page) < rows_.size()) {
        phase_->loadTexture(ActivityNoticeData::isPreheat(rows_[static_cast<std::size_t>(page)])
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
    elapsed_ = 0;
    const auto count = static_cast<long>(pageView_->getPageCount());
    if (count == 0) {
        return;
    }
    const long next = (pageView_->getCurrentPageIndex() + 1) % count;
    showIndicator(next);
    pageView_->turnToPage(next);
}
