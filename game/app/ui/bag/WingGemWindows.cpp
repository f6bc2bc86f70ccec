/*
 * Runs three windows that gather gems, send a compose request and show the gem named in the reply.
 * The compose window owns the use list and derives the slot pictures and the request from it. A
 * press on an empty slot opens the chooser and hands it the list by event; the chooser edits its
 * own copy and sends it back by another event on OK. The batch dialog works alone with one gem and
 * a count. Both requesting windows end on the same compose reply event, after which they open the
 * award tips and close.
 */
#include "app/ui/bag/WingGemWindows.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"

#include <any>

HG_REGISTER_WINDOW(WingBaoShiComposeUI);
HG_WINDOW_SAMPLE(WingBaoShiComposeUI, [] { return UIArgs::of(std::int64_t{42001}); });
HG_REGISTER_WINDOW(WingBaoShiChooseUI);
HG_WINDOW_SAMPLE(WingBaoShiChooseUI,
                 [] { return UIArgs::of(WingBaoShiChooseUI::Args{.defineid = 42001, .level = 1}); });
HG_REGISTER_WINDOW(WingBaoShiBatchComposeUI);
HG_WINDOW_SAMPLE(WingBaoShiBatchComposeUI, [] { return UIArgs::of(std::int64_t{42001}); });

namespace {

constexpr std::int64_t kMixedQuestion = 154017;
constexpr std::int64_t kChosenEnough = 154018;
constexpr std::int64_t kWrongCount = 154019;
constexpr int kYesNo = 2;
// Length of one fade; a full blink of the plus sign is a fade out and a fade in, 1.4 seconds.
constexpr double kBlinkSeconds = 0.7;
constexpr float kGemScale = 0.6F;
constexpr float kRowHeight = 110;

std::int64_t owned(std::int64_t gemId) {
    return InventoryData::get().GetItemCount(ItemShowType::wingbaoshi, gemId);
}

// Gives a plain number for the labels; a gem without a table row counts as level 0.
std::int64_t levelOf(std::int64_t gemId) {
    return WingGemRules::levelOf(gemId).value_or(0);
}

std::string iconOf(std::int64_t gemId) {
    return GlobalFun::getRewardUiInfo(RewardType::commodity, gemId).icon;
}

}  // namespace

// ---- compose window ----

void WingBaoShiComposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<std::int64_t>(args);
    useList_.clear();
    chosen_.clear();
}

void WingBaoShiComposeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The three material panels and the result panel use the same child names, so each lookup is
    // made inside its own panel, not from the layout's root.
    const auto slotOf = [&](const std::string& name) {
        WidgetBinder part = binderFor(binder.ref<engine::Node>(name), binder.layout() + " " + name);
        return Slot{.plus = part.ref<engine::ui::ImageView>("//Image_plus"),
                    .gem = part.ref<engine::ui::ImageView>("//Image_gem"),
                    .level = part.ref<engine::ui::Text>("//Label_level")};
    };
    slots_.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(WingGemRules::kSlots); ++i) {
        slots_.push_back(slotOf("//Panel_slot" + std::to_string(i + 1)));
        // The listener sits on the plus sign, so a slot opens the chooser only while it is empty:
        // setItem hides the sign and turns its touch off.
        slots_[i].plus->addClickEventListener([this](engine::ui::Widget*) { pressSlot(); });
    }
    result_ = slotOf("//Panel_result");
    widgets_ = Widgets{
        .effect = binder.ref<engine::Node>("//Panel_effect"),
        .compose = binder.onClickRef<engine::ui::Button>("//Button_compose", [this] { pressCompose(); }),
    };
    binder.onClick("//Button_back", [this] { close(); });
    registMember<&WingBaoShiComposeUI::chooseBack>();
    registMember<&WingBaoShiComposeUI::compooseOK>();
    // A wait that ends without the compose reply (the waiting layer's time-out) gives the button back, so the
    // player can try again without leaving the window.
    registEvent([this](const evt::UI_HIDE& hidden) {
        // The flag tells this window's own unanswered request from other uses of the waiting
        // layer. After the reply it is already false, so a later hide can't give the button back
        // while the effect runs.
        if (hidden.window == static_cast<int>(eUI::UI_WAITINGLAYER) && awaiting_) {
            awaiting_ = false;
            widgets_->compose->setTouchEnabled(true);
        }
    });
    // Comes last because it writes to the slots and the result widgets bound above.
    setInitData();
}

// Puts the window in its starting state: the list holds up to three units of the gem it was opened
// with, all slots are shown empty and blinking, and showData then covers those that the list can
// fill.
void WingBaoShiComposeUI::setInitData() {
    level_ = levelOf(defineid_);
    const std::int64_t have = owned(defineid_);
    useList_ = WingGemRules::initialUses(defineid_, have);
    const std::optional<std::int64_t> next = WingGemRules::nextLevelGem(defineid_);
    // The result is previewed only when the own gem alone can fill the slots and a higher gem
    // exists. With 2 owned the plus sign stays, though the label still names the next level.
    if (have >= WingGemRules::kSlots && next) {
        result_->plus->setVisible(false);
        UIExtends::setImage(result_->gem, iconOf(*next), false);
        result_->gem->setVisible(true);
        result_->level->setString("Lv." + std::to_string(level_ + 1));
    } else {
        result_->plus->setVisible(true);
        result_->gem->setVisible(false);
        result_->level->setString("Lv." + std::to_string(level_ + 1));
    }
    for (Slot& slot : slots_) {
        slot.plus->setVisible(true);
        slot.plus->setTouchEnabled(true);
        // Repeats until stopAllActions is called on the plus sign, which setItem does for a filled
        // slot and the compose reply does for all of them.
        slot.plus->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
        slot.gem->setVisible(false);
        slot.level->setString("Lv." + std::to_string(level_));
    }
    showData();
}

// Rebuilds the chosen map from the use list, so the request always matches what the slots were
// last filled from. Has to run after every change of useList_, because pressCompose and send read
// chosen_ and not the list.
void WingBaoShiComposeUI::showData() {
    const WingGemRules::Slots filled = WingGemRules::fillSlots(useList_);
    chosen_ = filled.chosen;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Slots beyond the list's units are left as they are. The chooser starts from the current
        // list and offers only gems not in it, so the list it returns keeps the earlier entries,
        // and a filled slot does not become empty.
        if (const std::optional<std::int64_t> gem = filled.gems[i]) {
            setItem(i, *gem, levelOf(*gem));
        }
    }
}

void WingBaoShiComposeUI::setItem(std::size_t slot, std::int64_t gemId, std::int64_t level) {
    if (slot >= slots_.size()) {
        return;
    }
    Slot& target = slots_[slot];
    // The endless blink has to be stopped as well as hidden, or it would go on running on the
    // invisible sign.
    target.plus->stopAllActions();
    target.plus->setVisible(false);
    target.plus->setTouchEnabled(false);
    UIExtends::setImage(target.gem, iconOf(gemId), false);
    target.gem->setScale(kGemScale);
    target.gem->setVisible(true);
    target.level->setString("Lv" + std::to_string(level));
}

// The order matters: the chooser registers for the open event while it is built, so the event has
// to be sent after showUI. The window arguments carry the gem and level to filter by, the event
// carries the list and the cap.
void WingBaoShiComposeUI::pressSlot() {
    showUI(eUI::UI_WingBaoShiChooseUI, WingBaoShiChooseUI::Args{.defineid = defineid_, .level = level_});
    EventManager::sendEvent(evt::OPEN_WINGBAOSHI_CHOOSE{useList_, WingGemRules::kSlots});
}

// Takes the whole returned list in place of the old one. It may count more than three units, since
// the chooser adds full stacks; fillSlots cuts it: 2 own gems and a stack of 5 others become 2 and
// 1.
void WingBaoShiComposeUI::chooseBack(const evt::WINGBAOSHI_CHOOSE_OK& back) {
    useList_ = back.chosen;
    showData();
}

bool WingBaoShiComposeUI::composeTouchable() const {
    return widgets_->compose->isTouchEnabled();
}

void WingBaoShiComposeUI::pressCompose() {
    switch (WingGemRules::composeStep(chosen_)) {
        case WingGemRules::ComposeStep::wrongCount:
            GlobalFun::showTips(kWrongCount);
            return;
        case WingGemRules::ComposeStep::confirmMixed: {
            // The message box can outlive this window, so its callback holds a weak pointer and
            // does nothing if the window is gone by the time the player confirms.
            const std::weak_ptr<GameUI> self = weak_from_this();
            showUI(
                eUI::UI_CommonUIMsgBox,
                CommonUIMsBox::Args{
                    .text = gamedata::getConsStr(kMixedQuestion), .kind = kYesNo, .confirm = [self] {
                        if (const auto window = std::dynamic_pointer_cast<WingBaoShiComposeUI>(self.lock())) {
                            window->send();
                        }
                    }});
            return;
        }
        case WingGemRules::ComposeStep::send:
            send();
            return;
    }
}

void WingBaoShiComposeUI::send() {
    // The compose reply's effect ends the window; until then the button takes no second press.
    widgets_->compose->setTouchEnabled(false);
    // Set before the request goes out, so that a hide of the waiting layer from then on is
    // recognised as the end of this wait.
    awaiting_ = true;
    std::vector<WingGemEntry> entries;
    // One entry per kind with its units, in order of gem id, since the map has already merged
    // repeated gems. Both paths here come through composeStep, so the counts add up to three.
    for (const auto& [gem, count] : chosen_) {
        entries.push_back({gem, count});
    }
    reqWingGemComound(entries);
}

void WingBaoShiComposeUI::compooseOK(const evt::WINGBAOSHI_COMPOOSE_OK& reply) {
    // The layer may have been hidden first, by this very reply: the effect still takes no press.
    awaiting_ = false;
    widgets_->compose->setTouchEnabled(false);
    // The shown result follows the reply, not the preview, which matters for mixed gems where the
    // preview had only the own gem to go by.
    const std::int64_t made = reply.reply.defineid;
    result_->plus->setVisible(false);
    UIExtends::setImage(result_->gem, iconOf(made), false);
    result_->gem->setVisible(true);
    result_->level->setString("Lv." + std::to_string(levelOf(made)));
    for (Slot& slot : slots_) {
        slot.plus->stopAllActions();
        slot.plus->setVisible(false);
        slot.gem->setVisible(false);
        slot.level->setVisible(false);
    }
    // The delayed step runs half a second later, and the window may be closed by then; the weak
    // pointer lets it end quietly.
    const std::weak_ptr<GameUI> self = weak_from_this();
    widgets_->effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(kEffectSeconds), engine::CallFunc::create([self, made] {
            const auto window = self.lock();
            if (!window) {
                return;
            }
            const std::vector<RewardEntry> rewards = {
                CommonAwardTips::make(RewardType::commodity, static_cast<int>(made), 1)};
            // Opened before close, while the window is still there to open it.
            window->showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
            window->close();
        })));
}

// ---- chooser ----

void WingBaoShiChooseUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void WingBaoShiChooseUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::Layout>("//Panel_list"),
    };
    engine::Node* row = binder.need<engine::Node>("//Panel_row");
    // The layout's sample row becomes the template: it is cloned first, then taken out, so the
    // list starts without it and each drawn row is a fresh clone.
    rowTemplate_ = row->clone();
    row->removeFromParent();
    binder.onClick("//Button_ok", [this] { pressOk(); });
    // Leaves without sending anything, so the compose window keeps its old list.
    binder.onClick("//Button_back", [this] { close(); });
    registEvent([this](const evt::OPEN_WINGBAOSHI_CHOOSE& open) { onRecvChooseData(open.chosen, open.cap); });
}

// Fills the chooser; until the open event arrives it has no candidates. The list is copied, so
// ticks stay local until OK. The inventory is read here once, and stacks that are null are
// skipped.
void WingBaoShiChooseUI::onRecvChooseData(const std::vector<WingGemRules::Use>& chosen, std::int64_t cap) {
    chosenList_ = chosen;
    cap_ = cap;
    std::map<std::int64_t, std::int64_t> owned;
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::wingbaoshi)) {
        if (stack) {
            owned[id] = stack->data.count;
        }
    }
    candidates_ = WingGemRules::candidates(args_.defineid, args_.level, owned, chosenList_);
    drawRows();
}

void WingBaoShiChooseUI::drawRows() {
    // Old rows leave the list panel before the references to them are dropped, otherwise a second
    // open event would draw over them.
    for (const Row& row : rows_) {
        row.node->removeFromParent();
    }
    rows_.clear();
    const float top = widgets_->list->getContentSize().height;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const std::int64_t gem = candidates_[i];
        const engine::Node::Ptr node = rowTemplate_->clone();
        node->setVisible(true);
        // Rows go downward from the panel's top: with a height of 440 the first row is at 330 and
        // the second at 220.
        node->setPosition({0, top - kRowHeight * static_cast<float>(i + 1)});
        widgets_->list->addChild(node);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " row");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, gem);
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_iconBg"),
                            HeroStoreParts::qualityBackground(info.color), false);
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"), info.icon, false);
        GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), info.color, std::nullopt);
        auto* name = binder.need<engine::ui::Text>("//Label_name");
        name->setString(info.name);
        HeroStoreParts::setQualityColor(name, info.color);
        const auto* row = gamedata::loader().row<gamedata::CommodityRow>(gem);
        binder.need<engine::ui::Text>("//Label_desc")
            ->setString(row != nullptr ? row->describe : std::string());
        binder.need<engine::ui::Text>("//Label_count")->setString(std::to_string(owned(gem)));
        auto* tick = binder.need<engine::ui::CheckBox>("//CheckBox_pick");
        // The box only displays the state. The whole row takes the touch, and checkboxEvent sets
        // the tick, so a refused tick never shows.
        tick->setTouchEnabled(false);
        tick->setSelected(isChoose(gem));
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node.get())) {
            widget->setTouchEnabled(true);
            // The index is the row's place in candidates_, which stays valid because rows and
            // candidates are replaced together.
            GlobalFun::minMoveClick(widget, [this, i](engine::ui::Widget*) { checkboxEvent(i); });
        }
        rows_.push_back({*node, *tick});
    }
}

bool WingBaoShiChooseUI::isChoose(std::int64_t gemId) const {
    return std::any_of(chosenList_.begin(), chosenList_.end(),
                       [&](const WingGemRules::Use& use) { return use.defineid == gemId; });
}

void WingBaoShiChooseUI::checkboxEvent(std::size_t index) {
    if (index >= candidates_.size()) {
        return;
    }
    const std::int64_t gem = candidates_[index];
    engine::ui::CheckBox* tick = index < rows_.size() ? rows_[index].tick.get() : nullptr;
    // Unticking is handled before the cap check, so a gem can be taken back when the list is
    // already full.
    if (isChoose(gem)) {
        WingGemRules::untick(chosenList_, gem);
        if (tick != nullptr) {
            tick->setSelected(false);
        }
        return;
    }
    if (!WingGemRules::canTick(chosenList_, cap_)) {
        GlobalFun::showTips(kChosenEnough);
        return;
    }
    // Adds the full stack, not just what is still needed. With cap 3 and 2 units listed, a stack
    // of 5 is accepted and makes 7; the next tick is then refused.
    chosenList_.push_back({gem, owned(gem)});
    if (tick != nullptr) {
        tick->setSelected(true);
    }
}

void WingBaoShiChooseUI::pressOk() {
    EventManager::sendEvent(evt::WINGBAOSHI_CHOOSE_OK{chosenList_});
    close();
}

// ---- batch dialog ----

void WingBaoShiBatchComposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<std::int64_t>(args);
    count_ = 1;
}

void WingBaoShiBatchComposeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_title"),
                        "text/txt-common/pilianghecheng.png", false);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_main"),
        .iconBg = binder.ref<engine::ui::ImageView>("//Image_iconBg"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .desc = binder.ref<engine::ui::RichText>("//RichText_desc"),
        .countLabel = binder.ref<engine::ui::Text>("//Label_count"),
    };
    for (auto [name, by] : {std::pair{"//Button_minus10", -10}, std::pair{"//Button_minus1", -1},
                            std::pair{"//Button_plus1", 1}, std::pair{"//Button_plus10", 10}}) {
        // The step is copied into the handler, which runs long after the loop has ended.
        binder.onClick(name, [this, by = by] { step(by); });
    }
    binder.onClick("//Button_ok", [this] { pressOk(); });
    const auto dismiss = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); };
    binder.onClick("//Button_cancel", dismiss);
    binder.onClick("//Button_close", dismiss);
    registMember<&WingBaoShiBatchComposeUI::compooseOK>();
}

// Data is filled in on showing, not while building, and before the opening animation starts on the
// panel. It needs the widgets that build has bound.
void WingBaoShiBatchComposeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    initData();
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void WingBaoShiBatchComposeUI::initData() {
    const std::int64_t result = defineid_ + 1;
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, result);
    UIExtends::setImage(widgets_->iconBg, HeroStoreParts::qualityBackground(info.color), false);
    UIExtends::setImage(widgets_->icon, info.icon, false);
    GlobalFun::setFrameImg(widgets_->frame, info.color, std::nullopt);
    widgets_->name->setString(info.name);
    HeroStoreParts::setQualityColor(widgets_->name, info.color);
    // Whole batches only: 10 owned gems give a maximum of 3. Until this is set, step can't raise
    // the count above 1.
    maximum_ = WingGemRules::batchMaximum(owned(defineid_));
    const auto* own = gamedata::loader().row<gamedata::CommodityRow>(defineid_);
    const std::string ownName = own != nullptr ? own->name : std::string();
    // Plain wording of the same sentence that goes to the rich text below with its colour tags;
    // description returns this one.
    description_ = "需要消耗3颗" + ownName + "合成1颗" + info.name;
    // Quality counts from 1 and the colour table from 0, so quality 3 reads entry 2. A value
    // outside the known qualities falls back to entry 0 and never indexes past the table.
    const std::string colour(GlobaVar::COLOR_VALUE[static_cast<std::size_t>(
        info.color >= 1 && info.color <= GlobaVar::kQualityCount ? info.color - 1 : 0)]);
    SafeMarkup::setString(*widgets_->desc, "<font color=\"FFFFFF\">需要消耗3颗" +
                                               SafeMarkup::escape(ownName) + "合成1颗</font><font color=\"" +
                                               colour + "\">" + SafeMarkup::escape(info.name) + "</font>");
    widgets_->countLabel->setString(std::to_string(count_));
}

std::string WingBaoShiBatchComposeUI::description() const {
    return description_;
}

void WingBaoShiBatchComposeUI::step(std::int64_t by) {
    count_ = WingGemRules::stepBatch(count_, by, maximum_);
    widgets_->countLabel->setString(std::to_string(count_));
}

void WingBaoShiBatchComposeUI::pressOk() {
    // The request carries the gems used up, not the number made: a count of 3 sends 9.
    reqWingGemBatchCOmound({defineid_, WingGemRules::batchMaterial(count_)});
}

void WingBaoShiBatchComposeUI::compooseOK(const evt::WINGBAOSHI_COMPOOSE_OK& reply) {
    const std::vector<RewardEntry> rewards = {
        CommonAwardTips::make(RewardType::commodity, static_cast<int>(reply.reply.defineid), count_)};
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    close();
}
