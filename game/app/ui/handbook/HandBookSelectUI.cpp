/*
 * Builds one panel per camp and fills it from the hero atlas. The widgets are bound once in
 * build() and kept in camps_, which the two draw methods walk afterwards, so build() has to run
 * before either of them. Each show redraws counts and red points, while the red point event
 * redraws the points alone. The window keeps no atlas data of its own and reads it afresh on every
 * draw.
 */
#include "app/ui/handbook/HandBookSelectUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/handbook/HandBookPartnerUI.h"
#include "app/ui/handbook/HandbookWindowIds.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <string>

HG_REGISTER_WINDOW(HandbookSelectUI);

namespace {

// Paired by index with kAtlasCamps: the first panel belongs to camp 1, the last to camp 4.
// Reordering one list without the other opens the wrong camp.
constexpr std::array<const char*, 4> kCampPanels{"Panel_shanliang", "Panel_xiee", "Panel_shouzu",
                                                 "Panel_zhongli"};
// Red to green, as the count texts are named.
constexpr std::array<std::int64_t, 5> kQualities{6, 5, 4, 3, 2};
// Paired by index with kQualities, so the first name shows quality 6 and the last quality 2. The
// strings are looked up in the layout and must keep its spelling; the caption has the same name
// with "Tag" appended.
constexpr std::array<const char*, 5> kCountTexts{"hunshhong", "hunshicheng", "hunshizi", "hunshilan",
                                                 "hunshilv"};

}  // namespace

void HandbookSelectUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_close", [this] {
        close();
        EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
    });
    auto* background = binder.need<engine::ui::ImageView>("//Image_bg");
    background->setTouchEnabled(true);
    background->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) {
            close();
        }
    });
    // Emptied first, so that building again does not append a second set of camps.
    camps_.clear();
    for (std::size_t i = 0; i < kAtlasCamps.size(); ++i) {
        // The child names are the same in all four panels, so each panel gets its own binder to
        // search in.
        WidgetBinder cell =
            binderFor(binder.ref<engine::ui::Layout>(std::string("//") + kCampPanels[i]), kCampPanels[i]);
        const Camp& camp = camps_.emplace_back(Camp{
            .camp = kAtlasCamps[i],
            .red = cell.ref<engine::ui::ImageView>("//Image_red"),
            .counts = refsOf<engine::ui::Text, 5>([&](std::size_t q) -> engine::ui::Text& {
                return cell.ref<engine::ui::Text>(std::string("//") + kCountTexts[q]);
            }),
            .captions = refsOf<engine::ui::Text, 5>([&](std::size_t q) -> engine::ui::Text& {
                return cell.ref<engine::ui::Text>(std::string("//") + kCountTexts[q] + "Tag");
            }),
        });
        // Copied out because `camp` refers into camps_, and a later emplace_back may move the
        // elements; the click handler outlives this loop pass.
        const std::int64_t campId = camp.camp;
        const auto open = [this, campId] {
            showUI(eUI::UI_HandBookPartnerUI, HandBookPartnerUI::Args{.camp = campId});
        };
        cell.onClick<engine::ui::Button>("//Button", open);
        auto* back = cell.need<engine::ui::ImageView>("//Image_back");
        back->setTouchEnabled(true);
        GlobalFun::BindClickEventWithCtrl(back, open);
    }
    registEvent(EVT::HANDBOOK_UPDATE_RED_POINT, [this](const EventArgs&) { drawRedPoints(); });
}

void HandbookSelectUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    drawCounts();
    drawRedPoints();
}

void HandbookSelectUI::drawCounts() {
    const NewHandBookData& atlas = g_getNewHandBookData();
    const auto magenta = GlobaVar::COLOR_3B::MAGENTA;
    for (const Camp& camp : camps_) {
        for (std::size_t q = 0; q < kQualities.size(); ++q) {
            const AtlasInfo info = atlas.getHandBookInfo(camp.camp, kQualities[q]);
            // With 3 of 12 heroes collected the text reads "3/12". A pair without shown heroes
            // reads "0/0" and takes the complete colour too.
            camp.counts[q]->setString(std::to_string(info.havecnt) + "/" + std::to_string(info.cnt));
            // Once complete it stays so while the window exists: a collected hero is never lost.
            if (info.havecnt == info.cnt) {
                const engine::Color4B colour{magenta.r, magenta.g, magenta.b, 255};
                camp.counts[q]->setTextColor(colour);
                camp.captions[q]->setTextColor(colour);
            }
        }
    }
}

void HandbookSelectUI::drawRedPoints() {
    const NewHandBookData& atlas = g_getNewHandBookData();
    for (const Camp& camp : camps_) {
        camp.red->setVisible(atlas.checkOneFaction(camp.camp));
    }
}
