/*
 * Lists past champions and switches to a detail page when a champion's formation arrives. build
 * makes the rows from the window's arguments; a row's button sends a request, and the reply comes
 * back as an event to onChampion, which fills the page and swaps it with the list. The list and
 * the page take turns, and the close button swaps them back.
 */
#include "app/ui/PeakArena/PeakArenaLastWinnerUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ListView.h"

HG_REGISTER_WINDOW(PeakArenaLastWinnerUI);

void PeakArenaLastWinnerUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registMember<&PeakArenaLastWinnerUI::onChampion>();
}

void PeakArenaLastWinnerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto& pageModel = binder.ref<engine::Node>("//PageModel");
    WidgetBinder page(*this, pageModel, std::string(kLayout) + " PageModel");
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
        .listView = binder.ref<engine::ui::ListView>("//ListView_winner"),
        .page = pageModel,
        .pageHero = page.ref<engine::ui::Widget>("//Panel_hero"),
        .pageName = page.ref<engine::ui::Text>("//Text_title"),
    };
    binder.onClick("//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    page.onClick("//Button_pageClose", [this] {
        widgets_->page->setVisible(false);
        widgets_->listView->setVisible(true);
    });
    widgets_->page->setVisible(false);
    // The first row of the layout serves as the template, so it has to be set as the model before
    // the items are removed.
    if (widgets_->listView->getItemCount() > 0) {
        widgets_->listView->setItemModel(widgets_->listView->getItems().front());
        widgets_->listView->removeAllItems();
    }
    const std::size_t shown = engine::ui::ListView::shownRows(args_.list.size(), "peak arena winners");
    // Without a model no row can be made, and the loop ends at once instead of reading an item
    // that is not there.
    for (std::size_t i = 0; i < shown && widgets_->listView->getItemModel(); ++i) {
        widgets_->listView->pushBackDefaultItem();
        engine::Node* item = widgets_->listView->getItem(i);
        WidgetBinder row(*this, *item, std::string(kLayout) + " winner row");
        const pkt::TopArenaPlayerData& winner = args_.list[i];
        PeakArenaView::drawHead(PeakArenaView::bindHead(row), winner);
        PeakArenaView::drawName(row.need<engine::ui::Text>("//Text_name"), winner.name, winner.color);
        row.need<engine::ui::Text>("//Text_server")->setString(winner.servername);
        // The term comes from the position, index 0 being term 1, so the list has to arrive oldest
        // first and without gaps.
        row.need<engine::ui::Text>("//Text_term")->setString("第" + std::to_string(i + 1) + "期");
        row.need<engine::ui::Text>("//Text_level")->setString(PeakArenaView::levelText(winner.level));
        // The id and server are copied, so the click handler does not depend on the list entry.
        const std::string pid = winner.pid;
        const std::uint32_t gsid = winner.gsid;
        // Look type 1 marks a past champion; its answer is the event that onChampion handles.
        row.onClick("//Button_look", [pid, gsid] { reqPeakArenaFinalFormation(pid, gsid, 1); });
    }
}

void PeakArenaLastWinnerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void PeakArenaLastWinnerUI::onChampion(const evt::PEAKARENA_UPDATE_LASTCHAMPION& champion) {
    // The first partner supplies the model, so an empty formation changes nothing and the list
    // stays up.
    if (champion.formation.partnerlist.empty()) {
        return;
    }
    const pkt::OnePartner& hero = champion.formation.partnerlist.front();
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero.defineid);
    // The hero's own model is the default; a dress that resolves for the champion's job replaces
    // it.
    std::int64_t model = GlobalFun::getTuPoFaceModel(hero.defineid, hero.tplevel, hero.fslevel).model;
    if (const auto dress =
            GlobalFun::getFashionFaceModeByJob(champion.formation.dressid, champion.formation.job)) {
        model = dress->model;
    }
    GlobalFun::setHeroModle(widgets_->pageHero, model);
    // A hero without a table row falls back to colour 1.
    PeakArenaView::drawName(widgets_->pageName, champion.formation.name, row != nullptr ? row->color : 1);
    widgets_->listView->setVisible(false);
    widgets_->page->setVisible(true);
}
