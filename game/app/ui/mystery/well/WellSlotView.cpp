/*
 * Binds the widgets of one numbered platform and switches its parts on or off from plain values.
 * The time text is bound here but show does not write it, so the caller sets it.
 */
#include "app/ui/mystery/well/WellSlotView.h"

#include "app/ui/extends/UIExtends.h"

WellSlotView WellSlotView::bind(WidgetBinder& binder, int slot) {
    // Slot 3 gives "//Panel_item3", and its crystal is then "//Panel_item3/Image_shuijing".
    const std::string panel = "//Panel_item" + std::to_string(slot);
    return WellSlotView{
        .panel = binder.ref<engine::ui::Widget>(panel),
        .crystal = binder.ref<engine::ui::ImageView>(panel + "/Image_shuijing"),
        .lock = binder.ref<engine::ui::Widget>(panel + "/Image_lock"),
        .button = binder.ref<engine::ui::Button>(panel + "/Button_btn"),
        .buttonImage = binder.ref<engine::ui::ImageView>(panel + "/Button_btn/Image_button"),
        .timePanel = binder.ref<engine::Node>(panel + "/Panel_time"),
        .time = binder.ref<engine::ui::Text>(panel + "/Panel_time/Text_time"),
    };
}

void WellSlotView::show(const std::string& crystalImage, bool locked, bool timed,
                        const std::string& buttonPicture) const {
    // An empty path hides the crystal and leaves its old picture loaded, so setImage is never
    // called without a path.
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
