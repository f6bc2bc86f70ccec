/*
 * Fills the red and gold halves of the preview from a single record. init settles which record
 * that is, and build closes the window before any layout is bound if there is none; otherwise it
 * asks EquipForgeRules for the pair of ids and the compared rows and writes them side by side.
 */
#include "app/ui/bag/EquipForgePreviewUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/EquipForgeRules.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(EquipmentDJYuLan);
// "sample-starred" is the starred weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentDJYuLan,
                 [] { return UIArgs::of(EquipmentDJYuLan::Args{.uuid = "sample-starred"}); });

namespace {

// The side string, "red" or "gold", picks the widgets. The name's colour comes from the quality
// passed in, not from the table row. An id without a row clears the name and leaves the layout's
// picture.
void drawSide(WidgetBinder& binder, const std::string& side, std::int64_t defineid, std::int64_t quality) {
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    auto* name = binder.need<engine::ui::Text>("//Text_" + side + "Name");
    name->setString(row != nullptr ? row->name : std::string());
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    if (row != nullptr) {
        binder.need<engine::ui::ImageView>("//Image_" + side)
            ->loadTexture(GlobalFun::getEquipmentPictureByIconID(std::to_string(row->icon)));
    }
}

}  // namespace

// A record passed in wins; the uuid is looked up only when there is none.
void EquipmentDJYuLan::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    if (!args_.record && !args_.uuid.empty()) {
        args_.record = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    }
}

void EquipmentDJYuLan::build() {
    if (!args_.record || args_.record->row == nullptr) {
        engine::log::error("EquipmentDJYuLan: opened without a piece of equipment");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    const auto [red, gold] = EquipForgeRules::forgePair(args_.record->data.defineid);
    drawSide(binder, "red", red, gamedata::ColorType::Red);
    drawSide(binder, "gold", gold, gamedata::ColorType::Gold);
    const std::vector<EquipForgeRules::CompareRow> rows = EquipForgeRules::previewRows(args_.record->data);
    for (int i = 1; i <= kRows; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        // Widget names count from 1, the rows from 0. With three rows, i = 4 gives index 3, which
        // is out of range, so a default row overwrites the layout's text instead of leaving it on
        // screen.
        const EquipForgeRules::CompareRow row =
            index < rows.size() ? rows[index] : EquipForgeRules::CompareRow{};
        const std::string n = std::to_string(i);
        binder.need<engine::ui::Text>("//Text_redTitle" + n)->setString(row.title);
        binder.need<engine::ui::Text>("//Text_goldTitle" + n)->setString(row.title);
        binder.need<engine::ui::Text>("//Text_redValue" + n)->setString(row.left);
        binder.need<engine::ui::Text>("//Text_goldValue" + n)->setString(row.right);
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_hint"));
    for (int i = 1; i <= kUpArrows; ++i) {
        GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_up" + std::to_string(i)));
    }
    auto* panel = binder.need<engine::ui::Widget>("//Panel_Root");
    // The root panel has to accept touches for the tap that closes the window to reach it.
    panel->setTouchEnabled(true);
    UIExtends::onClicked(panel, [this](engine::ui::Widget*) { close(); });
}
