/*
 * Plans and sends a batch strengthening of one soul weapon. init looks the weapon up, counts the
 * usable stones and fragments and works out a first plan for one level; build then binds the
 * labels and buttons, and draw shows the plan. A step button changes the requested level count and
 * plans again, so plan_ holds both what the labels show and what confirm sends. The static
 * functions read no member state, and levelsFor does the level count for the plan as well as for
 * the upper limit.
 */
#include "app/ui/hunbing/HunBingYJJLUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingMainUI.h"

#include "engine/base/ClampLogged.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(HunBingYJJLUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingYJJLUI, [] { return UIArgs::of(std::string("sample-soulwp")); });

namespace {

// The order has to match the first three slots of Held and kExp, because one index is used for all
// of them. The size also marks the border between stones and the fragment in slot 3.
constexpr std::array<std::int64_t, 3> kYjStones = {ITEM_ID_SWPQHS1, ITEM_ID_SWPQHS2, ITEM_ID_SWPQHS3};

}  // namespace

std::int64_t HunBingYJJLUI::levelsFor(std::int64_t level, std::int64_t experience) {
    const std::int64_t top = HunBingMainUI::topLevel();
    level = engine::clampLogged("hidden soldier level", level, std::int64_t{0}, top);
    std::int64_t sum = 0;
    std::int64_t levels = 0;
    // Adds up the needs level by level and stops at the first one the total no longer covers. With
    // needs of 100, 150 and 200 and 260 experience, the sums run 100, 250, 450, so two levels
    // count.
    for (std::int64_t at = level; at <= top; ++at) {
        sum += HunBingMainUI::levelNeed(at);
        if (sum > experience) {
            break;
        }
        ++levels;
    }
    return levels;
}

HunBingYJJLUI::Plan HunBingYJJLUI::plan(std::int64_t level, std::int64_t qhexp, std::int64_t requested,
                                        const Held& held, std::int64_t fragment) {
    Plan result;
    // Experience already gathered in the current level counts towards the first step, so the need
    // starts below zero by that amount.
    std::int64_t need = -qhexp;
    for (std::int64_t at = level; at < level + requested; ++at) {
        need += HunBingMainUI::levelNeed(at);
    }
    // Slots are used in array order, so fragments are touched only when the three stone grades
    // together do not cover the need.
    for (std::size_t i = 0; i < held.size() && need > 0; ++i) {
        if (held[i] <= 0) {
            continue;
        }
        // Rounds up to whole units, then limits them to what is held. For a need of 120 with 5 and
        // 10 of the first two stones, 12 units are cut to 5 and leave 70; then 2 units of 50 leave
        // -30, which ends the loop with 150 gained.
        const std::int64_t units = (need + kExp[i] - 1) / kExp[i];
        const std::int64_t spent = std::min(units, held[i]);
        result.spend[i] = spent;
        result.gained += spent * kExp[i];
        need -= spent * kExp[i];
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (result.spend[i] > 0) {
            const bool stone = i < kYjStones.size();
            result.request.push_back({stone ? kYjStones[i] : fragment,
                                      stone ? RewardType::commodity : RewardType::soulwpsp, result.spend[i]});
        }
    }
    // levelsFor counts from the start of the level, while gained holds only the new experience, so
    // qhexp is added back here.
    result.levels = levelsFor(level, result.gained + qhexp);
    return result;
}

// The cap applies to the final level, not to the number of levels: from level 20 with experience
// for 5 more and a cap of 22, the result is 22.
std::int64_t HunBingYJJLUI::reachable(std::int64_t level, std::int64_t qhexp, std::int64_t onHand) {
    return std::min(level + levelsFor(level, onHand + qhexp), HunBingMainUI::playerCap());
}

void HunBingYJJLUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    uuid_ = readArgs<std::string>(uiArgs);
    record_ = HunBingDataPool::getOneHbData(uuid_);
    registEvent([this](const evt::HUNBING_QINGHUA_UPDATE&) { close(); });
    if (!record_) {
        return;
    }
    const std::int64_t type = record_->data.defineid;
    fragment_ = HunBingDataPool::HunBingTable(type).value_or(0);
    for (const HunBingDataPool::FreeMaterial& material :
         HunBingDataPool::getCanStrongthItems(type, {}, uuid_).first) {
        // The position in kYjStones is also the slot in held_. A material that is neither a listed
        // stone nor this weapon's fragment is passed over, and a slot with no match stays at zero.
        const auto stone = std::find(kYjStones.begin(), kYjStones.end(), material.itemid);
        if (stone != kYjStones.end()) {
            held_[static_cast<std::size_t>(stone - kYjStones.begin())] = material.count;
        } else if (material.itemid == fragment_) {
            held_[3] = material.count;
        }
    }
    reachable_ = reachable(record_->data.qhlevel, record_->data.qhexp,
                           HunBingDataPool::getHunBingTotalExp(type, uuid_));
    // Needs held_ and fragment_ filled first; it gives draw and confirm a plan before any step
    // button is pressed.
    plan_ = plan(record_->data.qhlevel, record_->data.qhexp, requested_, held_, fragment_);
}

void HunBingYJJLUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!record_) {
        engine::log::error("HunBingYJJLUI: no soul weapon {} in the inventory; the dialog closes", uuid_);
        close();
        return;
    }
    const GlobalFun::ShowInfo shown =
        GlobalFun::getShowInfoWithShowType(record_->data.defineid, ItemShowType::soulwp);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"), shown.icon, false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_frame"),
                        GlobalFun::getQuilityBorder(shown.color), false);
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(shown.name);
    binder.need<engine::ui::Text>("//Text_targetTitle")->setString("强化等级:");
    // A line's counts alone do not say which material it spends.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const bool stone = i < kYjStones.size();
        binder.need<engine::ui::Text>("//Text_stoneName" + std::to_string(i + 1))
            ->setString(GlobalFun::getRewardUiInfo(stone ? RewardType::commodity : RewardType::soulwpsp,
                                                   stone ? kYjStones[i] : fragment_)
                            .name +
                        "：");
    }
    if (auto* title = binder.maybe<engine::ui::ImageView>("//Image_title")) {
        UIExtends::setImage(title, "hunbing_yijianqianghua.png", false);
    }
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .curLevel = binder.ref<engine::ui::Text>("//Text_curLevel"),
        .targetLevel = binder.ref<engine::ui::Text>("//Text_targetLevel"),
        .count = binder.ref<engine::ui::Text>("//Text_count"),
        .stones = refsOf<engine::ui::Text, kMaterials>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_stone" + std::to_string(i + 1));
        }),
    };
    binder.onClick("//Button_m10", [this] { step(-10); });
    binder.onClick("//Button_m1", [this] { step(-1); });
    binder.onClick("//Button_p1", [this] { step(1); });
    binder.onClick("//Button_p10", [this] { step(10); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_cancel", [this] { closeAnimated(); });
    binder.onClick("//Button_close", [this] { closeAnimated(); });
    draw();
}

void HunBingYJJLUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // widgets_ stays empty when build found no weapon and closed the dialog, so there is no panel
    // to animate then.
    if (widgets_) {
        GlobalFun::AttachMsgBoxAni(widgets_->content);
    }
}

void HunBingYJJLUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

void HunBingYJJLUI::step(std::int64_t by) {
    if (!record_) {
        return;
    }
    // Starts from the levels the plan really reaches when that lies further in the pressed
    // direction. If 1 was requested but the plan reaches 3, a press of +1 asks for 4; starting
    // from 1 it would ask for 2 and could change nothing on screen.
    requested_ = by > 0 ? std::max(requested_, plan_.levels) : std::min(requested_, plan_.levels);
    requested_ += by;
    requested_ = std::min(requested_, reachable_ - static_cast<std::int64_t>(record_->data.qhlevel));
    // The lower limit comes last, so the request stays at 1 even when reachable_ equals the
    // current level and the line above gives 0.
    requested_ = std::max<std::int64_t>(requested_, 1);
    plan_ = plan(record_->data.qhlevel, record_->data.qhexp, requested_, held_, fragment_);
    draw();
}

// Needs both record_ and widgets_ filled, which is why build calls it last. The target level and
// count come from the plan's result, not from requested_.
void HunBingYJJLUI::draw() {
    const std::int64_t level = record_->data.qhlevel;
    widgets_->curLevel->setString(gamedata::getConsStr(kTextLevel, {level}));
    widgets_->targetLevel->setString(gamedata::getConsStr(kTextLevel, {level + plan_.levels}));
    widgets_->count->setString(std::to_string(plan_.levels));
    for (std::size_t i = 0; i < widgets_->stones.size(); ++i) {
        widgets_->stones[i]->setString(
            gamedata::getConsStr(kTextSpend, {std::to_string(plan_.spend[i]), std::to_string(held_[i])}));
    }
}

void HunBingYJJLUI::confirm() {
    if (!record_) {
        return;
    }
    // Sends the plan as last drawn, without planning again, so the request matches the counts on
    // screen.
    HunBingMsg::send_CS_SoulWpFastQianghua(uuid_, plan_.request);
}
