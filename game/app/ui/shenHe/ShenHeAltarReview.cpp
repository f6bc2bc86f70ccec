/*
 * Shows the cards of one camp at a time in a scrolling grid, four to a row. A tab tap goes to
 * `selectCamp`, which redraws through `drawList` if the camp has changed, and the card ids come
 * from the config by way of `campCards`.
 */
#include "app/ui/shenHe/ShenHeAltarReview.h"

#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(ShenHeAltarReview);

namespace {

constexpr float kReviewCellWidth = 150;
constexpr float kReviewCellHeight = 155;
constexpr std::size_t kReviewPerRow = 4;

}  // namespace

// Reads the column "camp" plus the number from row 1 of the preview table. A missing row or column
// gives an empty list, and a value that is not an integer is logged and left out.
std::vector<std::int64_t> ShenHeAltarReview::campCards(int camp) {
    std::vector<std::int64_t> cards;
    const gamedata::Json* row = gamedata::loader().getConfigByID("shenhePreview", 1);
    if (row == nullptr || !row->is_object()) {
        return cards;
    }
    const auto column = row->find("camp" + std::to_string(camp));
    if (column == row->end() || !column->is_array()) {
        return cards;
    }
    for (const gamedata::Json& card : *column) {
        if (card.is_number_integer()) {
            cards.push_back(card.get<std::int64_t>());
        } else {
            engine::log::error("ShenHeAltarReview: shenhePreview camp{} holds a value that is not a card id",
                               camp);
        }
    }
    return cards;
}

void ShenHeAltarReview::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .tabs = refsOf<engine::ui::CheckBox, 4>([&](std::size_t i) -> auto& {
            const int camp = static_cast<int>(i) + 1;
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_camp" + std::to_string(camp));
            tab.setTouchEnabled(true);
            tab.addClickEventListener([this, camp](engine::ui::Widget*) { selectCamp(camp); });
            return tab;
        }),
        .list = binder.ref<engine::Node>("//ScrollView_list"),
        .cardTemplate = binder.ref<engine::Node>("//Panel_card"),
    };
    binder.onClick("//Button_close", [this] { close(); });
}

void ShenHeAltarReview::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // No tab has camp 0, so `selectCamp(1)` draws even if camp 1 was showing before.
    camp_ = 0;
    selectCamp(1);
}

void ShenHeAltarReview::selectCamp(int camp) {
    // Runs before the early return, because tapping the current check box would otherwise leave it
    // unticked.
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        widgets_->tabs[i]->setSelected(static_cast<int>(i) + 1 == camp);
    }
    if (camp == camp_) {
        return;
    }
    camp_ = camp;
    drawList();
}

void ShenHeAltarReview::drawList() {
    shown_ = campCards(camp_);
    shenhe::clearCells(*widgets_->list);
    // Rounds up: 9 cards give (9 + 3) / 4 = 3 rows and a top of 465. The card at index 5 then
    // stands in column 1 of the second row, at x 150 and y 465 - 310 = 155.
    const std::size_t rows = (shown_.size() + kReviewPerRow - 1) / kReviewPerRow;
    const float top = static_cast<float>(rows) * kReviewCellHeight;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::ui::Widget* cell = shenhe::addCell(*widgets_->list, *widgets_->cardTemplate);
        if (cell == nullptr) {
            continue;
        }
        cell->setPosition({static_cast<float>(i % kReviewPerRow) * kReviewCellWidth,
                           top - static_cast<float>(i / kReviewPerRow + 1) * kReviewCellHeight});
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " card");
        // Copied so that the click handler holds the id itself and does not depend on `shown_`,
        // which the next camp replaces.
        const std::int64_t card = shown_[i];
        shenhe::drawItem(binder, RewardType::commodity, card);
        binder.need<engine::ui::Text>("//Label_name")->setFontSize(20);
        GlobalFun::minMoveClick(binder.need<engine::ui::Widget>("//Image_icon"), [card](engine::ui::Widget*) {
            GlobalFun::showInfo(card, ItemShowType::shenhe);
        });
    }
    // The list is bound as a plain node, so the jump to the top happens only if it really is a
    // scroll view.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(widgets_->list.get())) {
        scroll->jumpToTop();
    }
}
