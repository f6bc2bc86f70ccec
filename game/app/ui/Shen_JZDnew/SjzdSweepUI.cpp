
/*
 * Covers the tower's difficulty choice, the set-up of a sweep and the sweep itself. The set-up
 * prices the automatic boxes and passes the chosen count to its opener's callback. The sweep is a
 * chain of messages: showing the window requests a stage, each result adds a row and after a delay
 * either requests the next stage or, at a box stage, waits for the box and bonus replies, the
 * latter of which continues the chain. It ends at the highest stage of the unbroken three-star
 * run, and closing hands the stage reached to the opener. The tower's shared IsShaoDang flag is
 * held while a sweep runs.
 */
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdDifficultyPay.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(SjzdSelectDefficulty);
HG_REGISTER_WINDOW(SjzdSaoDangSetUp);
HG_REGISTER_WINDOW(SjzdShaodangUI);

namespace {

constexpr std::size_t kGreen = 1;  // COLOR_ARRAY 2
constexpr std::size_t kRed = 5;    // COLOR_ARRAY 6

using shenJZD::tower;

// Searches by the row's defineid, not by the stage's position in the layer. The result is null
// when the layer has no such row, and the callers cope with that.
const gamedata::SjzdMonsterRow* stageRow(std::int64_t layer, std::int64_t stageId) {
    for (const gamedata::SjzdMonsterRow* row : tower().getloadMonsterCsv(layer)) {
        if (row->defineid == stageId) {
            return row;
        }
    }
    return nullptr;
}

std::int64_t recommended(const gamedata::SjzdMonsterRow& row, int difficulty) {
    // Difficulties 1 and 2 have their own columns; any other value reads the third.
    return difficulty == 1 ? row.nd1 : difficulty == 2 ? row.nd2 : row.nd3;
}

std::string replaceFirst(std::string text, const std::string& value) {
    const auto at = text.find("%s");
    if (at != std::string::npos) {
        // The 2 is the length of the placeholder. Text without one is returned unchanged.
        text.replace(at, 2, value);
    }
    return text;
}

std::vector<pkt::SjzdBoxAward> freeContents() {
    std::vector<pkt::SjzdBoxAward> list;
    // Depends on the tower's current boxdefineid at the moment of the call; an id without a table
    // row gives an empty list.
    if (const auto* row = gamedata::loader().row<gamedata::SjzdBoxAwardRow>(tower().boxdefineid)) {
        for (const gamedata::SjzdAwardEntry& e : row->enclist) {
            list.push_back({static_cast<std::uint32_t>(e.enctype), static_cast<std::uint32_t>(e.id),
                            static_cast<std::uint32_t>(e.num)});
        }
    }
    return list;
}

}  // namespace

// ---- the difficulty choice ----

void SjzdSelectDefficulty::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void SjzdSelectDefficulty::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick<engine::ui::Widget>("//Panel_bg",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick<engine::ui::Widget>("//Button_lineup", [this] { showUI(eUI::UI_BuZhen); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_tap"), 1);
    const gamedata::SjzdMonsterRow* row = stageRow(args_.layer, args_.stageId);
    // A missing stage row or monster does not stop the window: the title then ends after the stage
    // number and the recommended power reads as 0.
    const gamedata::MonsterRow* monster = row != nullptr ? tower().getMonsterByID(row->monsterid) : nullptr;
    binder.need<engine::ui::Text>("//Label_title")
        ->setString("第" + std::to_string(args_.stage) + "关" +
                    (monster != nullptr ? monster->name : std::string()));
    for (int d = 1; d <= kSjzdDifficulties; ++d) {
        const std::string n = std::to_string(d);
        const SjzdDifficultyPay pay = sjzdDifficultyPay(d);
        binder.need<engine::ui::Text>("//Label_coins" + n)
            ->setString("银币:" + std::to_string(pay.soulCoins));
        binder.need<engine::ui::Text>("//Label_honour" + n)->setString("荣誉:" + std::to_string(pay.honour));
        binder.need<engine::ui::Text>("//Label_power" + n)
            ->setString("推荐战力:" +
                        GlobalFun::GetWan(row != nullptr ? static_cast<double>(recommended(*row, d)) : 0));
        // The difficulty is captured by value, since the loop variable is gone by the time the
        // button is touched.
        binder.onClick<engine::ui::Widget>("//Button_challenge" + n, [this, d] { challenge(d); });
    }
}

void SjzdSelectDefficulty::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void SjzdSelectDefficulty::challenge(int difficulty) {
    const gamedata::SjzdMonsterRow* row = stageRow(args_.layer, args_.stageId);
    // The tower gets the stage's id, the same key that found the row, not the stage number shown
    // in the title.
    tower().setSjzdLevel(args_.stageId);
    const std::int64_t power = FormationRuntimeMgr::get().getZDL();
    BattleData::setBattleUiCfg(BattleUiCfg{
        .showDrop = true,
        .showJump = row != nullptr && power >= recommended(*row, difficulty),
        .Star = std::nullopt,
        .currlevel = args_.stageId,
    });
    Msg_SelectBattle(static_cast<std::uint8_t>(difficulty));
    BattleData::setBattleType(eFightType::FT_SJZD);
}

// ---- the sweep set-up ----

void SjzdSaoDangSetUp::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    SaodangLevel = given.target;
    callback = given.callback;
}

void SjzdSaoDangSetUp::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Filled before calculate runs at the end of build, which writes the price label through it.
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .price = binder.ref<engine::ui::Text>("//Label_price"),
        .tick = binder.ref<engine::ui::CheckBox>("//CheckBox_auto"),
        .minus = binder.onClickRef<engine::ui::Widget>("//Button_minus", [this] { change(-1); }),
        .plus = binder.onClickRef<engine::ui::Widget>("//Button_plus", [this] { change(1); }),
    };
    binder.onClick<engine::ui::Widget>("//Panel_bg", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { ok(); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_tap"), 1);
    binder.need<engine::ui::Text>("//Label_target")
        ->setString(replaceFirst("当前可扫荡至%s关", std::to_string(SaodangLevel)));
    widgets_->tick->setSelected(false);
    binder.onClick<engine::ui::Widget>("//Panel_tick", [this] { setTicked(!ticked_); });
    // Both buttons start disabled to match the cleared tick; setTicked enables them together with
    // it.
    UIExtends::setBtnStateEnable(widgets_->minus, false);
    UIExtends::setBtnStateEnable(widgets_->plus, false);
    widgets_->count->setString(std::to_string(num));
    calculate();
}

void SjzdSaoDangSetUp::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Recomputes the price from the tick, the box count and the tower's current stage, so it has to
// run after any of them changes. From stage 4 to 9 there are two box stages, and two boxes at each
// cost 2 × (first + second price) times the rate. Without the tick the price shown is 0 and
// totalMoney is left alone, as ok uses it only when ticked.
void SjzdSaoDangSetUp::calculate() {
    perNum = sjzdrules::sweepBoxStages(tower().curLevel, SaodangLevel);
    std::int64_t price = 0;
    if (ticked_) {
        price = sjzdrules::sweepPrice(perNum, num, tower().Zhekou);
        totalMoney = price;
    }
    widgets_->price->setString(std::to_string(price));
    const auto& c =
        GlobaVar::COLOR_ARRAY[static_cast<double>(price) <= PlayerData::get().getUnbind() ? kGreen : kRed];
    widgets_->price->setTextColor({c.r, c.g, c.b, 255});
}

void SjzdSaoDangSetUp::setTicked(bool ticked) {
    if (ticked) {
        perNum = sjzdrules::sweepBoxStages(tower().curLevel, SaodangLevel);
        // From stage 4 to 5 no multiple of 3 is passed, so there is nothing to buy boxes for: the
        // tip appears and the tick is taken back.
        if (perNum < 1) {
            GlobalFun::showErroTips(kNoBoxStage);
            ticked_ = false;
            widgets_->tick->setSelected(false);
            return;
        }
        // A ticked set-up means at least one box per box stage, so a count of 0 is raised to 1
        // before the price is worked out.
        num = std::max<std::int64_t>(num, 1);
        widgets_->count->setString(std::to_string(num));
    }
    // Set before calculate at the end, which reads it to choose between a real price and 0. The
    // check box is updated by hand because the touch lands on the panel around it.
    ticked_ = ticked;
    widgets_->tick->setSelected(ticked);
    UIExtends::setBtnStateEnable(widgets_->minus, ticked);
    UIExtends::setBtnStateEnable(widgets_->plus, ticked);
    calculate();
}

void SjzdSaoDangSetUp::change(int delta) {
    // The count stops at both ends: plus at 5 stays at 5, minus at 1 stays at 1. Going without
    // boxes is done through the tick.
    num = std::clamp<std::int64_t>(num + delta, 1, sjzdrules::kMaxSweepBoxes);
    widgets_->count->setString(std::to_string(num));
    calculate();
}

void SjzdSaoDangSetUp::ok() {
    // Everything needed later is copied to locals first, because close may end the window's life
    // and its members must not be read afterwards.
    const Callback given = callback;
    const bool ticked = ticked_;
    const std::int64_t boxes = num;
    const std::int64_t money = totalMoney;
    close();
    // Unticked means a sweep without paid boxes, so the opener gets a count of 0 whatever the
    // label last showed.
    if (!ticked) {
        if (given) {
            given(false, 0);
        }
        return;
    }
    // If the player cannot pay, the callback is not run and no sweep follows from this window.
    if (PlayerData::get().UnbindEnough(static_cast<double>(money)) && given) {
        given(true, boxes);
    }
}

// ---- the sweep ----

void SjzdShaodangUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    autoOpenBoxNum = given.boxes;
    callbackd = given.callback;
    // The box list is shared through the tower, so what an earlier sweep left there is dropped
    // before this one starts.
    tower().OpenSdList.clear();
    // The handlers are in place before onShow sends the first request, so its reply finds them.
    registMember<&SjzdShaodangUI::refUI>();
    registMember<&SjzdShaodangUI::autoGetBoxs>();
    registMember<&SjzdShaodangUI::autoBuffers>();
}

void SjzdShaodangUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_rows"),
        .stageRow = binder.ref<engine::ui::Widget>("//Panel_stageRow"),
        .attrRow = binder.ref<engine::ui::Widget>("//Panel_attrRow"),
        .boxRow = binder.ref<engine::ui::Widget>("//Panel_boxRow"),
        .cell = binder.ref<engine::ui::Widget>("//Panel_cell"),
    };
    // The models serve only to be cloned. Clones start out hidden like them, so each one has to be
    // made visible when it is used.
    for (engine::Node* model :
         {static_cast<engine::Node*>(widgets_->stageRow), static_cast<engine::Node*>(widgets_->attrRow),
          static_cast<engine::Node*>(widgets_->boxRow), static_cast<engine::Node*>(widgets_->cell)}) {
        model->setVisible(false);
    }
    binder.onClick<engine::ui::Widget>("//Button_close", [this] { closeSweep(); });
    binder.onClick<engine::ui::Widget>("//Button_close2", [this] { closeSweep(); });
    if (const auto& detail = tower().getNowLeiFengTa()) {
        // The sweep's end is fixed here, from the stages ever finished with three stars: stars 3,
        // 3, 3, 2 allow a sweep up to stage 3.
        lvMaxLevel = sjzdrules::sweepTarget(detail->everinfo);
    }
    binder.need<engine::ui::Text>("//Label_title")
        ->setString(replaceFirst("你目前可以扫荡到%s关", std::to_string(lvMaxLevel)));
}

// Releases the shared flag however the window goes away, not just through its close buttons; a
// flag left set would keep the next sweep from sending its first request.
void SjzdShaodangUI::teardown() {
    tower().IsShaoDang = false;
}

void SjzdShaodangUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    // Showing the window again must not start a second chain: the flag covers a sweep under way,
    // and a held result means this window has already begun.
    if (!tower().IsShaoDang && !packett) {
        tower().IsShaoDang = true;
        Msg_ShaoDang(static_cast<std::uint8_t>(autoOpenBoxNum));
    }
}

void SjzdShaodangUI::addRow(engine::Node::Ptr row) {
    // Rows are clones of hidden models, so they are made visible here for all three kinds. Jumping
    // to the bottom keeps the newest row in view.
    row->setVisible(true);
    widgets_->list->pushBackCustomItem(row);
    widgets_->list->refreshView();
    widgets_->list->jumpToBottom();
}

void SjzdShaodangUI::refUI(const evt::SJZD_SXSDMSG& result) {
    // Read before packett is replaced, since afterwards the old stage is lost and the check below
    // would compare the new one with itself.
    const std::int64_t before = stage();
    packett = result.reply;
    // A result that does not move past the stage before would be asked for again and again.
    if (stage() <= before) {
        engine::log::error("forbidden-land sweep: stage result {} after stage {}; the sweep stops", stage(),
                           before);
        over_ = true;
        return;
    }
    engine::Node::Ptr row = widgets_->stageRow->clone();
    WidgetBinder cell = binderFor(*row, std::string(kLayout) + " stage row");
    cell.need<engine::ui::Text>("//Label_stage")->setString(replaceFirst("第%s关", std::to_string(stage())));
    // Only gold and honour have labels in a stage row; other rewards in the result are passed over
    // here.
    for (const pkt::FightEndEnc& award : result.reply.enclist) {
        if (award.enctype == RewardType::bind) {
            cell.need<engine::ui::Text>("//Label_gold")->setString(std::to_string(award.num));
        } else if (award.enctype == RewardType::wm) {
            cell.need<engine::ui::Text>("//Label_honour")->setString(std::to_string(award.num));
        }
    }
    addRow(row);
    GlobalFun::delayPerform(
        frameNode.get(), [this] { nextStep(); }, kNextStageDelay);
}

void SjzdShaodangUI::nextStep() {
    const std::int64_t swept = stage();
    // With a target of 8, stage 5 leads to the next request, stage 6 waits as a box stage, and
    // stage 8 ends the sweep. The end is tested first, so a target that is itself a box stage also
    // ends here, though its box and bonus rows can still be added when their replies come.
    if (swept >= lvMaxLevel) {
        over_ = true;
        return;
    }
    if (!sjzdrules::isBoxStage(swept)) {
        Msg_ShaoDang(static_cast<std::uint8_t>(autoOpenBoxNum));
    }
    // A box stage waits for the automatic box and bonus replies.
}

void SjzdShaodangUI::addBoxRow() {
    engine::Node::Ptr row = widgets_->boxRow->clone();
    WidgetBinder binder = binderFor(*row, std::string(kLayout) + " box row");
    binder.need<engine::ui::Text>("//Label_stage")->setString("第" + std::to_string(stage()) + "关");
    auto* inner = binder.need<engine::ui::ListView>("//ListView_cells");
    inner->removeAllItems();
    // Draws from the tower's OpenSdList, not from a parameter, so callers must store the contents
    // there first.
    for (const pkt::SjzdBoxAward& award : tower().OpenSdList) {
        engine::Node::Ptr cell = widgets_->cell->clone();
        cell->setVisible(true);
        fillSjzdRewardCell(*this, *cell, award.enctype, award.id, award.num, true, true);
        inner->pushBackCustomItem(cell);
    }
    inner->refreshView();
    addRow(row);
}

void SjzdShaodangUI::autoGetBoxs(const evt::SJZD_AUTO_BOXINFONMATION& boxes) {
    // Starts from the free contents and adds the reply. The first award is merged into the free
    // entry of the same type, so 100 free and 50 awarded show as one cell of 150; the others
    // become cells of their own. An empty reply leaves just the free contents.
    std::vector<pkt::SjzdBoxAward> list = freeContents();
    const auto& award = boxes.reply.award;
    for (std::size_t i = 0; i < award.size(); ++i) {
        if (i == 0) {
            for (pkt::SjzdBoxAward& entry : list) {
                if (entry.enctype == award[0].enctype) {
                    entry.num += award[0].num;
                }
            }
        } else {
            list.push_back(award[i]);
        }
    }
    tower().OpenSdList = list;
    addBoxRow();
}

void SjzdShaodangUI::autoBuffers(const evt::SJZD_AUTO_REFBUFFER& reply) {
    shuxing = reply.reply;
    // With no paid boxes the box row is made here from the free contents alone. With paid ones
    // autoGetBoxs makes it, and adding it here too would show it twice.
    if (autoOpenBoxNum == 0) {
        tower().OpenSdList = freeContents();
        addBoxRow();
    }
    engine::Node::Ptr row = widgets_->attrRow->clone();
    WidgetBinder binder = binderFor(*row, std::string(kLayout) + " attribute row");
    binder.need<engine::ui::Text>("//Label_attrs")->setString(sjzdrules::attributeLine(reply.reply.attrlist));
    const std::int64_t before = tower().SJZDMaxXX();
    // The stars spent are a difference: 12 held and 5 left in the reply show as 7.
    binder.need<engine::ui::Text>("//Label_spent")->setString(std::to_string(before - reply.reply.score));
    addRow(row);
    // A box stage can be the target itself, so the end is tested here as well as in nextStep.
    if (stage() >= lvMaxLevel) {
        over_ = true;
        return;
    }
    // This request continues the chain past a box stage, where nextStep sends none; sending from
    // both would ask for the same step twice.
    Msg_ShaoDang(static_cast<std::uint8_t>(autoOpenBoxNum));
}

void SjzdShaodangUI::closeSweep() {
    if (!packett) {
        return;  // the waiting layer covers the window until the first stage result
    }
    // Cleared before the callback, so an opener that looks at the flag or starts another sweep
    // does not find it still set.
    tower().IsShaoDang = false;
    if (callbackd) {
        // The window may be closed before the target is reached; the opener then gets the last
        // stage swept so far and the latest bonus reply.
        callbackd(stage(), shuxing);
    }
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}
