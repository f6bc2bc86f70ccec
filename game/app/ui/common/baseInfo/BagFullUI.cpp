/*
 * Gives the player with a full bag two ways out, each a button with a picture and an action
 * supplied by the opener. init moves the arguments into members, build binds the layout and ties
 * each button to its index, and press runs the action at that index and closes the window. build
 * reads title_ and jumps_, so init has to come first.
 */
#include "app/ui/common/baseInfo/BagFullUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(BagFullUI);
HG_WINDOW_SAMPLE(BagFullUI, [] {
    return UIArgs::of(BagFullUI::Args{.jumps = {{"a.png", [] {}}, {"b.png", [] {}}}});
});

namespace {

constexpr std::size_t kJumpCount = 2;

}  // namespace

void BagFullUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    // An empty title leaves title_ unset, and build then keeps the text the layout has.
    if (!request.title.empty()) {
        title_ = std::move(request.title);
    }
    jumps_ = std::move(request.jumps);
    if (jumps_.size() != kJumpCount) {
        engine::log::error("BagFullUI: {} jumps given, {} expected", jumps_.size(), kJumpCount);
    }
}

void BagFullUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (title_) {
        binder.need<engine::ui::Text>("//Label_title")->setString(*title_);
    }
    // Button 1 shows its picture in Image_2 and button 2 in Image_1, as the layout has them.
    const std::array<const char*, kJumpCount> buttons{"//Button_01", "//Button_02"};
    const std::array<const char*, kJumpCount> images{"//Image_2", "//Image_1"};
    for (std::size_t index = 0; index < kJumpCount; ++index) {
        auto* image = binder.need<engine::ui::ImageView>(images[index]);
        // With fewer than two jumps the button is still wired but keeps the layout's picture, and
        // press then just closes the window.
        if (index < jumps_.size()) {
            image->loadTexture(std::string(kImageFolder) + jumps_[index].btnimage);
        }
        auto* button = binder.need<engine::ui::Widget>(buttons[index]);
        UIExtends::onTouch(button, [this, index](const UIExtends::TouchEvent& event) {
            if (event.name == "ended") {
                press(index);
            }
        });
    }
}

void BagFullUI::press(std::size_t index) {
    // The window closes even when the action fails, so that the player is never left without a way out.
    if (index < jumps_.size() && jumps_[index].callback) {
        // The local copy stays callable even if the action changes jumps_ while it runs.
        const auto callback = jumps_[index].callback;
        engine::guardedCall("BagFullUI jump", callback);
    }
    close();
}
