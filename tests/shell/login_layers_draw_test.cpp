#include "game/login/LoginRoadFixture.h"

#include "engine/render/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The login scene drawn offscreen as the player sees it: what its top layer holds (tips, message boxes,
// the waiting layer) is drawn over the login windows, not hidden under them.
class LoginLayersDrawTest : public LoginRoadFixture {
  protected:
    // The frame's pixels inside the design rectangle.
    std::vector<std::uint32_t> pixels(const engine::Rect& design) {
        window->drawFrame();
        std::vector<std::uint32_t> out;
        const engine::Vec2 a = window->toWindow({design.minX(), design.maxY()});
        const engine::Vec2 b = window->toWindow({design.maxX(), design.minY()});
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                out.push_back(window->pixel(x, y));
            }
        }
        return out;
    }

    std::unique_ptr<engine::render::GameWindow> window;
};

TEST_F(LoginLayersDrawTest, TheRegistrationTipIsDrawnOverTheLoginScreen) {
    engine::render::WindowOptions options;
    options.offscreen = true;
    window = engine::render::GameWindow::open(options);
    ASSERT_NE(window, nullptr);
    openLogin();
    ASSERT_TRUE(waitFor([this] { return tipShown("注册成功") && client.isShown(eUI::UI_CommonUIShowTips); }));
    ASSERT_TRUE(client.isShown(eUI::UI_LOGIN));
    const std::shared_ptr<GameUI> tip = client.window(eUI::UI_CommonUIShowTips);
    ASSERT_TRUE(tip && tip->frameNode);
    engine::Node* text = under(*tip->frameNode, "Text_1");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(client.text("//Text_1"), "注册成功");
    const engine::Rect box = text->getWorldBoundingBox();

    const std::vector<std::uint32_t> withTip = pixels(box);
    tip->frameNode->setVisible(false);
    const std::vector<std::uint32_t> without = pixels(box);
    EXPECT_NE(withTip, without) << "the tip shows where it stands, over the login window";
}

}  // namespace
