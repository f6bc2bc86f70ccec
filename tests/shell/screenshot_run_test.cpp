#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginAutopilot.h"
#include "app/ui/guide/GuideManager.h"
#include "shell/ClientShell.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The screenshot mode as `scripts/run --screenshots` runs it, in-process with the game's modules: the
// autopilot walks the login road against the devserver, the shell follows the guide from the first battle
// on, draws offscreen and saves a picture of each window once it has been drawn on top.
class ScreenshotRunTest : public LoginRoadFixture {
  protected:
    // From the login screen, the module list loading behind it as the game loads it.
    ScreenshotRunTest() : LoginRoadFixture(TestClient::Phase::Login) {
        dir = client.tempDir() / "screenshots";
        options.screenshotDir = dir.string();
        // Small frames keep the sanitizer build quick; the mode is the same at any size.
        options.window.width = 320;
        options.window.height = 480;
        Config::get().deployment.statisticsEndpoint = server.httpBase() + "/stat/collect";
    }
    ~ScreenshotRunTest() override { LoginAutopilot::stop(); }

    std::filesystem::path dir;
    shell::ShellOptions options;
};

TEST_F(ScreenshotRunTest, TheAutopilotsRoadSavesAPictureOfEachWindowUpToTheBag) {
    auto shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr);
    client.enterLoginScene();
    LoginAutopilot::start();
    ASSERT_TRUE(client.runUntil([&] { return shell->finished(); }, 900))
        << "the road follows the guide and reaches the bag";

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), shell->screenshots().size())
        << "every saved picture is reported, nothing else is there";
    const std::regex name(R"((\d{3})-([A-Za-z0-9_]+)\.png)");
    std::set<std::string> classes;
    // Each picture's pixels, and the file first holding them.
    std::map<std::string, std::string> pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(files[i], parts, name)) << files[i];
        EXPECT_EQ(std::stoul(parts[1].str()), i + 1) << "numbered in order from 001";
        classes.insert(parts[2].str());
        SDL_Surface* picture = IMG_Load((dir / files[i]).c_str());
        ASSERT_NE(picture, nullptr) << files[i] << " is a PNG";
        EXPECT_EQ(picture->w, 320);
        EXPECT_EQ(picture->h, 480);
        const auto* pixels = static_cast<const char*>(picture->pixels);
        const auto [seen, fresh] =
            pictures.emplace(std::string(pixels, static_cast<std::size_t>(picture->pitch) *
                                                     static_cast<std::size_t>(picture->h)),
                             files[i]);
        EXPECT_TRUE(fresh) << files[i] << " is the picture of " << seen->second;
        SDL_FreeSurface(picture);
    }
    for (const char* window : {"LoginUI", "BattleUI", "CheckpointUI", "MainUI", "InventoryUI"}) {
        EXPECT_TRUE(classes.count(window)) << window;
    }
    EXPECT_FALSE(classes.count("StartBarUI"))
        << "the start bar lies over every picture it is in, naming none";
    EXPECT_NE(files.back().find("InventoryUI"), std::string::npos) << "the bag ends the road";
    EXPECT_TRUE(client.isShown(eUI::UI_INVENTORY)) << "opened from the start bar through the touch path";
    EXPECT_TRUE(tipShown("注册成功")) << "a fresh account registered on the way";
    EXPECT_EQ(GuideManager::get().currentRow(), 0) << "the guide rests: its rows were played to their ends";
    for (const auto& line : client.log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
