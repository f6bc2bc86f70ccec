/*
 * Lists the invading foes as a row of cloned cells and slides the panel that holds them between
 * two marker nodes. contentStatus names the position the panel is heading for and changes as a
 * move starts, while applyTouches switches arrows and touches when the move ends. The list is
 * rebuilt from ChapterDataPool on each show and on FUBEN_UPDATE_ENEMYLIST. A tap on a head looks
 * the foe up afresh, checks it and opens the info panel, then tells that panel by events to hide
 * its icon and expand.
 */
#include "app/ui/FubenModule/EnemyInvasionUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/EnemyInvasionInfoUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(EnemyInvasionUI);

namespace {

using fuben::foeQuality;

constexpr std::int64_t kTextChapter = 110391;
constexpr std::int64_t kTextBeaten = 110518;
constexpr std::int64_t kTextInvades = 110524;
constexpr double kArrowBobSeconds = 0.5;
constexpr float kArrowBobDistance = 5;

// Where the position node stands, in the coordinates of the node's parent.
engine::Vec2 placeOf(const engine::Node& node, const engine::Node& mark) {
    // The mark and the node may have different parents, so the point goes through world space.
    // With unscaled parents, a mark at (100, 50) under a parent at (20, 10) is (120, 60) in the
    // world, and (120, 20) under a node parent at (0, 40). A missing parent means the position
    // already counts as world space.
    const engine::Node* markParent = mark.getParent();
    const engine::Vec2 world =
        markParent != nullptr ? markParent->convertToWorldSpace(mark.getPosition()) : mark.getPosition();
    const engine::Node* parent = node.getParent();
    return parent != nullptr ? parent->convertToNodeSpace(world) : world;
}

}  // namespace

void EnemyInvasionUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_Root"),
        .content = binder.ref<engine::ui::Widget>("//Image_content"),
        .bottomPos = binder.ref<engine::Node>("//Panel_bottomPos"),
        .middlePos = binder.ref<engine::Node>("//Panel_middlePos"),
        .arrowTop = binder.ref<engine::ui::Widget>("//Image_arrowTop"),
        .arrowBottom = binder.ref<engine::ui::Widget>("//Image_arrowBottom"),
        .list = binder.ref<engine::ui::ScrollView>("//ScrollView_1"),
    };
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    // The shared pointer is taken before the item leaves its parent; otherwise the removal could
    // release the last hold on the template.
    itemTemplate_ = item->sharedPtr();
    item->removeFromParent(false);

    // Content and top arrow raise, root and bottom arrow lower. Since contentStatus changes at the
    // start of a move but touches switch at its end, these tests keep a second touch from
    // restarting a move in the same direction.
    DialogParts::onClick(widgets_->content, [this] {
        if (!contentStatus) {
            raise();
        }
    });
    DialogParts::onClick(widgets_->arrowTop, [this] {
        if (!contentStatus) {
            raise();
        }
    });
    DialogParts::onClick(widgets_->root, [this] {
        if (contentStatus) {
            lower();
        }
    });
    DialogParts::onClick(widgets_->arrowBottom, [this] {
        if (contentStatus) {
            lower();
        }
    });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    registEvent(EVT::FUBEN_UPDATE_ENEMYLIST, EventHandler([this](const EventArgs&) { drawList(); }), this);
}

void EnemyInvasionUI::teardown() {
    itemTemplate_.reset();
}

void EnemyInvasionUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    drawList();
    GlobalFun::UpAndDownAni(widgets_->arrowTop, kArrowBobSeconds, kArrowBobDistance);
    GlobalFun::UpAndDownAni(widgets_->arrowBottom, kArrowBobSeconds, kArrowBobDistance);
    // Kept because the reset below clears contentStatus. A panel that was raised when shown again
    // is put at the bottom and slides up once more.
    const bool wasRaised = contentStatus;
    // Stops a move left from before, which would otherwise carry the content away from the
    // position set next.
    widgets_->content->stopAllActions();
    widgets_->content->setPosition(placeOf(*widgets_->content, *widgets_->bottomPos));
    contentStatus = false;
    moving_ = false;
    // Called directly, since no move is running whose end would do it.
    applyTouches();
    if (wasRaised) {
        raise();
    }
}

void EnemyInvasionUI::raise() {
    moveContent(true);
}

void EnemyInvasionUI::lower() {
    moveContent(false);
}

void EnemyInvasionUI::moveContent(bool raised) {
    // Set before the move, so a touch during the slide is judged by where the panel is going.
    contentStatus = raised;
    moving_ = true;
    const engine::Vec2 target =
        placeOf(*widgets_->content, raised ? *widgets_->middlePos : *widgets_->bottomPos);
    // A reversed move starts from the content's present place and still takes the full
    // kMoveSeconds. The callback of the stopped move is dropped, so touches are switched by the
    // last move alone.
    widgets_->content->stopAllActions();
    widgets_->content->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, target),
                                                          engine::CallFunc::create([this] {
                                                              moving_ = false;
                                                              applyTouches();
                                                          })));
}

// The touches and arrows of the position the content stands at.
void EnemyInvasionUI::applyTouches() {
    // One arrow shows at a time, and either the root or the content takes touches, depending on
    // contentStatus.
    widgets_->arrowBottom->setVisible(contentStatus);
    widgets_->arrowTop->setVisible(!contentStatus);
    widgets_->root->setTouchEnabled(contentStatus);
    widgets_->content->setTouchEnabled(!contentStatus);
}

void EnemyInvasionUI::drawList() {
    // These pointers into the pool's list serve this call alone; the click handlers keep the foe's
    // id instead.
    std::vector<const ChapterDataPool::FoeInfo*> foes;
    for (const ChapterDataPool::FoeInfo& foe : ChapterDataPool::get().getEnemyInvasion()) {
        // The pool logged a foe without its row when the list came.
        if (foe.pointInfo != nullptr) {
            foes.push_back(&foe);
        }
    }
    engine::ui::ScrollView& list = *widgets_->list;
    // Clears the cells of the previous drawing, so an update replaces the list instead of adding
    // to it.
    list.removeAllChildren();
    const engine::Size item = itemTemplate_->getContentSize();
    const engine::Size view = list.getContentSize();
    const auto count = static_cast<float>(foes.size());
    // Up to kShownItems foes are centred in the view, more widen the inner container. With items
    // 200 wide and a view of 640, two foes give left = (640 - 400) / 2 = 120 and centres at 220
    // and 420; five give a width of 1000, left = 0 and centres from 100 to 900.
    const float innerWidth = foes.size() > kShownItems ? count * item.width : view.width;
    list.setInnerContainerSize({innerWidth, view.height});
    const float left = (innerWidth - count * item.width) / 2;
    for (std::size_t i = 0; i < foes.size(); ++i) {
        engine::Node::Ptr cell = itemTemplate_->clone();
        cell->setVisible(true);
        // The position below is the middle of the cell, hence the centred anchor and the added
        // 0.5.
        cell->setAnchorPoint({0.5F, 0.5F});
        cell->setPosition({left + (static_cast<float>(i) + 0.5F) * item.width, view.height / 2});
        list.addChild(cell);
        drawItem(*cell, *foes[i]);
    }
}

void EnemyInvasionUI::drawItem(engine::Node& item, const ChapterDataPool::FoeInfo& foe) {
    WidgetBinder cell = binderFor(item, std::string(kLayout) + " item");
    // The row must exist; drawList has already left out foes without one.
    const FoeInvasionRow& row = *foe.pointInfo;
    const std::int64_t colour = foeQuality(row);
    auto* head = cell.need<engine::ui::ImageView>("//Image_head");
    auto* background = cell.need<engine::ui::ImageView>("//Image_diban");
    auto* frame = cell.need<engine::ui::ImageView>("//Image_frame");
    auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
    background->loadTexture(DialogParts::qualityBackground(colour));
    GlobalFun::setFrameImg(frame, colour, ItemShowType::partner);
    icon->loadTexture(GlobalFun::getShowInfoWithShowType(row.ShowPartnerId, ItemShowType::partner).icon);

    // The name in its quality colour, then "invades" in the label's own: built from runs, so no text of
    // the table is read as markup.
    auto* label = cell.need<engine::ui::Text>("//Text_name");
    // The label is hidden but still supplies font, size, colour and position for the rich text
    // that takes its place.
    label->setVisible(false);
    engine::ui::RichText::Ptr name = engine::ui::RichText::create();
    // Qualities count from 1 and the array from 0, so quality 4 reads entry 3. foeQuality has to
    // give at least 1 here.
    const Color3B tint = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colour - 1)];
    const engine::Color4B own = label->getTextColor();
    name->pushBackElement(engine::ui::RichElement::makeText(1, {tint.r, tint.g, tint.b}, 255, row.Name,
                                                            label->getFontName(), label->getFontSize()));
    name->pushBackElement(engine::ui::RichElement::makeText(2, {own.r, own.g, own.b}, 255,
                                                            GlobalFun::getConsStr(kTextInvades),
                                                            label->getFontName(), label->getFontSize()));
    name->setAnchorPoint({0.5F, 0.5F});
    name->setPosition(label->getPosition());
    // Added beside the label, because the copied position holds in the coordinates of the label's
    // parent.
    if (engine::Node* parent = label->getParent()) {
        parent->addChild(name);
    }

    auto* chapterName = cell.need<engine::ui::Text>("//Text_chapterName");
    auto* chapterSubName = cell.need<engine::ui::Text>("//Text_chapterSubName");
    // A foe whose chapter is missing from the table still gets its cell and its click; the two
    // chapter texts are blanked so the template's own do not show.
    if (foe.chapterInfo != nullptr) {
        chapterName->setString(GlobalFun::getConsStr(kTextChapter, foe.chapterInfo->Order, ""));
        chapterSubName->setString(foe.chapterInfo->Name);
    } else {
        engine::log::error("foe {} sits on chapter {}, which dup_chapter lacks", foe.FoeID, foe.ChapterID);
        chapterName->setString("");
        chapterSubName->setString("");
    }

    // A ChallengeTime above 0 marks the foe as beaten: its four pictures turn grey and the
    // Image_jibai mark appears. The head stays clickable, and onHead answers with a tip.
    const bool beaten = foe.ChallengeTime > 0;
    for (engine::ui::ImageView* picture : {head, frame, background, icon}) {
        GlobalFun::SetImageViewGray(picture, nullptr, beaten);
    }
    cell.need<engine::Node>("//Image_jibai")->setVisible(beaten);
    // The id is captured, not the foe, because the pool's list may have changed by the time of the
    // tap.
    DialogParts::onClick(head, [this, id = foe.FoeID] { onHead(id); });
}

void EnemyInvasionUI::onHead(std::uint32_t foeId) {
    const ChapterDataPool::FoeInfo* foe = ChapterDataPool::get().getEnemyDataWithFoeID(foeId);
    // A foe that has left the pool since the list was drawn is ignored without a message.
    if (foe == nullptr || foe->pointInfo == nullptr) {
        return;
    }
    // Tested before stamina, so a beaten foe brings up the tip and never the offer to buy stamina.
    if (foe->ChallengeTime > 0) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextBeaten));
        return;
    }
    // The info panel makes the same comparison before the challenge; here a shortage keeps that
    // panel from opening at all.
    if (PlayerData::get().getTiLi() < foe->pointInfo->Stamina) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    // The panel finds its foe by chapter, not by foe id. It has to be open before the two events
    // below, as its handlers are registered in its build and its onShow sets the collapsed state.
    showUI(eUI::UI_EnemyInvasionInfo,
           EnemyInvasionInfoUI::Args{.chapterId = static_cast<std::int64_t>(foe->ChapterID)});
    // Opened from the list, the info panel shows expanded and closes when collapsed.
    EventManager::sendEvent(EVT::ENEMYINFO_HIDEROLEICON);
    // Sent after the icon is hidden, so the panel expands already knowing that a later collapse
    // has to close it.
    EventManager::sendEvent(evt::NOTICE_ENEMYINVASION_STATUS{true});
}
