/*
 * Drives the deification tab, where a hero climbs a ladder shown as a ring of items. `build` binds
 * the layout, subscribes to events and fills the ring; `onShow` draws the texts. `onDeify` checks
 * the costs and sends the request, `onSuccess` writes the answered level into the hero record and
 * schedules the effects, and `endSuccess` frees the button. Three flags carry this between
 * callbacks: `awaiting_` for an open request, `succeeding_` for a success being played, `busy_`
 * for the move into the red tier. `index_` must be updated after a level change and before the
 * ring is rebuilt.
 */
#include "app/ui/wujiangchengzhang/WJFengShenUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/WJFengShenJiHuo.h"
#include "app/ui/wujiangchengzhang/WJFengShenYuLan.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(WJFengShenUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJFengShenUI, [] { return UIArgs::of(std::string("sample-hero")); });

namespace {

using growth::kAttributeKeys;
using growth::kLackRed;
using growth::qualityColour;
using growth::whole;

// Indexed by colour minus one; `itemLabel` clamps the colour to 1 to 7 to stay inside these seven
// words.
constexpr std::array<const char*, 7> kQualityWord{"白", "绿", "蓝", "紫", "橙", "红", "金"};
constexpr engine::Color3B kHeldBrown{104, 52, 19};
constexpr engine::Color3B kNextGreen{0, 255, 0};

}  // namespace

// An orange hero climbs two ladders of twelve, the second in the red tier, and a red hero one.
// Other colours get 0, which `redraw` takes as already at the top, so they see no next level and
// no costs.
std::int64_t WJFengShenUI::maxLevel(std::int64_t color) {
    if (color == gamedata::ColorType::Orange) {
        return 24;
    }
    return color == gamedata::ColorType::Red ? 12 : 0;
}

std::string WJFengShenUI::levelLabel(std::int64_t color, std::int64_t fslevel, bool stageOnly) {
    const gamedata::FsLevel shown = gamedata::getFsLevel(color, fslevel);
    // The colour is that of the tier reached, which can differ from the hero's own. The clamp
    // comes before the subtraction because a colour of 0 would otherwise wrap to a huge unsigned
    // index.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 8)) - 1;
    std::string label =
        std::string(GlobaVar::kGlobvarColorShowText[index]) + std::to_string(shown.stage) + "阶";
    if (!stageOnly) {
        label += std::to_string(shown.step) + "级";
    }
    return label;
}

// The ring shows one ladder at a time. At level 12 an orange hero moves on to steps 13 to 24, and
// both `itemLabel` and `buildCarousel` count from the step given here.
std::int64_t WJFengShenUI::firstStep(std::int64_t color, std::int64_t fslevel) {
    return color == gamedata::ColorType::Orange && fslevel >= 12 ? 13 : 1;
}

std::string WJFengShenUI::itemLabel(std::int64_t color, std::int64_t fslevel, int item) {
    // For an orange hero at level 14, item 2 is step 13 + 2 - 1 = 14 and is labelled as level 2 of
    // its stage, while item 4 is step 16 and gets the stage label.
    const std::int64_t step = firstStep(color, fslevel) + item - 1;
    if (step % 4 == 0) {
        const gamedata::FsLevel shown = gamedata::getFsLevel(color, step);
        const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 7)) - 1;
        return std::string(kQualityWord[index]) + std::to_string(shown.stage) + "阶";
    }
    return std::to_string(step % 4) + "级";
}

// Gives the ring position, from 1, of the next step to take: level 14 gives 14 % 12 + 1 = 3, which
// is step 15. At the top no step is left and orange level 24 would wrap round to 1, so the last
// item is returned. The `fslevel > 0` test leaves level 0 of a colour without a ladder at item 1.
int WJFengShenUI::currentIndex(std::int64_t color, std::int64_t fslevel) {
    if (fslevel == maxLevel(color) && fslevel > 0) {
        return kSteps;
    }
    return static_cast<int>(fslevel % kSteps) + 1;
}

WJJingShengResetUI::Args WJFengShenUI::resetData(const bag::HeroRecord& hero) {
    WJJingShengResetUI::Args data;
    data.unbind = kResetPrice;
    data.partner = hero.data.uuid;
    data.kind = WJJingShengResetUI::kDeification;
    const std::int64_t color = hero.row != nullptr ? hero.row->color : 0;
    // Without a refund the list stays empty, while the price, hero and kind are still filled in.
    if (const auto refund = gamedata::deificationResetReturn(hero.data.fslevel, color)) {
        data.itemlist.push_back({refund->item.enctype, refund->item.id, refund->item.num});
        const std::vector<std::int64_t>* compose = gamedata::GetSpCompose(hero.data.defineid);
        const std::int64_t fragment = compose != nullptr && !compose->empty() ? compose->front() : 0;
        data.itemlist.push_back({RewardType::commodity, fragment, refund->fragments});
    }
    return data;
}

void WJFengShenUI::init(const UIArgs& args) {
    hero_ = heroFromArgs(args);
}

std::int64_t WJFengShenUI::color() const {
    return hero_ && hero_->row != nullptr ? hero_->row->color : 0;
}

// The hero's own fragment is the first id of its compose list. The result is 0 when there is no
// hero, no list or an empty one.
std::int64_t WJFengShenUI::fragmentId() const {
    const std::vector<std::int64_t>* compose = hero_ ? gamedata::GetSpCompose(hero_->data.defineid) : nullptr;
    return compose != nullptr && !compose->empty() ? compose->front() : 0;
}

std::int64_t WJFengShenUI::fragmentsHeld() const {
    return InventoryData::get().GetItemCount(ItemShowType::partnersp, fragmentId());
}

void WJFengShenUI::build() {
    if (!hero_ || hero_->row == nullptr) {
        engine::log::error("deification tab opened without a hero; not shown");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .curLevel = binder.ref<engine::ui::Text>("//Text_curlevel"),
        .current = refsOf<engine::ui::Text, kAttributeKeys.size()>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(std::string("//Text_cur_") + kAttributeKeys[i]);
        }),
        .next = binder.ref<engine::Node>("//Panel_next"),
        .nextLevel = binder.ref<engine::ui::Text>("//Text_nextlevel"),
        .nextValues =
            refsOf<engine::ui::Text, kAttributeKeys.size()>([&](std::size_t i) -> engine::ui::Text& {
                return binder.ref<engine::ui::Text>(std::string("//Text_next_") + kAttributeKeys[i]);
            }),
        .arrows = refsOf<engine::Node, kAttributeKeys.size()>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>(std::string("//Image_arrow_") + kAttributeKeys[i]);
        }),
        .maxPanel = binder.ref<engine::Node>("//Panel_max"),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .bind = binder.ref<engine::ui::Text>("//Text_bind"),
        .stone = binder.onClickRef<engine::ui::ImageView>(
            "//Image_stone",
            [this] {
                // The cost is looked up at the tap, not when the layout is bound, because the
                // level may have changed since. Without a cost the tap does nothing.
                if (const auto cost = gamedata::deificationCost(hero_->data.fslevel, color())) {
                    GlobalFun::showGoTo(cost->item.enctype, std::nullopt, cost->item.id);
                }
            }),
        .stoneCount = binder.ref<engine::ui::Text>("//Text_stonecount"),
        .fragment = binder.onClickRef<engine::ui::ImageView>(
            "//Image_frag", [this] { GlobalFun::showInfo(fragmentId(), ItemShowType::partnersp); }),
        .fragmentName = binder.ref<engine::ui::Text>("//Text_fragname"),
        .fragmentCount = binder.ref<engine::ui::Text>("//Text_fragcount"),
        .deify = binder.onClickRef<engine::ui::Button>("//Button_deify", [this] { onDeify(); }),
        .reset = binder.onClickRef<engine::ui::Button>("//Button_reset", [this] { onReset(); }),
        .carousel = binder.ref<engine::ui::Layout>("//Panel_carousel"),
    };
    const Widgets& w = *widgets_;
    binder.onClick("//Button_preview",
                   [this] { showUI(eUI::UI_WJFengShenYuLan, WJFengShenYuLan::Args{.hero = hero_}); });
    ring_ = PageViewEx::create(std::static_pointer_cast<engine::ui::Layout>(w.carousel->shared_from_this()));
    ring_->setItemMargin(kRingMargin);
    ring_->visibleMinScale = kRingMinScale;
    ring_->visibleMinOpacity = kRingMinOpacity;
    // The ring reports the tapped widget and not its place, so the place is searched for. Places
    // count from 1, as `tapItem` expects.
    ring_->addClickedListener([this](eEventType, engine::ui::Widget* tapped) {
        for (int item = 1; item <= ring_->getItemsNum(); ++item) {
            if (ring_->getItem(item) == tapped) {
                tapItem(item);
                return;
            }
        }
    });
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    // The copy is taken while the model is still visible. `buildCarousel` does not set the
    // visibility of its clones, so hiding the model first could leave the ring with hidden items.
    itemTemplate_ = model->clone();
    model->setVisible(false);

    registMember<&WJFengShenUI::onSuccess>();
    // A reset is taken to mean level 0; the event's arguments are not read. `index_` goes back to
    // 1 before `buildCarousel`, which turns the ring to it.
    registEvent(EVT::KNIGHT_FENGSHEN_SUCCESS_CZ, EventHandler([this](const EventArgs&) {
                    hero_->data.fslevel = 0;
                    index_ = currentIndex(color(), 0);
                    redraw();
                    buildCarousel();
                }));
    // The deify request has no refusal code: a wait that ends without a success releases the button.
    registEvent([this](const evt::UI_HIDE& hidden) {
        if (hidden.window == static_cast<int>(eUI::UI_WAITINGLAYER) && awaiting_) {
            std::weak_ptr<GameUI> weak = weak_from_this();
            // The check is put off with a zero delay instead of running inside this handler. A
            // success handled in between can then raise `succeeding_`, and the button stays held
            // for its animation.
            widgets_->deify->scheduleOnce(
                [weak] {
                    if (const auto self = weak.lock()) {
                        static_cast<WJFengShenUI&>(*self).releaseUnlessSucceeding();
                    }
                },
                0);
        }
    });
    // Only the ring is filled here; the texts wait for `onShow`, which calls `redraw`.
    index_ = currentIndex(color(), hero_->data.fslevel);
    buildCarousel();
}

void WJFengShenUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (hero_) {
        redraw();
    }
}

bool WJFengShenUI::deifyTakesTouches() const {
    return widgets_ && widgets_->deify->isTouchEnabled();
}

// Acts only while a request is open and no success is being played. In the other case `endSuccess`
// gives the button back.
void WJFengShenUI::releaseUnlessSucceeding() {
    if (awaiting_ && !succeeding_) {
        awaiting_ = false;
        widgets_->deify->setTouchEnabled(true);
        widgets_->deify->setEnabled(true);
    }
}

void WJFengShenUI::redraw() {
    const std::int64_t level = hero_->data.fslevel;
    const std::int64_t kind = hero_->data.defineid;
    const std::int64_t heroLevel = hero_->data.level;
    const std::int64_t tplevel = hero_->data.tplevel;
    const gamedata::FsLevel shown = gamedata::getFsLevel(color(), level);
    widgets_->name->setString(GlobalFun::getNameByTpLevel(hero_->row->name, tplevel));
    // The name takes the colour of the tier reached, one higher when `jinjiang` is 1, while the
    // level text below keeps the tier's own colour.
    widgets_->name->setColor(qualityColour(shown.color + (hero_->data.jinjiang == 1 ? 1 : 0)));
    const gamedata::AttrMap now = gamedata::GetPartnerFSAttr(kind, heroLevel, tplevel, level);
    widgets_->curLevel->setString(levelLabel(color(), level));
    widgets_->curLevel->setColor(qualityColour(shown.color));
    for (std::size_t index = 0; index < kAttributeKeys.size(); ++index) {
        const auto found = now.find(kAttributeKeys[index]);
        widgets_->current[index]->setString(whole(found == now.end() ? 0 : found->second));
    }
    widgets_->reset->setVisible(level >= 1);
    // At the top the method stops after swapping the panels, so the lookups for `level + 1` and
    // its cost run only when a further step exists.
    const bool atTop = level >= maxLevel(color());
    widgets_->maxPanel->setVisible(atTop);
    widgets_->next->setVisible(!atTop);
    widgets_->cost->setVisible(!atTop);
    if (atTop) {
        return;
    }
    const gamedata::AttrMap next = gamedata::GetPartnerFSAttr(kind, heroLevel, tplevel, level + 1);
    widgets_->nextLevel->setString(levelLabel(color(), level + 1));
    for (std::size_t index = 0; index < kAttributeKeys.size(); ++index) {
        const auto before = now.find(kAttributeKeys[index]);
        const auto after = next.find(kAttributeKeys[index]);
        const double value = after == next.end() ? 0 : after->second;
        widgets_->nextValues[index]->setString(whole(value));
        widgets_->nextValues[index]->setColor(kNextGreen);
        // The arrow marks a real gain only; an attribute missing from either map counts as 0.
        widgets_->arrows[index]->setVisible(value > (before == now.end() ? 0 : before->second));
    }
    const std::optional<gamedata::DeificationCost> cost = gamedata::deificationCost(level, color());
    // Without a cost entry the cost texts keep whatever they showed before.
    if (!cost) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    widgets_->bind->setString(GlobalFun::GetWan(static_cast<double>(cost->soulCoins)));
    widgets_->bind->setColor(player.getBind() < static_cast<double>(cost->soulCoins) ? kLackRed : kHeldBrown);
    const GlobalFun::ShowInfo stone = GlobalFun::getRewardUiInfo(cost->item.enctype, cost->item.id);
    widgets_->stone->loadTexture(stone.icon);
    // The cost names the stone by reward type, but the bag counts by show type, so the pair is
    // converted first. `onDeify` converts it the same way, which keeps the count shown and the
    // count checked in step.
    const auto [stoneId, stoneKind] = GlobalFun::rewardType2ItemShowType(cost->item.id, cost->item.enctype);
    const std::int64_t stones = InventoryData::get().GetItemCount(stoneKind.value_or(0), stoneId);
    widgets_->stoneCount->setString(std::to_string(stones) + "/" + std::to_string(cost->item.num));
    widgets_->stoneCount->setColor(stones < cost->item.num ? kLackRed : kHeldBrown);
    widgets_->fragment->loadTexture("icon/knight/" + std::to_string(hero_->row->faceID) + ".png");
    widgets_->fragmentName->setString(hero_->row->name);
    widgets_->fragmentName->setColor(qualityColour(color()));
    const std::int64_t fragments = fragmentsHeld();
    widgets_->fragmentCount->setString(std::to_string(fragments) + "/" + std::to_string(cost->ownFragments));
    widgets_->fragmentCount->setColor(fragments < cost->ownFragments ? kLackRed : kHeldBrown);
}

// Taps are ignored while `busy_`, because the level has already moved but the ring still shows the
// old ladder. At level 12 a tap on the item drawn as step 4 would open the figures of step 16.
void WJFengShenUI::tapItem(int item) {
    if (item >= 1 && item <= kSteps && !busy_) {
        showUI(eUI::UI_WJFengShenJiHuo, WJFengShenJiHuo::Args{.hero = hero_, .item = item});
    }
}

// Rebuilds the whole ring from the template, since a level change can alter the labels and colours
// as well as which ladder is shown. `items_` is emptied together with the ring so that both
// describe the same copies.
void WJFengShenUI::buildCarousel() {
    ring_->removeAllItems();
    items_.clear();
    const std::int64_t level = hero_->data.fslevel;
    const std::int64_t first = firstStep(color(), level);
    for (int index = 1; index <= kSteps; ++index) {
        const engine::Node::Ptr copy = itemTemplate_->clone();
        WidgetBinder binder = binderFor(*copy, std::string(kLayout) + " item");
        const Item item{
            .node = *copy,
            .pillar = binder.ref<engine::ui::ImageView>("//Image_pillar"),
            .label = binder.ref<engine::ui::Text>("//Text_label"),
        };
        const std::int64_t step = first + index - 1;
        item.pillar->loadTexture(step % 4 == 0 ? "fengshen/zhuzi1.png" : "fengshen/zhuzi2.png");
        item.label->setString(itemLabel(color(), level, index));
        item.label->setColor(step % 4 == 0 ? qualityColour(gamedata::getFsLevel(color(), step).color)
                                           : engine::Color3B{255, 255, 255});
        // Steps already reached are drawn at full brightness and the rest greyed: at orange level
        // 14, items 1 and 2 (steps 13 and 14) are bright and item 3 is the first grey one.
        item.pillar->setColor(step <= level ? engine::Color3B{255, 255, 255}
                                            : engine::Color3B{125, 125, 125});
        if (const auto widget = std::dynamic_pointer_cast<engine::ui::Widget>(copy)) {
            // The ring takes the touches and reports the item under a tap.
            widget->setTouchEnabled(false);
            ring_->addItem(widget);
        }
        items_.push_back(item);
    }
    // This comes last because the ring was emptied above and has no item to turn to until the loop
    // has filled it.
    ring_->setCurPageIndex(index_);
}

void WJFengShenUI::onDeify() {
    // Both flags are needed: `awaiting_` covers the request and its animation, `busy_` the move
    // into the red tier, and the two are cleared by separate timers.
    if (busy_ || awaiting_) {
        return;
    }
    // The player may have turned the ring away, so it is brought back to the next step, even if a
    // cost check below then stops the request.
    ring_->scrollToPage(index_);
    const std::optional<gamedata::DeificationCost> cost =
        gamedata::deificationCost(hero_->data.fslevel, color());
    if (!cost) {
        return;
    }
    // The checks run in the order soul coins, stones, fragments and stop at the first shortage. A
    // player short of both stones and fragments is therefore shown only where to get the stones.
    if (!PlayerData::get().BindEnough(static_cast<double>(cost->soulCoins))) {
        return;
    }
    const auto [stoneId, stoneKind] = GlobalFun::rewardType2ItemShowType(cost->item.id, cost->item.enctype);
    if (InventoryData::get().GetItemCount(stoneKind.value_or(0), stoneId) < cost->item.num) {
        GlobalFun::showGoTo(cost->item.enctype, std::nullopt, cost->item.id);
        return;
    }
    if (fragmentsHeld() < cost->ownFragments) {
        GlobalFun::showInfo(fragmentId(), ItemShowType::partnersp);
        return;
    }
    // Raised before the request goes out, so the handlers for the answer and for the end of the
    // wait find it set.
    awaiting_ = true;
    widgets_->deify->setTouchEnabled(false);
    sendMsg_PartnerFengShen(hero_->data.uuid);
}

void WJFengShenUI::onSuccess(const evt::KNIGHT_FENGSHEN_SUCCESS& success) {
    // The event may concern another hero, and only the one shown here may be changed.
    if (!hero_ || success.reply.uuid != hero_->data.uuid) {
        return;
    }
    const std::int64_t previous = hero_->data.fslevel;
    if (success.reply.level <= previous) {
        // No step was made: nothing to play, and the button must not stay dead.
        engine::log::info("deification of {} answered with level {} at {}; no step", hero_->data.uuid,
                          success.reply.level, previous);
        // This must be cleared first, or `releaseUnlessSucceeding` would return without freeing
        // the button.
        succeeding_ = false;
        releaseUnlessSucceeding();
        return;
    }
    // Written at once and not after the effects, because the later redraw and the result window
    // both read the level from this record. `previous` keeps the old value for the tier test
    // below.
    hero_->data.fslevel = success.reply.level;
    const std::int64_t level = hero_->data.fslevel;
    index_ = currentIndex(color(), level);
    // From here on the delayed check after the waiting layer closes leaves the button alone; it
    // returns in `endSuccess`.
    succeeding_ = true;
    std::weak_ptr<GameUI> weak = weak_from_this();
    // Runs a method of this window after a delay, using the button as the timer. The task holds
    // the window only weakly, so it does not keep a closed window alive and does nothing once the
    // window is gone.
    const auto later = [weak](double delay, void (WJFengShenUI::*step)()) {
        if (const auto self = weak.lock()) {
            auto& window = static_cast<WJFengShenUI&>(*self);
            window.widgets_->deify->scheduleOnce(
                [weak, step] {
                    if (const auto alive = weak.lock()) {
                        (static_cast<WJFengShenUI&>(*alive).*step)();
                    }
                },
                delay);
        }
    };
    // Going from 11 to 12 enters the red tier. Testing both sides of 12, not equality, also
    // catches an answer that jumps past it, while 12 to 13 does not match.
    if (color() == gamedata::ColorType::Orange && previous < 12 && level >= 12) {
        busy_ = true;
        widgets_->carousel->setTouchEnabled(false);
    }
    later(kGainSeconds, &WJFengShenUI::endSuccess);
    if (busy_) {
        // This timer is separate from the one for `endSuccess`. While `busy_` is set, `endSuccess`
        // leaves the ring alone, so the new ladder appears only here, together with the light and
        // the result window.
        widgets_->deify->scheduleOnce(
            [weak] {
                if (const auto self = weak.lock()) {
                    auto& window = static_cast<WJFengShenUI&>(*self);
                    window.busy_ = false;
                    window.buildCarousel();
                    window.widgets_->carousel->setTouchEnabled(true);
                    GlobalFun::showFullLight();
                    window.showUI(eUI::UI_WJFengShenOK, window.hero_);
                }
            },
            kSequenceDelay);
    } else if (level % 4 == 0) {
        // A completed stage, such as 15 to 16, gets the light and the result window. A plain level
        // step, such as 16 to 17, gets neither and finishes with `endSuccess` alone.
        widgets_->deify->scheduleOnce([] { GlobalFun::showFullLight(); }, kLightDelay);
        widgets_->deify->scheduleOnce(
            [weak] {
                if (const auto self = weak.lock()) {
                    auto& window = static_cast<WJFengShenUI&>(*self);
                    window.showUI(eUI::UI_WJFengShenOK, window.hero_);
                }
            },
            kResultDelay);
    }
    // The first step makes a reset possible, and the button shows at once instead of waiting for
    // the redraw in `endSuccess`.
    widgets_->reset->setVisible(level >= 1);
}

// Common end of each played success, whichever effects ran. The ring is rebuilt before the button
// takes touches again, so the next press scrolls to an item that matches the new level.
void WJFengShenUI::endSuccess() {
    if (!busy_) {
        buildCarousel();
    }
    redraw();
    succeeding_ = false;
    awaiting_ = false;
    widgets_->deify->setTouchEnabled(true);
}

void WJFengShenUI::onReset() {
    // Opening the window changes nothing here; the level falls to 0 only when the reset event
    // registered in `build` arrives.
    showUI(eUI::UI_WJJingShengReset, resetData(*hero_));
}
