/*
 * Draws the strengthen page, sends requests for one or five strengthens and plays the server's
 * answer. A press checks level and money, locks both buttons and sends; EQUIPMENTDEV_QH_SUC later
 * brings the reply, which refreshes the window's record and hands text lines to the "qh" animator.
 * The window routes that animator's callbacks back into this page, where the end of the glow
 * effect unlocks the buttons. awaitingReply_ links the send with the reply, so that waitEnded can
 * tell a lost reply from one already handled.
 */
#include "app/ui/bag/EquipDevStrengthen.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/EquipDevRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

HG_REGISTER_EQUIPDEV_PAGE(1, EquipDevStrengthenPage);

namespace {

using bagShared::displayValue;

constexpr int kStrengthenCategory = StrengthenCategory::equipStrengthen;
constexpr float kStrengthenLineSize = 22;

// The result depends on defineid and level alone, so a copy of a record with another level is
// enough to preview that level.
gamedata::AttrMap strengthened(const bag::EquipRecord& record) {
    return itemloader::GetItemValueAndFactor(record.data.defineid, record.data.level, 0).attributes;
}

// A value equal to its whole part prints without decimals: 12.0 gives "12", while 12.5 differs
// from its whole part and prints as "12.5".
std::string plainNumber(double value) {
    return value == static_cast<double>(engine::saturatingWhole(value))
               ? std::to_string(engine::saturatingWhole(value))
               : fmt::format("{}", value);
}

}  // namespace

void EquipDevStrengthenPage::build(EquipDevFrame& frame, WidgetBinder& binder) {
    frame_ = &frame;
    // Both row panels have the same three child names, so one lambda binds either; only the
    // panel's name differs.
    const auto rows = [&](const std::string& panel) {
        return Rows{binder.ref<engine::ui::Text>("//Panel_qh/" + panel + "/Text_row1"),
                    binder.ref<engine::ui::Text>("//Panel_qh/" + panel + "/Text_row2title"),
                    binder.ref<engine::ui::Text>("//Panel_qh/" + panel + "/Text_row2")};
    };
    widgets_ = Widgets{
        .current = rows("Panel_cur"),
        .next = rows("Panel_next"),
        .nextPanel = binder.ref<engine::ui::Layout>("//Panel_qh/Panel_next"),
        .nextImage = binder.ref<engine::Node>("//Panel_qh/Image_next"),
        .maxText = binder.ref<engine::Node>("//Panel_qh/Text_max"),
        .price = binder.ref<engine::ui::Text>("//Panel_qh/Text_price"),
        .once = binder.onClickRef<engine::ui::Button>("//Panel_qh/Button_qh", [this] { pressOnce(); }),
        .five = binder.onClickRef<engine::ui::Button>("//Panel_qh/Button_qh5", [this] { pressFive(); }),
        .effect = binder.ref<engine::ui::Layout>("//Panel_qh/Panel_effect"),
        .crit = binder.ref<engine::ui::ImageView>("//Panel_qh/Image_bj"),
    };
    widgets_->crit->setVisible(false);
    // The reply comes as an event and not as a result of send, so by then the window may show
    // another piece; qhSuccessEvent compares the uuids for that reason.
    frame.window().registEvent(
        [this](const evt::EQUIPMENTDEV_QH_SUC& success) { qhSuccessEvent(success.reply); }, this);
}

std::string EquipDevStrengthenPage::shownAttribute(const bag::EquipRecord& record) {
    const gamedata::AttrMap attributes = strengthened(record);
    // An empty key stands for "no attribute": updateQHBase then blanks the row and endAni leaves
    // the "attr" roll out.
    return attributes.empty() ? std::string() : std::string(attributes.begin()->first);
}

// Both buttons switch together, since a request from either one must block the other until it is
// answered. Touch is set along with the look, and it is the touch flag that buttonsEnabled reads.
void EquipDevStrengthenPage::setButtons(bool enabled) {
    for (engine::ui::Button* button : {widgets_->once, widgets_->five}) {
        button->setEnabled(enabled);
        button->setTouchEnabled(enabled);
        button->setBright(enabled);
    }
}

bool EquipDevStrengthenPage::buttonsEnabled() const {
    return widgets_->once->isTouchEnabled() && widgets_->five->isTouchEnabled();
}

// Draws the rows and sets the buttons. The animator's updatePage goes to updateQHBase alone, so a
// redraw during a running request or effect does not unlock the buttons.
void EquipDevStrengthenPage::updateQH(const bag::EquipPtr& record) {
    if (!record) {
        return;
    }
    updateQHBase(record);
    // Just the absolute limit locks the buttons. The cap that follows the player's level is
    // checked at the press, which answers with a tip.
    setButtons(record->data.level < equipdev::EquipGrowLevelLimit::qianghua);
}

void EquipDevStrengthenPage::updateQHBase(const bag::EquipPtr& record) {
    if (!record) {
        return;
    }
    const std::int64_t level = record->data.level;
    const std::int64_t next = level + 1;
    const std::int64_t cap = equipdev::playerStrengthenCap(PlayerData::get().getLevel());
    // Taken once, from the present level, so that the current and the next row name the same
    // attribute.
    const std::string key = shownAttribute(*record);
    const auto drawRows = [&](Rows& rows, std::int64_t at) {
        rows.level->setString(
            GlobalFun::getConsStr(equipdev::kTextLevelOverCap, std::to_string(at), std::to_string(cap)));
        // The level is changed in a copy, because the record is shared through its pointer and
        // must keep its real level.
        bag::EquipRecord copy = *record;
        copy.data.level = static_cast<std::uint32_t>(at);
        const gamedata::AttrMap attributes = strengthened(copy);
        rows.attrTitle->setString(
            key.empty() ? "" : GlobalFun::getConsStr(equipdev::kTextAttrTitle, GlobalFun::ProtyName(key)));
        rows.attr->setString(
            key.empty() ? "" : GlobalFun::getConsStr(equipdev::kTextValue, displayValue(attributes, key)));
    };
    drawRows(widgets_->current, level);
    // True as soon as the level has reached the limit. With a limit of 100, level 99 still
    // previews 100, while level 100 gives next = 101 and shows the maximum text instead.
    const bool atTop = next > equipdev::EquipGrowLevelLimit::qianghua;
    widgets_->maxText->setVisible(atTop);
    widgets_->nextPanel->setVisible(!atTop);
    widgets_->nextImage->setVisible(!atTop);
    if (atTop) {
        widgets_->price->setString("");
        return;
    }
    drawRows(widgets_->next, next);
    // The price is looked up at the present level, just as the two presses do, so the price shown
    // is the price checked. Without a price the text stays empty.
    const std::optional<double> price = equipdev::strengthenPrice(bag::colorOf(*record), level);
    widgets_->price->setString(price ? plainNumber(*price) : "");
}

// Locks the buttons before sending, so a second tap cannot send again while the first request is
// out. They are released by waitEnded, by a reply for another piece, by the end of the effect in
// beganAni, or by a full redraw.
void EquipDevStrengthenPage::send(std::int64_t times) {
    setButtons(false);
    awaitingReply_ = true;
    sendMsg_EquipQianghua(frame_->uuid(), times);
    // The guide hears of the press only when a request went out; a press stopped by a check never
    // gets here.
    guide::touchEnd(eUI::UI_EquipmentDevelopUI);
}

void EquipDevStrengthenPage::pressOnce() {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return;
    }
    // The level is checked before the money, so at the cap the player gets the tip and BindEnough
    // is not asked.
    if (!equipdev::canStrengthen(record->data.level, PlayerData::get().getLevel())) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(equipdev::kTextStrengthenCap));
        return;
    }
    if (!PlayerData::get().BindEnough(equipdev::strengthenPrice(bag::colorOf(*record), record->data.level))) {
        return;
    }
    send(1);
}

// Asks for the money first and the level second, the reverse of pressOnce: a player who fails both
// checks gets no cap tip from this page.
void EquipDevStrengthenPage::pressFive() {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return;
    }
    // Only the next step's price: how many of the five the money pays for is the server's.
    if (!PlayerData::get().BindEnough(equipdev::strengthenPrice(bag::colorOf(*record), record->data.level))) {
        return;
    }
    if (!equipdev::canStrengthen(record->data.level, PlayerData::get().getLevel())) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(equipdev::kTextStrengthenCap));
        return;
    }
    send(5);
}

// The window calls this on its pages a frame after the waiting layer hides. If the reply was
// handled by then, the flag is already false and the buttons are left to the effect.
void EquipDevStrengthenPage::waitEnded() {
    if (!awaitingReply_) {
        return;
    }
    // No reply came: without this both buttons stayed disabled until the page was drawn again.
    engine::log::info("EquipDevStrengthenPage: no strengthen reply; the buttons are released");
    awaitingReply_ = false;
    if (const bag::EquipPtr& record = frame_->record()) {
        setButtons(record->data.level < equipdev::EquipGrowLevelLimit::qianghua);
    }
}

void EquipDevStrengthenPage::qhSuccessEvent(const pkt::SC_EquipQianghuaRet& reply) {
    awaitingReply_ = false;
    if (reply.uuid != frame_->uuid()) {
        // The player moved on while the request was out; the inventory holds the new record already.
        engine::log::info("EquipDevStrengthenPage: strengthen reply for {}, not the piece shown", reply.uuid);
        // No effect will play for the other piece, so the buttons are released here and not in
        // beganAni. The limit is tested against the piece now shown.
        if (const bag::EquipPtr& record = frame_->record()) {
            setButtons(record->data.level < equipdev::EquipGrowLevelLimit::qianghua);
        }
        return;
    }
    // Redraws the slot at the top from the formation index without touching the window's own
    // record, which is still needed as the state before the change.
    frame_->updateCurEquipIconAttr();
    // A copy of the pointer, not a reference: updateData assigns the window's record anew, and the
    // old one must stay alive for the comparison.
    const bag::EquipPtr before = frame_->record();
    frame_->updateData();
    // Must follow updateData, because it passes the window's record on to the formation.
    frame_->updateAttr();
    const bag::EquipPtr after = frame_->record();
    if (!before || !after) {
        engine::log::error("EquipDevStrengthenPage: strengthen reply for {} without its record", reply.uuid);
        return;
    }
    if (after->data.level >= equipdev::EquipGrowLevelLimit::qianghua) {
        widgets_->nextImage->setVisible(false);
        setButtons(false);
    }
    const gamedata::AttrMap oldMap = strengthened(*before);
    const gamedata::AttrMap newMap = strengthened(*after);
    std::vector<AttrTipsUI_new::TextData> lines;
    lastLines_.clear();
    bool resonance = false;
    // Resonance concerns worn equipment, so a piece in the bag skips these lines and shows just
    // its own gain.
    if (frame_->isWorn()) {
        const auto& rose = knight::masterRisen();
        if (const auto found = rose.find(kStrengthenCategory); found != rose.end() && found->second > 0) {
            resonance = true;
            for (const GlobalFun::TipEntry& tip :
                 GlobalFun::getStrengthMaterTips(knight::masterOperateData(), kStrengthenCategory)) {
                // The "topmove" tag is the one getAction answers with a rise and fade. These lines
                // pass no widget, whereas the two below name the row they belong to.
                lines.push_back(AttrTipsUI_new::makeTextData(
                    tip.style == 2 ? 2 : 1, nullptr,
                    AttrTipsUI_new::makeTextInfo(tip.text, {255, 255, 255}, 24), "topmove"));
                lastLines_.push_back(tip.text);
            }
        }
    }
    // The casts make the difference signed, so it cannot wrap around; from level 10 to 13 it is 3.
    const std::int64_t gain =
        static_cast<std::int64_t>(after->data.level) - static_cast<std::int64_t>(before->data.level);
    const std::string summary = equipdev::strengthenSummary(reply.uptimes, reply.bjtimes, gain,
                                                            after->data.level, PlayerData::get().getLevel());
    // The tag "level" is the key under which endAni gives the format and the two ends of the roll;
    // the tags must match there and here.
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, widgets_->current.level,
        AttrTipsUI_new::makeTextInfo(summary, {255, 255, 255}, kStrengthenLineSize), "level"));
    lastLines_.push_back(summary);
    std::string attributeLines;
    // One line per attribute of the new level, with the gain as its number: 120 before and 135
    // after ends in "+15". The line break goes before each entry but the first, so the text does
    // not end in an empty line.
    for (const auto& [key, value] : newMap) {
        if (!attributeLines.empty()) {
            attributeLines += "\n";
        }
        attributeLines += GlobalFun::ProtyName(std::string(key)) + "+" +
                          plainNumber(value - gamedata::attribute(oldMap, key));
    }
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, widgets_->current.attr,
        AttrTipsUI_new::makeTextInfo(attributeLines, {255, 255, 255}, kStrengthenLineSize), "attr"));
    lastLines_.push_back(attributeLines);
    if (AttrTipsUI_new* animator = frame_->animator("qh")) {
        animator->setTextData(std::move(lines));
        animator->startUp(before, after);
    }
    // Resonance lines take precedence: when there are some, the critical picture stays hidden even
    // if bjtimes is above zero.
    widgets_->crit->setVisible(reply.bjtimes > 0 && !resonance);
}

void EquipDevStrengthenPage::updatePage(const bag::EquipPtr& record) {
    if (record) {
        updateQHBase(record);
    }
}

void EquipDevStrengthenPage::beganAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& after) {
    auto effect = GlobalFun::createUiEffect("effect_equip_qianghua", 0, {}, false);
    engine::Armature* played = effect.get();
    // Clears the effect of an earlier strengthen, so that effects do not pile up in the panel.
    widgets_->effect->removeAllChildren();
    widgets_->effect->addChild(effect);
    // Kept by value for the callback: the effect can end after the window has moved to another
    // piece, and that piece's buttons must not be changed here.
    const std::string uuid = after ? after->data.uuid : std::string();
    GlobalFun::playerUIEffect(played, 0, [this, uuid] {
        widgets_->crit->setVisible(false);
        if (const bag::EquipPtr& record = frame_->record(); record && record->data.uuid == uuid) {
            setButtons(record->data.level < equipdev::EquipGrowLevelLimit::qianghua);
        }
    });
}

// Describes how the two rows count up. The formats keep "%s" as the place of the running number,
// from and to are its ends, and rates hold the difference: level 10 to 13 gives from 10, to 13 and
// rate 3.
std::optional<AttrTipsRollData> EquipDevStrengthenPage::endAni(const bag::EquipPtr& before,
                                                               const bag::EquipPtr& after) {
    if (!before || !after) {
        return std::nullopt;
    }
    AttrTipsRollData data;
    const std::int64_t cap = equipdev::playerStrengthenCap(PlayerData::get().getLevel());
    data.formats["level"] =
        GlobalFun::getConsStr(equipdev::kTextLevelOverCap, std::string("%s"), std::to_string(cap));
    data.from["level"] = before->data.level;
    data.to["level"] = after->data.level;
    data.rates["level"] = {"value", static_cast<double>(after->data.level) - before->data.level};
    // The key comes from the new record and is used for both ends, so the roll never subtracts two
    // different attributes.
    const std::string key = shownAttribute(*after);
    if (!key.empty()) {
        const double from = gamedata::attribute(strengthened(*before), key);
        const double to = gamedata::attribute(strengthened(*after), key);
        data.formats["attr"] = GlobalFun::getConsStr(equipdev::kTextValue, std::string("%s"));
        data.from["attr"] = from;
        data.to["attr"] = to;
        data.rates["attr"] = {key, to - from};
    }
    return data;
}

engine::FiniteTimeActionPtr EquipDevStrengthenPage::getAction(const std::string& lineTag) {
    return equipdev::risingNote(lineTag, "topmove");
}

// With strengthened as the attribute source, the difference covers what the level gives and leaves
// out the record's other growth.
EquipDevAttrDiff EquipDevStrengthenPage::calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) {
    return equipdev::attrDiff(before, after, strengthened);
}
