/*
 * Drives the soul spirit tab, where a hero's spirit types are raised with items and fragments, by
 * single taps or in an automatic run, and can all be reset. `attempt` checks the costs and sends;
 * the packet handler turns the reply into an event, and `onReply` writes it into the hero record,
 * redraws and, in a run, schedules the next attempt. `total_`, the sum of all type levels, places
 * the progress marker and decides when the golden promotion is due. `hero_->data.jjlist` holds the
 * levels, while `drawnList_` keeps the copy last drawn, which a reset needs to show what was lost.
 * Effects and timers outlive a closed tab, so their callbacks hold weak pointers.
 */
#include "app/ui/wujiangchengzhang/WJHunLingUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/HunLingPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"
#include "app/ui/wujiangchengzhang/WuJiangMsg.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <array>
#include <cstdio>

HG_REGISTER_WINDOW(WJHunLingUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJHunLingUI, [] { return UIArgs::of(std::string("sample-hero")); });

namespace {

using growth::qualityColour;
using hunling::kPairs;

// Button pictures indexed by level from 0, so a type not yet raised uses the first one.
// `refreshTypes` clamps the level before it indexes this array.
constexpr std::array<const char*, 7> kLooks{"bai.png",   "lv.png",   "lan.png", "zi.png",
                                            "cheng.png", "hong.png", "jin.png"};
constexpr std::uint8_t kCouponsShort = 4;

// Row ids are type * 1000 + level, so type 2 at level 3 is row 2003. The row for a level holds the
// cost and gain of the step up to it, which is why callers ask for the current level + 1; null
// means there is no such step.
const gamedata::PartnerHunlingRow* rowOf(int type, std::int64_t level) {
    return gamedata::loader().row<gamedata::PartnerHunlingRow>(type * 1000 + level);
}

void refreshRuntime(const std::string& heroUuid) {
    FormationRuntimeMgr::get().updatePylist(heroUuid);
    FormationRuntimeMgr::get().getruntime();
}

// The event goes out before the runtime is refreshed, because `onReply` is what writes the new
// level and exp into the hero record.
void RecvSC_HunLingUp(const pkt::SC_HunLingUp& msg) {
    EventManager::sendEvent(evt::HUNLING_RECV_DATA{msg});
    refreshRuntime(msg.partner);
}

void RecvSC_HunLingInit(const pkt::SC_HunLingInit& msg) {
    // Too few coupons means nothing was removed, so the handler leaves before the event that would
    // make the tab play the losses and reset itself.
    if (msg.errorcode == kCouponsShort) {
        GlobalFun::showErroTips("Vashtor,魂灵消除礼券不足！");
        return;
    }
    EventManager::sendEvent(evt::HUNLING_REMOVE_DATA{msg});
    refreshRuntime(msg.partner);
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = CommonAwardTips::fromWire(msg.reward)});
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_HunLingUp);
    RegistScriptPacket(RecvSC_HunLingInit);
}

HG_REGISTER_MODULE("app/ui/wujiangchengzhang/WJHunLingUI", onModuleLoad);

}  // namespace

// Gives the two attributes of a type at a level and exp. Both keys are set to 0 first and then
// overwritten by the bonus, so callers may use `at` even for level 0.
gamedata::AttrMap WJHunLingUI::typeValues(int type, std::int64_t level, double exp) {
    gamedata::AttrMap values;
    for (const char* key : kPairs[static_cast<std::size_t>(std::clamp(type, 1, kTypes)) - 1]) {
        values[key] = 0;
    }
    for (const auto& [key, value] : gamedata::soulSpiritSlotBonus(type, level, exp)) {
        values[key] = value;
    }
    return values;
}

// Values below 1 are taken as shares: 0.125 becomes "12.5%", while 1 is already printed as the
// whole number "1". A zero therefore reads "0.0%".
std::string WJHunLingUI::valueText(double value) {
    if (value < 1) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", value * 100);
        return text;
    }
    return std::to_string(engine::saturatingWhole(value));
}

// A new level takes precedence over a critical result. Without one, an `addexp` of 3 gives "暴击3倍",
// and 0 or 1 gives the plain success text.
std::string WJHunLingUI::gainHeadline(bool levelRose, std::uint32_t addexp) {
    if (levelRose) {
        return "升级成功";
    }
    return addexp > 1 ? "暴击" + std::to_string(addexp) + "倍" : "化魂成功";
}

// Floats the headline, the exp and both attribute gains of one reply. `reply.pos` indexes `kPairs`
// directly, so it has to be checked first, as `onReply` does.
void WJHunLingUI::floatGains(const pkt::SC_HunLingUp& reply, bool levelRose) {
    const int type = static_cast<int>(reply.pos);
    // The step just worked on is the one to the reached level if the level rose, otherwise the one
    // to the next. After a reply with level 3, that is row 3 of the type when it has just been
    // reached, and row 4 when only exp was added.
    const gamedata::PartnerHunlingRow* row =
        rowOf(type, levelRose ? static_cast<std::int64_t>(reply.level)
                              : static_cast<std::int64_t>(reply.level) + 1);
    const auto& keys = kPairs[static_cast<std::size_t>(type) - 1];
    const engine::Color3B white{255, 255, 255};
    engine::Color3B headColour = white;
    if (!levelRose && reply.addexp == 2) {
        headColour = qualityColour(gamedata::ColorType::Red);
    } else if (!levelRose && reply.addexp == 3) {
        headColour = qualityColour(gamedata::ColorType::Gold);
    }
    std::vector<FloatLine> lines{
        {gainHeadline(levelRose, reply.addexp), headColour, widgets_->curLevel.get()},
        {"经验+" + std::to_string(reply.addexp), white, widgets_->exp.get()}};
    for (std::size_t index = 0; index < 2; ++index) {
        double gain = 0;
        if (row != nullptr) {
            const auto found = row->addvalue.find(keys[index]);
            // `addvalue` is the gain for one point of exp, so a value of 12 with an `addexp` of 3
            // floats 36. A missing row or key floats zero.
            gain = found != row->addvalue.end() ? found->second * reply.addexp : 0;
        }
        lines.push_back(
            {GlobalFun::ProtyName(keys[index]) + valueText(gain), white, widgets_->current[index].get()});
    }
    floatLines(lines);
}

// Shows lines stacked over the middle of the normal panel, then shrinks each one into its target
// label. The texts are children of the panel's parent, so start and target are both converted into
// that parent's space.
void WJHunLingUI::floatLines(const std::vector<FloatLine>& lines) {
    engine::Node* layer = widgets_->normal->getParent();
    if (layer == nullptr) {
        return;
    }
    const engine::Vec2 start = layer->convertToNodeSpace(widgets_->normal->convertToWorldSpace(
        {widgets_->normal->getContentSize().width / 2, widgets_->normal->getContentSize().height / 2}));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const engine::ui::Text::Ptr text = engine::ui::Text::create();
        text->setName("Text_float_" + std::to_string(index + 1));
        text->setString(lines[index].text);
        text->setFontSize(24);
        text->setColor(lines[index].colour);
        // Each line starts 30 below the one before: the third, index 2, sits 60 under the first.
        text->setPosition({start.x, start.y - 30.0F * static_cast<float>(index)});
        layer->addChild(text);
        const engine::Vec2 target =
            layer->convertToNodeSpace(lines[index].target->convertToWorldSpaceAR({0, 0}));
        // The text is shown for `kFloatShown`, then moves and shrinks together, and finally
        // removes itself, so no list of floating texts has to be kept.
        text->runAction(
            engine::Sequence::create(engine::DelayTime::create(kFloatShown),
                                     engine::Spawn::create(engine::MoveTo::create(kFloatFlight, target),
                                                           engine::ScaleTo::create(kFloatFlight, 0.1F)),
                                     engine::Hide::create(), engine::RemoveSelf::create()));
    }
    for (engine::Node* value : std::initializer_list<engine::Node*>{
             widgets_->current[0].get(), widgets_->current[1].get(), widgets_->exp.get()}) {
        value->runAction(engine::Sequence::create(engine::DelayTime::create(kPulseAfter),
                                                  engine::ScaleTo::create(0.3, 1.5F),
                                                  engine::ScaleTo::create(0.3, 1.0F)));
    }
}

// Adds up the old bonuses of all types and floats the flat ones in red. It works from
// `drawnList_`, as the hero record may already hold the state after the removal.
void WJHunLingUI::floatLosses() {
    // The flat attributes the removal takes back, in this order.
    static constexpr std::array<const char*, 4> kFlat{"maxhp", "mdef", "def", "atk"};
    gamedata::AttrMap lost;
    for (std::size_t index = 0; index < drawnList_.size() && index < static_cast<std::size_t>(kTypes);
         ++index) {
        const pkt::HunLingData& entry = drawnList_[index];
        for (const auto& [key, value] :
             typeValues(static_cast<int>(index) + 1, entry.level, static_cast<double>(entry.exp))) {
            lost[key] += value;
        }
    }
    std::vector<FloatLine> lines;
    const engine::Color3B red{255, 0, 0};
    for (const char* key : kFlat) {
        const auto found = lost.find(key);
        if (found == lost.end() || found->second <= 0 || GlobalFun::isPercentAttr(key)) {
            continue;
        }
        // The lines take the two value labels in turn: the size is read before the new line is
        // added, so the first loss flies to label 0, the second to label 1 and the third to label
        // 0 again.
        lines.push_back({GlobalFun::ProtyName(key) + "-" + valueText(found->second), red,
                         widgets_->current[lines.size() % 2].get()});
    }
    if (!lines.empty()) {
        floatLines(lines);
    }
}

// The given record only supplies the uuid; the tab works on the inventory's own record for it. A
// hero who isn't in the inventory leaves `hero_` null, and `build` then closes the tab.
void WJHunLingUI::init(const UIArgs& args) {
    const bag::HeroPtr given = heroFromArgs(args);
    hero_ = given ? InventoryData::get().GetHeroDataWithUUID(given->data.uuid) : nullptr;
}

// Type t is stored at index t - 1. The list may be shorter than `kTypes`, and a type beyond its
// end, or out of range, counts as level 0.
std::int64_t WJHunLingUI::levelOf(int type) const {
    const auto& list = hero_->data.jjlist;
    return type >= 1 && static_cast<std::size_t>(type) <= list.size()
               ? list[static_cast<std::size_t>(type) - 1].level
               : 0;
}

double WJHunLingUI::expOf(int type) const {
    const auto& list = hero_->data.jjlist;
    return type >= 1 && static_cast<std::size_t>(type) <= list.size()
               ? static_cast<double>(list[static_cast<std::size_t>(type) - 1].exp)
               : 0;
}

// Types open one after another. With a list of two entries, types 1 and 2 are open, and type 3
// opens once type 2 has reached `kUnlockLevel`.
bool WJHunLingUI::unlocked(int type) const {
    if (type == 1) {
        return true;
    }
    // A type with an entry is open; so is the type after one at level 3 or more.
    return static_cast<std::size_t>(type) <= hero_->data.jjlist.size() || levelOf(type - 1) >= kUnlockLevel;
}

// The first id of the hero's compose entry names the fragments that `attempt` demands and
// `drawCosts` counts. It is 0 when the hero has no such entry.
std::int64_t WJHunLingUI::fragmentId() const {
    const std::vector<std::int64_t>* compose = gamedata::GetSpCompose(hero_->data.defineid);
    return compose != nullptr && !compose->empty() ? compose->front() : 0;
}

void WJHunLingUI::build() {
    // The rest of the tab reads `hero_` and its table row without asking again, so it can't be
    // built without them.
    if (!hero_ || hero_->row == nullptr) {
        engine::log::error("soul spirit tab opened without a held hero; not shown");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    Widgets w{
        .heroName = binder.ref<engine::ui::Text>("//Text_hero"),
        .statue = binder.ref<engine::Node>("//Image_statue"),
        .marker = binder.ref<engine::Node>("//Panel_marker"),
        .gold = binder.ref<engine::ui::ImageView>("//Image_gold"),
        .normal = binder.ref<engine::Node>("//Panel_normal"),
        .curLevel = binder.ref<engine::ui::Text>("//Text_curlv"),
        .current = refsOf<engine::ui::Text, 2>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_cur" + std::to_string(index + 1));
        }),
        .nextLevel = binder.ref<engine::ui::Text>("//Text_nextlv"),
        .next = refsOf<engine::ui::Text, 2>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_next" + std::to_string(index + 1));
        }),
        .exp = binder.ref<engine::ui::Text>("//Text_exp"),
        .percent = binder.ref<engine::ui::Text>("//Text_percent"),
        .maxPanel = binder.ref<engine::Node>("//Panel_max"),
        .maxLevel = binder.ref<engine::ui::Text>("//Text_maxlv"),
        .maxValues = refsOf<engine::ui::Text, 2>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_max" + std::to_string(index + 1));
        }),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .bind = binder.ref<engine::ui::Text>("//Text_bind"),
        .item = binder.onClickRef<engine::ui::ImageView>(
            "//Image_item",
            [this] {
                stopRun();
                if (const auto* next = rowOf(selected_, levelOf(selected_) + 1);
                    next != nullptr && !next->item.empty()) {
                    GlobalFun::showInfo(next->item.front().DefineID, ItemShowType::nomalcom);
                }
            }),
        .itemCount = binder.ref<engine::ui::Text>("//Text_itemcount"),
        .fragment = binder.onClickRef<engine::ui::ImageView>("//Image_frag",
                                                             [this] {
                                                                 stopRun();
                                                                 GlobalFun::showInfo(fragmentId(),
                                                                                     ItemShowType::partnersp);
                                                             }),
        .fragmentCount = binder.ref<engine::ui::Text>("//Text_fragcount"),
        .up = binder.onClickRef<engine::ui::Button>(
            "//Button_up",
            [this] {
                // The button rests for `kButtonPause` after a request that was sent, to hold back
                // quick repeats. A failed `attempt` sends nothing and leaves it enabled.
                if (attempt()) {
                    widgets_->up->setTouchEnabled(false);
                    std::weak_ptr<GameUI> weak = weak_from_this();
                    widgets_->up->scheduleOnce(
                        [weak] {
                            if (const auto self = weak.lock()) {
                                auto& tab = static_cast<WJHunLingUI&>(*self);
                                // A run may have been started during the pause; the button then
                                // stays dead until `setRun(false)` enables it.
                                tab.widgets_->up->setTouchEnabled(!tab.autoRun_);
                            }
                        },
                        kButtonPause);
                }
            }),
        .autoButton = binder.onClickRef<engine::ui::Button>("//Button_auto",
                                                            [this] {
                                                                if (autoRun_) {
                                                                    stopRun();
                                                                    return;
                                                                }
                                                                // The first request of a run leaves from here and
                                                                // the run is switched on only if it was sent. The
                                                                // following ones come from `onReply`, so a run
                                                                // always waits for its reply.
                                                                setRun(attempt());
                                                            }),
        .remove = binder.onClickRef<engine::ui::Button>(
            "//Button_remove",
            [this] {
                // The uuid is copied, so the confirmation doesn't depend on the tab still being
                // open or on `hero_` being unchanged.
                const std::string uuid = hero_->data.uuid;
                showUI(eUI::UI_CommonUIMsgBox,
                       CommonUIMsBox::Args{
                           .text = kRemoveAsk, .kind = 2, .confirm = [uuid] { Send_CS_HunLingInit(uuid); }});
            }),
        .types = partsOf<TypeButton, kTypes>([&](std::size_t index) {
            const int type = static_cast<int>(index) + 1;
            const std::string button = "//Button_type" + std::to_string(type);
            return TypeButton{
                .button = binder.onClickRef<engine::ui::Button>(button,
                                                                [this, type] {
                                                                    stopRun();
                                                                    select(type);
                                                                }),
                .name = binder.ref<engine::ui::Text>(button + "/Text_name"),
                .lock = binder.ref<engine::Node>(button + "/Image_lock"),
            };
        }),
    };
    for (int type = 1; type <= kTypes; ++type) {
        if (const auto* first = rowOf(type, 1)) {
            w.types[static_cast<std::size_t>(type) - 1].name->setString(first->name);
        }
    }
    binder.onClick("//Button_all", [this] {
        stopRun();
        showUI(eUI::UI_WJHunLingAllUI, hero_);
    });
    binder.onClick("//Button_help", [this] {
        stopRun();
        GlobalFun::showHelp(kHelp);
    });
    // The members below, from the effects to `select`, reach the widgets through `widgets_`, so it
    // has to be filled before them.
    widgets_ = w;
    engine::Node& statue = *widgets_->statue;
    success_ = GlobalFun::createUiEffectOver(kSuccessEffect, statue);
    levelUp_ = GlobalFun::createUiEffectOver(kLevelUpEffect, statue);
    promotion_ = GlobalFun::createUiEffectOver(kPromotionEffect, statue);
    statueEffect_ = GlobalFun::createUiEffectOver(kStatueEffect, statue, true);
    progress_ = GlobalFun::createUiEffectOver(kProgressEffect, statue, true);
    cloud_ = GlobalFun::createUiEffectOver(kCloudEffect, *widgets_->types[1].button);
    // The progress effect starts at the statue's foot.
    progressStart_ = statue.getPositionY() - statue.getContentSize().height / 2;
    markerStart_ = widgets_->marker->getPositionY();

    registMember<&WJHunLingUI::onReply>();
    registMember<&WJHunLingUI::onRemoved>();
    // Player values such as coins can change while the tab is open, so the cost colours are drawn
    // again.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { drawCosts(); }));

    // `total_` has to be known before `placeProgress` and `refreshTypes`, which read it for the
    // marker height and the remove button.
    total_ = 0;
    for (const pkt::HunLingData& entry : hero_->data.jjlist) {
        total_ += static_cast<int>(entry.level);
    }
    const std::int64_t shown = gamedata::getFsLevel(hero_->row->color, hero_->data.fslevel).color;
    widgets_->heroName->setString(hero_->row->name);
    widgets_->heroName->setColor(qualityColour(shown + hero_->data.jinjiang));
    golden_ = hero_->data.jinjiang == 1;
    showGolden(golden_);
    placeProgress();
    refreshTypes();
    select(1);
}

// Clearing `autoRun_` makes a next attempt that is still scheduled do nothing. The effect data
// loaded for the tab is then released by file path.
void WJHunLingUI::teardown() {
    autoRun_ = false;
    for (const char* effect :
         {kSuccessEffect, kLevelUpEffect, kProgressEffect, kPromotionEffect, kStatueEffect, kCloudEffect}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

float WJHunLingUI::progressRise() const {
    return progress_ ? progress_->getPositionY() - progressStart_ : 0;
}

// Sets effect and marker from their stored start heights and not from where they are now, so
// repeated calls don't add up and a reset to `total_` 0 puts both back at the bottom.
void WJHunLingUI::placeProgress() {
    const float rise = kRisePerLevel * static_cast<float>(total_);
    progress_->setPositionY(progressStart_ + rise);
    widgets_->marker->setPositionY(markerStart_ + rise);
}

// Plays both level-up effects, with the success effect over the selected type's button. The button
// and the effect may have different parents, so the position goes through world space.
void WJHunLingUI::playSuccess() {
    const engine::Node& button = *widgets_->types[static_cast<std::size_t>(selected_) - 1].button;
    if (const engine::Node* parent = button.getParent();
        parent != nullptr && success_->getParent() != nullptr) {
        success_->setPosition(
            success_->getParent()->convertToNodeSpace(parent->convertToWorldSpace(button.getPosition())));
    }
    GlobalFun::playerUIEffect(levelUp_.get(), 0, [] {});
    std::weak_ptr<GameUI> weak = weak_from_this();
    GlobalFun::playerUIEffect(success_.get(), 0, [weak] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        auto& tab = static_cast<WJHunLingUI&>(*self);
        // The marker rises only when the success effect has ended, and a due promotion starts
        // after that. The flag is cleared first, so one promotion starts only once.
        tab.placeProgress();
        if (tab.promotionDue_) {
            tab.promotionDue_ = false;
            tab.startPromotion();
        }
    });
}

// Plays the promotion effect; at its end the shade window is closed, the result window opens and
// the golden picture replaces the statue. `golden_` was already set in `onReply`, so only the
// display changes here.
void WJHunLingUI::startPromotion() {
    std::weak_ptr<GameUI> weak = weak_from_this();
    GlobalFun::playerUIEffect(promotion_.get(), 0, [weak] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        auto& tab = static_cast<WJHunLingUI&>(*self);
        GlobalFun::showFullLight();
        tab.close(eUI::UI_FullScreenShadeUI);
        tab.showUI(eUI::UI_WJHunLingOkUI, tab.hero_);
        tab.showGolden(true);
    });
}

void WJHunLingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (hero_) {
        drawCosts();
    }
}

void WJHunLingUI::showStatue(bool shown) {
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             widgets_->statue.get(), widgets_->marker.get(), statueEffect_.get(), progress_.get()}) {
        part->setVisible(shown);
    }
}

void WJHunLingUI::showGolden(bool golden) {
    showStatue(!golden);
    engine::ui::ImageView& gold = *widgets_->gold;
    // Stops the breathing or a fade left by `onRemoved`; otherwise the fade's closing steps could
    // hide the picture and bring the statue back over it.
    gold.stopAllActions();
    gold.setVisible(golden);
    if (golden) {
        // The fade in `onRemoved` ends at opacity 0, so a second promotion would be invisible
        // without this reset.
        gold.setOpacity(255);
        gold.loadTexture("pic/knight/" + std::to_string(hero_->row->goldmodelID) + ".png");
        gold.setScale(0.5f);
        GlobalFun::breatheAni(&gold, 0.5f);
        widgets_->heroName->setColor(qualityColour(gamedata::ColorType::Gold));
    }
}

void WJHunLingUI::refreshTypes() {
    // This copy is what `floatLosses` subtracts later, so it must be taken on each redraw of the
    // types, and only after a removal has played its losses.
    drawnList_ = hero_->data.jjlist;
    for (int type = 1; type <= kTypes; ++type) {
        TypeButton& one = widgets_->types[static_cast<std::size_t>(type) - 1];
        const std::int64_t level = std::clamp<std::int64_t>(levelOf(type), 0, kMaxLevel);
        const bool open = unlocked(type);
        one.lock->setVisible(!open);
        one.button->setTouchEnabled(open);
        one.name->setColor(qualityColour(level + 1));
        one.button->loadTextures(std::string("hunling/") + kLooks[static_cast<std::size_t>(level)], "", "");
    }
    widgets_->remove->setVisible(total_ >= 1);
}

// Moves the selection and its breathing animation to an open type; a locked or unknown one is
// ignored. The old button is set back to scale 1 because its animation may be stopped halfway.
void WJHunLingUI::select(int type) {
    if (type < 1 || type > kTypes || !unlocked(type)) {
        return;
    }
    engine::Node& old = *widgets_->types[static_cast<std::size_t>(selected_) - 1].button;
    old.stopAllActions();
    old.setScale(1);
    selected_ = type;
    engine::Node& chosen = *widgets_->types[static_cast<std::size_t>(type) - 1].button;
    chosen.runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kBreathSeconds, kBreathScale),
                                 engine::ScaleTo::create(kBreathSeconds, 1.0F))));
    drawPanel();
    drawCosts();
}

// Shows either the panel for a finished type or the current and next values. A type is finished at
// `kMaxLevel`, and all are when `total_` reaches `kTypes * kMaxLevel`.
void WJHunLingUI::drawPanel() {
    const std::int64_t level = levelOf(selected_);
    const auto& keys = kPairs[static_cast<std::size_t>(selected_) - 1];
    const bool full = total_ >= kTypes * kMaxLevel || level >= kMaxLevel;
    widgets_->maxPanel->setVisible(full);
    widgets_->normal->setVisible(!full);
    if (full) {
        widgets_->maxLevel->setString("当前LV" + std::to_string(kMaxLevel));
        const gamedata::AttrMap top = typeValues(selected_, kMaxLevel, 0);
        for (std::size_t index = 0; index < 2; ++index) {
            widgets_->maxValues[index]->setString(GlobalFun::ProtyName(keys[index]) + ":" +
                                                  valueText(top.at(keys[index])));
        }
        return;
    }
    const gamedata::PartnerHunlingRow* next = rowOf(selected_, level + 1);
    const double exp = expOf(selected_);
    const gamedata::AttrMap now = typeValues(selected_, level, exp);
    widgets_->curLevel->setString("当前Lv" + std::to_string(level));
    widgets_->nextLevel->setString("下级Lv" + std::to_string(level + 1));
    for (std::size_t index = 0; index < 2; ++index) {
        const std::string name = GlobalFun::ProtyName(keys[index]) + ":";
        widgets_->current[index]->setString(name + valueText(now.at(keys[index])));
        // Without a next row the iterator is only a placeholder; the check for null comes first in
        // the next statement, so it is never compared or read.
        const auto reached =
            next != nullptr ? next->maxvalue.find(keys[index]) : gamedata::AttrMap::const_iterator{};
        widgets_->next[index]->setString(
            name + valueText(next != nullptr && reached != next->maxvalue.end() ? reached->second : 0));
    }
    const double need = next != nullptr ? next->exp : 0;
    // Cut down to a whole percent: 30 of 80 exp is 37.5 and shows 37%. The test on `need` avoids a
    // division by zero when there is no next step.
    const auto percent = need > 0 ? static_cast<std::int64_t>(exp / need * 100) : 0;
    widgets_->percent->setString(std::to_string(percent) + "%");
    widgets_->exp->setString(std::to_string(static_cast<std::int64_t>(exp)) + "/" +
                             std::to_string(static_cast<std::int64_t>(need)));
}

void WJHunLingUI::drawCosts() {
    const std::int64_t level = levelOf(selected_);
    const gamedata::PartnerHunlingRow* next = rowOf(selected_, level + 1);
    const bool full = total_ >= kTypes * kMaxLevel || level >= kMaxLevel || next == nullptr;
    widgets_->cost->setVisible(!full);
    // The cost list is read by position, material first and coins second, so a shorter one isn't
    // drawn. `full` covers a null `next`, which is why it is tested first.
    if (full || next->item.size() < 2) {
        return;
    }
    const gamedata::RewardEntry& material = next->item[0];
    const gamedata::RewardEntry& coins = next->item[1];
    const auto red = qualityColour(gamedata::ColorType::Red);
    const engine::Color3B white{255, 255, 255};
    widgets_->bind->setString(std::to_string(coins.Count));
    widgets_->bind->setColor(PlayerData::get().getBind() >= static_cast<double>(coins.Count) ? white : red);
    widgets_->item->loadTexture(GlobalFun::getRewardUiInfo(material.RewardType, material.DefineID).icon);
    const auto [itemId, itemKind] =
        GlobalFun::rewardType2ItemShowType(material.DefineID, material.RewardType);
    const auto items = static_cast<std::int64_t>(GlobalFun::getGoodsCount(itemKind.value_or(0), itemId));
    widgets_->itemCount->setString(std::to_string(items) + "/" + std::to_string(material.Count));
    widgets_->itemCount->setColor(items >= material.Count ? white : red);
    const std::int64_t fragments = InventoryData::get().GetItemCount(ItemShowType::partnersp, fragmentId());
    widgets_->fragmentCount->setString(std::to_string(fragments) + "/" + std::to_string(next->suipian));
    widgets_->fragmentCount->setColor(fragments >= next->suipian ? white : red);
}

void WJHunLingUI::stopRun() {
    setRun(false);
}

// The one place that switches a run: the flag, the single button and the label change together, so
// the single button is dead exactly while the other one offers to cancel. Before `build` has made
// the widgets only the flag is set.
void WJHunLingUI::setRun(bool on) {
    autoRun_ = on;
    if (widgets_) {
        widgets_->up->setTouchEnabled(!on);
        widgets_->autoButton->setTitleText(on ? kCancelRunTitle : kRunTitle);
    }
}

// Sends one raise of the selected type and returns true only if the request left. Each refusal
// also ends a run. Nothing is deducted here; the new level and exp come with the reply.
bool WJHunLingUI::attempt() {
    const std::int64_t level = levelOf(selected_);
    const gamedata::PartnerHunlingRow* next = rowOf(selected_, level + 1);
    if (total_ >= kTypes * kMaxLevel || level >= kMaxLevel || next == nullptr) {
        stopRun();
        return false;
    }
    for (const gamedata::RewardEntry& cost : next->item) {
        const auto [defineId, showType] = GlobalFun::rewardType2ItemShowType(cost.DefineID, cost.RewardType);
        // The first item that is short opens its source window and ends the check, so the player
        // sees one shortage at a time.
        if (GlobalFun::getGoodsCount(showType.value_or(0), defineId) < static_cast<double>(cost.Count)) {
            GlobalFun::showGoTo(cost.RewardType, std::nullopt, cost.DefineID);
            stopRun();
            return false;
        }
    }
    // Fragments aren't part of the `item` list; their number is in `suipian`, so they need a check
    // of their own.
    if (InventoryData::get().GetItemCount(ItemShowType::partnersp, fragmentId()) < next->suipian) {
        GlobalFun::showGoTo(RewardType::commodity, std::nullopt, fragmentId());
        stopRun();
        return false;
    }
    Send_CS_HunLingUp(hero_->data.uuid, selected_);
    return true;
}

void WJHunLingUI::onReply(const evt::HUNLING_RECV_DATA& data) {
    const pkt::SC_HunLingUp& reply = data.reply;
    // Replies reach the tab as a general event, so one for another hero is dropped. The range
    // check on `pos` protects the list and array accesses below and in `floatGains`.
    if (reply.partner != hero_->data.uuid || reply.pos < 1 || reply.pos > kTypes) {
        return;
    }
    auto& list = hero_->data.jjlist;
    // Missing entries are filled with level 0 up to the replied type: a reply for type 3 with one
    // entry in the list adds two.
    while (list.size() < reply.pos) {
        list.push_back({0, 0});
    }
    // Old level and lock state have to be read before the entry is overwritten, as they tell
    // whether this reply raised the level and opened the next type.
    const std::int64_t before = list[reply.pos - 1u].level;
    const int nextType = static_cast<int>(reply.pos) + 1;
    const bool nextLocked = nextType <= kTypes && !unlocked(nextType);
    list[reply.pos - 1u] = {reply.level, reply.exp};
    total_ = 0;
    for (const pkt::HunLingData& entry : list) {
        total_ += static_cast<int>(entry.level);
    }
    const bool levelRose = reply.level > before;
    // The last level of the last unfinished type makes the hero golden. `golden_` is set at once,
    // so a further reply can't ask for it again, while `promotionDue_` waits for the success
    // effect to end.
    if (levelRose && total_ >= kTypes * kMaxLevel && !golden_) {
        golden_ = true;
        promotionDue_ = true;
    }
    refreshTypes();
    floatGains(reply, levelRose);
    if (levelRose) {
        playSuccess();
    }
    // The cloud plays once, on the reply that opens the next type: it was locked before, and this
    // level reaches `kUnlockLevel`. The button's position is used unconverted, so cloud and
    // buttons must share a parent space.
    if (levelRose && nextLocked && static_cast<int>(reply.pos) == selected_ && reply.level >= kUnlockLevel) {
        const engine::Node& next = *widgets_->types[static_cast<std::size_t>(nextType) - 1].button;
        cloud_->setPosition(next.getPosition());
        GlobalFun::playerUIEffect(cloud_.get(), 0, [] {});
    }
    drawPanel();
    drawCosts();
    if (autoRun_) {
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->autoButton->scheduleOnce(
            [weak] {
                if (const auto self = weak.lock()) {
                    auto& tab = static_cast<WJHunLingUI&>(*self);
                    // The player may have cancelled during the `kNextAttempt` wait, so the flag is
                    // asked again before sending. `setRun` then keeps the run on or ends it by the
                    // result of `attempt`.
                    if (tab.autoRun_) {
                        tab.setRun(tab.attempt());
                    }
                }
            },
            kNextAttempt);
    }
}

void WJHunLingUI::onRemoved(const evt::HUNLING_REMOVE_DATA& data) {
    if (data.reply.partner != hero_->data.uuid) {
        return;
    }
    // Has to come before `refreshTypes`, which replaces `drawnList_` with the emptied state and
    // would leave no losses to show.
    floatLosses();
    // The inventory may hold a new record for the hero after the removal, so the pointer is
    // fetched again; if none is found the old one stays.
    if (const bag::HeroPtr fresh = InventoryData::get().GetHeroDataWithUUID(hero_->data.uuid)) {
        hero_ = fresh;
    }
    total_ = 0;
    for (const pkt::HunLingData& entry : hero_->data.jjlist) {
        total_ += static_cast<int>(entry.level);
    }
    // A promotion that is waiting or already playing no longer fits the reset hero, so the flag is
    // cleared and the effect stopped and hidden.
    promotionDue_ = false;
    promotion_->getAnimation().stop();
    promotion_->setVisible(false);
    if (golden_) {
        golden_ = false;
        std::weak_ptr<GameUI> weak = weak_from_this();
        engine::ui::ImageView& gold = *widgets_->gold;
        // The endless breathing is stopped first so that it doesn't run along with the fade. The
        // statue returns only after the golden picture is gone.
        gold.stopAllActions();
        gold.runAction(engine::Sequence::create(engine::FadeOut::create(kGoldFade), engine::Hide::create(),
                                                engine::CallFunc::create([weak] {
                                                    if (const auto self = weak.lock()) {
                                                        static_cast<WJHunLingUI&>(*self).showStatue(true);
                                                    }
                                                })));
    }
    placeProgress();
    const std::int64_t shown = gamedata::getFsLevel(hero_->row->color, hero_->data.fslevel).color;
    widgets_->heroName->setColor(qualityColour(shown + hero_->data.jinjiang));
    refreshTypes();
    // Higher types may be locked again after the reset, while type 1 is always open, so the
    // selection goes back to it; this also redraws the panel and the costs.
    select(1);
}
