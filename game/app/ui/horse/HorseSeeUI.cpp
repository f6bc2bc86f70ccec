/*
 * Shows the results of past races as pages that can be turned by swipe or button. The window opens
 * without any results; they arrive with the HORSE_LOOKBACK event, which hands its record to
 * addHorseList. That method groups the entries by race, copies a hidden model page for each race
 * and fills the copy before adding it to the page view.
 */
#include "app/ui/horse/HorseSeeUI.h"

#include "app/public/HorseRacePacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/horse/HorseDraw.h"
#include "app/ui/horse/HorseEvents.h"
#include "app/ui/horse/HorseMainUI.h"

#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(HorseSeeUI);

void HorseSeeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    // The button handlers and addHorseList read these references without a test, so they are bound
    // before anything can call them.
    widgets_ = Widgets{
        .none = binder.ref<engine::Node>("//Text_no"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_1"),
        .pageModel = binder.ref<engine::ui::Widget>("//Panel_page"),
    };
    // The "no records" text stays hidden until an empty record has really arrived, so it does not
    // flash up while waiting.
    widgets_->none->setVisible(false);
    widgets_->pages->setCustomScrollThreshold(kTurnPoints);
    // The model is only a pattern for cloning and is never shown itself.
    widgets_->pageModel->setVisible(false);
    binder.onClick("//Button_next",
                   [this] { widgets_->pages->scrollToPage(widgets_->pages->getCurrentPageIndex() + 1); });
    binder.onClick("//Button_last", [this] {
        // On the first page the index is 0, and one less would ask for page -1.
        if (widgets_->pages->getCurrentPageIndex() > 0) {
            widgets_->pages->scrollToPage(widgets_->pages->getCurrentPageIndex() - 1);
        }
    });
    registEvent([this](const evt::HORSE_LOOKBACK& review) { addHorseList(review.record); });
    registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) {
                    GlobalFun::showErroTips(HorseMainUI::kEnded);
                    close();
                }),
                this);
}

void HorseSeeUI::addHorseList(const pkt::SC_HorseInfoRet& record) {
    if (record.Horse_Team.empty()) {
        widgets_->none->setVisible(true);
        return;
    }
    // The map gathers entries that may arrive mixed and sorts the races by number. Entries for
    // races 12, 11, 12 give a page for 11 with one horse, then a page for 12 with two.
    std::map<std::uint16_t, std::vector<pkt::One_Horse_Main>> races;
    for (const pkt::One_Horse_Main& entry : record.Horse_Team) {
        races[entry.defineid].push_back(entry);
    }
    const engine::Color4B black{0, 0, 0, 255};
    for (const auto& [race, entries] : races) {
        engine::Node::Ptr page = widgets_->pageModel->clone();
        // The clone is taken from the hidden model, so it has to be made visible.
        page->setVisible(true);
        page->setPosition(0, 0);
        // Each page repeats the same widget names, so each gets a binder of its own, rooted at the
        // clone.
        WidgetBinder binder = binderFor(*page, std::string(kLayout) + " page");
        auto* title = binder.need<engine::ui::Text>("//Text_title");
        title->setString("第" + std::to_string(race) + "期");
        title->enableOutline(black);
        // All places start hidden and an entry reveals its own. A race with entries for places 1
        // and 3 only shows those two.
        for (int place = 1; place <= 4; ++place) {
            binder.need<engine::Node>("//horse_" + std::to_string(place))->setVisible(false);
        }
        for (const pkt::One_Horse_Main& entry : entries) {
            // The page has slots for places 1 to 4 only; a ranking of 0 or 5 has no widget to look
            // up.
            if (entry.Ranking < 1 || entry.Ranking > 4) {
                continue;
            }
            const std::string slotName = "//horse_" + std::to_string(entry.Ranking);
            engine::Node* slot = binder.need<engine::Node>(slotName);
            slot->setVisible(true);
            auto* rank = binder.need<engine::ui::Text>(slotName + "/Text_rank");
            rank->setString("第" + std::to_string(entry.Ranking) + "名");
            rank->enableOutline(black);
            const HorseDataRow* row = HorseDraw::horseRow(entry.Horse_Id);
            // The animation gets a holder node as large as the slot, so it plays on a child and
            // not on the slot that carries the texts.
            engine::Node::Ptr holder = engine::Node::create();
            holder->setName("Node_ani");
            holder->setContentSize(slot->getContentSize());
            slot->addChild(holder);
            HorseDraw::playOn(holder.get(), row != nullptr ? row->horseEffect + "_daiji" : "");
            auto* name = binder.need<engine::ui::Text>(slotName + "/horse_name");
            name->setString(row != nullptr ? row->horsename : "");
            name->enableOutline(black);
        }
        widgets_->pages->addPage(page);
    }
}
