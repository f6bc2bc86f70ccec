/*
 * Works out in init what an item composes into and how many can be made, then lets the player pick
 * a count and sends it. Each item kind fills the same four fields, target_, targetKind_,
 * composable_ and cap_, so the buttons need no knowledge of the kind until ok picks the service.
 * composable_ is the limit from the held material and cap_ the limit from bag room and request
 * size; step keeps the count under both. These limits are taken once at opening and are not
 * refreshed while the dialog is up.
 */
#include "app/ui/common/quickuse/QuickComposeUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

HG_REGISTER_WINDOW(QuickComposeUI);
// An awakening item.
HG_WINDOW_SAMPLE(QuickComposeUI, [] {
    return UIArgs::of(QuickComposeUI::Args{.kind = ItemShowType::partnersp, .defineid = 41001});
});

namespace {

constexpr std::int64_t kTextComposable = 110745;
// The request carries the count in 8 bits.
constexpr std::int64_t kMostPerRequest = std::numeric_limits<std::uint8_t>::max();

// The colour is used directly as the index, so colours 1 to 8 of the nine entries are valid.
// Anything else, such as 0 or 9, gives 0, which computeFragments reads as nothing to compose.
std::int64_t perQuality(const std::array<std::int64_t, 9>& table, std::int64_t color) {
    return color >= 1 && color < static_cast<std::int64_t>(table.size())
               ? table[static_cast<std::size_t>(color)]
               : 0;
}

// The fragment's quality: the colour of its bag entry, else of its item row.
std::int64_t fragmentColor(std::int64_t kind, std::int64_t defineid) {
    if (const bag::StackPtr stack = InventoryData::get().GetStack(kind, defineid)) {
        return bag::colorOf(*stack);
    }
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(defineid);
    return row != nullptr ? row->color : 0;
}

// The third field of the wing's `hecheng` ("a-fragment-count"); 0 when it has none.
std::int64_t wingFragmentsNeeded(std::int64_t wingId) {
    const auto* wing = gamedata::loader().row<bag::WingsRow>(wingId);
    if (wing == nullptr) {
        return 0;
    }
    // A value such as "5-300-20" splits into three fields, and the last one gives 20 fragments.
    const std::vector<std::string> fields = gamedata::SplitString(wing->hecheng, '-');
    if (fields.size() < 3) {
        engine::log::error("wings {}: hecheng \"{}\" has no fragment count", wingId, wing->hecheng);
        return 0;
    }
    // stoll throws on text without a leading number and on one too large. Both are caught, so a
    // bad row yields 0 composable wings and the dialog still opens.
    try {
        return std::stoll(fields[2]);
    } catch (const std::exception&) {
        engine::log::error("wings {}: hecheng \"{}\" has no fragment count", wingId, wing->hecheng);
        return 0;
    }
}

// The result is clamped because a bag may hold more than its limit: limit 100 with 103 entries
// gives 0 and not -3.
std::int64_t roomIn(std::int64_t kind) {
    const InventoryData& bag = InventoryData::get();
    return std::max<std::int64_t>(0, bag.getBagLimit(kind) - static_cast<std::int64_t>(bag.listSize(kind)));
}

}  // namespace

void QuickComposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    kind_ = request.kind;
    defineid_ = request.defineid;
    // In the fragment cases targetKind_ must be set before computeFragments runs, because the room
    // is measured in the bag of the finished item and not in that of the fragments.
    switch (kind_) {
        case ItemShowType::partnersp:
            target_ = GlobalFun::getTargetIDWithFragID(defineid_);
            targetKind_ = ItemShowType::partner;
            computeFragments(perQuality(COMPOSE_NUM::partnersp, fragmentColor(kind_, defineid_)));
            break;
        case ItemShowType::equipmentsp:
            target_ = GlobalFun::getTargetIDWithFragID(defineid_);
            targetKind_ = ItemShowType::equipment;
            computeFragments(perQuality(COMPOSE_NUM::equipmentsp, fragmentColor(kind_, defineid_)));
            break;
        case ItemShowType::wingsp:
            target_ = GlobalFun::getTargetIDWithFragID(defineid_);
            targetKind_ = ItemShowType::wing;
            // The price is stored on the finished wing, so it is looked up by target_, which has
            // to be resolved first.
            computeFragments(wingFragmentsNeeded(target_));
            break;
        case ItemShowType::soulwpsp:
            target_ = GlobalFun::getTargetIDWithFragID(defineid_);
            targetKind_ = ItemShowType::soulwp;
            computeFragments(kSoulWeaponFragments);
            break;
        // A treasure is named by its own id, so source and target are the same. The helper counts
        // the complete fragment sets, and no answer from it counts as 0.
        case ItemShowType::fabao:
            target_ = defineid_;
            targetKind_ = ItemShowType::fabao;
            composable_ = GlobalFun::getTreasureComposeMaxNum(defineid_).value_or(0);
            cap_ = roomIn(targetKind_);
            break;
        // Hidden-weapon pieces are counted by their own service, which supplies the target, the
        // number composable and the room together.
        case ItemShowType::aq: {
            const CommonServices::PieceCompose pieces =
                CommonServices::hiddenWeapons().pieceCompose(defineid_);
            target_ = pieces.target;
            targetKind_ = ItemShowType::boxequip;
            composable_ = pieces.composable;
            cap_ = pieces.room;
            break;
        }
        default:
            throw engine::ScriptError("类型错误。");
    }
    // Applied after the switch so that it covers each kind: room for 400 items still gives a cap
    // of 255.
    cap_ = std::min(cap_, kMostPerRequest);
    count_ = 1;
}

void QuickComposeUI::computeFragments(std::int64_t perItem) {
    const auto held = static_cast<std::int64_t>(GlobalFun::getGoodsCount(kind_, defineid_));
    // Whole division drops the remainder: 130 fragments at 60 each make 2 items, with 10 left
    // over. The check on perItem also prevents a division by zero when no price was found.
    composable_ = perItem > 0 ? held / perItem : 0;
    cap_ = roomIn(targetKind_);
}

void QuickComposeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .composable = binder.ref<engine::ui::Text>("//Label_composable"),
        .head = {binder.need<engine::ui::ImageView>("//Image_diban"),
                 binder.need<engine::ui::ImageView>("//Image_icon"),
                 binder.need<engine::ui::ImageView>("//Image_frame")},
    };
    DialogParts::onClick(binder, "//Button_add1", [this] { step(1); });
    // Adding composable_ overshoots on purpose and step cuts it back: from 3 with 7 composable,
    // the sum 10 becomes 7, or less if cap_ is lower.
    DialogParts::onClick(binder, "//Button_max", [this] { step(composable_); });
    DialogParts::onClick(binder, "//Button_sub1", [this] { step(-1); });
    DialogParts::onClick(binder, "//Button_sub10", [this] { step(-10); });
    DialogParts::onClick(binder, "//Button_ok", [this] { ok(); });
    DialogParts::onClick(binder, "//Button_cancel", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Image_icon", [this] { GlobalFun::showInfo(defineid_, kind_); });
    // Subscribes to the compose reply, which is what closes the dialog after a fragment or
    // treasure request.
    registMember<&QuickComposeUI::onComposed>(EVT::COMPOSE_SUCCESS);
}

void QuickComposeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A repeated show returns here, so the chosen count stays and the opening animation does not
    // play again.
    if (filled_) {
        return;
    }
    filled_ = true;
    // The look is fetched by reward type while the dialog works with show types, so the kind is
    // converted first, with commodity as the fallback.
    const std::int64_t rewardType = GlobalFun::itemShowType2RewardType(kind_).value_or(RewardType::commodity);
    const DialogParts::ItemLook look = DialogParts::lookOf(rewardType, defineid_);
    DialogParts::paintName(widgets_->name, look.name, look.color);
    widgets_->composable->setString(GlobalFun::getConsStr(kTextComposable, composable_));
    DialogParts::paintHead(widgets_->head, look, rewardType, defineid_);
    widgets_->count->setString(std::to_string(count_));
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void QuickComposeUI::step(std::int64_t delta) {
    // The floor of 1 is applied before the two limits, so the limits win over it. From 4, a step
    // of -10 gives -6, which is raised to 1; from 4, a step of 1 with cap_ 4 stays at 4.
    count_ = std::min({cap_, composable_, std::max<std::int64_t>(1, count_ + delta)});
    widgets_->count->setString(std::to_string(count_));
}

void QuickComposeUI::ok() {
    // Hidden-weapon pieces go to their own service, and the dialog closes at once without waiting
    // for a reply.
    if (kind_ == ItemShowType::aq) {
        CommonServices::hiddenWeapons().composePieces(count_, target_);
        closeAnimated();
        return;
    }
    // The bag is asked again at the press, since cap_ dates from the opening and the bag may have
    // filled up meanwhile. When it is full nothing is sent and the dialog stays open.
    if (GlobalFun::bagIsFull(targetKind_)) {
        return;
    }
    // The dialog stays until the compose reply's COMPOSE_SUCCESS.
    CommonServices::inventory().composeFragments(target_, count_);
}

void QuickComposeUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

// The event's arguments are not looked at: a COMPOSE_SUCCESS closes the dialog whichever item it
// was for.
void QuickComposeUI::onComposed(const EventArgs&) {
    closeAnimated();
}
