// A new account played on in the window by mouse clicks and typed keys: past the guide it fights the
// chapters' newest checkpoints through the chapter book, the checkpoint map and its info panel until it is
// past level 10, opens the arena from the modes hub, drinks a stamina potion from the bag and renames itself
// from its role panel. Then the devserver and the client both restart on their stores, and the player logs
// in again and finds its coins, the partner in lineup position 2 and the chapters' stars as it left them.

#include "WindowSession.h"
#include "support/TempStore.h"

#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/CheckpointInfoUI.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/wanfa/WanFaUI.h"
#include "config/Config.h"
#include "devserver/DevServer.h"

#include "engine/net/NetManager.h"
#include "engine/net/TcpTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t kStaminaPotion = 40100;
constexpr const char* kNewName = "新的名号";

class WindowPlayOnTest : public WindowSession {
  protected:
    WindowPlayOnTest() : WindowSession(freshStoreOptions("hg_window_play_on")) {}
    ~WindowPlayOnTest() override {
        shell.reset();
        engine::HttpClient::get().cancelAll();
        if (restarted) {
            restarted->stop();
        }
        server.stop();
        removeTempStore(server.options().statePath);
    }

    // The game side's role and its state on the devserver that runs now.
    devserver::DevServer& running() { return restarted ? *restarted : server; }
    devserver::RoleState* held() {
        devserver::Session* session = running().latestSession(devserver::Side::Game);
        return session != nullptr ? running().roleState(*session) : nullptr;
    }
    devserver::Character* role() {
        devserver::Session* session = running().latestSession(devserver::Side::Game);
        return session != nullptr ? running().roleOf(*session) : nullptr;
    }

    bool shown(WindowId id) { return client.isShown(id); }

    // Back to the main city: a window's own way out where it has one, else the start bar's first tab.
    void toMainCity() {
        if (clickOn(eUI::UI_ArenaUI, "Button_back") || clickOn(eUI::UI_INVENTORY, "Button_close")) {
            return;
        }
        clickTab(1);
    }

    // The newest checkpoint of the main line, found as a player finds it: the start bar's chapter tab, the
    // newest chapter in the book, its newest checkpoint on the map, the challenge on its info panel.
    void fightOn() {
        const ChapterDataPool& pool = ChapterDataPool::get();
        const std::int64_t chapter = pool.getLatestChapterId(gamedata::eDupType::DT_Normal);
        // The count the level-5 guide row's item use offers is taken as it is; then the bag is left.
        if (clickOn(eUI::UI_QuickUseTypeOne, "Button_ok") || clickOn(eUI::UI_INVENTORY, "Button_close")) {
            return;
        }
        if (const auto info = client.window<CheckpointInfoUI>(eUI::UI_CHECKPOINT_INFO);
            info && shown(eUI::UI_CHECKPOINT_INFO)) {
            clickNode(*info->getChallengeBtn());
            return;
        }
        if (const auto map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            map && shown(eUI::UI_CHECKPOINT)) {
            if (map->chapterId() != chapter) {
                clickNode(*map->getBackBtn());
            } else if (engine::Node* figure =
                           map->getEnemyWidget(pool.getLatestCheckpointId(gamedata::eDupType::DT_Normal))) {
                clickNode(*figure);
            }
            return;
        }
        if (const auto book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
            book && shown(eUI::UI_CHAPTER)) {
            if (const std::optional<engine::Vec2> slot = slotOf(*book, chapter)) {
                click(*slot);
            }
            return;
        }
        clickTab(3);
    }

    // Where the chapter stands in the book, on its page.
    static std::optional<engine::Vec2> slotOf(const ChapterCartonUI& book, std::int64_t chapter) {
        const std::optional<int> index =
            ChapterDataPool::get().getChpaterIdx(gamedata::eDupType::DT_Normal, chapter);
        if (!index) {
            return std::nullopt;
        }
        constexpr int kSlots = ChapterBook::kSlotsPerPage;
        return book.slotCentre((*index - 1) / kSlots + 1, (*index - 1) % kSlots + 1);
    }

    // The stars of every main-line checkpoint the client has seen, by checkpoint.
    static std::map<std::int64_t, std::int64_t> stars() {
        std::map<std::int64_t, std::int64_t> out;
        const ChapterDataPool& pool = ChapterDataPool::get();
        for (const ChapterDataPool::ChapterInfo& chapter :
             pool.getAllChapterInfo(gamedata::eDupType::DT_Normal)) {
            if (const auto* list = pool.getAllCheckPoints(gamedata::eDupType::DT_Normal, chapter.DefineID)) {
                for (const ChapterDataPool::CheckpointInfo& record : *list) {
                    out[record.DefineID] = record.Star;
                }
            }
        }
        return out;
    }

    // The bag's use button on the stamina potion's cell, or null.
    engine::ui::Widget* potionButton() {
        const auto bag = client.window<InventoryUI>(eUI::UI_INVENTORY);
        for (int index = 1; bag && index <= 8; ++index) {
            engine::ui::Widget* button = bag->getObjectBtn(index);
            engine::Node* cell = button != nullptr ? button->getParent() : nullptr;
            const auto* name =
                cell != nullptr ? dynamic_cast<engine::ui::Text*>(under(*cell, "Label_name")) : nullptr;
            if (name != nullptr && name->getString() == "体力药水") {
                return button;
            }
        }
        return nullptr;
    }

    // The client and the devserver stop; a new devserver starts on the store and a new client (its start-up
    // from the login phase, a new window) on the same local store.
    void restartBoth() {
        shell.reset();
        engine::HttpClient::get().cancelAll();
        server.stop();
        client.restart(TestClient::Phase::Login);
        restarted.emplace(server.options());
        ASSERT_TRUE(restarted->start());
        restarted->attachToDirector();
        // What the fixture wires into a client, again for the new one.
        addLoginWindowRows();
        engine::net::NetManager::GetShareNetManager().setTransport(engine::net::makeTcpTransport());
        Config::get().SERVERLISTADDR = {restarted->serverListUrl()};
        Config::get().deployment.statisticsEndpoint = restarted->httpBase() + "/stat/collect";
        LoginSettings::get().announcementHost = restarted->httpBase();
        shell = shell::ClientShell::start(options);
        ASSERT_NE(shell, nullptr);
        client.enterLoginScene();
    }

    std::optional<devserver::DevServer> restarted;
};

TEST_F(WindowPlayOnTest, ANewAccountPlaysPastLevelTenUsesAPotionRenamesItselfAndFindsItAllAfterARestart) {
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    client.enterLoginScene();
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 900))
        << "the login, the first battle and the guide";

    // The chapters, until the level-up past 10 is closed and the guide rests again.
    const auto pastTen = [&] {
        return PlayerData::get().getLevel() > 10 && !client.isOpen(eUI::UI_BATTLE) &&
               !shown(eUI::UI_LevelupUI) && GuideManager::get().currentStep() == nullptr &&
               !shown(eUI::UI_WAITINGLAYER);
    };
    ASSERT_TRUE(playUntil(
        pastTen, [&] { fightOn(); }, 3000))
        << "level " << PlayerData::get().getLevel();
    ASSERT_NE(role(), nullptr);
    EXPECT_EQ(static_cast<std::int64_t>(role()->level), PlayerData::get().getLevel());
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 120));

    // The arena, from its tile in the modes hub.
    const int ladders = server.countReceived(packetId(PktType::C2S_ArenaPlayerList));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_ArenaUI) && !shown(eUI::UI_WAITINGLAYER); },
                          [&] {
                              const auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
                              if (hub && shown(eUI::UI_WanFaUI) && hub->enterAnimPlayFinish()) {
                                  clickNode(*hub->getBtn(1));
                              } else {
                                  clickTab(4);
                              }
                          },
                          60));
    EXPECT_GT(server.countReceived(packetId(PktType::C2S_ArenaPlayerList)), ladders)
        << "the ladder is asked for";
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 60));

    // A stamina potion from the bag.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_INVENTORY) && potionButton() != nullptr; },
                          [&] { clickTab(5); }, 30))
        << "the new account's stamina potions are in the bag";
    ASSERT_NE(held(), nullptr);
    const std::int64_t stamina = PlayerData::get().getTiLi();
    const std::uint32_t potions = held()->items.at(kStaminaPotion);
    clickNode(*potionButton());
    ASSERT_TRUE(playUntil(
        [&] {
            return shown(eUI::UI_CommonAwardTips) && !shown(eUI::UI_WAITINGLAYER) &&
                   PlayerData::get().getTiLi() != stamina;
        },
        [] {}, 10))
        << "the reward popup shows what the potion gave";
    EXPECT_EQ(PlayerData::get().getTiLi(), stamina + 25) << "a stamina potion gives 25 stamina";
    EXPECT_EQ(held()->stamina, static_cast<std::uint32_t>(stamina + 25)) << "and the server holds it";
    EXPECT_EQ(held()->items.at(kStaminaPotion), potions - 1);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kStaminaPotion),
              static_cast<std::int64_t>(potions - 1));
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 60));

    // The rename, from the role panel the main city's status strip opens; the first costs 200 diamonds.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_RoleInfo); },
                          [&] { clickOn(eUI::UI_Main, "Panel_RoleInfo"); }, 30));
    EXPECT_TRUE(client.text("//Label_TiLiPro").starts_with(std::to_string(stamina + 25) + "/"))
        << "the role panel shows the stamina: " << client.text("//Label_TiLiPro");
    const double diamonds = held()->money.at(RewardType::liquan);
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_RoleChangeNameUI); },
                          [&] { clickOn(eUI::UI_RoleInfo, "Button_modifName"); }, 30));
    auto* box = dynamic_cast<engine::ui::EditBox*>(client.find("//TextField_1"));
    ASSERT_NE(box, nullptr);
    clickNode(*box);
    client.runFor(0.5);
    ASSERT_TRUE(box->isEditing()) << "the click opens the keyboard";
    typeLine(kNewName);
    client.runFor(0.5);
    EXPECT_EQ(box->getText(), kNewName);
    EXPECT_FALSE(box->isEditing()) << "the return key ends the editing";
    ASSERT_TRUE(
        playUntil([&] { return !client.isOpen(eUI::UI_RoleChangeNameUI) && !shown(eUI::UI_WAITINGLAYER); },
                  [&] { clickOn(eUI::UI_RoleChangeNameUI, "Button_ok"); }, 30))
        << "the answer closes the box";
    EXPECT_EQ(PlayerData::get().name, kNewName);
    EXPECT_EQ(role()->name, kNewName);
    EXPECT_DOUBLE_EQ(held()->money.at(RewardType::liquan), diamonds - 200);
    EXPECT_DOUBLE_EQ(PlayerData::get().getNewUnBind(), diamonds - 200);
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 60)) << "the connection holds";

    // What the player leaves behind.
    const double coins = PlayerData::get().getBind();
    const std::string partner = FormationTable::get().uuidAt(2, FormationPosType::partner);
    EXPECT_FALSE(partner.empty()) << "a partner stands in lineup position 2";
    const std::map<std::int64_t, std::int64_t> starsLeft = stars();
    ASSERT_EQ(starsLeft.size(), 5u) << "the checkpoints of chapters 1 and 2";
    for (const auto& [checkpoint, star] : starsLeft) {
        EXPECT_GT(star, 0) << "checkpoint " << checkpoint << " was won";
    }

    ASSERT_NO_FATAL_FAILURE(restartBoth());
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 120)) << "the login again";
    EXPECT_EQ(PlayerData::get().name, kNewName);
    EXPECT_EQ(PlayerData::get().getBind(), coins);
    EXPECT_EQ(FormationTable::get().uuidAt(2, FormationPosType::partner), partner);
    // The stars as the chapter maps show them.
    for (const auto& [checkpoint, star] : starsLeft) {
        const gamedata::DupCheckPointRow* row = fuben::checkpointRow(checkpoint);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(playUntil(
            [&, chapter = row->EnterChapter, id = checkpoint] {
                const auto map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
                return map && shown(eUI::UI_CHECKPOINT) && map->chapterId() == chapter &&
                       ChapterDataPool::get().getCheckpointInfo2(gamedata::eDupType::DT_Normal, id) !=
                           nullptr;
            },
            [&, chapter = row->EnterChapter] {
                const auto map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
                const auto book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
                if (map && shown(eUI::UI_CHECKPOINT)) {
                    if (map->chapterId() != chapter) {
                        clickNode(*map->getBackBtn());
                    }
                } else if (book && shown(eUI::UI_CHAPTER)) {
                    if (const std::optional<engine::Vec2> slot = slotOf(*book, chapter)) {
                        click(*slot);
                    }
                } else {
                    clickTab(3);
                }
            },
            60))
            << "the map of checkpoint " << checkpoint;
        EXPECT_EQ(ChapterDataPool::get().getCheckpointInfo2(gamedata::eDupType::DT_Normal, checkpoint)->Star,
                  star)
            << "checkpoint " << checkpoint;
    }
    for (const auto& line : client.log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
