// The development window's third page: up-colour of an orange treasure into its red pair, soul transform of
// a red or better one into the other of its pair, both priced in coupons by the copies refining consumed.

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// Each pair reads from orange id to red id and is searched in that direction only: 11013 leads to
// 11017, while looking up 11017 finds nothing.
constexpr std::pair<std::int64_t, std::int64_t> kUpColourPairs[] = {
    {11013, 11017}, {11014, 11018}, {11015, 11019}, {11016, 11020}};
constexpr const char* kSoulSuccessEffect = "effect_treasure_lianhun";

engine::Color3B soulQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// Strengthen values alone. The refine values come separately from GetItemValueJL, because the soul
// page lists the two groups under their own level labels.
gamedata::AttrMap soulStrengthenAttrs(std::int64_t defineid, std::int64_t level) {
    return itemloader::GetItemValueAndFactor(defineid, level, 0, 0, 0, itemloader::ValueKind::treasure)
        .attributes;
}

}  // namespace

// 0 means that the treasure has no red counterpart. redrawSoul then shows the "cannot" label
// instead of the right column, and soulAction sends nothing.
std::int64_t TreasureDevelopeUI::upColourTarget(std::int64_t defineid) {
    for (const auto& [orange, red] : kUpColourPairs) {
        if (orange == defineid) {
            return red;
        }
    }
    return 0;
}

// A destination of 0 counts as not configured and is replaced by the fixed fallback, so the two
// cases look alike to the caller.
std::int64_t TreasureDevelopeUI::soulTransformTarget(std::int64_t defineid) {
    const std::int64_t target = gamedata::huahunDestination(defineid);
    return target != 0 ? target : kSoulFallbackTarget;
}

// The copies are always summed with the columns of quality 5, the one quality that can be
// up-coloured. The added 1 makes an unrefined treasure cost one unit instead of nothing; with 4
// copies consumed the price is 5 units.
double TreasureDevelopeUI::upColourPrice(std::int64_t refineLevel) {
    return kUpColourUnit * static_cast<double>(copiesConsumed(5, refineLevel) + 1);
}

// Same rule as upColourPrice, but the unit price comes from the treasure's own row, or from the
// default when it has none. With unbind at 200 and 3 copies consumed, the price is 200 * 4 = 800.
double TreasureDevelopeUI::soulTransformPrice(std::int64_t defineid, std::int64_t quality,
                                              std::int64_t refineLevel) {
    const auto* row = gamedata::loader().row<gamedata::FabaoHuahunRow>(defineid);
    const double base = row != nullptr ? static_cast<double>(row->unbind)
                                       : static_cast<double>(gamedata::kHuahunDefaultCoupons);
    return base * static_cast<double>(copiesConsumed(quality, refineLevel) + 1);
}

// Converts strengthen progress to another quality by experience, not by level. The total is what
// the old level cost plus the progress beyond it, and the result is the highest level that total
// pays for in the target quality. If levels 2, 3 and 4 need 100, 250 and 450 in all, a total of
// 300 gives level 3. The early stop relies on these sums rising with the level; the result is at
// least 1 and at most the table's row count.
std::int64_t TreasureDevelopeUI::upColourTargetLevel(std::int64_t quality, std::int64_t targetQuality,
                                                     std::int64_t level, std::int64_t exp) {
    const double total = gamedata::GetFaBaoNeedExpAll(quality, level) + static_cast<double>(exp);
    const gamedata::ConfigTable* table = gamedata::loader().getTable("fabao_qianghua");
    const auto rows = table != nullptr ? static_cast<std::int64_t>(table->size()) : 0;
    std::int64_t reached = 1;
    for (std::int64_t candidate = 2; candidate <= rows; ++candidate) {
        if (gamedata::GetFaBaoNeedExpAll(targetQuality, candidate) > total) {
            break;
        }
        reached = candidate;
    }
    return reached;
}

// Copies the values out of the record, so the result window can still show the state before the
// change after the treasure itself has changed. Without a row, icon, name and colour keep their
// defaults.
TreasureDevelopeUI::LianHunShow TreasureDevelopeUI::makeLhShowData(const bag::FabaoRecord& record) {
    LianHunShow shown;
    if (record.row != nullptr) {
        shown.icon = record.row->icon;
        shown.name = record.row->name;
        shown.color = record.row->color;
    }
    shown.qhLevel = record.data.level;
    shown.qhAttr = soulStrengthenAttrs(record.data.defineid, record.data.level);
    shown.jlLevel = record.data.jllevel;
    shown.jlAttr = itemloader::GetItemValueJL(record.data.defineid, record.data.jllevel);
    return shown;
}

void TreasureDevelopeUI::buildSoul(WidgetBinder& binder) {
    const auto column = [this, &binder](const std::string& panel) {
        // Left and right column share the same child names, so each is bound through a binder of
        // its own panel; a search from the window root could not tell them apart.
        WidgetBinder parts =
            binderFor(binder.ref<engine::Node>("//Panel_soul/" + panel), std::string(kLayout) + " " + panel);
        const auto texts = [&parts](const std::string& prefix) {
            return refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
                return parts.ref<engine::ui::Text>(prefix + std::to_string(i + 1));
            });
        };
        return SoulColumn{
            .name = parts.ref<engine::ui::Text>("//Label_name"),
            .picture = parts.ref<engine::ui::ImageView>("//Image_treasure"),
            .qhLevel = parts.ref<engine::ui::Text>("//Label_qhLevel"),
            .qhTitle = texts("//Label_qhTitle"),
            .qhValue = texts("//Label_qhValue"),
            .jlLevel = parts.ref<engine::ui::Text>("//Label_jlLevel"),
            .jlTitle = texts("//Label_jlTitle"),
            .jlValue = texts("//Label_jlValue"),
        };
    };
    hw_.emplace(SoulWidgets{
        .panel = binder.ref<engine::Node>("//Panel_soul"),
        .heading = binder.ref<engine::ui::ImageView>("//Image_heading"),
        .leftHeading = binder.ref<engine::ui::Text>("//Label_leftHeading"),
        .rightHeading = binder.ref<engine::ui::Text>("//Label_rightHeading"),
        .left = column("Panel_left"),
        .right = column("Panel_right"),
        .rightPanel = binder.ref<engine::Node>("//Panel_right"),
        .arrow = binder.ref<engine::Node>("//Panel_soul//Image_arrow"),
        .cannot = binder.ref<engine::Node>("//Label_cannot"),
        .costPanel = binder.ref<engine::Node>("//Panel_soulCost"),
        .cost = binder.ref<engine::ui::Text>("//Label_soulCost"),
        .button = binder.onClickRef("//Button_soul", [this] { soulAction(); }),
        .lock = binder.ref<engine::ui::LoadingBar>("//LoadingBar_soulLock"),
    });
    hw_->lock->setVisible(false);
    // The quality is read at the click, so the help text follows the treasure from up-colour to
    // transform without rebinding the button.
    binder.onClick<engine::ui::Widget>("//Button_soulHelp", [this] {
        GlobalFun::showHelp(quality() >= 6 ? kHelpSoulTransform : kHelpUpColour);
    });
}

// Takes an id and two levels instead of a record, because the right column shows a treasure that
// the player doesn't own yet. The left column goes through the same path, so both are computed
// alike and can be compared.
void TreasureDevelopeUI::drawSoulColumn(SoulColumn& column, std::int64_t defineid, std::int64_t level,
                                        std::int64_t refineLevel) {
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (row == nullptr) {
        engine::log::error("TreasureDevelopeUI: treasure {} has no equipmentbase row; its column stays empty",
                           defineid);
        return;
    }
    column.name->setString(row->name);
    UIExtends::setColor(column.name, soulQualityColour(row->color));
    UIExtends::setImage(column.picture, GlobalFun::getTreasurePictureByIconID(std::to_string(row->icon)),
                        false);
    // Fills the pairs in order, main attributes in the first pass and the others in the second, up
    // to two. The loop at the end hides what is left over: with a single attribute, used stops at
    // 1 and the second pair disappears, even if an earlier redraw had shown it.
    const auto fill = [](const gamedata::AttrMap& attributes, auto& titles, auto& values) {
        std::size_t used = 0;
        for (const bool first : {true, false}) {
            for (const auto& [key, text] : GlobalFun::getAttributeShowValue(attributes)) {
                if (GlobalFun::isFirstAttr(key) == first && used < 2) {
                    titles[used]->setString(gamedata::getConsStr(kTextSoulAttr, {GlobalFun::ProtyName(key)}));
                    values[used]->setString(text);
                    titles[used]->setVisible(true);
                    values[used]->setVisible(true);
                    ++used;
                }
            }
        }
        for (; used < 2; ++used) {
            titles[used]->setVisible(false);
            values[used]->setVisible(false);
        }
    };
    column.qhLevel->setString(gamedata::getConsStr(kTextSoulLevel, {level}));
    fill(soulStrengthenAttrs(defineid, level), column.qhTitle, column.qhValue);
    column.jlLevel->setString(gamedata::getConsStr(kTextSoulLevel, {refineLevel}));
    fill(itemloader::GetItemValueJL(defineid, refineLevel), column.jlTitle, column.jlValue);
}

// The one source of the price for both the cost label and the button, so what is shown and what is
// checked agree.
double TreasureDevelopeUI::soulPrice() const {
    if (!data_) {
        return 0;
    }
    const std::int64_t q = quality();
    if (q >= 6) {
        return soulTransformPrice(data_->data.defineid, q, data_->data.jllevel);
    }
    const std::pair<std::int64_t, std::int64_t> key{q, data_->data.jllevel};
    // priced_ is optional, and an empty one never equals the key, so the stored price is used only
    // for exactly this quality and refine level. Otherwise it is computed afresh.
    return priced_ == key ? pricedAt_ : upColourPrice(key.second);
}

void TreasureDevelopeUI::redrawSoul() {
    if (curtabno_ != 3) {
        return;
    }
    // Cleared before the checks, so each early return below leaves 0, meaning that no operation is
    // on offer. The value is set again at the end once a target has been drawn.
    hhType_ = 0;
    // Replaces data_ with the record now in the inventory, which is why the null check comes after
    // it.
    refresh();
    if (!data_ || data_->row == nullptr) {
        return;
    }
    const std::int64_t q = quality();
    const std::int64_t level = data_->data.level;
    const std::int64_t refineLevel = data_->data.jllevel;
    hw_->leftHeading->setString(q >= 6 ? "化魂前属性" : "炼魂前属性");
    hw_->rightHeading->setString(q >= 6 ? "化魂后属性" : "炼魂后属性");
    drawSoulColumn(hw_->left, data_->data.defineid, level, refineLevel);
    // Taken at every redraw, while the treasure is still unchanged. playSoulSuccess later uses it
    // as the "before" side of the result window.
    lhLeftData_ = makeLhShowData(*data_);
    std::int64_t target = 0;
    // A transform keeps the strengthen level, so this default stands for quality 6 and up. Only an
    // up-colour recalculates it.
    std::int64_t targetLevel = level;
    if (q == 5) {
        target = upColourTarget(data_->data.defineid);
        const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(target);
        if (row != nullptr) {
            targetLevel = upColourTargetLevel(q, row->color, level, data_->data.exp);
        } else {
            // A target without a table row can't be drawn, so it is treated as if there were no
            // target.
            target = 0;
        }
        // The price adds up table rows for every refine step, so it is kept under quality and
        // refine level and computed again only when one of the two changes.
        if (!priced_ || *priced_ != std::pair{q, refineLevel}) {
            priced_ = std::pair{q, refineLevel};
            pricedAt_ = upColourPrice(refineLevel);
        }
    } else if (q >= 6) {
        target = soulTransformTarget(data_->data.defineid);
    }
    const bool shown = target != 0;
    hw_->rightPanel->setVisible(shown);
    hw_->arrow->setVisible(shown);
    hw_->costPanel->setVisible(shown);
    hw_->cannot->setVisible(!shown);
    if (!shown) {
        return;
    }
    drawSoulColumn(hw_->right, target, targetLevel, refineLevel);
    UIExtends::setImage(hw_->heading,
                        std::string("text/txt-common/") + (q >= 6 ? "huahun.png" : "lianhun.png"), false);
    // 3 stands for an up-colour and 4 for a transform. onSoulResultEnd reads the value to decide
    // whether the window closes.
    hhType_ = q >= 6 ? 4 : 3;
    recolourSoulCost();
}

// Also called for EVT::UPDATE_PRO, registered in init. That event can come while another tab is
// open or no record is held, hence the checks.
void TreasureDevelopeUI::recolourSoulCost() {
    if (curtabno_ != 3 || !data_) {
        return;
    }
    const double price = soulPrice();
    hw_->cost->setString(std::to_string(static_cast<std::int64_t>(price)));
    const bool enough = PlayerData::get().isGoodsEnough(RewardType::unbind, price, false);
    const Color3B colour = GlobaVar::COLOR_ARRAY[enough ? 6 : 5];
    UIExtends::setColor(hw_->cost, {colour.r, colour.g, colour.b});
}

// One button with two flows. Quality 5 sends an up-colour, after a question if the treasure is
// worn; quality 6 and above sends a transform and locks the button for a while. Anything lower
// does nothing.
void TreasureDevelopeUI::soulAction() {
    if (!data_ || soulLocked_) {
        return;
    }
    const std::int64_t q = quality();
    if (q == 5) {
        // The target is tested first, so a treasure that has no red pair never gets as far as the
        // coupon check.
        if (upColourTarget(data_->data.defineid) == 0 ||
            !PlayerData::get().isGoodsEnough(RewardType::unbind, soulPrice())) {
            return;
        }
        // A worn treasure is not up-coloured directly. Confirming only sends the "down" request;
        // onEquipOperated sends the up-colour when the success event for that place arrives.
        // Cancelling leaves everything as it was.
        if (wornAt_) {
            // Place and uuid are copied into the callback, because wornAt_ or uuid_ may have
            // changed by the time the player answers.
            const int position = wornAt_->first;
            const int slot = wornAt_->second;
            const std::string uuid = uuid_;
            showUI(
                eUI::UI_CommonYesOrNo,
                CommonYesOrNoUI::Args{.text = gamedata::getConsStr(kTextAskTakeOff),
                                      .first = {gamedata::getConsStr(kTextCancel), {}},
                                      .second = {gamedata::getConsStr(kTextTakeOff), [position, slot, uuid] {
                                                     KnightMsg::SendC2S_FormationOperatePacket(
                                                         "down", static_cast<std::uint32_t>(position),
                                                         static_cast<std::uint32_t>(slot), uuid);
                                                 }}});
            return;
        }
        sendUpColour();
        return;
    }
    if (q < 6) {
        return;
    }
    const double price = soulPrice();
    if (price > PlayerData::get().getUnbind()) {
        GlobalFun::showErroTips(kShortCoupons);
        return;
    }
    // The button waits out the lock so that a slow reply is not asked for twice.
    soulLocked_ = true;
    UIExtends::setBtnStateEnable(hw_->button, false);
    hw_->lock->setVisible(true);
    hw_->lock->setPercent(0);
    // Ten delayed steps fill the bar during the lock: step 1 sets 10 percent, step 3 sets 30 and
    // step 10 sets 100.
    for (int tenth = 1; tenth <= 10; ++tenth) {
        engine::ui::LoadingBar* bar = hw_->lock;
        GlobalFun::delayPerform(
            hw_->lock, [bar, tenth] { bar->setPercent(static_cast<float>(tenth) * 10); },
            kSoulLockSeconds * tenth / 10);
    }
    // The release depends on time alone and not on the reply, so a request that gets no answer
    // can't leave the button locked.
    GlobalFun::delayPerform(
        hw_->panel,
        [this] {
            soulLocked_ = false;
            hw_->lock->setVisible(false);
            UIExtends::setBtnStateEnable(hw_->button, true);
        },
        kSoulLockSeconds);
    sendMsg_FabaoHuaHun(uuid_);
}

void TreasureDevelopeUI::sendUpColour() {
    TreasureMsg::SendCS_FabaoUpColor(uuid_);
}

void TreasureDevelopeUI::onEquipOperated(const evt::EQUIP_OPERATOR_SUCCESS& done) {
    // Several parts must match before the up-colour goes out: a "down" operation, the very
    // position and slot this treasure was worn in, and still quality 5. Taking off some other item
    // therefore triggers nothing.
    if (done.operate == "down" && wornAt_ && done.position == wornAt_->first &&
        done.slot == wornAt_->second && quality() == 5) {
        // Taken off: later development replies must not hand the treasure back to that lineup place.
        wornAt_.reset();
        sendUpColour();
    }
}

void TreasureDevelopeUI::playSoulSuccess() {
    // Held by value, so the result shows the record as it was when the effect started, even if
    // data_ is replaced while it plays.
    const bag::FabaoPtr now = data_;
    const auto open = [this, now] {
        if (now) {
            showUI(eUI::UI_TreasureLianHunOK, LianHunResult{lhLeftData_, makeLhShowData(*now)});
        }
        GlobalFun::showFullLight();
    };
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(kSoulSuccessEffect, 0, [open](engine::Armature* node) {
            node->removeFromParent();
            open();
        });
    // With no movement to play, the callback that opens the result would not fire. The result is
    // opened directly and the effect is never added to the panel.
    if (effect->getAnimation().getMovementCount() == 0) {
        engine::log::error("TreasureDevelopeUI: the effect {} cannot play; the result opens at once",
                           kSoulSuccessEffect);
        open();
        return;
    }
    effect->setPosition(hw_->arrow->getPosition());
    hw_->panel->addChild(effect);
}

void TreasureDevelopeUI::onUpColoured(const evt::TREASURE_LIANHUNSUCCESS& done) {
    // The uuid is taken from the event before refresh(), which looks the record up by uuid_.
    // playSoulSuccess must come last, since it reads the refreshed data_; lhLeftData_ still holds
    // the state from before.
    uuid_ = done.uuid;
    refresh();
    playSoulSuccess();
}

void TreasureDevelopeUI::onSoulTransformed(const evt::EQUIP_HUAHUN& done) {
    // Same order as in onUpColoured: uuid, record, then the effect.
    uuid_ = done.uuid;
    refresh();
    playSoulSuccess();
}

void TreasureDevelopeUI::onSoulResultEnd() {
    // After a transform hhType_ is 4 and the window closes. After an up-colour the treasure may
    // already be quality 6, but hhType_ is still 3, so the window stays open and redrawSoul now
    // offers the transform. The tabs are updated because their conditions depend on quality.
    if (quality() >= 6 && hhType_ == 4) {
        close();
        return;
    }
    redrawSoul();
    tabs_->updateStatus();
}
