// The help window and the full-screen layers: rows from the help table, their heights, closing by touch;
// the flash that runs its callback and closes; the empty layer and the shade.

#include "PopupFixture.h"

#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/FullLightUI.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/armature/ArmatureData.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ListView.h"

namespace popups_testing {
namespace {

// Sets the two members the rows show; any other member keeps its default.
HelpSection section(std::string title, std::string desc) {
    HelpSection entry;
    entry.title = std::move(title);
    entry.desc = std::move(desc);
    return entry;
}

class HelpAndLayersTest : public PopupTest {};

// Opens the window by the id of a help entry and checks the rows against the table: their order,
// their texts, and a height that depends on the number of lines.
TEST_F(HelpAndLayersTest, HelpRowsComeFromTheHelpTableInOrderAndGrowWithTheirDescriptions) {
    GlobalFun::showHelp(1);
    auto help = client->window<HelpUI>(eUI::UI_HELP);
    ASSERT_TRUE(help) << "showHelp opened no help window";
    ASSERT_EQ(help->list()->getItemCount(), 3u);
    // Searches inside the given row, because the rows and their template share the same widget
    // names and a search over the whole window could find another one's label.
    const auto rowText = [&](std::size_t row, const char* name) {
        return dynamic_cast<engine::ui::Text*>(
                   engine::ui::findByName(help->list()->getItem(row), std::string("//") + name))
            ->getString();
    };
    EXPECT_EQ(rowText(0, "Label_panjunTitle"), "英雄分解");
    EXPECT_EQ(rowText(2, "Label_panjunTitle"), "注意");
    EXPECT_EQ(rowText(1, "Label_panjun"), "分解返还大部分升级、突破资源。\n橙色英雄还可获得将魂。");

    const engine::Node* rowTemplate = client->find("//Panel_Content/Panel_item");
    const float templateHeight = rowTemplate->getContentSize().height;
    // The template's label is one line high, which makes its height the unit by which a row grows.
    const float lineHeight = engine::ui::findByName(rowTemplate, "//Label_panjun")->getContentSize().height;
    EXPECT_FLOAT_EQ(help->list()->getItem(0)->getContentSize().height, templateHeight)
        << "a one-line description keeps the template height";
    // The description of row 1 holds one line break, so it has two lines and the row is the
    // template's height plus one line.
    EXPECT_FLOAT_EQ(help->list()->getItem(1)->getContentSize().height, templateHeight + lineHeight)
        << "a second line adds exactly its height";
    const engine::Node* row = help->list()->getItem(1);
    // The offsets are taken from the row's top, since y grows upwards. In a taller row the title
    // stays 10 below the top edge and the description starts 39 below it, so the extra height
    // opens up underneath.
    EXPECT_FLOAT_EQ(engine::ui::findByName(row, "//Label_panjunTitle")->getParent()->getPositionY(),
                    row->getContentSize().height - 10);
    EXPECT_EQ(engine::ui::findByName(row, "//Label_panjun")->getPosition(),
              (engine::Vec2{40, row->getContentSize().height - 39}));
    EXPECT_TRUE(row->isVisible());
    EXPECT_FALSE(rowTemplate->isVisible()) << "the template stays hidden";
}

TEST_F(HelpAndLayersTest, TheHelpListHoldsAsManyRowsAsEntriesAndATouchClosesIt) {
    // Hands the entries over directly, so the row count depends on the arguments and not on the
    // help table.
    client->open(eUI::UI_HELP,
                 HelpUI::Args{.entries = {section("一", "甲"), section("二", "乙"), section("三", "丙")}});
    EXPECT_EQ(client->window<HelpUI>(eUI::UI_HELP)->list()->getItemCount(), 3u);
    client->close(eUI::UI_HELP);
    client->step();
    client->open(eUI::UI_HELP, HelpUI::Args{.entries = {section("一", "甲")}});
    auto help = client->window<HelpUI>(eUI::UI_HELP);
    // One row, not four: nothing is carried over from the first opening.
    EXPECT_EQ(help->list()->getItemCount(), 1u);
    EXPECT_GT(client->find("//Image_click_continue")->getNumberOfRunningActions(), 0u) << "the hint blinks";

    // A touch outside the list (the list keeps its own touches for scrolling).
    ASSERT_TRUE(client->tapAt({10, 10}));
    EXPECT_TRUE(client->isOpen(eUI::UI_HELP)) << "the closing animation plays first";
    // Longer than the closing animation, so the window is gone afterwards although it was still
    // open right after the touch.
    client->runFor(0.2);
    EXPECT_FALSE(client->isOpen(eUI::UI_HELP));
}

TEST_F(HelpAndLayersTest, AMissingHelpRowIsLoggedAndOpensNothing) {
    GlobalFun::showHelp(999);
    EXPECT_FALSE(client->isOpen(eUI::UI_HELP));
    // The log entry is the trace that an unknown id leaves, as no window appears.
    EXPECT_TRUE(client->log().containsError("no help entry 999"));
}

TEST_F(HelpAndLayersTest, TheFlashRunsItsCallbackAndClosesAndDropsItsAnimationData) {
    // A flash of 0.5 s.
    client->writeResource(FullLightUI::kEffectFile, R"({"armatures": [{"name": "effect_fulllight", "fps": 30,
        "bones": ["light"], "movements": [{"name": "play", "frames": 15, "loop": false}]}]})");
    int calls = 0;
    bool openAtCallback = false;
    GlobalFun::showFullLight([&] {
        ++calls;
        // The state has to be noted inside the callback: by the time runFor returns the window is
        // closed, and the order could no longer be seen.
        openAtCallback = client->isOpen(eUI::UI_FullLightUI);
    });
    auto light = client->window<FullLightUI>(eUI::UI_FullLightUI);
    ASSERT_TRUE(light);
    ASSERT_NE(light->light(), nullptr);
    EXPECT_EQ(light->light()->getName(), "ArmatureNode_light");
    EXPECT_TRUE(light->light()->isVisible()) << "the flash plays";
    EXPECT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(FullLightUI::kEffectFile));

    client->runFor(0.4);
    EXPECT_EQ(calls, 0) << "the flash is still playing";
    client->runFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openAtCallback) << "the callback runs just before the window closes";
    EXPECT_FALSE(client->isOpen(eUI::UI_FullLightUI));
    // The data is registered while the flash plays and dropped on closing, so each opening has to
    // load it again. The second opening below relies on that.
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(FullLightUI::kEffectFile));

    client->open(eUI::UI_FullLightUI);
    client->runFor(1.2);
    EXPECT_FALSE(client->isOpen(eUI::UI_FullLightUI)) << "without a callback it just closes";
}

TEST_F(HelpAndLayersTest, TheEmptyLayerAndTheShadeStayUntilTheirOpenerClosesThem) {
    int calls = 0;
    client->open(eUI::UI_Empty);
    client->open(eUI::UI_FullScreenShadeUI, UICallback([&] { ++calls; }));
    // Three seconds without input show that neither window closes by itself after a while.
    client->runFor(3);
    EXPECT_TRUE(client->isShown(eUI::UI_Empty));
    EXPECT_TRUE(client->isShown(eUI::UI_FullScreenShadeUI));
    EXPECT_NE(client->window(eUI::UI_FullScreenShadeUI)->frameNode->getChildrenCount(), 0u) << "its layout";
    client->close(eUI::UI_FullScreenShadeUI);
    client->close(eUI::UI_Empty);
    client->step();
    // Read after both windows are closed, so it covers the closing as well as the time they were
    // open.
    EXPECT_EQ(calls, 0) << "the shade never calls its callback";
    EXPECT_FALSE(client->isOpen(eUI::UI_Empty));
}

}  // namespace
}  // namespace popups_testing
