/*
 * Runs the cultivation window and the small window that picks how many cultivations one press
 * buys. A hero comes in by event; a press on cultivate is checked locally and sent, and the reply
 * fills pending_, which the rows show beside the accepted values. Replace only sends a request:
 * the record changes when the confirmation arrives and onAccepted folds pending_ into it. The
 * picker hands its number over by event alone. build must have filled widgets_ before any drawing
 * method runs, as they dereference it unchecked.
 */
#include "app/ui/wujiangchengzhang/WJPeiYangUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

HG_REGISTER_WINDOW(WJPeiYangUI);
HG_REGISTER_WINDOW(PeiYangSelectUI);

namespace {

// kRows names layout panels and kBase names attribute map keys. Both follow the order of Four, and
// one index runs through them, the caps and the accepted values, so a reorder must touch all of
// them.
constexpr std::array<const char*, 4> kRows{"hp", "atk", "phydef", "magicdef"};
constexpr std::array<const char*, 4> kBase{"maxhp", "atk", "def", "mdef"};
constexpr engine::Color3B kRiseGreen{0, 255, 0};
constexpr engine::Color3B kFallRed{255, 0, 0};
constexpr engine::Color3B kSteadyWhite{255, 255, 255};
constexpr engine::Color3B kFew{240, 0, 0};
constexpr engine::Color3B kPillsBrown{80, 62, 50};

// The record keeps a pending change in a signed byte; a larger draw is kept whole by the window.
std::int8_t narrowed(std::int64_t value, const std::string& uuid) {
    const auto low = std::numeric_limits<std::int8_t>::min();
    const auto high = std::numeric_limits<std::int8_t>::max();
    if (value < low || value > high) {
        engine::log::error("cultivation change {} of hero {} does not fit the hero record; kept clamped",
                           value, uuid);
    }
    // A change of 200 is stored as 127 while pending_ keeps 200. The clamp comes before the cast
    // so that a large gain cannot turn into a loss in the signed byte.
    return static_cast<std::int8_t>(std::clamp<std::int64_t>(value, low, high));
}

// Counted under the pill's own kind, as its commodity row names it.
std::int64_t pillsHeld() {
    const auto [defineId, showType] =
        GlobalFun::rewardType2ItemShowType(WJPeiYangUI::ITEM_ID_PYD, RewardType::commodity);
    // When the lookup yields no show type, the pill is counted as an ordinary commodity.
    return static_cast<std::int64_t>(
        GlobalFun::getGoodsCount(showType.value_or(ItemShowType::nomalcom), defineId));
}

}  // namespace

// Decides from signs alone: {0,0,0,0} gives CultivateOnly, {3,-1,0,0} gives CultivateAndReplace,
// {3,0,0,0} gives ReplaceOnly. The last return is reached only with at least one gain and no loss,
// so a pure gain has to be accepted before the next draw.
WJPeiYangUI::Buttons WJPeiYangUI::buttonsFor(const Four& pending) {
    if (std::all_of(pending.begin(), pending.end(), [](std::int64_t value) { return value == 0; })) {
        return Buttons::CultivateOnly;
    }
    if (std::any_of(pending.begin(), pending.end(), [](std::int64_t value) { return value < 0; })) {
        return Buttons::CultivateAndReplace;
    }
    return Buttons::ReplaceOnly;
}

std::array<std::pair<double, double>, 4> WJPeiYangUI::caps(std::int64_t kind, std::int64_t level,
                                                           std::int64_t color) {
    std::array<std::pair<double, double>, 4> result{};
    const bag::PartnerPeiyangRow* row = itemloader::GetPartnerPeiyangConf(level);
    // An unknown level or a colour outside the factor list leaves every pair at zero. onCultivate
    // then finds each attribute at its cap and sends nothing.
    if (row == nullptr || color < 1 || static_cast<std::size_t>(color) > row->pyfactor.size()) {
        return result;
    }
    // Colours count from 1 and the factor list from 0, which is why the range test above must come
    // first.
    const double factor = row->pyfactor[static_cast<std::size_t>(color) - 1];
    const gamedata::AttrMap first = itemloader::GetPartnerAttr(kind, 1, 0, 0);
    const gamedata::AttrMap now = itemloader::GetPartnerAttr(kind, level, 0, 0);
    for (std::size_t index = 0; index < kBase.size(); ++index) {
        const auto atFirst = first.find(kBase[index]);
        const auto atNow = now.find(kBase[index]);
        // The first number comes from level 1 attributes and is rounded down; the second comes
        // from the current level and keeps its fraction. With factor 0.5, 101 at level 1 and 301
        // now, the pair is 50 and 150.5. An attribute absent from the map counts as 0.
        result[index] = {std::floor(factor * (atFirst == first.end() ? 0 : atFirst->second)),
                         factor * (atNow == now.end() ? 0 : atNow->second)};
    }
    return result;
}

std::array<double, 4> WJPeiYangUI::accept(const std::array<double, 4>& accepted, const Four& pending,
                                          const std::array<std::pair<double, double>, 4>& caps) {
    std::array<double, 4> result{};
    for (std::size_t index = 0; index < result.size(); ++index) {
        const double value = accepted[index] + static_cast<double>(pending[index]);
        // With a cap of 150, 140 plus 20 becomes 150, and 10 minus 15 becomes 0. The lower bound
        // is applied last, so the result is never negative, which onAccepted relies on when it
        // casts to unsigned.
        result[index] = std::max(0.0, std::min(value, caps[index].second));
    }
    return result;
}

std::array<double, 4> WJPeiYangUI::accepted() const {
    // Callers must have checked hero_ first; it is dereferenced here without a test.
    const bag::HeroData& data = hero_->data;
    return {static_cast<double>(data.addhp), static_cast<double>(data.addatk),
            static_cast<double>(data.addphydef), static_cast<double>(data.addmagicdef)};
}

void WJPeiYangUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Shared by both replace buttons. It leaves the record alone: the values move in onAccepted
    // once RECV_PEIYANGCONFIRM arrives.
    const auto send = [this] {
        if (hero_) {
            sendMsg_PartnerPeiyangMakesure(hero_->data.uuid);
        }
    };
    // Layout panels are numbered from 1, the arrays that hold them from 0.
    const auto modePanel = [](std::size_t index) { return "//Panel_mode" + std::to_string(index + 1); };
    Widgets w{
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .tplevel = binder.ref<engine::ui::Text>("//Text_tplevel"),
        .rows = partsOf<Row, 4>([&](std::size_t index) {
            const std::string panel = std::string("//Panel_") + kRows[index];
            return Row{binder.ref<engine::ui::Text>(panel + "/Text_value"),
                       binder.ref<engine::ui::Text>(panel + "/Text_offset"),
                       binder.ref<engine::Node>(panel + "/Image_arrow")};
        }),
        .modeBoxes = refsOf<engine::ui::CheckBox, 3>([&](std::size_t index) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>(modePanel(index) + "/CheckBox_mode");
        }),
        .modePills = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(modePanel(index) + "/Text_pill");
        }),
        .modeMoney = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(modePanel(index) + "/Text_money");
        }),
        .pillCount = binder.ref<engine::ui::Text>("//Text_pillcount"),
        .timesText = binder.ref<engine::ui::Text>("//Text_times"),
        .timesButton = binder.onClickRef<engine::ui::Widget>("//Button_times",
                                                             [this] { showUI(eUI::UI_PeiYangSelect); }),
        .chooseButton = binder.onClickRef<engine::ui::Widget>("//Button_choose",
                                                              [this] { showUI(eUI::UI_PeiYangSelect); }),
        .cultivate = binder.onClickRef<engine::ui::Button>("//Button_LiLian", [this] { onCultivate(); }),
        .replace = binder.onClickRef<engine::ui::Button>("//Button_Replace", send),
        .replaceTop = binder.onClickRef<engine::ui::Button>("//Button_Replace_M", send),
    };
    for (int mode = 1; mode <= 3; ++mode) {
        const std::string panel = "//Panel_mode" + std::to_string(mode);
        const auto index = static_cast<std::size_t>(mode) - 1;
        // The mode is captured by value, since the loop variable is gone by the time of a click.
        // mode_ therefore stays within 1 to 3, which the indexing in onCultivate needs.
        binder.onClick(panel, [this, mode] {
            mode_ = mode;
            drawCosts();
        });
        // The box only displays the choice. If it took touches itself, it could flip without mode_
        // changing; this way the touch is left to the panel.
        w.modeBoxes[index]->setTouchEnabled(false);
    }
    binder.onClick("//Button_close", [this] { close(); });
    // Stored before the handlers are registered and before drawCosts, because all of them draw
    // through widgets_.
    widgets_ = w;

    registEvent([this](const evt::OPEN_WJPY_DATA& data) {
        hero_ = data.hero;
        if (hero_) {
            const bag::HeroData& record = hero_->data;
            // A draw left undecided earlier is picked up again from the record, so the rows and
            // buttons show it as still pending.
            pending_ = {record.cacheAddhp, record.cacheAddatk, record.cacheAddphydef,
                        record.cacheAddmagicdef};
            redraw();
        }
    });
    registEvent([this](const evt::RECV_PEIYANGOK& ok) {
        // A reply can arrive after the window has moved on to another hero; the uuid test keeps
        // that draw off the wrong record.
        if (!hero_ || !ok.hero || ok.hero->data.uuid != hero_->data.uuid) {
            return;
        }
        // pending_ takes the full values and the record the narrowed ones, so drawing and
        // accepting in this window use the unclamped change.
        pending_ = {ok.reply.hp, ok.reply.atk, ok.reply.def, ok.reply.mdef};
        bag::HeroData& record = hero_->data;
        record.cacheAddhp = narrowed(pending_[0], record.uuid);
        record.cacheAddatk = narrowed(pending_[1], record.uuid);
        record.cacheAddphydef = narrowed(pending_[2], record.uuid);
        record.cacheAddmagicdef = narrowed(pending_[3], record.uuid);
        redraw();
    });
    registEvent([this](const evt::RECV_PEIYANGCONFIRM&) { onAccepted(); });
    registEvent([this](const evt::PEIYANG_SELECTRET& selected) {
        times_ = selected.times;
        widgets_->timesText->setString(GlobalFun::getConsStr(110034, times_));
        drawCosts();
    });
    registEvent(EVT::UPDATE_CHENGZHANG_UI, EventHandler([this](const EventArgs&) { drawPills(); }));
    // Costs depend on mode_ and times_ alone, so they can be drawn before a hero has arrived.
    drawCosts();
}

void WJPeiYangUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // On a first show the hero may not be there yet; its event then does the drawing. On a later
    // show the hero kept from before is drawn again.
    if (hero_) {
        redraw();
    }
}

void WJPeiYangUI::redraw() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const auto limits = caps(hero_->data.defineid, hero_->data.level, hero_->row->color);
    const std::array<double, 4> values = accepted();
    for (std::size_t index = 0; index < widgets_->rows.size(); ++index) {
        Row& row = widgets_->rows[index];
        // Shows the accepted value over the first number of the caps pair, both cut to whole
        // numbers.
        row.value->setString(std::to_string(static_cast<std::int64_t>(values[index])) + "/" +
                             std::to_string(static_cast<std::int64_t>(limits[index].first)));
        const std::int64_t change = pending_[index];
        // A gain is formatted through a text entry, while a loss already carries its minus sign
        // from to_string.
        row.offset->setString(change > 0 ? GlobalFun::getConsStr(110233, change) : std::to_string(change));
        row.offset->setColor(change > 0 ? kRiseGreen : change < 0 ? kFallRed : kSteadyWhite);
        row.arrow->setVisible(change != 0);
        // The arrow is bound as a plain node, so the picture is swapped only if it really is an
        // image; otherwise just its visibility changes.
        if (auto* arrow = dynamic_cast<engine::ui::ImageView*>(row.arrow.get());
            arrow != nullptr && change != 0) {
            arrow->loadTexture(change > 0 ? "yangcheng/arrow_green.png" : "yangcheng/arrow_red.png");
        }
    }
    const Buttons buttons = buttonsFor(pending_);
    // The two replace buttons exclude each other: one accompanies cultivate, the other stands
    // alone when cultivate is hidden.
    widgets_->cultivate->setVisible(buttons != Buttons::ReplaceOnly);
    widgets_->replace->setVisible(buttons == Buttons::CultivateAndReplace);
    widgets_->replaceTop->setVisible(buttons == Buttons::ReplaceOnly);
    widgets_->name->setString(itemloader::IsMainPartner(hero_->data.defineid)
                                  ? PlayerData::get().getName()
                                  : GlobalFun::getNameByTpLevel(hero_->row->name, hero_->data.tplevel));
    widgets_->tplevel->setString(hero_->data.tplevel > 0 ? "+" + std::to_string(hero_->data.tplevel) : "");
    drawPills();
}

void WJPeiYangUI::drawCosts() {
    for (std::size_t index = 0; index < kModes.size(); ++index) {
        const Mode& mode = kModes[index];
        widgets_->modeBoxes[index]->setSelected(static_cast<int>(index) + 1 == mode_);
        widgets_->modePills[index]->setString(std::to_string(mode.pills * times_));
        // No entry of kModes asks for both currencies, so one label is enough. Mode 2 at 5 times
        // shows 20 pills and 15000; mode 1 costs neither currency and leaves the label empty.
        const std::int64_t money = mode.soulCoins > 0 ? mode.soulCoins : mode.coupons;
        widgets_->modeMoney[index]->setString(money > 0 ? std::to_string(money * times_) : "");
    }
}

void WJPeiYangUI::drawPills() {
    const std::int64_t pills = pillsHeld();
    widgets_->pillCount->setString(std::to_string(pills));
    // The limit of 3 equals the pill price of the cheapest mode, so red means that not even one
    // cultivation can be paid.
    widgets_->pillCount->setColor(pills < kFewPills ? kFew : kPillsBrown);
}

// Tests run from caps to pills to currency, and the first failure ends the press. Nothing is
// deducted or changed here; the draw appears once RECV_PEIYANGOK comes back.
void WJPeiYangUI::onCultivate() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const auto limits = caps(hero_->data.defineid, hero_->data.level, hero_->row->color);
    const std::array<double, 4> values = accepted();
    // One attribute below its displayed cap is enough to go on; the press is refused only when all
    // four have reached theirs.
    bool allCapped = true;
    for (std::size_t index = 0; index < values.size(); ++index) {
        allCapped = allCapped && values[index] >= limits[index].first;
    }
    if (allCapped) {
        GlobalFun::showTips(110142);
        return;
    }
    const Mode& mode = kModes[static_cast<std::size_t>(mode_) - 1];
    // The price scales with the presses chosen: mode 1 at 10 times needs 50 pills. A shortage
    // opens the window that tells where to get them.
    if (pillsHeld() < mode.pills * times_) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = ITEM_ID_PYD, .showType = ItemShowType::nomalcom});
        return;
    }
    const PlayerData& player = PlayerData::get();
    // A price of zero skips the currency test, so mode 1 passes both of them on pills alone.
    if (mode.soulCoins > 0 && !player.BindEnough(static_cast<double>(mode.soulCoins * times_))) {
        return;
    }
    if (mode.coupons > 0 && !player.UnbindEnough(static_cast<double>(mode.coupons * times_))) {
        return;
    }
    sendMsg_PartnerPeiyangRandom(hero_->data.uuid, mode_, times_);
}

// The order matters. The new values are computed from the old record and pending_, the animation
// copies the offset labels while they still show the change, and only then are the record and
// pending_ overwritten and the rows redrawn.
void WJPeiYangUI::onAccepted() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const auto limits = caps(hero_->data.defineid, hero_->data.level, hero_->row->color);
    const std::array<double, 4> values = accept(accepted(), pending_, limits);
    playAccepted(pending_);
    bag::HeroData& record = hero_->data;
    // The cast drops a fraction left by the cap: 150.5 is stored as 150.
    record.addhp = static_cast<std::uint32_t>(values[0]);
    record.addatk = static_cast<std::uint32_t>(values[1]);
    record.addphydef = static_cast<std::uint32_t>(values[2]);
    record.addmagicdef = static_cast<std::uint32_t>(values[3]);
    pending_ = {};
    // The cached change must go together with pending_, or the next OPEN_WJPY_DATA would load the
    // accepted change again as undecided.
    record.cacheAddhp = record.cacheAddatk = record.cacheAddphydef = record.cacheAddmagicdef = 0;
    redraw();
    // Runs after the record holds the new values, and only for a hero who stands in the formation.
    if (isFormationPartner(record.uuid).found) {
        FormationRuntimeMgr::get().getruntime();
    }
}

void WJPeiYangUI::playAccepted(const Four& change) {
    for (std::size_t index = 0; index < widgets_->rows.size(); ++index) {
        engine::ui::Text* offset = widgets_->rows[index].offset;
        // Rows without a change get no animation, and a label without a parent has nowhere to
        // attach the copy.
        if (change[index] == 0 || offset->getParent() == nullptr) {
            continue;
        }
        // A copy of the offset rises and fades while the label itself is redrawn.
        const engine::Node::Ptr copy = offset->clone();
        copy->setVisible(true);
        offset->getParent()->addChild(copy);
        // Rise and fade run together for half a second, then the copy removes itself; without that
        // last step each accepted draw would leave nodes behind.
        copy->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kRiseSeconds, {0, kRise}),
                                                           engine::FadeOut::create(kRiseSeconds)),
                                     engine::RemoveSelf::create()));
        if (change[index] > 0) {
            if (engine::Armature::Ptr effect =
                    GlobalFun::createUiEffect(kReplaceEffect, 0, [](engine::Armature* played) {
                        // Removed once played; its own callback must not free it while it runs.
                        played->runAction(engine::RemoveSelf::create());
                    })) {
                offset->getParent()->addChild(effect);
            }
        }
    }
    // The tips receive the change as it was drawn, before accept clamps it, under the attribute
    // names of kBase.
    gamedata::AttrMap snapshot;
    snapshot["maxhp"] = static_cast<double>(change[0]);
    snapshot["atk"] = static_cast<double>(change[1]);
    snapshot["def"] = static_cast<double>(change[2]);
    snapshot["mdef"] = static_cast<double>(change[3]);
    // Handed over before the tips window is requested, because that window's own arguments carry
    // just the window id.
    knight::setAttrTipsTemp(knight::AttrTipsChanges{snapshot});
    showUI(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_WJPeiYang});
}

void PeiYangSelectUI::build() {
    // Read once, so the tips drawn here and the test in choose work with the same level.
    vip_ = PlayerData::get().getVipLevel();
    WidgetBinder binder = bindLayout(kLayout);
    for (const Choice& choice : kChoices) {
        // The button is found by its number of cultivations, so kChoices and the layout names must
        // agree: 1, 5 and 10.
        const std::string button = "//Button_" + std::to_string(choice.times);
        binder.onClick(button, [this, choice] { choose(choice); });
        auto* tip = binder.need<engine::ui::Text>(button + "/Text_tip");
        // At VIP level 4 the tip stays on the choice of 10, which needs 5, and is empty on the
        // other two.
        tip->setString(choice.vip > vip_ ? GlobalFun::getConsStr(110115, choice.vip) : "");
    }
    binder.onClick("//Button_close", [this] { close(); });
}

void PeiYangSelectUI::choose(const Choice& choice) {
    // A refused choice leaves the window open, so another can be picked.
    if (vip_ < choice.vip) {
        GlobalFun::showTips(110116, {choice.vip, choice.times});
        return;
    }
    EventManager::sendEvent(evt::PEIYANG_SELECTRET{choice.times});
    close();
}
