/*
 * Shows, for one lineup position, how far its worn pieces are towards the next strengthen-master
 * level, one tab per category. Both init and onShow pull data through loadData, which has the
 * shared StrengthenMasterData rebuild the position and then copies the result into the window.
 * Drawing is driven by the tab control: setShowPage and tab presses lead to onFuncEvent, which
 * stores the tab and calls drawPage. drawPage also records which item stands behind each button,
 * and pressPiece uses that record to close this window and jump to the matching development tab.
 */
#include "app/ui/knight/StrengthenMasterWindowUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/KnightWindowIds.h"

#include <string>

HG_REGISTER_WINDOW(StrengthenMasterUI);

namespace {

// Targets handed to TransitionManager::jump_, one for equipment and one for treasures; the tab
// inside the target travels separately in DevelopJump.
constexpr int kJumpEquipmentDevelop = 33;
constexpr int kJumpTreasureDevelop = 34;

// Block key of a tab in the show data. Tabs 1 and 3 both give "qh", and 2 and 4 both give "jl", so
// the key alone does not tell equipment from treasure; drawPage picks the group first.
const char* blockOf(int tab) {
    switch (tab) {
        case 2:
        case 4:
            return "jl";
        case 5:
            return "cl";
        default:
            return "qh";
    }
}

// Any text other than "top" or "bottom", including the default "center" of MasterBlock, centres
// the label.
engine::ui::TextVAlignment alignmentOf(const std::string& alignment) {
    if (alignment == "top") {
        return engine::ui::TextVAlignment::Top;
    }
    if (alignment == "bottom") {
        return engine::ui::TextVAlignment::Bottom;
    }
    return engine::ui::TextVAlignment::Center;
}

}  // namespace

void StrengthenMasterUI::init(const UIArgs& args) {
    GameUI::init(args);
    partnerPos_ = readArgs<Args>(args).position;
    // Positions count from 1, so zero or a negative argument falls back to the first one.
    if (partnerPos_ < 1) {
        partnerPos_ = 1;
    }
    pageIndex_ = 1;
    loadData();
}

// The order matters: changeUpdate rebuilds the position's record before updateData builds the
// display data from the store. The show data is copied, so a later updateData for another position
// does not alter what this window draws.
void StrengthenMasterUI::loadData() {
    StrengthenMasterData& master = StrengthenMasterData::get();
    master.changeUpdate(partnerPos_);
    master.updateData(partnerPos_);
    equipShowData_ = master.getEquipShowData();
    faBaoShowData_ = master.getFaBaoShowData();
    activeFaBao_ = master.getSelectActive().second;
}

void StrengthenMasterUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_close", [this] { closeAnimated(); });
    binder.onClick<engine::ui::Button>("//Button_close_1", [this] { closeAnimated(); });
    // The four piece buttons use the same child names, so each one gets a binder of its own,
    // rooted at the button.
    const auto piece = [&](std::size_t i) {
        auto& button = binder.ref<engine::ui::Button>("//Button_equip_" + std::to_string(i + 1));
        WidgetBinder part = binderFor(button, "piece " + std::to_string(i + 1));
        return Piece{
            .button = button,
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .bar = part.ref<engine::ui::LoadingBar>("//LoadingBar_progress"),
            .progress = part.ref<engine::ui::Text>("//Text_progress"),
        };
    };
    widgets_ = Widgets{
        .content = binder.ref<engine::ui::Layout>("//Panel_content"),
        .title = binder.ref<engine::ui::Text>("//Label_equip_title"),
        .desc = binder.ref<engine::ui::Text>("//Label_desc"),
        .descTitle = binder.ref<engine::ui::Text>("//Label_desc_title"),
        .left = binder.ref<engine::ui::Text>("//Text_left"),
        .right = binder.ref<engine::ui::Text>("//Text_right"),
        .pieces = {piece(0), piece(1), piece(2), piece(3)},
    };
    for (std::size_t i = 0; i < widgets_->pieces.size(); ++i) {
        // The handler keeps the button's index, not an item. pressPiece looks the item up at press
        // time, so one binding serves all tabs.
        GlobalFun::BindClickEventWithCtrl(widgets_->pieces[i].button, [this, i] { pressPiece(i); });
    }
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto* button = binder.need<engine::ui::Button>("//Button_" + std::to_string(tab));
        WidgetBinder part = binderFor(*button, "tab " + std::to_string(tab));
        buttons.push_back({button, part.need<engine::Node>("//Label_check"),
                           part.need<engine::Node>("//Label_uncheck"), nullptr,
                           part.need<engine::Node>("//Label_disable")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
}

// Entries follow the tab order from tab 1. The treasure tabs 3 and 4 need both their function
// opened and both treasure slots filled, which is why loadData has to refresh activeFaBao_ before
// the tabs ask.
std::optional<std::vector<bool>> StrengthenMasterUI::onStatusEvent() {
    return std::vector<bool>{true, GlobalFun::funcIsOpen(gamedata::FUNC_EQUIP_REFINE),
                             GlobalFun::funcIsOpen(gamedata::FUNC_TREASURE_SNATCH) && activeFaBao_,
                             GlobalFun::funcIsOpen(gamedata::FUNC_TREASURE_REFINE) && activeFaBao_};
}

void StrengthenMasterUI::onFuncEvent(int index) {
    pageIndex_ = index;
    drawPage();
}

void StrengthenMasterUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Loaded again on each show, because pieces may have been raised or swapped since init. It
    // comes before setShowPage so that the page and the tab states use the new values, and
    // pageIndex_ keeps the tab the player was on.
    loadData();
    tabs_->setShowPage(pageIndex_);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void StrengthenMasterUI::drawPage() {
    const bool treasure = pageIndex_ == 3 || pageIndex_ == 4;
    const MasterShowData& group = treasure ? faBaoShowData_ : equipShowData_;
    const std::string block = blockOf(pageIndex_);
    for (std::size_t i = 0; i < widgets_->pieces.size(); ++i) {
        const Piece& piece = widgets_->pieces[i];
        const bool shown = i < group.goods.size();
        piece.button->setVisible(shown);
        // Cleared for hidden buttons, otherwise a piece of the previous tab would stay behind an
        // index the current tab does not use. With two treasures, indices 2 and 3 become empty.
        pieceUuids_[i] = shown ? group.goods[i].uuid : std::string();
        if (!shown) {
            continue;
        }
        const MasterGood& good = group.goods[i];
        UIExtends::setImage(piece.icon, good.icon, false);
        piece.name->setString(good.name);
        const Color3B colour = GlobaVar::qualityColor(static_cast<int>(good.color));
        piece.name->setTextColor({colour.r, colour.g, colour.b, 255});
        // A piece without an entry for this block gets an empty text and an empty bar instead of
        // keeping the previous tab's values.
        const auto text = good.progressText.find(block);
        piece.progress->setString(text != good.progressText.end() ? text->second : "");
        const auto percent = good.percent.find(block);
        piece.bar->setPercent(percent != good.percent.end() ? static_cast<float>(percent->second) : 0.0f);
    }
    const auto found = group.desc.find(block);
    // A group without this block yields a default MasterBlock, which blanks all the labels and
    // centres both attribute texts.
    const MasterBlock texts = found != group.desc.end() ? found->second : MasterBlock{};
    widgets_->title->setString(texts.topTitleText);
    widgets_->desc->setString(texts.descText);
    widgets_->descTitle->setString(texts.titleText);
    widgets_->left->setString(texts.leftAttrText);
    widgets_->left->setTextVerticalAlignment(alignmentOf(texts.leftAlignment));
    widgets_->right->setString(texts.rightAttrText);
    widgets_->right->setTextVerticalAlignment(alignmentOf(texts.rightAlignment));
}

std::size_t StrengthenMasterUI::piecesShown() const {
    std::size_t shown = 0;
    for (const Piece& piece : widgets_->pieces) {
        shown += piece.button->isVisible() ? 1 : 0;
    }
    return shown;
}

// Maps the open tab to a jump target and a tab there: 1 gives equipment tab 1, 2 equipment tab 2,
// 3 treasure tab 1, 4 treasure tab 2 and 5 equipment tab 4. An index out of range or a hidden
// piece does nothing.
void StrengthenMasterUI::pressPiece(std::size_t index) {
    if (index >= pieceUuids_.size() || pieceUuids_[index].empty()) {
        return;
    }
    // Copied because hideUI below takes this window away; from there on only the locals uuid, jump
    // and tab are used.
    const std::string uuid = pieceUuids_[index];
    int jump = kJumpEquipmentDevelop;
    int tab = 1;
    switch (pageIndex_) {
        case 2:
            tab = 2;
            break;
        case 3:
            jump = kJumpTreasureDevelop;
            break;
        case 4:
            jump = kJumpTreasureDevelop;
            tab = 2;
            break;
        case 5:
            // Both checks return before the window is hidden, so a refused press leaves it open
            // with a tip. Level 59 is refused and level 60 passes. The tip spells out 60 itself,
            // so it has to change together with kTemperLevel.
            if (PlayerData::get().getLevel() < kTemperLevel) {
                GlobalFun::showErroTips("当前玩家等级未满60不能进行淬炼");
                return;
            }
            if (!GlobalFun::isCanCl(uuid)) {
                GlobalFun::showErroTips("此装备不能淬炼");
                return;
            }
            tab = 4;
            break;
        default:
            break;
    }
    if (GameScene* scene = GameScene::current()) {
        scene->hideUI(eUI::UI_StrengthenMaster);
    }
    TransitionManager::jump_(jump, TransitionManager::DevelopJump{uuid, tab});
}

void StrengthenMasterUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}
