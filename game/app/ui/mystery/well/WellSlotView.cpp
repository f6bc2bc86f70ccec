#include "app/ui/mystery/well/WellSlotView.h"

#include "app/ui/extends/UIExtends.h"

WellSlotView WellSlotView::bind(WidgetBinder& binder, int slot) {
    const std::string panel = "//Panel_item" + std::to_string(slot);
    WellSlotView view;
    view.panel = binder.need<engine::ui::Widget>(panel);
    view.crystal = binder.need<engine::ui::ImageView>(panel + "/Image_shuijing");
    view.lock = binder.need<engine::ui::Widget>(panel + "/Image_lock");
    view.button = binder.need<engine::ui::Button>(panel + "/Button_btn");
    view.buttonImage = binder.need<engine::ui::ImageView>(panel + "/Button_btn/Image_button");
    view.timePanel = binder.need<engine::Node>(panel + "/Panel_time");
    view.time = binder.need<engine::ui::Text>(panel + "/Panel_time/Text_time");
    return view;
}

void WellSlotView::show(const std::string& crystalImage, bool locked, bool timed,
                        const std::string& buttonPicture) {
    crystal->setVisible(!crystalImage.empty());
    if (!crystalImage.empty()) {
        UIExtends::setImage(crystal, crystalImage, false);
    }
    lock->setVisible(locked);
    timePanel->setVisible(timed);
    button->setVisible(!buttonPicture.empty());
    if (!buttonPicture.empty()) {
        UIExtends::setImage(buttonImage, buttonPicture, false);
    }
}
