/*
 * Lets the player tick heroes, treasures or soul tools as growth material and hands the selection
 * back through an event. The arguments fix the kind, and an opening event then brings the earlier
 * selection, the target, the experience needed and the limit, after which the list is built. A tap
 * on a row goes through the limit and experience checks before it is added, and confirming may ask
 * about rare entries before delivery. The selection and the candidates are variants that must hold
 * the same alternative, and candidates, views and rows share one index.
 */
#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/GrowChooseData.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <string>
#include <variant>

HG_REGISTER_WINDOW(ChooseHeroUI);
// The guide's first argument is a row number counted from 1, as getObjectBtn expects.
HG_REGISTER_GUIDE_TARGET(ChooseHeroUI, eUI::UI_ChooseHeroUI, "getObjectBtn",
                         [](ChooseHeroUI& chooser, const GuideTargetArgs& args) {
                             return chooser.getObjectBtn(static_cast<std::size_t>(args.integer(0)));
                         });
HG_REGISTER_GUIDE_TARGET(ChooseHeroUI, eUI::UI_ChooseHeroUI, "getBtn",
                         [](ChooseHeroUI& chooser, const GuideTargetArgs&) { return chooser.getBtn(); });

namespace {

using breakthrough::kMarkText;

constexpr std::int64_t kHeroRareText = 110184;
constexpr std::int64_t kTreasureRareText = 110182;
constexpr const char* kSoulToolRareText = "有稀有物品";
constexpr std::int64_t kPurple = 3;

// Heroes and soul tools with these ids are not rare whatever their colour, so they set off no
// warning on confirming.
bool isExperienceKind(std::int64_t defineid) {
    return defineid == 24511 || defineid == 24521 || defineid == 24531;
}

// Gives the empty list of the variant alternative that belongs to the kind; other kinds fall back
// to heroes. The alternative matters even when empty, because later code compares and visits by
// it.
ChooseList emptyOf(std::int64_t kind) {
    if (kind == ItemShowType::fabao) {
        return std::vector<bag::FabaoPtr>{};
    }
    if (kind == ItemShowType::soultool) {
        return std::vector<bag::SoulToolPtr>{};
    }
    return std::vector<bag::HeroPtr>{};
}

// Returns the list's size when the uuid is absent; isChosen relies on that, and a caller that
// erases must check first.
template <class Ptr>
std::size_t indexOf(const std::vector<Ptr>& list, const std::string& uuid) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Ptr& entry) { return entry->data.uuid == uuid; });
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

// Brings a hero into the common form that the list, the total and the rare check share. A missing
// table row only leaves the name empty. Colour 4 is rare and colour 3 is not.
ChooseHeroUI::EntryView ChooseHeroUI::viewOf(const bag::HeroRecord& hero) {
    const std::int64_t color = bag::colorOf(hero);
    return {hero.data.uuid,
            hero.data.defineid,
            hero.row != nullptr ? hero.row->name : "",
            color,
            hero.data.level,
            hero.data.tplevel,
            itemmodel::GetPartnerAllExp(hero),
            color > kPurple && !isExperienceKind(hero.data.defineid)};
}

// Treasures are excused from being rare by their pos value instead of by id. Their breakthrough
// level is given as 0, which keeps the mark hidden in the list.
ChooseHeroUI::EntryView ChooseHeroUI::viewOf(const bag::FabaoRecord& treasure) {
    const std::int64_t color = bag::colorOf(treasure);
    const std::string pos = treasure.row != nullptr ? treasure.row->pos : "";
    return {treasure.data.uuid,
            treasure.data.defineid,
            treasure.row != nullptr ? treasure.row->name : "",
            color,
            treasure.data.level,
            0,
            treasure.data.totalexp,
            color > kPurple && pos != "expfabao" && pos != "flfabao"};
}

// The experience is calculated from level, colour and progress, where a treasure simply carries
// its total.
ChooseHeroUI::EntryView ChooseHeroUI::viewOf(const bag::SoulToolRecord& tool) {
    const std::int64_t color = bag::colorOf(tool);
    return {tool.data.uuid,
            tool.data.defineid,
            tool.row != nullptr ? tool.row->name : "",
            color,
            tool.data.qhlevel,
            0,
            itemloader::CalSoulToolGiveExp(tool.data.qhlevel, color, tool.data.qhexp),
            color > kPurple && !isExperienceKind(tool.data.defineid)};
}

void ChooseHeroUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // An unsupported kind is replaced before the lists are made, so both variants and every later
    // comparison agree on heroes.
    if (args_.kind != ItemShowType::partner && args_.kind != ItemShowType::fabao &&
        args_.kind != ItemShowType::soultool) {
        engine::log::error("ChooseHeroUI: kind {} is not a growth material; heroes are offered", args_.kind);
        args_.kind = ItemShowType::partner;
    }
    chosen_ = emptyOf(args_.kind);
    candidates_ = emptyOf(args_.kind);
}

void ChooseHeroUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The model is cloned and then taken out of the layout, so only rows made from the clone
    // appear.
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    template_ = model->clone();
    model->removeFromParent();
    binder.onClick("//Button_back", [this] { close(); });
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .ok = binder.onClickRef<engine::ui::Button>("//Button_ok", [this] { confirm(); }),
        .needLabel = binder.ref<engine::ui::Text>("//Text_need"),
        .totalLabel = binder.ref<engine::ui::Text>("//Text_total"),
    };
    registEvent([this](const evt::OPEN_CHOOSE& open) {
        // The indexes tell which kind of list each variant holds. A hero list handed to a treasure
        // chooser is refused, since add could not combine it with the candidates.
        if (open.chosen.index() == chosen_.index()) {
            chosen_ = open.chosen;
        } else {
            engine::log::error("ChooseHeroUI: a choice of another kind was handed in; starting empty");
            chosen_ = emptyOf(args_.kind);
        }
        target_ = open.target;
        needExp_ = open.needExp;
        max_ = open.maxCount.value_or(kDefaultMax);
        // Comes last because filling reads the target, the selection and the needed experience set
        // above.
        fill();
    });
}

std::size_t ChooseHeroUI::chosenCount() const {
    return std::visit([](const auto& list) { return list.size(); }, chosen_);
}

std::size_t ChooseHeroUI::candidateCount() const {
    return std::visit([](const auto& list) { return list.size(); }, candidates_);
}

// Answers for heroes only; for the other kinds it returns a static empty list, so the reference
// stays valid after the call.
const std::vector<bag::HeroPtr>& ChooseHeroUI::chosen() const {
    static const std::vector<bag::HeroPtr> kNone;
    const auto* heroes = std::get_if<std::vector<bag::HeroPtr>>(&chosen_);
    return heroes != nullptr ? *heroes : kNone;
}

const std::vector<bag::HeroPtr>& ChooseHeroUI::candidates() const {
    static const std::vector<bag::HeroPtr> kNone;
    const auto* heroes = std::get_if<std::vector<bag::HeroPtr>>(&candidates_);
    return heroes != nullptr ? *heroes : kNone;
}

// Sums fresh views of the selection: entries worth 100 and 250 give 350, and an empty selection
// gives 0.
std::int64_t ChooseHeroUI::totalExp() const {
    return std::visit(
        [](const auto& list) {
            std::int64_t total = 0;
            for (const auto& entry : list) {
                total += viewOf(*entry).exp;
            }
            return total;
        },
        chosen_);
}

bool ChooseHeroUI::isChosen(const std::string& uuid) const {
    return std::visit([&](const auto& list) { return indexOf(list, uuid) < list.size(); }, chosen_);
}

// Rebuilds candidates, views and rows in that order, each from the one before, so position i means
// the same entry in all three. The selection is left alone and only decides which boxes start
// ticked.
void ChooseHeroUI::fill() {
    GrowChooseData& data = GrowChooseData::get();
    if (args_.kind == ItemShowType::fabao) {
        candidates_ = data.getTreasureData(target_);
    } else if (args_.kind == ItemShowType::soultool) {
        candidates_ = data.getSoulToolData(target_);
    } else {
        candidates_ = data.getKnightData(target_);
    }
    // Views are taken once per build, so a soul tool's experience is the one of this build.
    views_ = std::visit(
        [](const auto& list) {
            std::vector<EntryView> views;
            for (const auto& entry : list) {
                views.push_back(viewOf(*entry));
            }
            return views;
        },
        candidates_);
    widgets_->list->removeAllItems();
    rows_.clear();
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const EntryView& view = views_[i];
        const engine::Node::Ptr node = template_->clone();
        widgets_->list->pushBackCustomItem(node);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " row");
        auto* name = binder.need<engine::ui::Text>("//Text_name");
        name->setString(view.name);
        name->setTextColor(growth::qualityColor(view.color));
        binder.need<engine::ui::Text>("//Text_level")->setString(std::to_string(view.level));
        const GlobalFun::ShowInfo shown =
            GlobalFun::getShowInfoWithShowType(view.defineid, args_.kind, 0, view.tplevel);
        binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture(shown.icon);
        binder.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(GlobalFun::getFrameImgWithShowType(view.color, args_.kind));
        auto* mark = binder.need<engine::ui::Text>("//Text_mark");
        // The mark shows only from breakthrough level 1 up.
        mark->setVisible(view.tplevel > 0);
        mark->setString(GlobalFun::getConsStr(kMarkText, view.tplevel));
        binder.need<engine::ui::Text>("//Text_exp")->setString(std::to_string(view.exp));
        auto* check = binder.need<engine::ui::CheckBox>("//CheckBox_select");
        // The box takes no touches of its own, so a tap reaches the row and toggle decides whether
        // the tick may change.
        check->setTouchEnabled(false);
        check->setSelected(isChosen(view.uuid));
        binder.need<engine::Node>("//Image_worn")->setVisible(false);
        if (auto* row = dynamic_cast<engine::ui::Widget*>(node.get())) {
            // The row passes its position counted from 1, so the first row calls toggle(1).
            GlobalFun::minMoveClick(row, [this, i](engine::ui::Widget*) { toggle(i + 1); });
        }
        rows_.push_back({*node, *check});
    }
    widgets_->needLabel->setString(std::to_string(needExp_));
    widgets_->totalLabel->setString(std::to_string(totalExp()));
}

// Numbers count from 1, and one out of range is ignored. Taking an entry back is handled first, so
// neither the limit nor the experience question can prevent it.
void ChooseHeroUI::toggle(std::size_t n) {
    if (n < 1 || n > views_.size()) {
        return;
    }
    const EntryView& view = views_[n - 1];
    if (isChosen(view.uuid)) {
        std::visit(
            [&](auto& list) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(indexOf(list, view.uuid)));
            },
            chosen_);
        rows_[n - 1].check->setSelected(false);
        widgets_->totalLabel->setString(std::to_string(totalExp()));
        return;
    }
    // With a limit of 5, the fifth entry is still accepted and the sixth only shows the tip.
    if (static_cast<std::int64_t>(chosenCount()) >= max_) {
        GlobalFun::showTips(kFullText, {max_});
        return;
    }
    // Only heroes have an experience cap here. For the other kinds, or when the target is not in
    // the inventory, the pointer is null and the entry is added without a question.
    const bag::HeroPtr target =
        args_.kind == ItemShowType::partner ? InventoryData::get().GetHeroDataWithUUID(target_) : nullptr;
    if (target) {
        const itemmodel::HeroKind kind = itemmodel::heroKindOf(*target->row);
        // Adds up what the target's level took, its progress, the selection and this entry. With
        // 1000, 50, 300 and 200 the reach is 1550: a cap of 1500 asks first, a cap of 1550 does
        // not.
        const std::int64_t reach =
            itemmodel::GetNeedExpAll(kind, target->data.level) + target->data.curexp + totalExp() + view.exp;
        if (itemmodel::GetMaxExp(kind, PlayerData::get().getLevel()) < reach) {
            const std::weak_ptr<GameUI> self = weak_from_this();
            // The uuid is copied because view refers into views_, which a rebuild replaces while
            // the box is open.
            const std::string uuid = view.uuid;
            showUI(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{
                       .text = GlobalFun::getConsStr(kCapText), .kind = 2, .confirm = [self, uuid, n] {
                           const auto chooser = std::dynamic_pointer_cast<ChooseHeroUI>(self.lock());
                           // The rows may have been rebuilt while the box was up.
                           if (chooser && n <= chooser->views_.size() &&
                               chooser->views_[n - 1].uuid == uuid && !chooser->isChosen(uuid)) {
                               chooser->add(n);
                           }
                       }});
            return;
        }
    }
    add(n);
}

// Expects a valid row number and an entry not yet chosen; both callers check this, as nothing here
// prevents a duplicate.
void ChooseHeroUI::add(std::size_t n) {
    rows_[n - 1].check->setSelected(true);
    std::visit(
        [&](auto& list) {
            using List = std::decay_t<decltype(list)>;
            // The candidates must hold the same alternative as the selection, or std::get throws.
            // The row number fits because views and candidates have the same order.
            list.push_back(std::get<List>(candidates_)[n - 1]);
        },
        chosen_);
    widgets_->totalLabel->setString(std::to_string(totalExp()));
    guide::touchEnd(eUI::UI_ChooseHeroUI);
}

engine::Node* ChooseHeroUI::getObjectBtn(std::size_t n) const {
    // Row numbers count from 1; 0 or one past the end gives null.
    return n >= 1 && n <= rows_.size() ? rows_[n - 1].node.get() : nullptr;
}

void ChooseHeroUI::confirm() {
    // A single rare entry in the selection is enough to ask, and an empty selection never asks.
    const bool rare = std::visit(
        [](const auto& list) {
            return std::any_of(list.begin(), list.end(),
                               [](const auto& entry) { return viewOf(*entry).rare; });
        },
        chosen_);
    // The guide is told of the tap before any warning, so its step ends even if the player then
    // declines.
    guide::touchEnd(eUI::UI_ChooseHeroUI);
    if (rare) {
        std::string warning = kSoulToolRareText;
        if (args_.kind == ItemShowType::partner) {
            warning = GlobalFun::getConsStr(kHeroRareText);
        } else if (args_.kind == ItemShowType::fabao) {
            warning = GlobalFun::getConsStr(kTreasureRareText);
        }
        // The message box may outlast the chooser, and a confirmation that comes after it is gone
        // delivers nothing.
        const std::weak_ptr<GameUI> self = weak_from_this();
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = warning, .kind = 2, .confirm = [self] {
                                             if (const auto chooser =
                                                     std::dynamic_pointer_cast<ChooseHeroUI>(self.lock())) {
                                                 chooser->deliver();
                                             }
                                         }});
        return;
    }
    deliver();
}

void ChooseHeroUI::deliver() {
    // Holds the chooser alive until the end of the function, in case a handler of the event lets
    // go of it before close runs.
    const std::shared_ptr<GameUI> self = shared_from_this();
    // One event goes out, picked by the kind of list held. An empty selection is sent too, so the
    // receiver learns that everything was unticked.
    if (const auto* heroes = std::get_if<std::vector<bag::HeroPtr>>(&chosen_)) {
        EventManager::sendEvent(evt::OPEN_WJCZ_BYCHOOSE{*heroes});
    } else if (const auto* treasures = std::get_if<std::vector<bag::FabaoPtr>>(&chosen_)) {
        EventManager::sendEvent(evt::OPEN_TREASURE_BYCHOOSE{*treasures});
    } else if (const auto* tools = std::get_if<std::vector<bag::SoulToolPtr>>(&chosen_)) {
        EventManager::sendEvent(evt::HQ_SOULTOOL_CHOOSE{*tools});
    }
    close();
}
