// A daily task's go button in the window, by mouse clicks: from the main city's task button, the row of the
// main-line dungeon task (完成N次普通副本) sends the player to the main-line chapters, the feature its row
// names. The road looks only at the window reached.

#include "WindowSession.h"
#include "support/TempStore.h"

#include "devserver/DevServer.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include "app/ui/GameUI/eUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace daytaskgo {
namespace {

constexpr std::size_t kGuideWords = 16;

class WindowDayTaskGoTest : public WindowSession {
  protected:
    WindowDayTaskGoTest() : WindowSession(freshStoreOptions("hg_window_day_task_go")) {}
    ~WindowDayTaskGoTest() override { endOnOwnStore(); }

    // The go button of the shown task row whose text names the main-line dungeon, or null.
    engine::Node* dungeonTaskGo() {
        engine::Node* root = client.find("//Panel_list");
        std::vector<engine::Node*> pending{root != nullptr ? root : client.find("//Panel_Root")};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            if (node == nullptr || !node->isVisible()) {
                continue;
            }
            for (const engine::Node::Ptr& child : node->getChildren()) {
                pending.push_back(child.get());
            }
            const auto* desc =
                node->getName() == "Label_desc" ? dynamic_cast<engine::ui::Text*>(node) : nullptr;
            if (desc != nullptr && desc->getString().find("普通副本") != std::string::npos) {
                engine::Node* go = engine::ui::findByName(node->getParent(), "//Button_go");
                if (go != nullptr && go->isVisible()) {
                    return go;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(WindowDayTaskGoTest, TheDungeonTasksGoButtonOpensTheMainLineChapters) {
    devserver::Account* account = server.accounts().byName("hero001");
    ASSERT_NE(account, nullptr);
    ASSERT_FALSE(account->roles.empty());
    account->roles.front().level = 60;
    account->roles.front().guide.assign(kGuideWords, 0xFFFFFFFFu);
    storeAccount("hero001", "246810");
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    client.enterLoginScene();
    ASSERT_TRUE(playUntil(
        [&] {
            const GameScene* scene = GameScene::current();
            return scene != nullptr && scene->isMainScene && client.isShown(eUI::UI_Main) &&
                   !client.isShown(eUI::UI_WAITINGLAYER);
        },
        [&] { clickTab(1); }, 300))
        << "the login";

    ASSERT_TRUE(playUntil([&] { return client.isShown(eUI::UI_DayTask) && dungeonTaskGo() != nullptr; },
                          [&] { clickOn(eUI::UI_Main, "Button_day_task"); }, 30))
        << "the task window lists the main-line dungeon task with its go button";
    clickNode(*dungeonTaskGo());
    client.runFor(3);
    EXPECT_TRUE(client.isShown(eUI::UI_CHAPTER))
        << "the go button reaches the chapters; the screen shows " << screen();
}

}  // namespace
}  // namespace daytaskgo
