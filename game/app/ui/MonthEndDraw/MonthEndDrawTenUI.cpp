/*
 * Lays out the prizes handed in through the window arguments as a grid of cells cloned from one
 * hidden template. Each clone is placed by its index alone and filled through a binder of its own.
 * The window reads nothing from the data pool, so it shows exactly the list it was opened with.
 */
#include "app/ui/MonthEndDraw/MonthEndDrawTenUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(MonthEndDrawTenUI);

engine::Vec2 MonthEndDrawTenUI::placeOf(std::size_t k) {
    const auto col = static_cast<float>(k % 4);
    // The division is done on integers before the cast, which gives whole rows. Prize k = 5 is in
    // column 1, row 1, so it lands at (110, 320); ten prizes fill rows 0 to 2, the last at y =
    // 160.
    const auto row = static_cast<float>(k / 4);
    return {col * 100 + 10, 480 - row * 160};
}

void MonthEndDrawTenUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MonthEndDrawTenUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close1", [this] { close(); });
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    // The template stays in the layout, hidden, so each clone has to be made visible itself.
    model->setVisible(false);
    engine::Node* panel = binder.need<engine::Node>("//Panel_itemPanel");
    for (std::size_t k = 0; k < args_.prizes.size(); ++k) {
        const Prize& prize = args_.prizes[k];
        engine::Node::Ptr copy = model->clone();
        copy->setVisible(true);
        copy->setPosition(placeOf(k));
        panel->addChild(copy);
        // The binder is rooted at the clone, so the same paths find this cell's widgets and not
        // those of the template or another prize.
        WidgetBinder cell = binderFor(*copy, std::string(kLayout) + " prize");
        const DialogParts::ItemLook look = DialogParts::lookOf(prize.type, prize.goods);
        DialogParts::paintHead({cell.need<engine::ui::ImageView>("//Panel_icon/Image_iconbg"),
                                cell.need<engine::ui::ImageView>("//Panel_icon/Image_icon"),
                                cell.need<engine::ui::ImageView>("//Panel_icon/Image_color")},
                               look, prize.type, prize.goods);
        auto* count = cell.need<engine::ui::Text>("//Panel_icon/Text_num");
        count->setString("x" + std::to_string(prize.count));
        DialogParts::paintName(count, count->getString(), look.color);
        DialogParts::paintName(cell.need<engine::ui::Text>("//Panel_icon/Text_name"), look.name, look.color);
    }
}
