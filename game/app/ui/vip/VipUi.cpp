/*
 * Fills the VIP window in two halves: the upper one shows the player's own level and recharge
 * progress, the lower one the privileges and gift of the level in `shown_`, which the arrows move.
 * Table reads go through `vipRow`, the `VipRules` functions turn rows into plain values without
 * touching a widget, and the window's methods write those values out. `build` must have filled
 * `w_` before any other method or getter runs, since they dereference it unchecked. Each show
 * starts again from the player's own level.
 */
#include "app/ui/vip/VipUi.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>
#include <exception>

HG_REGISTER_WINDOW(VipUi);

namespace {

// A missing row of `viptimes` or `commoditysuse` is a data fault and logged; a level without a `vip` row (0,
// or past the table) just has nothing to show.
const gamedata::Json* vipRow(const char* table, std::int64_t key, bool logMissing = true) {
    // An exception from loading or reading the table ends here as a null row, so callers have one
    // failure to check. It is logged even when `logMissing` is false, which silences just the
    // missing-row message.
    try {
        const gamedata::ConfigTable* loaded = gamedata::GameDataLoader::get().getTable(table);
        const gamedata::Json* row = loaded == nullptr ? nullptr : loaded->row(key);
        if (row != nullptr && row->is_object()) {
            return row;
        }
    } catch (const std::exception& error) {
        engine::log::error("vip page: the table {} cannot be read: {}", table, error.what());
        return nullptr;
    }
    if (logMissing) {
        engine::log::error("vip page: {} has no row {}", table, key);
    }
    return nullptr;
}

// `row` must be an object, which `vipRow` guarantees. An absent field and a non-numeric one both
// read as 0, so callers cannot tell them from a real zero.
std::int64_t vipNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::optional<std::int64_t> vipCoin(std::int64_t level) {
    const gamedata::Json* row = vipRow("viptimes", level);
    // Nothing means there is no row. A row without a usable `coin` gives 0 instead, which `bar`
    // shows as full.
    return row == nullptr ? std::nullopt : std::optional<std::int64_t>(vipNumber(*row, "coin"));
}

double vipCount(const gamedata::Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    // A count may be written as text: "2.5" gives 2.5, and text that does not start with a number
    // gives 0.
    return value.is_string() ? std::atof(value.get<std::string>().c_str()) : 0;
}

}  // namespace

namespace VipRules {

int bar(std::int64_t allnum, std::int64_t coin) {
    // A level that costs nothing counts as reached; this also keeps the division below from a zero
    // divisor.
    if (coin <= 0) {
        return 100;
    }
    // Rounding up makes the smallest recharge visible: 1 of 300 is 0.33 percent and shows as 1,
    // while 150 of 300 gives exactly 50.
    return engine::ceilWhole<int>(static_cast<double>(allnum) / static_cast<double>(coin) * 100);
}

std::string levelText(std::int64_t textId, const char* gmFormat, std::int64_t level) {
    if (level > gamedata::VIPGMFIRST) {
        std::string text = gmFormat;
        // `gmFormat` must contain "%s": without it `find` returns npos and `replace` throws. Level
        // VIPGMFIRST + 2 with "GM%s" becomes "GM2"; VIPGMFIRST itself still takes the normal text
        // below.
        return text.replace(text.find("%s"), 2, std::to_string(level - gamedata::VIPGMFIRST));
    }
    return GlobalFun::getConsStr(textId, level);
}

std::optional<Progress> progress(std::int64_t level, std::int64_t allnum, int maxLevel) {
    Progress shown;
    if (level < maxLevel) {
        // Below the top, the price comes from the next level's row, not the current one. With a
        // total of 120 and a next price of 300, `needed` is 180, the bar is 40 and the text gets
        // 120 and 300.
        const std::optional<std::int64_t> next = vipCoin(level + 1);
        if (!next) {
            return std::nullopt;
        }
        shown.needed = *next - allnum;
        shown.nextName = levelText(110350, "GM%s", level + 1);
        shown.bar = bar(allnum, *next);
        shown.text = GlobalFun::getConsStr(110288, allnum, *next);
        return shown;
    }
    const std::optional<std::int64_t> current = vipCoin(level);
    if (!current) {
        return std::nullopt;
    }
    // At the top the current level's price stands on both sides of the text and `allnum` is not
    // used. `needed` and `nextName` keep their defaults, so callers must look at `top` before
    // showing them.
    shown.top = true;
    shown.bar = 100;
    shown.text = GlobalFun::getConsStr(110288, *current, *current);
    return shown;
}

std::array<std::optional<Gift>, 5> gifts(std::int64_t commodity) {
    std::array<std::optional<Gift>, 5> list;
    const gamedata::Json* row = vipRow("commoditysuse", commodity);
    if (row == nullptr) {
        return list;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The array index follows the field number, so a gap stays a gap: `item2` = [3, 1001, "5"]
        // lands in list[1] as type 3, id 1001, count 5, even when `item1` is empty. A malformed
        // entry empties its own place and the rest are still read.
        const auto entry = row->find("item" + std::to_string(i + 1));
        if (entry == row->end() || !entry->is_array() || entry->size() < 3) {
            continue;
        }
        const gamedata::Json& value = *entry;
        if (!value[0].is_number() || !value[1].is_number()) {
            continue;
        }
        list[i] = Gift{value[0].get<std::int64_t>(), value[1].get<std::int64_t>(), vipCount(value[2])};
    }
    return list;
}

}  // namespace VipRules

void VipUi::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Designated initialisers must keep the order in which `Widgets` declares its members, so a
    // new widget goes into the same place in both.
    w_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_dialog"),
        .badge = binder.ref<engine::ui::ImageView>("//Image_vip"),
        .badgeNum = binder.ref<engine::ui::Text>("//Image_vip//Label_vip"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_progress"),
        .barText = binder.ref<engine::ui::Text>("//Label_progress"),
        .nextPanel = binder.ref<engine::Node>("//Panel_next"),
        .needed = binder.ref<engine::ui::Text>("//Panel_next//Label_need"),
        .nextName = binder.ref<engine::ui::Text>("//Panel_next//Label_nextVip"),
        .topLabel = binder.ref<engine::Node>("//Label_top"),
        .left = binder.ref<engine::ui::Button>("//Button_left"),
        .right = binder.ref<engine::ui::Button>("//Button_right"),
        .levelTitle = binder.ref<engine::ui::Text>("//Label_levelTitle"),
        .list = binder.ref<engine::ui::ListView>("//ListView_parts"),
        .privilegePart = binder.ref<engine::Node>("//Panel_privilege"),
        .privilegeTitle = binder.ref<engine::ui::Text>("//Panel_privilege//Label_title"),
        .privilegeText = binder.ref<engine::ui::Text>("//Panel_privilege//Label_text"),
        .giftTitle = binder.ref<engine::ui::Text>("//Panel_gift//Label_title"),
        .chapterPart = binder.ref<engine::Node>("//Panel_chapter"),
        .slots = refsOf<engine::Node, 5>([&](std::size_t i) -> engine::Node& {
            // The layout numbers its item panels from 1, the array from 0.
            return binder.ref<engine::Node>("//Panel_gift//Panel_item" + std::to_string(i + 1));
        }),
    };
    binder.onClick("//Button_back", [this] {
        GlobalFun::closeMsgBoxAni(this, w_->panel);
        EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
    });
    binder.onClick("//Button_recharge", [this] { showUI(eUI::UI_CHARGE); });
    binder.onClick("//Button_left", [this] { left(); });
    binder.onClick("//Button_right", [this] { right(); });
    // The store and chapter links hide this page before opening their window; the recharge button
    // above leaves it open underneath.
    binder.onClick("//Panel_gift//Button_gift", [this] {
        hide();
        showUI(eUI::UI_STORE);
    });
    binder.onClick("//Panel_chapter//Button_chapter", [this] {
        hide();
        showUI(eUI::UI_CHAPTER);
    });
}

void VipUi::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The content is filled in before the opening animation is attached to the panel.
    updateData();
    GlobalFun::AttachMsgBoxAni(w_->panel);
}

void VipUi::updateData() {
    updateTopAndCenter();
    // Paging from an earlier show is dropped here. The result of the draw is ignored: for a level
    // without a `vip` row the lower part keeps what it had.
    shown_ = PlayerData::get().getVipLevel();
    updateBottomPanel(shown_);
}

void VipUi::updateTopAndCenter() {
    const PlayerData& player = PlayerData::get();
    const std::int64_t level = player.getVipLevel();
    // A player without a VIP record counts as having recharged nothing.
    const std::int64_t allnum = player.vip ? player.vip->allnum : 0;
    if (level > gamedata::VIPGMFIRST) {
        w_->badge->loadTexture("common/font/SVIP.png");
        w_->badgeNum->setString(std::to_string(level - gamedata::VIPGMFIRST));
    } else {
        w_->badgeNum->setString(std::to_string(level));
    }
    const std::optional<VipRules::Progress> shown =
        VipRules::progress(level, allnum, GlobaVar::kGlobalVar_MaxVipLevel());
    // With the price row missing, the badge above is already up to date, while the bar, its text
    // and the next-level panel stay as they were.
    if (!shown) {
        return;
    }
    w_->topLabel->setVisible(shown->top);
    w_->nextPanel->setVisible(!shown->top);
    if (!shown->top) {
        w_->needed->setString(std::to_string(shown->needed));
        w_->nextName->setString(shown->nextName);
    }
    w_->bar->setPercent(static_cast<float>(shown->bar));
    w_->barText->setString(shown->text);
}

bool VipUi::updateBottomPanel(std::int64_t level) {
    const gamedata::Json* row = vipRow("vip", level, false);
    // Leaving before the first widget is written keeps the lower part whole, instead of mixing two
    // levels.
    if (row == nullptr) {
        return false;
    }
    w_->levelTitle->setString(VipRules::levelText(110351, "GM%s福利", level));
    w_->privilegeTitle->setString(VipRules::levelText(110352, "GM%s特权", level));
    GlobalFun::FitLabelHeight(w_->privilegeText, GlobalFun::getConsStr(vipNumber(*row, "tequan")), 470);
    // The part's height follows the label's, so the text has to be set and fitted first: a label
    // 125 high makes the part 200 high.
    w_->privilegePart->setContentSize({556, w_->privilegeText->getContentSize().height + 75});
    w_->giftTitle->setString(GlobalFun::getConsStr(110353, level));
    const auto gifts = VipRules::gifts(vipNumber(*row, "libao"));
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        engine::Node* slot = w_->slots[i];
        slot->setVisible(gifts[i].has_value());
        if (!gifts[i]) {
            continue;
        }
        // A binder rooted at the slot lets the same paths find each slot's own widgets, as all
        // five share their child names.
        WidgetBinder parts(*this, *slot, std::string(kLayout) + " gift");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(gifts[i]->type, gifts[i]->id);
        // Colours 1 to 8 map to indexes 0 to 7, and anything else falls back to 0, so both colour
        // tables are indexed within that range: 3 gives 2, while 0 and 9 give 0. The background
        // further down gets the unmapped `info.color`.
        const std::size_t colour =
            info.color >= 1 && info.color <= 8 ? static_cast<std::size_t>(info.color - 1) : 0;
        auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
        icon->loadTexture(info.icon);
        icon->ignoreContentAdaptWithSize(true);
        GlobalFun::showFragment(icon, gifts[i]->id, gifts[i]->type);
        parts.need<engine::ui::ImageView>("//Image_color")
            ->loadTexture("common/" + std::string(GlobaVar::COLOR_FRAM[colour]));
        parts.need<engine::ui::ImageView>("//Image_bg")
            ->loadTexture(DialogParts::qualityBackground(info.color));
        auto* name = parts.need<engine::ui::Text>("//Label_name");
        name->setString(info.name);
        const auto rgb = GlobaVar::COLOR_ARRAY[colour];
        name->setTextColor(engine::Color4B{rgb.r, rgb.g, rgb.b, 255});
        parts.need<engine::ui::Text>("//Label_num")->setString(GlobalFun::GetWan(gifts[i]->count));
    }
    // The chapter link shows only until a level's lower part is first drawn.
    if (const long at = w_->list->getIndex(w_->chapterPart); at >= 0) {
        // Later draws find the part gone from the list, get a negative index and skip this;
        // `chapterLinkShown` relies on the same test.
        w_->list->removeItem(static_cast<std::size_t>(at));
    }
    // The list is laid out again last, once the privilege part has its new height and the chapter
    // part is out.
    w_->list->refreshView();
    return true;
}

void VipUi::left() {
    --shown_;
    // A step to the left means there is a level to the right again, so the other arrow is switched
    // back on before the edge is checked.
    w_->right->setBright(true);
    w_->right->setTouchEnabled(true);
    if (shown_ <= 0) {
        w_->left->setBright(false);
        w_->left->setTouchEnabled(false);
    }
    // Stepping from 1 to 0 dims the arrow and still asks for a draw; a further step to -1 is set
    // back to 0 and draws nothing.
    if (shown_ < 0) {
        shown_ = 0;
        return;
    }
    updateBottomPanel(shown_);
}

void VipUi::right() {
    ++shown_;
    w_->left->setBright(true);
    w_->left->setTouchEnabled(true);
    // The mirror of `left`, with the highest level as the edge. If that is 12, going from 11 to 12
    // dims the arrow and draws, and a step to 13 is set back to 12 without drawing.
    const std::int64_t top = GlobaVar::kGlobalVar_MaxVipLevel();
    if (shown_ >= top) {
        w_->right->setBright(false);
        w_->right->setTouchEnabled(false);
    }
    if (shown_ > top) {
        shown_ = top;
        return;
    }
    updateBottomPanel(shown_);
}
