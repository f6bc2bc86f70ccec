// The daily sign-in page within the activity window: the window's header of activity tabs stands over the top
// of its page view, so every button and list of both pages lies below it, and the grid's first row can be
// seen.

#include "game/signin/SignInFixture.h"

#include "app/ui/activity/ActivityDaily.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"

#include <string>
#include <vector>

namespace {

class DailyPageFitTest : public signintest::SignInTest {
  protected:
    // The height of the activity window's page view: a page's part above it lies under the header.
    static float pageViewHeight() {
        const engine::Node::Ptr main = engine::ui::LayoutLoader::load("activity_ActivityMainLayer.csb");
        engine::Node* view = main ? engine::ui::findByName(main.get(), "//Panel_pageView") : nullptr;
        return view != nullptr ? view->getContentSize().height : 0;
    }
    // "name (top y)" of each shown button and scroll view of the tree whose top passes the height.
    static void above(const engine::Node& node, float height, std::vector<std::string>& out) {
        if (!node.isVisible()) {
            return;
        }
        const bool wanted = dynamic_cast<const engine::ui::Button*>(&node) != nullptr ||
                            dynamic_cast<const engine::ui::ScrollView*>(&node) != nullptr;
        const float top = node.getWorldBoundingBox().maxY();
        if (wanted && top > height + 1) {
            out.push_back(node.getName() + " (" + std::to_string(static_cast<int>(top)) + ")");
        }
        if (dynamic_cast<const engine::ui::ScrollView*>(&node) != nullptr) {
            return;  // its rows scroll under its own clip
        }
        for (const engine::Node::Ptr& child : node.getChildren()) {
            above(*child, height, out);
        }
    }
};

TEST_F(DailyPageFitTest, BothPagesLieBelowTheActivityHeader) {
    const float height = pageViewHeight();
    ASSERT_GT(height, 0);
    const std::shared_ptr<ActivityDaily> daily = openPage<ActivityDaily>(ActivityType::Daily);
    ASSERT_TRUE(daily);
    for (const char* page : {"Panel_page1", "Panel_page2"}) {
        engine::Node* shown = under(*daily, page);
        ASSERT_NE(shown, nullptr) << page;
        if (!shown->isVisible()) {
            ASSERT_TRUE(engine::ui::tap(*under(*daily, "Button_exdaily")));
            client_->step();
        }
        ASSERT_TRUE(shown->isVisible()) << page;
        std::vector<std::string> faults;
        above(*shown, height, faults);
        EXPECT_TRUE(faults.empty()) << page << " reaches under the header at " << height << ": "
                                    << ::testing::PrintToString(faults);
    }
}

}  // namespace
