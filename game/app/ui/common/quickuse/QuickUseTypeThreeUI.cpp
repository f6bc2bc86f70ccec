/*
 * Lets the player pick one option of a box and the number of boxes to use. init turns the item's
 * use row into options and works out the cap, build shows the panel made for that number of
 * options and wires its cells, and onShow paints the name once, or closes the window if the number
 * of options does not fit. A tap on a cell changes selected_ and the count buttons change count_;
 * both end in redraw, which copies the two values to the widgets. The OK button sends them as one
 * request while the dialog closes.
 */
#include "app/ui/common/quickuse/QuickUseTypeThreeUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(QuickUseTypeThreeUI);
// A box to choose from.
HG_WINDOW_SAMPLE(QuickUseTypeThreeUI,
                 [] { return UIArgs::of(QuickUseTypeThreeUI::Args{.defineid = 40200}); });

namespace {

// Shared by init and onShow, so the window closes in exactly the cases where init stopped early.
bool supported(std::size_t options) {
    return options >= QuickUseTypeThreeUI::kLeastOptions && options <= QuickUseTypeThreeUI::kMostOptions;
}

}  // namespace

void QuickUseTypeThreeUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    const auto* use = gamedata::loader().row<gamedata::CommodityUseRow>(defineid_);
    // An unknown item, or one with another use type, leaves options_ empty and so also fails the
    // size test further down.
    if (use == nullptr || use->usetype != gamedata::kBoxChooseOne) {
        engine::log::error("QuickUseTypeThreeUI: item {} is not a box to choose from", defineid_);
    } else {
        for (const auto& [number, entry] : gamedata::boxEntries(*use)) {
            options_.push_back({number, entry[0], entry[1], entry[2]});
        }
    }
    if (!supported(options_.size())) {
        engine::log::error("QuickUseTypeThreeUI: item {} has {} options, the dialog shows {} to {}",
                           defineid_, options_.size(), kLeastOptions, kMostOptions);
        // Leaving here keeps options_.front() from being called on an empty list. onShow repeats
        // the test and closes the window.
        return;
    }
    // Option 1 unless the box leaves column item1 empty: never select an option that is not there.
    selected_ = options_.front().number;
    const InventoryData& bag = InventoryData::get();
    // The cap starts as the number of boxes owned and shrinks to the free places if an option
    // grants a partner or equipment. With 20 boxes, a limit of 100 and 93 heroes held it becomes
    // min(20, 100 - 93) = 7. It is computed only here, so it stays the same whichever option is
    // selected.
    cap_ = bag.GetItemCount(ItemShowType::nomalcom, defineid_);
    for (const Option& option : options_) {
        if (option.rewardType == RewardType::partner) {
            cap_ = std::min<std::int64_t>(cap_, bag.getBagLimit(ItemShowType::partner) -
                                                    static_cast<std::int64_t>(bag.heroes().size()));
            break;
        }
        if (option.rewardType == RewardType::equip) {
            cap_ = std::min<std::int64_t>(cap_, bag.getBagLimit(ItemShowType::equipment) -
                                                    static_cast<std::int64_t>(bag.equipment().size()));
            break;
        }
    }
}

void QuickUseTypeThreeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // widgets_ must be set before the loop below, which appends to widgets_->cells.
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
    };
    DialogParts::onClick(binder, "//Button_add1", [this] { plusOne(); });
    DialogParts::onClick(binder, "//Button_max", [this] { toMax(); });
    DialogParts::onClick(binder, "//Button_sub1", [this] { minus(1, false); });
    DialogParts::onClick(binder, "//Button_sub10", [this] { minus(10, true); });
    DialogParts::onClick(binder, "//Button_ok", [this] { ok(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });

    // The layout has one panel for each supported number of options, Panel_option2 to
    // Panel_option4. A box with three options shows the middle one and hides the others; an
    // unsupported number hides all three and adds no cell.
    for (std::size_t panels = kLeastOptions; panels <= kMostOptions; ++panels) {
        const std::string panel = "//Panel_option" + std::to_string(panels);
        const bool shown = panels == options_.size();
        binder.need<engine::Node>(panel)->setVisible(shown);
        if (!shown) {
            continue;
        }
        for (std::size_t i = 0; i < options_.size(); ++i) {
            const Option& option = options_[i];
            // Cells are named by position, counted from 1, while option.number is the box's
            // column. If item1 is empty and item2 and item3 are filled, Panel_cell_1 stands for
            // number 2 and Panel_cell_2 for number 3.
            const std::string cellName = panel + "//Panel_cell_" + std::to_string(i + 1);
            auto* cell = binder.need<engine::ui::Widget>(cellName);
            // The child names repeat in each cell, so they are looked up from the cell and not
            // from the whole layout.
            WidgetBinder cellBinder = binderFor(*cell, std::string(kLayout) + " option cell");
            auto* box = cellBinder.need<engine::ui::CheckBox>("//CheckBox_select");
            // The check box only displays the choice. If it took touches itself, a tap could flip
            // its mark without changing selected_.
            box->setTouchEnabled(false);
            widgets_->cells.push_back(Cell{.number = option.number, .select = *box});
            const DialogParts::ItemLook look = DialogParts::lookOf(option.rewardType, option.defineid);
            auto* icon = cellBinder.need<engine::ui::ImageView>("//Image_icon");
            DialogParts::paintHead({cellBinder.need<engine::ui::ImageView>("//Image_diban"), icon,
                                    cellBinder.need<engine::ui::ImageView>("//Image_frame")},
                                   look, option.rewardType, option.defineid);
            auto* name = cellBinder.need<engine::ui::Text>("//Text_name");
            const float width = name->getTextAreaSize().width > 0 ? name->getTextAreaSize().width
                                                                  : name->getContentSize().width;
            GlobalFun::FitLabelHeight(name, look.name, width);
            DialogParts::paintName(name, look.name, look.color);
            cellBinder.need<engine::ui::Text>("//Text_count")
                ->setString(GlobalFun::getConsStr(DialogParts::kTextCount, option.count));
            // look lives for one pass of the loop, so the handler keeps copies of the two values
            // it needs.
            DialogParts::onClick(icon, [shownId = look.defineid, showType = look.showType] {
                if (showType) {
                    GlobalFun::showInfo(shownId, showType);
                }
            });
            cell->setTouchEnabled(true);
            GlobalFun::minMoveClick(cell,
                                    [this, number = option.number](engine::ui::Widget*) { select(number); });
        }
    }
}

void QuickUseTypeThreeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!supported(options_.size())) {
        close();
        return;
    }
    // A later show keeps the player's choice and count and does not replay the opening animation.
    if (filled_) {
        return;
    }
    filled_ = true;
    const DialogParts::ItemLook look = DialogParts::lookOf(RewardType::commodity, defineid_);
    DialogParts::paintName(widgets_->name, look.name, look.color);
    redraw();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void QuickUseTypeThreeUI::select(std::int64_t number) {
    selected_ = number;
    redraw();
}

void QuickUseTypeThreeUI::plusOne() {
    if (count_ + 1 <= cap_) {
        ++count_;
    }
    redraw();
}

void QuickUseTypeThreeUI::toMax() {
    count_ = cap_;
    redraw();
}

// With clamp the result stops at 1, so 7 minus 10 gives 1. Without it the count drops by the full
// step whenever it is above 1, which keeps it at 1 or more only for a step of 1.
void QuickUseTypeThreeUI::minus(std::int64_t step, bool clamp) {
    if (clamp) {
        count_ = std::max<std::int64_t>(count_ - step, 1);
    } else if (count_ > 1) {
        count_ -= step;
    }
    redraw();
}

void QuickUseTypeThreeUI::ok() {
    const std::int64_t defineid = defineid_;
    const std::int64_t selected = selected_;
    const std::int64_t count = count_;
    // The lambda holds copies and not this, so the request does not depend on the window still
    // existing when the closing helper runs it.
    const auto send = [defineid, selected, count] {
        CommonServices::inventory().sendUseItem(defineid, selected, count, true);
    };
    GlobalFun::closeMsgBoxAni(this, widgets_->content, send);
}

void QuickUseTypeThreeUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

void QuickUseTypeThreeUI::redraw() {
    widgets_->count->setString(std::to_string(count_));
    for (const Cell& cell : widgets_->cells) {
        // Marking by comparison clears the former choice in the same pass, so the cells act as a
        // radio group.
        cell.select->setSelected(cell.number == selected_);
    }
}
