/*
 * Builds a grid of clickable cells and redraws it from the cell data in the window's pool, which
 * stays the only record of the map. A click runs from onClickedEvent through the common checks to
 * touchCell, which sends a request through the window's virtual methods. The reply has to change
 * the pool first, because diggBack, updateMapMess and udpateDataMap read it again when they draw.
 * Between a dig and its answer, two guards hold back touches: the window class's busy flag and the
 * touch state of the click panel. buildMap must run before any drawing method, since these
 * dereference w_ and index cells_.
 */
#include "app/ui/kuangdong/KuangDongMapUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongMap.h"
#include "app/ui/kuangdong/KuangDongMsg.h"

#include "engine/armature/Armature.h"

#include <chrono>
#include <random>

namespace {

// Played once over the cell by diggBack.
constexpr const char* kStrikeEffect = "effect_kuangdong_qiaoji";
constexpr const char* kExitGlowEffect = "effect_kuangdong_chukou";
constexpr const char* kFloorPicture = "map_30.png";
constexpr const char* kLockPicture = "lock.png";
// Applies to Formation cells alone; initInfo puts the scale back to 1 for other kinds.
constexpr float kMonsterScale = 0.7F;
// Added to the panel's position, so the first cell, at (0, height), gets its strike at (47, height
// - 50), about half a cell step across and down.
constexpr engine::Vec2 kStrikeOffset{47, -50};

}  // namespace

// Kinds count from 1 and the table from 0, so kind 3 reads entry 2, silver_box.png. Kind 0 and
// kinds above 7 fall back to the floor picture instead of reading outside the table. Kinds 6 and 7
// share one picture.
std::string KuangDongMapUI::kindPicture(std::uint8_t kind) {
    static constexpr const char* kPictures[] = {"map_30.png",   "map_29.png",    "silver_box.png",
                                                "gold_box.png", "monster_1.png", "map_31.png",
                                                "map_31.png"};
    if (kind < 1 || kind > std::size(kPictures)) {
        return std::string(kMapFolder) + kFloorPicture;
    }
    return std::string(kMapFolder) + kPictures[kind - 1];
}

// Returns the binder so that the calling window can go on binding widgets of its own in the same
// layout.
WidgetBinder KuangDongMapUI::buildMap() {
    WidgetBinder binder = bindLayout(kLayout);
    // In each two-element array, index 0 belongs to digs and index 1 to attacks. updateDiggTimes
    // and updateCD rely on this order.
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_TopBar"),
        .shopTip = binder.ref<engine::Node>("//Image_Tips"),
        .map = binder.ref<engine::ui::Widget>("//Panel_119"),
        .click = binder.ref<engine::ui::Widget>("//Panel_click"),
        .balance = binder.ref<engine::ui::Text>("//Text_yuangubi"),
        .balanceIcon = binder.ref<engine::ui::ImageView>("//Image_50"),
        .layer = binder.ref<engine::ui::Text>("//Text_myLayer"),
        .counts = {binder.ref<engine::ui::Text>("//Label_ChallengeTimesValue"),
                   binder.ref<engine::ui::Text>("//Label_ChallengeTimesValue2")},
        .countdowns = {binder.ref<engine::ui::Text>("//Text_cd"),
                       binder.ref<engine::ui::Text>("//Text_cd_2")},
        .captions = {binder.ref<engine::Node>("//Text_Tips"), binder.ref<engine::Node>("//Text_Tips_2")},
        .fullNotes = {binder.ref<engine::Node>("//Text_Tips_max"),
                      binder.ref<engine::Node>("//Text_Tips_max_2")},
    };
    for (engine::Node* note : w_->fullNotes) {
        note->setVisible(false);
    }
    w_->shopTip->setVisible(false);
    setInputBlock(false);
    binder.onClick("//Button_Buy", [this] { tryBuyTimes(KuangDongTables::kBuyDigg); });
    binder.onClick("//Button_Buy2", [this] { tryBuyTimes(KuangDongTables::kBuyAttack); });

    // The layout's model cell is cloned before it is taken out of its parent. The detached clone
    // then serves as the template, so the model itself does not remain on the map as an extra
    // cell.
    engine::ui::Widget* model = binder.need<engine::ui::Widget>("//map_model");
    engine::Node::Ptr kept = model->clone();
    model->removeFromParent();
    const float height = w_->map->getContentSize().height;
    cells_.clear();
    cells_.reserve(KuangDongMap::kCells);
    // Positions run from 1, row by row from the top left, and match the positions in the pool's
    // data. Position 1 lands at (0, height); position kColumns + 1 starts the second row at (0,
    // height - 94).
    for (int i = 1; i <= KuangDongMap::kCells; ++i) {
        const int column = (i - 1) % KuangDongMap::kColumns;
        const int row = (i - 1) / KuangDongMap::kColumns;
        engine::Node::Ptr node = kept->clone();
        node->setName("Panel_cell" + std::to_string(i));
        node->setPosition(static_cast<float>(column) * kCellWidth,
                          height - static_cast<float>(row) * kCellHeight);
        node->setVisible(true);
        w_->map->addChild(node);
        WidgetBinder part = binderFor(*node, std::string(kLayout) + " cell");
        Cell& cell = cells_.emplace_back(Cell{
            .panel = dynamic_cast<engine::ui::Widget&>(*node),
            .background = part.ref<engine::ui::ImageView>("//Image_zhuan"),
            .item = part.ref<engine::ui::ImageView>("//Image_item"),
            .lock = part.ref<engine::ui::ImageView>("//Image_clock"),
        });
        cell.item->setVisible(false);
        cell.lock->setVisible(false);
        cell.lock->loadTexture(std::string(kMapFolder) + kLockPicture);
        cell.background->setTouchEnabled(true);
        // The listener keeps the position, not the cell's data, so a click looks up whatever the
        // pool holds at that moment.
        cell.background->addClickEventListener([this, i](engine::ui::Widget*) { onClickedEvent(i); });
    }
    return binder;
}

void KuangDongMapUI::setInputBlock(bool on) {
    w_->click->setTouchEnabled(on);
}

// Reads the panel's own touch state, so there is no second flag to keep in step. Before the map is
// built the answer is false.
bool KuangDongMapUI::inputBlocked() const {
    return w_.has_value() && w_->click->isTouchEnabled();
}

// Resets every cell to a covered look: a random rock picture from map_1 to map_28, an emptied item
// and no lock. The pictures carry no meaning and change with each full redraw. initInfo must
// follow for each cell to put the real contents on top.
void KuangDongMapUI::initZhuang() {
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> rock(1, kRockPictures);
    for (Cell& cell : cells_) {
        cell.background->loadTexture(std::string(kMapFolder) + "map_" + std::to_string(rock(random)) +
                                     ".png");
        cell.background->setVisible(true);
        cell.item->setVisible(true);
        cell.item->removeAllChildren();
        cell.lock->setVisible(false);
    }
}

// Draws one cell from the pool. Without map data, or for a position the map or the grid does not
// have, nothing changes.
void KuangDongMapUI::initInfo(int pos) {
    const std::vector<pkt::SC_Gezi>* map = mapData();
    const pkt::SC_Gezi* data = map != nullptr ? KuangDongMap::cellAt(*map, pos) : nullptr;
    if (data == nullptr || pos > KuangDongMap::kCells) {
        return;
    }
    Cell& cell = cells_[static_cast<std::size_t>(pos - 1)];
    // Drops the glow of an earlier draw; otherwise each redraw of an exit would add another one.
    cell.item->removeAllChildren();
    // An undug rock returns before the background is touched, so it keeps the random picture from
    // initZhuang.
    if (data->GeziType == SMMineType::BaseRock && data->GeziState == 0) {
        cell.item->setVisible(false);
        return;
    }
    cell.item->setVisible(true);
    if (data->GeziType == SMMineType::Formation) {
        // A monster's picture comes from the cell's own GeziImg, not from its kind: GeziImg 2
        // gives monster_2.png.
        cell.item->loadTexture(std::string(kMapFolder) + "monster_" + std::to_string(data->GeziImg) + ".png");
        cell.item->setScale(kMonsterScale);
    } else {
        cell.item->loadTexture(kindPicture(data->GeziType));
        cell.item->setScale(1);
    }
    cell.background->loadTexture(std::string(kMapFolder) + kFloorPicture);
    // State 1 means the cell is used up, so its item goes and the bare floor stays. The entry is
    // the exception and remains visible.
    if (data->GeziState == 1 && data->GeziType != SMMineType::Entry) {
        cell.item->setVisible(false);
    }
    if (glows(data->GeziType)) {
        engine::Armature::Ptr glow = GlobalFun::createUiEffect(kExitGlowEffect);
        const engine::Size size = cell.panel->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        // As a child of the item, the glow is hidden whenever the item is.
        cell.item->addChild(glow);
    }
}

bool KuangDongMapUI::checkHaveLiftMonster(int pos) const {
    const std::vector<pkt::SC_Gezi>* map = mapData();
    return map != nullptr && KuangDongMap::isLocked(*map, pos);
}

// The lock of one cell depends on its neighbours, so all cells are gone through again. The loop
// stops at the shorter of the data and the grid, so a short map leaves the remaining locks as they
// were.
void KuangDongMapUI::updateLock() {
    const std::vector<pkt::SC_Gezi>* map = mapData();
    if (map == nullptr) {
        return;
    }
    for (int pos = 1; pos <= static_cast<int>(map->size()) && pos <= KuangDongMap::kCells; ++pos) {
        cells_[static_cast<std::size_t>(pos - 1)].lock->setVisible(checkHaveLiftMonster(pos));
    }
}

// Shows each count as left/maximum. A count at or above its maximum shows the "full" note and
// hides its countdown and caption; below it, only the note is hidden, and showing the countdown
// again is left to updateCD.
void KuangDongMapUI::updateDiggTimes() {
    const std::int64_t maxDigs = KuangDongDataPoll::get().getMaxDiggNum();
    const std::int64_t maxima[] = {maxDigs, KuangDongDataPoll::kAttackMax};
    const std::uint32_t left[] = {digs(), attacks()};
    for (std::size_t i = 0; i < 2; ++i) {
        w_->counts[i]->setString(std::to_string(left[i]) + "/" + std::to_string(maxima[i]));
        const bool full = left[i] >= maxima[i];
        w_->fullNotes[i]->setVisible(full);
        if (full) {
            w_->countdowns[i]->setVisible(false);
            w_->captions[i]->setVisible(false);
        }
    }
}

void KuangDongMapUI::updateCD() {
    const int kinds[] = {KuangDongTables::kBuyDigg, KuangDongTables::kBuyAttack};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::int64_t seconds = countdown(kinds[i]);
        w_->countdowns[i]->setString(GlobalFun::formatTime(seconds));
        // At 0 seconds or less the time and its caption both disappear.
        w_->countdowns[i]->setVisible(seconds > 0);
        w_->captions[i]->setVisible(seconds > 0);
    }
}

void KuangDongMapUI::updateGoldInfo() {
    // The cast cuts the fraction off, so 12.9 is shown as 12.
    w_->balance->setString(std::to_string(static_cast<std::int64_t>(currency())));
}

// Draws the cell from the pool; the block passed in serves only to tell whether a monster is
// involved, since that alone calls for new locks. It then lifts the input block that touchCell set
// for a dig.
void KuangDongMapUI::updateMapMess(std::uint8_t pos, const pkt::SC_Gezi& block) {
    initInfo(pos);
    if (block.GeziType == SMMineType::Formation) {
        updateLock();
    }
    setInputBlock(false);
}

// Plays the strike at once and redraws the cell 0.8 seconds later, so the rock opens after the
// blow. The busy flag falls immediately, but the click panel stays blocked until updateMapMess
// runs, which keeps touches off during the animation.
void KuangDongMapUI::diggBack(std::uint8_t pos, const pkt::SC_Gezi& block) {
    // The position comes from a reply, so it is checked before it indexes cells_.
    if (pos >= 1 && pos <= KuangDongMap::kCells) {
        engine::Armature::Ptr strike = GlobalFun::createUiEffect(
            kStrikeEffect, 0, [](engine::Armature* node) { node->removeFromParent(); });
        if (strike->getAnimation().getMovementCount() > 0) {
            strike->setPosition(cells_[pos - 1u].panel->getPosition() + kStrikeOffset);
            w_->map->addChild(strike);
        }
    }
    GlobalFun::delayPerform(
        w_->map, [this, pos, block] { updateMapMess(pos, block); }, kDigDelay);
    setBusy(false);
}

// Redraws the whole map after new data. initZhuang comes first because it wipes items and locks;
// the cells are drawn next, and updateLock comes last to restore the locks it hid.
void KuangDongMapUI::udpateDataMap(bool showLayer, std::uint32_t layer) {
    setBusy(false);
    initZhuang();
    for (int pos = 1; pos <= KuangDongMap::kCells; ++pos) {
        initInfo(pos);
    }
    setInputBlock(false);
    if (showLayer) {
        w_->layer->setString(std::to_string(layer));
    }
    updateLock();
    updateDiggTimes();
}

// The order of checks decides the message: a used-up cell is dropped before the lock test, so
// touching one beside a monster shows no lock text. Only a used-up entry explains itself, with the
// top-layer text.
void KuangDongMapUI::onClickedEvent(int pos) {
    if (busyFlag()) {
        return;
    }
    const std::vector<pkt::SC_Gezi>* map = mapData();
    const pkt::SC_Gezi* cell = map != nullptr ? KuangDongMap::cellAt(*map, pos) : nullptr;
    if (cell == nullptr) {
        return;
    }
    if (cell->GeziState == 1) {
        if (cell->GeziType == SMMineType::Entry) {
            GlobalFun::showErroTips(KuangDongMsg::kTopLayer);
        }
        return;
    }
    if (checkHaveLiftMonster(pos)) {
        GlobalFun::showTips(kLockedText);
        return;
    }
    touchCell(pos, *cell);
}

// Any type other than kBuyDigg counts as attacks, here and in countdown.
std::uint32_t KuangDongMapUI::bought(int buyType) const {
    return buyType == KuangDongTables::kBuyDigg ? pool().getDiggBuyCont() : pool().getAttackBuyCont();
}

std::int64_t KuangDongMapUI::countdown(int buyType) const {
    return buyType == KuangDongTables::kBuyDigg ? pool().getDiggTime() : pool().getAttackime();
}

void KuangDongMapUI::touchCell(int pos, const pkt::SC_Gezi& cell) {
    const auto at = static_cast<std::uint8_t>(pos);
    switch (cell.GeziType) {
        case SMMineType::BaseRock:
            // Checked before anything is blocked, so a player without digs gets the message and
            // can go on touching the map.
            if (digs() == 0) {
                GlobalFun::showErroTips(kNoDigs);
                return;
            }
            // Both guards go up before the request leaves. They come down in diggBack and
            // updateMapMess on success, or in releaseMap on a refusal; a reply path that calls
            // neither would leave the map frozen.
            setInputBlock(true);
            setBusy(true);
            sendDigg(at);
            return;
        case SMMineType::SilverBox:
        case SMMineType::GoldBox:
            // Boxes and fights set no guard, so a refusal of theirs has nothing to release.
            sendOpenBox(at);
            return;
        case SMMineType::Formation:
            if (attacks() == 0) {
                GlobalFun::showErroTips(kNoAttacks);
                return;
            }
            sendFight(at);
            // Set at once: the battle reply may come before any other.
            BattleData::setBattleType(eFightType::FT_SMKD_BATTLE);
            return;
        default:
            touchSpecial(pos, cell);
            return;
    }
}

std::int64_t KuangDongMapUI::calcBuyPrice(int buyType, std::int64_t alreadyBought, std::int64_t count) const {
    return KuangDongTables::buyPrice(mapKind(), buyType, alreadyBought, count);
}

void KuangDongMapUI::tryBuyTimes(int buyType) {
    const std::int64_t already = bought(buyType);
    const std::int64_t current = buyType == KuangDongTables::kBuyDigg ? digs() : attacks();
    // With a cap of 10 and 7 already bought, 3 remain to buy. Zero or less ends here with a
    // message and opens no dialog.
    const std::int64_t left = KuangDongTables::buyCap(mapKind(), buyType) - already;
    if (left <= 0) {
        GlobalFun::showErroTips(kCapReached);
        return;
    }
    CommonBuyTimesUI::Args args;
    args.curtimes = current;
    args.canbuy = left;
    const KuangDongTables::MineMap kind = mapKind();
    // Captures plain values instead of the window, so the dialog can ask for prices without it.
    // The price starts from the amount bought when the dialog opened: with 4 bought, choosing 2
    // prices the next two after those 4.
    args.calcfun = [kind, buyType, already](std::int64_t n) {
        return static_cast<double>(KuangDongTables::buyPrice(kind, buyType, already, n));
    };
    // The dialog may outlive this window.
    std::weak_ptr<GameUI> self = weak_from_this();
    args.callback = [self, buyType](double price, std::int64_t n) {
        const auto window = std::static_pointer_cast<KuangDongMapUI>(self.lock());
        if (!window) {
            return;
        }
        // A balance equal to the price is enough: 50 against 50 sends the purchase, 49 opens the
        // not-enough window instead.
        if (PlayerData::get().getNewUnBind() < price) {
            openWindow(eUI::UI_ShopGoldNotEnough,
                       ShopGoldNotEnoughUI::Args{.title = kNoDiamonds, .moneyType = RewardType::liquan});
            return;
        }
        window->sendBuy(buyType, static_cast<std::uint32_t>(n));
    };
    args.desc = buyTitle(buyType);
    args.rewardType = RewardType::liquan;
    showUI(eUI::UI_CommonBuyTimesUI, args);
}
