/*
 * Draws the demons of the shared `GlMonsterUpData` as pages of cloned panels, and asks the player
 * whether to fight one that has just risen. `onShow` requests the ranking and draws the stored
 * demons without waiting for it; the ranks are written when the reply arrives as an event. A
 * change to a demon comes in as `UPDATE_MOSHENPK`, on which `updateData` throws the pages away and
 * builds them anew. The prompt works from a copy of the record it was opened with and reports the
 * player's choice by event.
 */
#include "app/ui/shouzuruqing/MoShenLayer.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/MoShenInfoDialog.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <cmath>

HG_REGISTER_WINDOW(MoShenLayer);
HG_REGISTER_WINDOW(MoShenAppearDialog);

namespace {

constexpr float kSlotPictureScale = 0.8f;
constexpr std::int64_t kDemonHelp = 5;

// Rank 0 never shows as a number: it gives text 110200, while 3 gives "3".
std::string rankText(std::uint32_t rank) {
    return rank == 0 ? gamedata::getConsStr(110200) : std::to_string(rank);
}

}  // namespace

void MoShenLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] {
        close();
        if (GameScene* scene = GameScene::current(); scene != nullptr && scene->isBlack()) {
            openWindow(eUI::UI_Main);
        }
    });
    // The panel in the layout serves as a pattern. It is hidden, and since the clone is taken
    // after that, the clone has to be made visible again before `makePage` copies it.
    engine::Node* model = binder.need<engine::Node>("//ProjectNode_1/Panel_6");
    model->setVisible(false);
    pageModel_ = model->clone();
    pageModel_->setVisible(true);
    widgets_ = Widgets{
        .empty = binder.ref<engine::Node>("//Panel_zero"),
        .pages = binder.ref<engine::Node>("//Panel_bg"),
        .pageView = binder.ref<engine::ui::PageView>("//Panel_bg/PageView_1"),
        .meritRank = binder.ref<engine::ui::Text>("//Panel_head/Label_gongxunRank"),
        .damageRank = binder.ref<engine::ui::Text>("//Panel_head/Label_shanghaiRank"),
        .merit = binder.ref<engine::ui::Text>("//Panel_head/Label_gongxunValue"),
        .awardRed = binder.ref<engine::Node>("//Panel_head/Button_award/Image_tips"),
    };
    binder.onClick("//Panel_head/Button_help", [] { GlobalFun::showHelp(kDemonHelp); });
    binder.onClick("//Panel_head/Button_award", [this] { showUI(eUI::UI_MOSHENGONGXUN); });
    binder.onClick("//Panel_head/Button_shop", [] { SendOpenMarket(toInt(Enum_Shop::moshen)); });
    binder.onClick("//Panel_head/Button_set", [this] { showUI(eUI::UI_CleanupSet2UI); });
    binder.onClick("//Panel_zero/Label_dianjiqianwang", [this] { showUI(eUI::UI_CHAPTER); });
    // `ranking_` is read at the moment of the click. Before the first ranking reply it is an empty
    // one, and the ranking window opens with that.
    binder.onClick("//Button_rank", [this] { showUI(eUI::UI_MOSHENTOP, ranking_); });
    binder.onClick("//Button_friend", [] { FriendMsg::reqSuggistRefresh(); });
    binder.onClick("//Button_boss", [] {
        WorldBossActor& boss = g_getWorldBossActor();
        if (boss.funIsOpen()) {
            boss.openUI();
        } else {
            LoginWindows::showTip(
                std::to_string(GlobalFun::getOpenLevel(WorldBossActor::kWorldBossFunction)) +
                "级开放世界BOSS，请努力提升等级再来吧！");
        }
    });
    const WorldBossActor& boss = g_getWorldBossActor();
    // Decided once while the window is built; `updateData` does not look at the boss again.
    binder.need<engine::Node>("//Button_boss/anim_1")->setVisible(boss.funIsOpen() && boss.funIsActivated());
    registEvent(EVT::UPDATE_MOSHENPK, EventHandler([this](const EventArgs&) { updateData(); }), this);
    registEvent(EventHandler([this](const evt::UPDATE_MOSHENSORTTOP& top) { updateSortTop(top.reply); }),
                this);
    // The tip appears only while the detail window is visible, and not for the player's own
    // attacks, which are told apart by name. The frame is checked for null before its visibility
    // is asked.
    registEvent(EventHandler([](const evt::UPDATE_MOSHENREPORT& report) {
                    auto detail = LoginWindows::find(eUI::UI_MOSHENDETAIL);
                    if (detail && detail->frameNode && detail->frameNode->isVisible() &&
                        report.atkname != PlayerData::get().getName()) {
                        LoginWindows::showTip(gamedata::getConsStr(
                            110339, {report.atkname, static_cast<std::int64_t>(report.hurthp)}));
                    }
                }),
                this);
    registEvent(EventHandler([this](const evt::NOTIFY_OPEN_MOSHEN_DIALOG& open) {
                    // An empty owner id names no demon, so no detail window is opened for it.
                    if (!open.ownerid.empty()) {
                        showUI(eUI::UI_MOSHENDETAIL, MoShenInfoDialog::Args{open.ownerid});
                    }
                }),
                this);
}

void MoShenLayer::teardown() {
    // Dead demons stay listed, greyed and marked, for as long as this window lives, and leave the
    // shared map with it.
    std::erase_if(GlMonsterUpData(), [](const auto& entry) { return entry.second.isDead; });
}

void MoShenLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Sent at each showing, so the two rank labels are brought up to date by `updateSortTop` once
    // the reply is in.
    CSMonsterUpGetSortList();
    updateData();
}

std::size_t MoShenLayer::pageCount() const {
    return widgets_->pageView->getPageCount();
}

void MoShenLayer::updateData() {
    widgets_->merit->setString(std::to_string(MoShenMsg::todayMerit()));
    // More than a query: `haveGxAward` also sends the event that shows or hides the quick entry,
    // so each redraw of this window updates that button too.
    widgets_->awardRed->setVisible(haveGxAward());
    // Pointers into the shared map, used only within this call. One kept longer would dangle as
    // soon as its demon is erased.
    std::vector<const GlMonsterUpRecord*> demons;
    for (const auto& [owner, demon] : GlMonsterUpData()) {
        demons.push_back(&demon);
    }
    if (demons.empty()) {
        widgets_->empty->setVisible(true);
        widgets_->pages->setVisible(false);
        widgets_->pageView->removeAllPages();
        // The detail window looks its demon up in the same map, so with no demons left it has
        // nothing to show and is closed as well.
        LoginWindows::close(eUI::UI_MOSHENDETAIL);
        return;
    }
    widgets_->empty->setVisible(false);
    widgets_->pages->setVisible(true);
    widgets_->pageView->removeAllPages();
    // `first` is the index of a page's first demon. Seven demons give 0, 3 and 6, so three pages,
    // the last with one demon on it.
    for (std::size_t first = 0; first < demons.size(); first += kPerPage) {
        widgets_->pageView->addPage(makePage(demons, first));
    }
}

// A page of demons from `first` on, bound and drawn as it is made.
engine::Node::Ptr MoShenLayer::makePage(const std::vector<const GlMonsterUpRecord*>& demons,
                                        std::size_t first) {
    engine::Node::Ptr page = pageModel_->clone();
    WidgetBinder slots = binderFor(*page, std::string(kLayout) + " page");
    for (std::size_t k = 0; k < kPerPage; ++k) {
        // The panels are numbered from 1, so `k` 0 looks for `Panel_01`. A panel the layout lacks
        // is passed over.
        engine::Node* slot = slots.maybe<engine::Node>("//Panel_0" + std::to_string(k + 1));
        if (slot == nullptr) {
            continue;
        }
        // Slots past the end are hidden. For the page from 6 of seven demons, slot 0 holds demon
        // 6, and slots 1 and 2, which would be 7 and 8, are hidden.
        const bool filled = first + k < demons.size();
        slot->setVisible(filled);
        if (filled) {
            WidgetBinder part = binderFor(*slot, std::string(kLayout) + " demon");
            updateItem(part, *demons[first + k]);
        }
    }
    return page;
}

void MoShenLayer::updateItem(WidgetBinder& part, const GlMonsterUpRecord& demon) {
    const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(demon.upid);
    const double percent = demon.maxhp > 0 ? std::floor(demon.curhp / demon.maxhp * 100) : 0;
    part.need<engine::ui::LoadingBar>("//ProgressBar_blood")->setPercent(static_cast<float>(percent));
    auto* name = part.need<engine::ui::Text>("//Label_name");
    auto* picture = part.need<engine::ui::ImageView>("//Image_1");
    // A demon without a table row keeps the name and picture of the page pattern; its blood bar,
    // finder and death mark are still drawn.
    if (row != nullptr) {
        DialogParts::paintName(name, row->name, row->color);
        if (const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row->portraitHeroId())) {
            GlobalFun::setHeroModle(picture, hero->modelID);
        }
        picture->setScale(kSlotPictureScale);
    }
    // The click handler gets its own copy of the id. The click comes later, when the record behind
    // `demon` may already be erased.
    const std::string owner = demon.ownerid;
    part.onClick("//Image_1", [this, owner] { showUI(eUI::UI_MOSHENDETAIL, MoShenInfoDialog::Args{owner}); });
    auto* finder = part.need<engine::ui::Text>("//Label_finder");
    const std::string found = gamedata::getConsStr(110337, {demon.ownername});
    // The finder's name takes the colour of his hero; with no row for that hero the text is set
    // without a change of colour.
    if (const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(demon.onwerdefid)) {
        DialogParts::paintName(finder, found, hero->color);
    } else {
        finder->setString(found);
    }
    auto* deathMark = part.need<engine::ui::Text>("//Label_status");
    deathMark->setVisible(demon.isDead);
    if (demon.isDead) {
        deathMark->setString(gamedata::getConsStr(110338));
    }
    UIExtends::setGray(picture, demon.isDead ? 1 : 0);
}

void MoShenLayer::updateSortTop(const pkt::SC_MonsterUpGetSortListRet& reply) {
    // Kept whole, since the ranking window is later opened with this reply and does not only need
    // the two ranks shown here.
    ranking_ = reply;
    widgets_->meritRank->setString(rankText(reply.mysort_gx));
    widgets_->damageRank->setString(rankText(reply.mysort_sh));
}

std::string MoShenAppearDialog::question(const GlMonsterUpRecord& demon) {
    const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(demon.upid);
    const std::int64_t colour = row != nullptr ? row->color : 0;
    static const std::vector<std::string> kWords{"普通", "普通", "勇猛", "无双", "疯狂", "无双", "无双"};
    // Colours 1 to 7 map to entries 0 to 6, and the range check keeps the index inside the list.
    // Colour 3 gives "勇猛"; a missing row counts as colour 0 and leaves the word and the name
    // empty, so the sentence still carries the level.
    const std::string word = colour >= 1 && colour <= 7 ? kWords[static_cast<std::size_t>(colour - 1)] : "";
    return gamedata::formatText(
        "英雄，发现%s的%s（%s级），是否前往攻打？",
        {word, row != nullptr ? row->name : std::string(), std::to_string(demon.monsterlevel)});
}

void MoShenAppearDialog::init(const UIArgs& args) {
    GameUI::init(args);
    // Has to run before `build`, which makes the question out of `args_`.
    args_ = readArgs<Args>(args);
}

void MoShenAppearDialog::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::ui::Text>("//Label_content")->setString(question(args_));
    binder.onClick("//Button_No", [this] {
        EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
        close();
    });
    binder.onClick("//Button_ok", [this] {
        EventManager::sendEvent(EVT::MOSHEN_COMEUP_FIGHT);
        // A demon that rises for the player is his own.
        openWindow(eUI::UI_MOSHENDETAIL, MoShenInfoDialog::Args{PlayerData::get().getPalyerId()});
        close();
    });
}
