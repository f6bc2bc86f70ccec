// The scripted first battle of a new character, entered as the main scene enters it: the record of each sex
// plays from the curtain through its talks and the heroes' entrances to BATTLE_OVER and the start bar, and
// bad record data is logged and never holds the road. Everything runs on virtual time.

#include "engine/base/SourceRoot.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/FirstBattle.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Bound handed to runUntil for a whole battle, so a road that stalls ends as a failed wait.
constexpr double kPlayLimit = 300;
// What the enemies of both waves of either record hold.
constexpr double kEnemyHp = 6000;

// Event handlers write what the road reports into the fields below, and the tests compare those
// records once playback has ended. A test enters with enterAsNewCharacter, which empties the
// records, and then usually plays on with playToStartBar, which also notes the entrances. Talks,
// results and the damage counter come from events, while entrances are found by looking at the
// figures.
class FirstBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FirstBattle::install();
        auto& services = SceneServices::get();
        // The lambda reads job when it is called, so changing the field before the next entry is
        // enough to change the character.
        services.playerJob = [this] { return job; };
        services.enterMainCall = [this] { ++enterMainCalls; };
        // A new character has seen no talk.
        services.getPosFlag = [this](int pos) { return flags.contains(pos); };
        // Seen talks are kept in a plain set that getPosFlag reads back, so clearing flags makes
        // the character new again.
        services.setPosFlag = [this](int pos) { flags.insert(pos); };
        services.sendChangeGuideEvent = [](int) {};
        PlayerData::reload();
        PlayerData::get().name = "新手";
        on(EVT::GUIDE_STORYSTART, [this](const EventArgs& args) {
            talks.push_back(args.get<int>(0));
            // The layer is noted at the moment the talk starts, because the table row changes over
            // time: 3 is expected during the battle and 4 once it is over.
            talkLayers.push_back(UiTable::row(eUI::UI_StoryTalk)->UiType);
        });
        on(EVT::BATTLE_OVER, [this](const EventArgs& args) {
            over.push_back(args.get<std::int64_t>(0));
            // Sampled inside the handler, since a look after the battle could not tell whether the
            // start bar came before or after BATTLE_OVER.
            startBarAtOver = client.isOpen(eUI::UI_STARTBAR);
        });
        on(EVT::BATTLE_SHOW_RESULT, [this](const EventArgs&) { ++results; });
        // Each update overwrites the last, so what remains at the end is the final state of the
        // running counter.
        on(EVT::BATTLE_UPDATE_HURT, [this](const EventArgs& args) { hurt = args.get<double>(0); });
    }

    // The handlers capture this fixture, so they have to be gone before it is destroyed. The
    // first-battle flag is static and would otherwise carry over into the next test.
    void TearDown() override {
        for (const EvtId id : registered_) {
            EventManager::removeObjectAllFunc(id, this);
        }
        BattleManager::setFirstBattle(false);
    }

    // Registers the handler under this fixture as its owner and remembers the id, which is how
    // TearDown knows what to remove. Handlers registered past this method would stay behind.
    void on(EvtId id, EventHandler handler) {
        EventManager::registEvent(id, std::move(handler), this);
        registered_.push_back(id);
    }

    // A fresh character of the job, just created, enters the main scene.
    void enterAsNewCharacter(int characterJob) {
        // The job, the cleared records and the first-battle flag must all be in place before
        // enterMainScene, as entering starts the battle. The clearing matters because some tests
        // enter several times with one fixture, and talks from an earlier round would be counted
        // again.
        job = characterJob;
        flags.clear();
        talks.clear();
        talkLayers.clear();
        over.clear();
        entrances.clear();
        standing_.clear();
        results = 0;
        enterMainCalls = 0;
        hurt = 0;
        startBarAtOver = false;
        BattleManager::setFirstBattle(true);
        client.enterMainScene();
    }

    // The player's heroes that came into sight since the last frame, as one entry.
    void watchEntrances() {
        // Runs on each poll of playToStartBar. If position 2 shows first and 1, 3, 4 and 5 show
        // together later, the result is {{2}, {1, 3, 4, 5}}. Positions are scanned upwards, so an
        // entry is always sorted.
        std::vector<int> arrived;
        for (int pos = 1; pos <= 6; ++pos) {
            const FighterPtr model = BattleDataPool::get().getHeroByPos(pos);
            const auto actor = model ? model->getActor() : nullptr;
            const engine::Node* root = actor ? actor->getRootNode() : nullptr;
            // The insert has to come last: it marks the position as standing, which must not
            // happen before the figure is visible. Its second value is false for a position
            // already noted, so a hero that hides and shows again is not a new entrance.
            if (root != nullptr && root->isVisible() && standing_.insert(pos).second) {
                arrived.push_back(pos);
            }
        }
        // Polls without an arrival leave no empty entry, so the list doesn't depend on the number
        // of frames.
        if (!arrived.empty()) {
            entrances.push_back(arrived);
        }
    }

    // Taps through the talks until the battle is over and the start bar shows.
    bool playToStartBar() {
        // The condition also does the work: it records entrances and taps talks away before it
        // answers. Without the tap an open talk would hold the battle until the limit.
        return client.runUntil(
            [this] {
                watchEntrances();
                if (client.isShown(eUI::UI_StoryTalk)) {
                    client.tap("//Panel_click");
                }
                // All three are needed, as BATTLE_OVER, the start bar and the closing of the
                // battle window are separate moments.
                return !over.empty() && client.isShown(eUI::UI_STARTBAR) && !client.isOpen(eUI::UI_BATTLE);
            },
            kPlayLimit);
    }

    // A file of the update folder, read in place of the shipped one.
    void overrideData(const std::string& name, const std::string& json) {
        const std::filesystem::path folder = client.tempDir() / "update_data";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader is pointed at the folder.
        std::ofstream(folder / (name + ".json")) << json;
        gamedata::loader().setUpdateDataFolder(folder.string() + "/");
    }

    // The talk tables read again; the pool reads its talk groups on its next clear.
    void reloadTalks() {
        // Both tables are read before the reset, because the reset is what makes the pool take its
        // talk groups from them.
        gamedata::loader().reloadConfig("storyTalkPoint");
        gamedata::loader().reloadConfig("fight_talk");
        BattleDataPool::get().reset();
    }

    TestClient client;
    int job = 1;
    std::set<int> flags;
    std::vector<int> talks;
    std::vector<int> talkLayers;
    std::vector<std::int64_t> over;
    // One inner list for each poll in which heroes appeared, holding their positions in rising
    // order.
    std::vector<std::vector<int>> entrances;
    int results = 0;
    int enterMainCalls = 0;
    double hurt = 0;
    bool startBarAtOver = false;

  private:
    // Positions already reported as an entrance since the last enterAsNewCharacter.
    std::set<int> standing_;
    std::vector<EvtId> registered_;
};

TEST_F(FirstBattleTest, EachSexPlaysItsRecordFromTheCurtainThroughTheEntrancesToTheStartBar) {
    // The job picks the record and the hero expected at its head: job 1 is led by 20001, job 0 by
    // 20002.
    struct Case {
        const char* name;
        int job;
        std::uint32_t mainHero;
    };
    for (const Case& c : {Case{"a male character", 1, 20001}, Case{"a female character", 0, 20002}}) {
        SCOPED_TRACE(c.name);
        enterAsNewCharacter(c.job);
        // Entering has to lead to the curtain and not to the start bar, which comes only when the
        // battle has ended.
        EXPECT_TRUE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
        EXPECT_FALSE(client.isOpen(eUI::UI_STARTBAR));
        const BattleDataPool& pool = BattleDataPool::get();
        EXPECT_EQ(pool.getBattleType(), eFightType::None);
        EXPECT_FALSE(pool.getCheckpointId().has_value());
        EXPECT_EQ(pool.getServerBattleType(), g_BattleType::BattlePlay);
        EXPECT_EQ(BattleManager::getBattleTalkGroupId(), std::optional<std::int64_t>(10000));
        const FighterGroupList* own = pool.getOneGroupHero(eArmyType::AT_Friend, 1);
        ASSERT_NE(own, nullptr);
        const auto lead =
            std::find_if(own->begin(), own->end(), [](const FighterPtr& f) { return f->battlePos == 2; });
        ASSERT_NE(lead, own->end());
        EXPECT_EQ((*lead)->defineid, c.mainHero) << "the character leads from position 2";

        ASSERT_TRUE(playToStartBar()) << "stuck at step " << BattleManager::getStepIndex();
        // Error lines are joined into one string, so a failure prints all of them at once instead
        // of a bare count.
        std::string errors;
        for (const engine::LogCapture::Line& line : client.log().lines()) {
            if (line.level == engine::log::Level::Error) {
                errors += "\n  " + line.text;
            }
        }
        EXPECT_EQ(errors, "") << "the road finds its armatures, bones and sounds in the shipped data";
        EXPECT_EQ(talks, (std::vector<int>{10001, 10002})) << "before wave 1, then as the heroes stand";
        EXPECT_EQ(talkLayers, (std::vector<int>{3, 3})) << "the tutorial's talks sit on the third layer";
        // Position 6 is scanned as well, so its absence here also says that no hero of the player
        // ever shows there.
        EXPECT_EQ(entrances, (std::vector<std::vector<int>>{{2}, {1, 3, 4, 5}}))
            << "position 2 enters first, then the others together";
        EXPECT_EQ(results, 0) << "a scripted battle has no result window";
        EXPECT_DOUBLE_EQ(hurt, kEnemyHp) << "every enemy of both waves fell";
        EXPECT_EQ(over, std::vector<std::int64_t>{eFightType::None});
        EXPECT_FALSE(startBarAtOver) << "the start bar waits for BATTLE_OVER";
        // The counter was set to zero before the entry, so this one call belongs to the road just
        // played. A record that isn't played makes none.
        EXPECT_EQ(enterMainCalls, 1) << "the enter-main routine runs once more";
        EXPECT_FALSE(BattleManager::isFirstBattle());
        // The talk window's layer is shared table data, so it must be back at 4 for the talks that
        // follow the battle.
        EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 4);
        // A total of zero steps shows that the pool no longer holds the record that was just
        // played.
        EXPECT_EQ(BattleDataPool::get().getTotalStep(), 0);
        EXPECT_TRUE(client.isShown(eUI::UI_Main)) << "the start bar opened the main city";
    }
}

// The pictures under the node that take the size of their art, where no art and no size list gives one: the
// art is not shipped, so each would stand as a default-sized placeholder over the field.
void collectUnsized(const engine::Node& node, std::set<std::string>& out) {
    // A hidden node leaves out its whole subtree, since nothing below it is drawn either. A
    // picture shown later is caught by a later scan, as out gathers over many calls.
    if (!node.isVisible()) {
        return;
    }
    // A path counts as unsized when it is not empty, the size list lacks it and no sprite frame
    // has that name. One source of a size is enough to pass.
    auto unsized = [&](const std::string& path) {
        if (!path.empty() && !engine::ui::TextureSizes::get().contains(path) &&
            !engine::ui::SpriteFrameCache::get().getSpriteFrameByName(path)) {
            out.insert(path);
        }
    };
    // The casts are tried in turn and the first match decides. A sprite that has a frame is passed
    // over, as its size comes from the frame and not from the texture.
    if (const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&node)) {
        if (!sprite->getSpriteFrame()) {
            unsized(sprite->getTexture());
        }
    } else if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node)) {
        // An image that doesn't adapt to its art has a size of its own, so missing art can't
        // change it.
        if (image->isIgnoreContentAdaptWithSize()) {
            unsized(image->getRenderFile());
        }
    } else if (const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(&node)) {
        // A bar takes the size of its art only where nobody gave it one.
        if (bar->getContentSize() == engine::ui::TextureSizes::get().defaultSize()) {
            // A size equal to the default is taken as the sign that nobody set one.
            unsized(bar->getTextureFile());
        }
    } else if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(&node)) {
        // Its cells are cut from the map's size unless the layout gave theirs.
        if (atlas->getItemHeight() == engine::ui::TextureSizes::get().defaultSize().height) {
            // The height stands for the whole cell here: equal to the default height, it shows
            // that the layout gave none.
            unsized(atlas->getCharMapFile());
        }
    }
    // Children are visited whatever the type of their parent, so pictures nested in a bar or an
    // image are found too.
    for (const engine::Node::Ptr& child : node.getChildren()) {
        collectUnsized(*child, out);
    }
}

// What the hit numbers on the field (picture-font labels of the word images) read as.
void collectNumbers(const engine::Node& node, std::set<std::string>& out) {
    // Only labels whose map file starts with the word-image prefix count, which keeps other atlas
    // texts out. Unlike the size scan, this one also looks at hidden nodes.
    if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(&node);
        atlas && atlas->getCharMapFile().starts_with("battle/text/word_")) {
        // Takes the string as shown, because the signs are what the test is after. The set folds
        // repeated numbers into one.
        out.insert(atlas->getShownString());
    }
    for (const engine::Node::Ptr& child : node.getChildren()) {
        collectNumbers(*child, out);
    }
}

TEST_F(FirstBattleTest, TheCurtainShowsALoadingSignUntilTheBattleWindowStandsBeneathIt) {
    enterAsNewCharacter(1);
    // The shared pointer keeps the curtain window alive while the raw pointer to its loading sign
    // is in use below.
    const std::shared_ptr<GameUI> curtain = client.window(eUI::UI_BATTLE_BEFORE_ANIM);
    ASSERT_TRUE(curtain && curtain->frameNode);
    const engine::Node* loading = engine::ui::findByName(curtain->frameNode.get(), "//Image_loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible()) << "no black screen before the battle";
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_BATTLE); }, 5));
    // The sign is looked at only while the curtain is open, as its node belongs to the curtain. If
    // both changes fall within the same wait there is nothing left to check.
    if (client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) {
        EXPECT_FALSE(loading->isVisible()) << "the field shows through once the battle window stands";
    }
}

TEST_F(FirstBattleTest, EveryPictureOnTheFieldHasASizeWithoutItsArtAndTheNumbersReadAsSigned) {
    enterAsNewCharacter(1);
    // Both sets grow over all polls, so a picture or number that stands for just a few frames is
    // still judged at the end.
    std::set<std::string> unsized;
    std::set<std::string> numbers;
    ASSERT_TRUE(client.runUntil(
        [&] {
            const engine::Scene* scene = engine::Director::get().getRunningScene();
            // Polls before a scene is running are passed over.
            if (scene != nullptr) {
                collectUnsized(*scene, unsized);
                collectNumbers(*scene, numbers);
            }
            if (client.isShown(eUI::UI_StoryTalk)) {
                client.tap("//Panel_click");
            }
            return !over.empty() && client.isShown(eUI::UI_STARTBAR);
        },
        kPlayLimit));
    EXPECT_EQ(unsized, std::set<std::string>{}) << "list them in res/texture_sizes.json";
    // The loop below would pass over an empty set without checking anything, so at least one
    // number has to be there.
    ASSERT_FALSE(numbers.empty()) << "the hits show their numbers";
    for (const std::string& number : numbers) {
        EXPECT_TRUE(number.starts_with("-") || number.starts_with("+")) << number;
        // In ASCII ':' and ';' come right after '9', so a digit atlas can hold extra pictures in
        // those cells. The shown text must have a real sign in their place.
        EXPECT_EQ(number.find_first_of(":;"), std::string::npos) << number << ": the art's stand-ins show";
    }
}

TEST_F(FirstBattleTest, BadRecordDataIsLoggedAndTheRoadStillReachesTheStartBar) {
    // One faulty data file and what must follow from it. Leaving out talks means that no talk may
    // start, which both talk cases rely on.
    struct Case {
        const char* name;
        const char* file;
        std::string json;
        // Played to BATTLE_OVER, or not played at all.
        bool plays;
        // The error line, where the data is at fault; a talk group without rows is none.
        const char* logged;
        std::vector<int> talks = {};
    };
    std::ifstream shipped(std::string(HG_SOURCE_ROOT) + "/data/battleInfoMan.json");
    // The extra parentheses around the first iterator are needed, as without them the line would
    // declare a function instead of a string.
    std::string record((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(record.empty());
    std::string unknownHero = record;
    // Swaps the first "20001" only. If the record had none, find would give npos and replace would
    // throw, so the case can't pass unnoticed with unchanged data.
    unknownHero.replace(unknownHero.find("20001"), 5, "29999");
    const Case cases[] = {
        {"talks without lines", "storyTalkPoint", R"({"1": []})", true, "对话数据错误，对话组id：10001"},
        {"a talk group without rows", "fight_talk",
         R"([{"defineid": 1, "group": 1, "TalkGroupId": 500, "Type": 1, "batchNum": 1, "batchType": 1}])",
         true, nullptr},
        {"an unknown hero", "battleInfoMan", unknownHero, true, "29999", {10001, 10002}},
        {"a record that is not JSON", "battleInfoMan", "{\"down\": [", false, "is not JSON"},
        {"a record without steps", "battleInfoMan", R"({"down": [{"fighterlist": [{"pos": 1, "maxhp": 10}]}],
            "up": [{"fighterlist": [{"pos": 7, "maxhp": 10}]}]})",
         false, "has no steps"},
        {"a hero on the enemy's positions", "battleInfoMan",
         R"({"down": [{"fighterlist": [{"pos": 9, "maxhp": 10}]}], "up": [{"fighterlist": [{"pos": 7,
            "maxhp": 10}]}], "battlequeue": [{"round": 1}]})",
         false, "has a fighter of the player at position 9"},
        {"a field of the wrong kind", "battleInfoMan", R"({"win": "yes"})", false, "battleInfoMan.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path that overrideData writes to, kept so that the file can be removed after
        // the case.
        const std::filesystem::path overridden =
            client.tempDir() / "update_data" / (std::string(c.file) + ".json");
        overrideData(c.file, c.json);
        reloadTalks();
        // Cleared after the reload, so the expected error must come from entering or playing and
        // not from an earlier case.
        client.log().clear();
        enterAsNewCharacter(1);
        if (c.plays) {
            EXPECT_TRUE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
            ASSERT_TRUE(playToStartBar()) << "stuck at step " << BattleManager::getStepIndex();
            EXPECT_EQ(over, std::vector<std::int64_t>{eFightType::None});
            EXPECT_EQ(talks, c.talks);
            // The usual entrances are expected in each played case, also with the unknown hero id:
            // bad data costs a log line and not a figure.
            EXPECT_EQ(entrances, (std::vector<std::vector<int>>{{2}, {1, 3, 4, 5}}));
        } else {
            EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
            EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR)) << "nothing to play: the start bar at once";
            // Lets some time pass first, so that a battle starting late would still be noticed by
            // the two checks below.
            client.runFor(1);
            EXPECT_TRUE(over.empty());
            EXPECT_EQ(enterMainCalls, 0);
        }
        // A null here skips the search, and containsError is never handed a null pointer.
        if (c.logged != nullptr) {
            EXPECT_TRUE(client.log().containsError(c.logged)) << c.logged;
        }
        EXPECT_FALSE(BattleManager::isFirstBattle()) << "the flag goes either way";
        EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 4);
        // Removing the file uncovers the shipped one, and the reload then replaces the talk tables
        // already in memory. Without both, the next case would start from this one's data.
        std::filesystem::remove(overridden);
        reloadTalks();
    }
}

}  // namespace
