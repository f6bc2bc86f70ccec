/*
 * Splits a copied prize list into two scrolling lists, marked prizes above and the others below.
 * The build step binds the layout, turns each prize into a painted cell sorted by its mark, and
 * then packs both groups into lines. The order is fixed: packing reads the cell vectors that
 * cloning fills, and both steps copy model nodes that stay hidden in the layout.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityGetInfoUI.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawPrizes.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <string>

HG_REGISTER_WINDOW(LuckyDrawActivityGetInfoUI);

void LuckyDrawActivityGetInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void LuckyDrawActivityGetInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::ui::Widget>("//Panel_wind"),
        .up = binder.ref<engine::ui::ListView>("//ListView_up"),
        .down = binder.ref<engine::ui::ListView>("//ListView_down"),
        .itemModel = binder.ref<engine::Node>("//item_model"),
        .lineModel = binder.ref<engine::Node>("//line_model"),
    };
    engine::ui::Widget* wind = widgets_->wind;
    wind->setTouchEnabled(true);
    wind->addClickEventListener([this](engine::ui::Widget*) { close(); });
    DialogParts::onClick(binder, "//Button_CircleClose", [this] { close(); });
    // The models serve only as templates, so they are hidden here and each copy is made visible
    // again after cloning.
    widgets_->itemModel->setVisible(false);
    widgets_->lineModel->setVisible(false);
    clone();
    setBaseInfo();
}

void LuckyDrawActivityGetInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// Cells keep the order of the prizes within their group. A `record` above 0 sends a cell to the
// upper list, and 0 to the lower.
void LuckyDrawActivityGetInfoUI::clone() {
    for (const pkt::LuckyEncOne& prize : args_.prizes) {
        engine::Node::Ptr cell = widgets_->itemModel->clone();
        cell->setVisible(true);
        WidgetBinder parts = binderFor(*cell, std::string(kLayout) + " prize");
        luckydraw::paintPrize(luckydraw::bindPrizeCell(parts, *cell), prize);
        (prize.record > 0 ? uplist_ : downlist_).push_back(cell);
    }
}

void LuckyDrawActivityGetInfoUI::layOut(engine::ui::ListView* view, const engine::Node* lineModel,
                                        const std::vector<engine::Node::Ptr>& cells) {
    engine::Node::Ptr line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto column = static_cast<float>(i % kPerLine);
        // A new line starts at cells 0, 4, 8 and so on, so `line` is set before its first use;
        // five cells give lines of four and one, and an empty group adds no line.
        if (i % kPerLine == 0) {
            line = lineModel->clone();
            line->setVisible(true);
            view->pushBackCustomItem(line);
        }
        const float width = cells[i]->getContentSize().width;
        cells[i]->setAnchorPoint({0, 0});
        // With cells 100 wide, the four columns start at x 15, 130, 245 and 360.
        cells[i]->setPosition({column * (width + kGap) + kGap, kCellY});
        line->addChild(cells[i]);
    }
}

void LuckyDrawActivityGetInfoUI::setBaseInfo() {
    layOut(widgets_->up, widgets_->lineModel, uplist_);
    layOut(widgets_->down, widgets_->lineModel, downlist_);
}

std::vector<std::size_t> LuckyDrawActivityGetInfoUI::lineCells(bool upper) const {
    std::vector<std::size_t> counts;
    for (const engine::Node::Ptr& line : (upper ? widgets_->up : widgets_->down)->getItems()) {
        counts.push_back(line->getChildren().size());
    }
    return counts;
}
