/*
 * Lets the player choose a number of refine levels for one piece of equipment and sends the stones
 * that choice costs. init takes a snapshot of the piece, the owned stones and the reachable
 * maximum; build binds the widgets, and onShow fills them, so the three depend on running in that
 * order. After that each step button changes the choice and updateInfo recomputes the stone
 * counts, which are exactly what the OK button sends. The level and stone arithmetic itself is
 * left to the equipdev functions.
 */
#include "app/ui/bag/EquipDevYJJLUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(EquipmentYJJLUI);
// "sample-weapon" is the weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentYJJLUI, [] { return UIArgs::of(EquipmentYJJLUI::Args{.uuid = "sample-weapon"}); });

namespace {

using bagShared::colourIndex;

}  // namespace

void EquipmentYJJLUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    // Registered ahead of the record check, so the close event is handled even when the uuid finds
    // nothing.
    registEvent(EVT::EQUIPYJJL_CLOSE, EventHandler([this](const EventArgs&) { close(); }));
    record_ = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    if (!record_) {
        engine::log::error("EquipmentYJJLUI: no equipment {} in the inventory", args_.uuid);
        return;
    }
    colour_ = bag::colorOf(*record_);
    // owned_ takes the order of kRefineStones; the labels, the counts and the request all share
    // that index.
    for (std::size_t stone = 0; stone < owned_.size(); ++stone) {
        owned_[stone] =
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, equipdev::kRefineStones[stone]);
    }
    chosen_ = 1;
    // Has to come last: the calculation reads colour_ and owned_, which are filled just above.
    maximum_ = calJLSCanAddLevel();
}

void EquipmentYJJLUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .back = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .icon = binder.onClickRef<engine::ui::ImageView>("//Image_icon",
                                                         [this] {
                                                             if (record_) {
                                                                 GlobalFun::showInfo(record_->data.defineid,
                                                                                     ItemShowType::equipment);
                                                             }
                                                         }),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .current = binder.ref<engine::ui::Text>("//Text_curLevel"),
        .target = binder.ref<engine::ui::Text>("//Text_targetLevel"),
        .count = binder.ref<engine::ui::Text>("//Text_count"),
        .stones = refsOf<engine::ui::Text, 4>([&](std::size_t stone) -> engine::ui::Text& {
            // Widget names count from 1 and the arrays from 0, so stone 0 is bound to Text_stone1.
            return binder.ref<engine::ui::Text>("//Text_stone" + std::to_string(stone + 1));
        }),
    };
    // A line's counts alone do not say which stone it spends.
    for (std::size_t stone = 0; stone < equipdev::kRefineStones.size(); ++stone) {
        binder.need<engine::ui::Text>("//Text_stoneName" + std::to_string(stone + 1))
            ->setString(
                GlobalFun::getRewardUiInfo(RewardType::commodity, equipdev::kRefineStones[stone]).name +
                "：");
    }
    for (const auto& [name, delta] : {std::pair{"//Button_m10", -10}, std::pair{"//Button_m1", -1},
                                      std::pair{"//Button_p1", 1}, std::pair{"//Button_p10", 10}}) {
        // The init-capture copies the step into the handler, which runs long after the loop's pair
        // is gone.
        binder.onClick(name, [this, delta = delta] { addLevelLogic(delta); });
    }
    binder.onClick("//Button_ok", [this] { pressOk(); });
    for (const char* name : {"//Button_close", "//Button_cancel"}) {
        binder.onClick(name, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    }
    // init can only log a missing piece; the window is closed here, and the other methods check
    // record_ for themselves.
    if (!record_) {
        close();
    }
}

void EquipmentYJJLUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!record_) {
        return;
    }
    const std::size_t colour = colourIndex(colour_);
    UIExtends::setImage(widgets_->back, std::string(GlobaVar::icon_equip_bg[colour]), false);
    UIExtends::setImage(widgets_->icon, GlobalFun::getEquipmentIcon(std::to_string(record_->row->icon)),
                        false);
    GlobalFun::setFrameImg(widgets_->frame, colour_, ItemShowType::equipment);
    const Color3B tint = GlobaVar::COLOR_ARRAY[colour];
    widgets_->name->setString(record_->row->name);
    widgets_->name->setTextColor({tint.r, tint.g, tint.b, 255});
    // The current level is written once, as updateInfo redraws only the values that follow the
    // choice.
    widgets_->current->setString(
        GlobalFun::getConsStr(equipdev::kTextLevel, static_cast<std::int64_t>(record_->data.jllevel)));
    updateInfo();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

std::int64_t EquipmentYJJLUI::calJLSCanAddLevel() const {
    if (!record_) {
        return 0;
    }
    return equipdev::oneKeyMaximum(colour_, record_->data.jllevel, record_->data.jlexp, owned_);
}

// Gives nullopt without a piece; otherwise the result is worked out from the stones counted in
// init, not from the live inventory.
std::optional<equipdev::StoneCounts> EquipmentYJJLUI::calJLSCountWithAddLevel(std::int64_t levels) const {
    if (!record_) {
        return std::nullopt;
    }
    return equipdev::oneKeyStones(colour_, record_->data.jllevel, record_->data.jlexp, owned_, levels);
}

// The delta is relative: pressing +10 and then -1 passes 10 and then -1, each applied to the
// choice left by the press before.
void EquipmentYJJLUI::addLevelLogic(std::int64_t delta) {
    chosen_ = equipdev::oneKeyChoose(chosen_, delta, maximum_);
    updateInfo();
}

void EquipmentYJJLUI::updateInfo() {
    if (!record_) {
        return;
    }
    // When no stone split comes back, the counts fall to zero, so the previous choice's stones are
    // never left on display or sent.
    counts_ = calJLSCountWithAddLevel(chosen_).value_or(equipdev::StoneCounts{});
    widgets_->count->setString(std::to_string(chosen_));
    // The target is the piece's level plus the choice: level 12 with 3 chosen shows 15.
    widgets_->target->setString(GlobalFun::getConsStr(
        equipdev::kTextLevel, static_cast<std::int64_t>(record_->data.jllevel) + chosen_));
    for (std::size_t stone = 0; stone < widgets_->stones.size(); ++stone) {
        // The stones to spend come first, then the stones owned.
        widgets_->stones[stone]->setString(GlobalFun::getConsStr(
            equipdev::kTextLevelOverCap, std::to_string(counts_[stone]), std::to_string(owned_[stone])));
    }
}

void EquipmentYJJLUI::pressOk() {
    // The maximum is tested rather than the choice, because chosen_ starts at 1 even when no level
    // can be added.
    if (!record_ || maximum_ < 1) {
        return;
    }
    // Only the stone counts are sent, not the chosen level, and the dialog stays open here until
    // the close event arrives.
    sendMsg_EquipJinglian(record_->data.uuid, std::vector<std::int64_t>(counts_.begin(), counts_.end()));
}
