#include "support/TestClient.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/daijinquan/DaijinquanWindowIds.h"
#include "shell/ClientShell.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Two full-screen windows of their own colours, so that a picture tells which one it shows.
class ShotRedUI : public GameUI {
  public:
    void build() override { paint({200, 40, 40}); }

  protected:
    void paint(engine::Color3B colour) {
        auto panel = engine::ui::Layout::create();
        panel->setContentSize({640, 960});
        panel->setBackGroundColorType(engine::ui::BackGroundColorType::Solid);
        panel->setBackGroundColor(colour);
        frameNode->addChild(panel);
    }
};
class ShotBlueUI : public ShotRedUI {
  public:
    void build() override { paint({40, 40, 200}); }
};
// Shows its colour only after an entrance of one second, as the level-up window fades its content in.
class ShotEnteringUI : public ShotRedUI {
  public:
    void build() override {
        paint({40, 200, 40});
        runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                           engine::CallFunc::create([this] { entered_ = true; })));
    }
    bool isEntering() const override { return !entered_; }

  private:
    bool entered_ = false;
};
// A small panel, drawn over the window below as the floating tips are.
class ShotTipUI : public GameUI {
  public:
    void build() override {
        auto panel = engine::ui::Layout::create();
        panel->setContentSize({200, 60});
        panel->setPosition({220, 450});
        panel->setBackGroundColorType(engine::ui::BackGroundColorType::Solid);
        panel->setBackGroundColor({240, 240, 40});
        frameNode->addChild(panel);
    }
};
HG_REGISTER_WINDOW(ShotRedUI);
HG_REGISTER_WINDOW(ShotTipUI);
HG_REGISTER_WINDOW(ShotBlueUI);
HG_REGISTER_WINDOW(ShotEnteringUI);

namespace {

constexpr WindowId kRed = eUI::UI_LevelPackageMain;
constexpr WindowId kBlue = eUI::UI_DAIJINQUAN_MENU;
constexpr WindowId kEntering = eUI::UI_DAIJINQUAN_LOG;
// An overlay of the screenshot mode: it never names a picture another window shares.
constexpr WindowId kTip = eUI::UI_CommonUIShowTips;

class ScreenshotNamingTest : public ::testing::Test {
  protected:
    ScreenshotNamingTest() {
        for (const auto& [id, name] :
             {std::pair{kRed, "ShotRedUI"}, std::pair{kBlue, "ShotBlueUI"},
              std::pair{kEntering, "ShotEnteringUI"}, std::pair{kTip, "ShotTipUI"}}) {
            UiRow row;
            row.defineid = toInt(id);
            row.ClassName = name;
            row.IsSingle = 1;
            row.HideOther = id == kTip ? 0 : 1;
            row.UiType = id == kTip ? 4 : 1;
            UiTable::setRow(row);
        }
        dir = client.tempDir() / "shots";
        options.screenshotDir = dir.string();
        options.window.width = 64;
        options.window.height = 96;
    }

    // The saved pictures named for `className`.
    std::size_t savedAs(const shell::ClientShell& shell, const std::string& className) const {
        const std::string suffix = "-" + className + ".png";
        return static_cast<std::size_t>(std::count_if(
            shell.screenshots().begin(), shell.screenshots().end(),
            [&](const std::string& path) { return path.size() > suffix.size() && path.ends_with(suffix); }));
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TestClient client;
    std::filesystem::path dir;
    shell::ShellOptions options;
};

// The fault this guards: each opening was saved a fixed number of frames later, so two windows opened
// together were saved from the same frame, the lower one under its own name showing the other.
TEST_F(ScreenshotNamingTest, AWindowCoveredBeforeItWasDrawnIsSavedOnlyOnceItIsOnTop) {
    auto shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr);
    client.enterMainScene();
    client.runFor(1);
    const std::size_t before = shell->screenshots().size();

    client.open(kRed);
    client.open(kBlue);
    client.runFor(1);
    ASSERT_EQ(shell->screenshots().size(), before + 1) << "only the window on top is saved";
    EXPECT_NE(shell->screenshots().back().find("-ShotBlueUI.png"), std::string::npos)
        << shell->screenshots().back();

    client.close(kBlue);
    client.runFor(1);
    ASSERT_EQ(shell->screenshots().size(), before + 2) << "the red window, back on top, is saved then";
    EXPECT_NE(shell->screenshots().back().find("-ShotRedUI.png"), std::string::npos)
        << shell->screenshots().back();
    EXPECT_EQ(files().size(), shell->screenshots().size());
}

// The fault this guards: the level-up window was saved a few frames after it opened, before its content
// had faded in, so its picture showed no text.
TEST_F(ScreenshotNamingTest, AWindowThatIsStillEnteringIsSavedOnlyOnceItsEntranceHasPlayed) {
    auto shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr);
    client.enterMainScene();
    client.runFor(1);
    const std::size_t before = shell->screenshots().size();

    client.open(kEntering);
    client.runFor(0.6);
    EXPECT_EQ(shell->screenshots().size(), before) << "not while it enters";
    client.runFor(0.8);
    ASSERT_EQ(shell->screenshots().size(), before + 1) << "saved once it has entered";
    EXPECT_NE(shell->screenshots().back().find("-ShotEnteringUI.png"), std::string::npos)
        << shell->screenshots().back();
}

// The fault this guards: windows due in the same frame were each saved, one picture under several names (a
// window and the tip over it, the start bar and the chat buttons), and a screen seen again was saved again.
TEST_F(ScreenshotNamingTest, EachPictureIsSavedOnceNamedForTheWindowOnTop) {
    auto shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr);
    client.enterMainScene();
    client.runFor(1);
    const std::size_t before = shell->screenshots().size();

    client.open(kRed);
    client.open(kTip);
    client.runFor(1);
    ASSERT_EQ(shell->screenshots().size(), before + 1) << "the window and the tip over it share one picture";
    EXPECT_EQ(savedAs(*shell, "ShotRedUI"), 1U) << shell->screenshots().back();
    EXPECT_EQ(savedAs(*shell, "ShotTipUI"), 0U) << "an overlay does not name a picture it shares";

    client.close(kTip);
    client.close(kRed);
    client.runFor(1);
    const std::size_t between = shell->screenshots().size();
    client.open(kRed);
    client.open(kTip);
    client.runFor(1);
    EXPECT_EQ(shell->screenshots().size(), between) << "the same screen again is not saved again";
    EXPECT_EQ(files().size(), shell->screenshots().size());
}

}  // namespace
