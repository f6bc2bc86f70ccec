#include "game/login/LoginRoadFixture.h"

#include "engine/render/GameWindow.h"
#include "engine/ui/Layout.h"

#include "app/ui/GameUI/eUI.h"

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

    // An opaque screen on the lowest layer, where the login window stands (its own background is not drawn at
    // the tip's place here): the tip must be drawn over it.
    auto cover = engine::ui::Layout::create();
    cover->setContentSize({640, 960});
    cover->setBackGroundColorType(engine::ui::BackGroundColorType::Solid);
    cover->setBackGroundColor({0, 90, 200});
    client.scene().bottomLayer->addChild(cover);
    // Over it the tip looks as it does alone: nothing of the layers below is drawn over it.
    const std::vector<std::uint32_t> overLogin = pixels(box);
    cover->setVisible(false);
    for (const UIDataPtr& entry : client.scene().getOrderlyUiDatas()) {
        if (entry->ui.get() != tip.get() && entry->ui->frameNode) {
            entry->ui->frameNode->setVisible(false);
        }
    }
    const std::vector<std::uint32_t> alone = pixels(box);
    EXPECT_EQ(overLogin, alone) << "the tip is drawn over the login window";
    tip->frameNode->setVisible(false);
    EXPECT_NE(pixels(box), alone) << "and it is drawn at all";
}

}  // namespace
