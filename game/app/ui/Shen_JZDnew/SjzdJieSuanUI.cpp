/*
 * Builds a tower layer's reward preview, the settlement shown after a run, and a two-button
 * notice. Each build relies on arguments that init has already stored, and the preview and
 * settlement fill their lists through addCells, which clones a hidden cell model. The settlement
 * takes its figures from the tower's battle record when it is built, then reads that record again
 * on the background touch to choose what follows. The opener's callback is handed on to the box
 * window that opens, or run at once when no box follows.
 */
#include "app/ui/Shen_JZDnew/SjzdJieSuanUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(SjzdJiangLiYulanUI);
HG_REGISTER_WINDOW(SjzdJieSuanUI);
HG_REGISTER_WINDOW(SjzdTipsMssageUI);

namespace {

using shenJZD::tower;

std::int64_t stageCount(std::int64_t layer) {
    return static_cast<std::int64_t>(tower().getloadMonsterCsv(layer).size());
}

// Layers count from 1 while the rows count from 0, so layer 1 is rows[0]. Layer 0 or one past the
// table gives nullptr, and callers have to test for it.
const gamedata::SjzdLayerRow* layerRow(std::int64_t layer) {
    const auto rows = tower().getloadLayerCsv();
    return layer >= 1 && layer <= static_cast<std::int64_t>(rows.size())
               ? rows[static_cast<std::size_t>(layer - 1)]
               : nullptr;
}

// Appends one clone of the model per entry without clearing the list first, so a second call on
// the same list would add to what is there. The model itself stays hidden, which is why each clone
// is made visible.
void addCells(GameUI& window, engine::ui::ListView* list, engine::ui::Widget* model,
              const std::vector<gamedata::SjzdAwardEntry>& entries, bool fragments, bool infoOnTouch) {
    for (const gamedata::SjzdAwardEntry& entry : entries) {
        auto cell = engine::ui::cloneAs<engine::ui::Widget>(*model);
        cell->setVisible(true);
        fillSjzdRewardCell(window, *cell, entry.enctype, entry.id, entry.num, true, fragments);
        if (infoOnTouch) {
            WidgetBinder binder(window, *cell, "tower reward cell");
            // The entry is captured by value: the touch comes long after this loop, when the
            // vector it came from may be gone, as with the settlement's local list.
            binder.onClick<engine::ui::Widget>("//Image_icon", [entry] {
                const auto shown = GlobalFun::rewardType2ItemShowType(entry.id, entry.enctype);
                GlobalFun::showInfo(shown.first, shown.second);
            });
        }
        list->pushBackCustomItem(cell);
    }
    list->refreshView();
}

}  // namespace

// ---- the reward preview ----

bool SjzdJiangLiYulanUI::claimed(std::int64_t layer) {
    const auto& all = tower().getSJZDData();
    if (!all) {
        return false;
    }
    // With a deepest layer of 5, layer 4 counts as claimed whatever maxlevel says, while layer 5
    // counts once maxlevel reaches its number of stages. No tower data at all means not claimed.
    return all->maxlayer > layer || (all->maxlayer == layer && all->maxlevel >= stageCount(layer));
}

void SjzdJiangLiYulanUI::init(const UIArgs& args) {
    GameUI::init(args);
    layer_ = readArgs<Args>(args).layer;
}

void SjzdJiangLiYulanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::Node>("//Image_claimed")->setVisible(claimed(layer_));
    auto* model = binder.need<engine::ui::Widget>("//Panel_cell");
    model->setVisible(false);
    // A layer outside the table leaves both lists empty; the window still opens and can still be
    // closed.
    if (const gamedata::SjzdLayerRow* row = layerRow(layer_)) {
        addCells(*this, binder.need<engine::ui::ListView>("//ListView_first"), model, row->awardlist, false,
                 true);
        addCells(*this, binder.need<engine::ui::ListView>("//ListView_again"), model, row->ordinaryawardlist,
                 false, true);
    }
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] { close(); });
}

// ---- the settlement ----

void SjzdJieSuanUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void SjzdJieSuanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] { backgroundTouched(); });
    binder.need<engine::ui::Text>("//Label_title")
        ->setString(sjzdrules::layerNumeral(args_.layer) + "层禁地");
    binder.need<engine::ui::Text>("//Text_progressCaption")->setString("闯关进度:");
    binder.need<engine::ui::Text>("//Text_starsCaption")->setString("累积数量:");
    binder.need<engine::ui::Text>("//Text_honourCaption")->setString("累积荣誉:");
    binder.need<engine::ui::Text>("//Text_goldCaption")->setString("累积金币:");
    auto* model = binder.need<engine::ui::Widget>("//Panel_cell");
    model->setVisible(false);
    // These zeros and the empty list are what the window shows when there is no battle record.
    std::int64_t gold = 0;
    std::int64_t honour = 0;
    std::int64_t cleared = 0;
    std::int64_t stars = 0;
    std::vector<gamedata::SjzdAwardEntry> others;
    if (const auto& battle = tower().getBattleInfo()) {
        cleared = battle->curlevel;
        stars = battle->sumstar;
        for (const pkt::SjzdBoxAward& award : battle->totalaward) {
            // Gold and honour have labels of their own and are kept out of the list. Their amounts
            // are assigned, not summed, so the last entry of a type is the one shown.
            if (award.enctype == kGoldType) {
                gold = award.num;
            } else if (award.enctype == kHonourType) {
                honour = award.num;
            } else {
                others.push_back({award.enctype, award.id, award.num});
            }
        }
    }
    const std::int64_t stages = stageCount(args_.layer);
    binder.need<engine::ui::Text>("//Label_progress")
        ->setString(std::to_string(cleared) + "/" + std::to_string(stages));
    // A stage gives up to three stars, so a layer of 10 stages with 24 stars reads "24/30".
    binder.need<engine::ui::Text>("//Label_stars")
        ->setString(std::to_string(stars) + "/" + std::to_string(3 * stages));
    binder.need<engine::ui::Text>("//Label_honour")->setString(std::to_string(honour));
    binder.need<engine::ui::Text>("//Label_gold")->setString(std::to_string(gold));
    // Unlike the preview's cells, these are filled with the fragments flag set and get no touch
    // handler on their icons.
    addCells(*this, binder.need<engine::ui::ListView>("//ListView_rewards"), model, others, true, false);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_tap"), 1);
}

// Picks the follow-up in a fixed order. The first-clear box comes before the ordinary box, because
// a run that clears a layer for the first time may also satisfy the stage test below. A run that
// stopped early, say at stage 7 of 10, gets no box and goes straight to the callback.
void SjzdJieSuanUI::backgroundTouched() {
    const auto& battle = tower().getBattleInfo();
    const Args args = args_;
    if (battle && battle->firstdownlayer) {
        // Adapts the opener's plain callback to the box window's signature by dropping the box's
        // two results. It holds its own copy of the callback, since this window is closed before
        // the box reports back.
        SjzdJSBoxUI::Callback onBox = [callback = args.callback](std::optional<std::int64_t>, bool) {
            if (callback) {
                callback();
            }
        };
        showUI(eUI::UI_SJZDNEW_JSBOX,
               SjzdJSBoxUI::Args{
                   .page = LocBox::LOCBOX_FIRST, .layer = args.layer, .afterFight = 0, .callback = onBox});
    } else if (battle && battle->curlevel >= stageCount(args.layer)) {
        showUI(eUI::UI_SJZDNEW_ORDINARYBOX,
               SjzdOrdinaryBoxUI::Args{.layer = args.layer, .callback = args.callback});
    } else if (args.callback) {
        args.callback();
    }
    // Reached on every path, after the next window has been asked for or the callback has run. The
    // arguments were copied to a local at the top, so what runs in between does not depend on
    // args_ staying as it was.
    close();
}

// ---- the tips message ----

void SjzdTipsMssageUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void SjzdTipsMssageUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* vip = binder.need<engine::Node>("//Panel_vip");
    auto* discount = binder.need<engine::Node>("//Panel_discount");
    // The kind selects one of two panels. For any other kind, such as the default 0, both keep the
    // visibility the layout gives them.
    if (args_.kind == TIPS_Msg::TIP_XINGX_NOT) {
        vip->setVisible(true);
        discount->setVisible(false);
    } else if (args_.kind == TIPS_Msg::TIP_XINGX_YES) {
        vip->setVisible(false);
        discount->setVisible(true);
    }
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] {
        if (args_.callback) {
            // Runs from a local copy, so the function object stays alive even if the call changes
            // or drops the window's own arguments.
            const auto callback = args_.callback;
            callback();
            close();
        }
    });
    binder.onClick<engine::ui::Widget>("//Button_cancel", [this] { close(); });
}
