// The forbidden-land tower window over the devserver: opened from the mode hub's tile, a run from layer 1
// through won stages, a box stage leading to the box window and the bonus choice, and a lost stage ending
// the run with the result, the layer list and the secret offer; a run in progress opening on its stage
// page; two held boxes blocking a fight. The tower's other windows are probes here: the case plays their
// part through the arguments they were opened with.

#include "game/login/LoginRoadFixture.h"
#include "support/DataFolder.h"
#include "support/ProbeWindow.h"

#include "devserver/DevServerTower.h"

#include "app/global/EventManager.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/Shen_JZDnew/GodAddressUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdJieSuanUI.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/shenjinzhidi/SjzdSecretUI.h"
#include "app/ui/wanfa/WanFaUI.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Plays the tower window against a development server: a test sets the server's record of the
// player, lets a request or the hub's tile open the window, and follows what the replies make it
// show. The neighbouring windows are replaced by probes that keep their opening arguments, so a
// test closes the probe and calls the saved callback to move the run on. Battles and their result
// windows are real. The server's record, the client's protocol object and the window are three
// separate views of one run, and the tests wait for replies before comparing them. The drawing
// helpers at the top tell whether a node is really visible to the player.
constexpr std::int64_t kNow = 1798606800;

// Walks the shown nodes under `node` in the renderer's order (children below z-order 0, the node, the other
// children) with the opacity each is drawn at, its parents' included.
template <class Draw>
void inDrawOrder(const engine::Node& node, float opacity, Draw&& draw) {
    // A hidden node ends the walk for its whole subtree, since its children are not drawn either.
    if (!node.isVisible()) {
        return;
    }
    // Opacity multiplies down the tree: a node at half opacity under a parent at half opacity is
    // drawn at about a quarter.
    const float drawn = opacity * static_cast<float>(node.getOpacity()) / 255.0f;
    std::vector<const engine::Node*> children;
    for (const engine::Node::Ptr& child : node.getChildren()) {
        children.push_back(child.get());
    }
    // The sort has to be stable, because siblings with the same z-order are drawn in the order
    // they were added.
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    // The children are already sorted, so this one position splits them into those drawn before
    // the node and those drawn after it.
    const auto firstOver = std::find_if(children.begin(), children.end(), [](const engine::Node* child) {
        return child->getLocalZOrder() >= 0;
    });
    for (auto it = children.begin(); it != firstOver; ++it) {
        inDrawOrder(**it, drawn, draw);
    }
    draw(node, drawn);
    for (auto it = firstOver; it != children.end(); ++it) {
        inDrawOrder(**it, drawn, draw);
    }
}

// The name of a picture drawn after `node` over its centre, at an opacity that hides what lies under it, and
// not part of `own` (the node's cell: a sealed layer shows its seal on purpose); empty when the player sees
// the node. A missing picture is drawn as an opaque box.
std::string drawnOver(const engine::Node& root, const engine::Node& node, const engine::Node& own) {
    // Only the centre of the node is tested. A picture that overlaps just an edge does not count
    // as covering it.
    const engine::Rect box = node.getWorldBoundingBox();
    const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    bool passed = false;
    std::string cover;
    inDrawOrder(root, 1.0f, [&](const engine::Node& drawn, float opacity) {
        // Nothing counts as a cover until the walk has met the node itself, as whatever is drawn
        // earlier lies beneath it. The node must therefore be shown under root; for a hidden one
        // the result is empty too, so visibility has to be checked separately.
        if (&drawn == &node) {
            passed = true;
            return;
        }
        // After the first cover is found the walk still runs to its end, but later nodes are
        // ignored, so the name returned is that of the lowest cover. Anything drawn below half
        // opacity is taken to let the node show through.
        if (!passed || !cover.empty() || own.isAncestorOf(&drawn) || opacity < 0.5f) {
            return;
        }
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(&drawn);
        const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&drawn);
        const auto* button = dynamic_cast<const engine::ui::Button*>(&drawn);
        const auto* layout = dynamic_cast<const engine::ui::Layout*>(&drawn);
        // Plain containers span large areas without painting anything, so a node counts only if it
        // has an image, a texture, a sprite frame or a background of its own.
        const bool picture =
            (image != nullptr && !image->getRenderFile().empty()) ||
            (sprite != nullptr && (!sprite->getTexture().empty() || !sprite->getSpriteFrameName().empty())) ||
            (button != nullptr && !button->getNormalFile().empty()) ||
            (layout != nullptr &&
             (layout->getBackGroundColorType() != engine::ui::BackGroundColorType::None ||
              !layout->getBackGroundImageFile().empty()));
        if (picture && drawn.getWorldBoundingBox().containsPoint(centre)) {
            cover = drawn.getName();
        }
    });
    return cover;
}

// Returns a copy of the first argument the probe was opened with, so the callbacks inside it can
// still be called after the probe is closed. Args must be the very type the tower passed when it
// opened that window.
template <class Args>
Args argsOf(const std::shared_ptr<ProbeWindowUI>& probe) {
    return probe->opened.get<Args>(0);
}

// Shared steps for the tower tests. The usual order is logIn, changes to the returned server
// record, then opening the tower by openFromHub or Msg_getAllInfo, and only then the helpers that
// use window().
class TowerWindowTest : public LoginRoadFixture {
  protected:
    // Fixes the clock before the login. The login itself is left to each test, because the tests
    // need the returned record to prepare the server's side.
    void SetUp() override { engine::Clock::setFixed(static_cast<double>(kNow)); }

    // Logged in at a level that opens the tower, with the tower's other windows as probes.
    devserver::TowerRole* logIn() {
        // Returns the server's own record of the player's tower, not a copy: what a test writes
        // there shows up in the next reply, and what a fight changes can be read back. The result
        // is null when the login failed, so each test asserts it before use.
        devserver::Character* role = logInToMainCity();
        if (role == nullptr) {
            return nullptr;
        }
        guid = role->guid;
        PlayerData::get().level = 30;
        // The probes are set up before the tower can open any of these windows. Windows that only
        // some tests need, such as the sweep, tip and charge windows, are added by those tests.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_SJZDNEW_JSBOX, eUI::UI_SJZDNEW_SELECTSHUXING, eUI::UI_SJZDNEW_JIESUANUI,
                 eUI::UI_SJZDNEW_SELECTDEFFICULTYUI, eUI::UI_SJZDSecret, eUI::UI_CommonUIMsgBox,
                 eUI::UI_SJZDNEW_JIANGLIYULAN}) {
            probeWindow(id);
        }
        return &devserver::tower::roleOf(server, guid);
    }

    std::shared_ptr<GodAddressUI> window() {
        // Looks the window up at every call and can give null while the tower is not open, which
        // is why the waiting conditions test it first.
        return client.window<GodAddressUI>(eUI::UI_SJZDNEW_GODADDRESSUI);
    }
    std::shared_ptr<ProbeWindowUI> probe(WindowId id) { return client.window<ProbeWindowUI>(id); }

    // The tower through the hub's tile, as the player goes in.
    bool openFromHub() {
        client.open(eUI::UI_WanFaUI);
        client.runFor(0.3);
        // The hub asks for data this server does not keep; its wait would cover the hub.
        client.close(eUI::UI_WAITINGLAYER);
        auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
        engine::Node* tile =
            hub ? engine::ui::findByName(hub->frameNode.get(), std::string("//") + WanFaUI::modes()[2].panel)
                : nullptr;
        if (tile == nullptr || !engine::ui::tap(*tile)) {
            ADD_FAILURE() << "the tower tile";
            return false;
        }
        // Being shown is not enough: page() is still 0 until the window has settled on the layer
        // list or the stage page, so both are awaited before the client is left to become idle.
        return waitFor([this] {
                   return client.isShown(eUI::UI_SJZDNEW_GODADDRESSUI) && window()->page() != 0;
               }) &&
               idle();
    }

    bool onStagePage() {
        // Also usable when nothing opened the window directly, since the reply to Msg_getAllInfo
        // opens it. Idle follows so that no request is still under way when a test starts counting
        // packets.
        return waitFor([this] { return window() && window()->page() == GodAddressUI::STAGE_PAGE; }) && idle();
    }

    // Taps the stage's monster; true when the difficulty window opened for it.
    bool touchStage(std::size_t stage) {
        // A difficulty window left from an earlier touch would make this one look successful, so
        // it is closed first.
        client.close(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI);
        engine::ui::Widget* monster = window()->stageMonster(stage);
        // Several tests expect false from this method for a blocked fight. The added failure keeps
        // an absent stage from passing as such a refusal.
        if (monster == nullptr) {
            ADD_FAILURE() << "no stage " << stage;
            return false;
        }
        engine::ui::tap(*monster);
        client.step();
        return client.isShown(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI);
    }

    // The fight of the current stage as the difficulty window starts it, played through the battle window,
    // and the result window tapped away, which ends it. `boxes`: the held boxes once the fight's replies are
    // in.
    void fight(std::uint8_t difficulty, std::uint8_t boxes) {
        // The assertions in this helper return only from the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The stage is read once at the start,
        // because winning moves the window on to the next one.
        const int stage = window()->stageIdx();
        ASSERT_TRUE(touchStage(static_cast<std::size_t>(stage))) << "stage " << stage;
        const auto chosen = argsOf<SjzdSelectDefficulty::Args>(probe(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI));
        EXPECT_EQ(chosen.layer, 1u);
        EXPECT_EQ(chosen.stageId, stage) << "layer 1's stage ids are its stage numbers";
        // The server's count covers the whole test, so each fight is measured against the number
        // before it.
        const int battles = server.countReceived(packetId(PktType::CS_Sjzd_Battle));
        // The difficulty window is a probe and starts nothing, so its part is done here: the stage
        // and the battle type are set first, then the request is sent with the difficulty.
        Shen_JZDProtocol::get().setSjzdLevel(stage);
        BattleDataPool::get().setBattleType(eFightType::FT_SJZD);
        Msg_SelectBattle(difficulty);
        ASSERT_TRUE(idle());
        ASSERT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_Battle)), battles + 1);
        // The box count arrives with the replies to the fight, before the battle has been played
        // to its end. It is the total held, not the number dropped: 2 means an older box is still
        // there.
        ASSERT_TRUE(waitFor([boxes] { return Shen_JZDProtocol::get().BoxDuidieNum == boxes; })) << int{boxes};
        ASSERT_TRUE(client.runUntil(
            [this] { return client.isShown(eUI::UI_SJZD_WIN) || client.isShown(eUI::UI_SJZD_LOSE); }, 300))
            << "stuck at step " << BattleManager::getStepIndex();
        // Either outcome is accepted; the tests set a loss on the server beforehand and check its
        // effects afterwards. Tapping the result window away is what carries the run on.
        const WindowId result = client.isShown(eUI::UI_SJZD_WIN) ? eUI::UI_SJZD_WIN : eUI::UI_SJZD_LOSE;
        ASSERT_TRUE(tapAway(result, "Panel_Bg"));
        EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI)) << "the difficulty window closes";
    }

    bool settled(int stage) {
        // Asks for the stage and for a run still going, so a window that has dropped back to the
        // layer list does not pass.
        return waitFor([this, stage] { return window()->stageIdx() == stage && window()->isBattle(); });
    }

    // Filled by logIn and needed as the key for the server's tower functions, so setStageOutcome
    // can be called only after it.
    std::string guid;
};

TEST_F(TowerWindowTest, ALayerRunFromTheHubThroughBoxStagesToALostStageAndBackToTheList) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->freetimes = 2;
    // The sample table drops boxes after stages 1 and 3 of layer 1; the server agrees.
    held->boxStages = {1, 3};
    // The loss is fixed for stage 4 whatever the difficulty. Stages 1 to 3 are won before it,
    // which leaves the best stage at 3 in the texts checked at the end.
    devserver::tower::setStageOutcome(server, guid, 4, false);
    ASSERT_TRUE(openFromHub());

    auto tower = window();
    ASSERT_EQ(tower->page(), GodAddressUI::MAIN_PAGE) << "no run: the layer list";
    // The message calls front() on the list of misses. It is evaluated only when the expectation
    // fails, that is when the list has an entry, so an empty list is no problem here.
    EXPECT_TRUE(tower->bindMisses().empty()) << tower->bindMisses().front();
    ASSERT_EQ(tower->layerList()->getItemsNum(), 10);
    EXPECT_EQ(tower->layerList()->getCurPageIndex(), 1);
    EXPECT_TRUE(tower->challengeButton(1)->isVisible());
    EXPECT_FALSE(tower->challengeButton(2)->isVisible());
    EXPECT_EQ(client.text("//Text_maxLayer"), "一层塔0关");
    EXPECT_FALSE(client.find("//Panel_secret")->isVisible()) << "no offer yet";

    ASSERT_TRUE(engine::ui::tap(*tower->challengeButton(1)));
    ASSERT_TRUE(onStagePage()) << "the entry's layer detail shows the stages";
    EXPECT_EQ(server.lastReceived<pkt::CS_Sjzd_EnterLayer>(packetId(PktType::CS_Sjzd_EnterLayer))->layer, 1u);
    EXPECT_EQ(tower->stageList()->getItemsNum(), 5);
    EXPECT_EQ(tower->stageIdx(), 1);
    EXPECT_EQ(client.text("//Text_layerName"), "神禁之地一层");
    // Five stages at up to three stars each make the 15. The fights below add 3, 2 and 1 stars for
    // difficulties 3, 2 and 1, so the text moves to 3, 5 and 6.
    EXPECT_EQ(client.text("//Text_runStar"), "0/15");
    EXPECT_FALSE(touchStage(2)) << "only the current stage fights";

    // Stage 1 drops a box: the box window on its contents page, then, once the kept box has landed, the
    // bonus choice.
    ASSERT_NO_FATAL_FAILURE(fight(3, 1));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDNEW_JSBOX); }));
    // The arguments are copied now, while the probe is open; their callback is needed after it has
    // been closed.
    const auto box = argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX));
    EXPECT_EQ(box.page, LocBox::LOCBOX_GET);
    EXPECT_EQ(box.layer, 1u);
    EXPECT_NE(box.afterFight, 0) << "opened right after a fight";
    EXPECT_FALSE(tower->heldBox()->isVisible()) << "hidden while the box window shows the box";
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING)) << "the bonus choice comes after the box";
    ASSERT_TRUE(settled(2));
    EXPECT_FALSE(tower->stagePanel(1)->isVisible()) << "cleared stages hide";
    EXPECT_EQ(client.text("//Text_runStar"), "3/15");
    client.close(eUI::UI_SJZDNEW_JSBOX);
    ASSERT_TRUE(box.callback);
    // Tells the tower that the box window was left with no opening bought, so the box is still
    // held. The flight starts here, and until it lands both the next fight and the bonus choice
    // have to wait.
    box.callback(0, false);
    EXPECT_TRUE(tower->heldBox()->isVisible()) << "the kept box flies to its place";
    EXPECT_FALSE(touchStage(2)) << "no fight while it flies";
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING)) << "nor the bonus choice";
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING); }));
    const auto asked = packetId(PktType::CS_Sjzd_GetChoosePropInfo);
    ASSERT_TRUE(waitFor([&] { return server.countReceived(asked) == 1; })) << "the offer is asked for";
    EXPECT_EQ(server.lastReceived<pkt::CS_Sjzd_GetChoosePropInfo>(asked)->layer, 1u);
    // The offer itself is the attribute window's business; this server leaves it unanswered.
    client.close(eUI::UI_WAITINGLAYER);
    const auto choice = argsOf<SJZDSelcectShuxing::Args>(probe(eUI::UI_SJZDNEW_SELECTSHUXING));
    EXPECT_EQ(choice.layer, 1u);
    client.close(eUI::UI_SJZDNEW_SELECTSHUXING);
    // A purchase reply built by hand and given to the callback as the attribute window would do;
    // its two attributes must appear in the run's bonus text as +5% and +10%.
    pkt::SC_Sjzd_ChooseProp bought;
    bought.attrlist = {{"atk", 5}, {"hp", 10}};
    ASSERT_TRUE(choice.callback);
    choice.callback(bought, {});
    EXPECT_TRUE(client.find("//Panel_bonus")->isVisible());
    EXPECT_NE(client.text("//Text_bonus").find("+5%\n"), std::string::npos) << client.text("//Text_bonus");
    EXPECT_NE(client.text("//Text_bonus").find("+10%\n"), std::string::npos);

    // One box is expected again because the box from stage 1 is still held; stage 2 adds none.
    ASSERT_NO_FATAL_FAILURE(fight(2, 1));
    ASSERT_TRUE(settled(3));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX)) << "stage 2 drops no box";
    EXPECT_EQ(client.text("//Text_runStar"), "5/15");

    // Stage 3 drops a second box while one is held: first the question; No keeps the old box and opens the
    // offer page.
    ASSERT_NO_FATAL_FAILURE(fight(1, 2));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));
    const auto question = argsOf<CommonUIMsBox::Args>(probe(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(question.text, "Vashtor，又到了开启宝箱的时刻，是否放弃以前的宝箱?");
    client.close(eUI::UI_CommonUIMsgBox);
    ASSERT_TRUE(question.cancel);
    // The two answers lead to different places: cancel opens the offer page, while giving the old
    // boxes up would send CS_Sjzd_CancelBoxAward, whose count is checked to be still 0.
    question.cancel();
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_JSBOX));
    const auto offer = argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX));
    EXPECT_EQ(offer.page, LocBox::LOCBOX_FX);
    EXPECT_NE(offer.afterFight, 0);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_CancelBoxAward)), 0) << "No gives nothing up";
    ASSERT_TRUE(settled(4));
    client.close(eUI::UI_SJZDNEW_JSBOX);
    offer.callback(0, false);
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING); }));
    client.close(eUI::UI_WAITINGLAYER);
    const auto second = argsOf<SJZDSelcectShuxing::Args>(probe(eUI::UI_SJZDNEW_SELECTSHUXING));
    client.close(eUI::UI_SJZDNEW_SELECTSHUXING);
    // An empty reply means that nothing was bought. The bonus text must keep its earlier entries
    // rather than be cleared.
    second.callback(std::nullopt, {});
    EXPECT_NE(client.text("//Text_bonus").find("+5%"), std::string::npos) << "no purchase keeps the list";
    EXPECT_EQ(client.text("//Text_runStar"), "6/15");

    // Stage 4 is lost: the run result, then the layer list with the secret offer opening by itself.
    // The two held boxes are given up first, as the player must before any fight.
    ASSERT_TRUE(devserver::tower::pushBoxState(server, 5, 0, 1));
    ASSERT_TRUE(waitFor([] { return Shen_JZDProtocol::get().BoxDuidieNum == 0; }));
    ASSERT_NO_FATAL_FAILURE(fight(3, 0));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDNEW_JIESUANUI); }));
    EXPECT_EQ(held->curlayer, 0u) << "the lost fight ended the run";
    const auto result = argsOf<SjzdJieSuanUI::Args>(probe(eUI::UI_SJZDNEW_JIESUANUI));
    EXPECT_EQ(result.layer, 1u);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret));
    client.close(eUI::UI_SJZDNEW_JIESUANUI);
    ASSERT_TRUE(result.callback);
    // The way back to the list belongs to the settlement's callback. Before it runs, the secret
    // offer must not be open, as checked above.
    result.callback();
    ASSERT_TRUE(waitFor([this] { return window()->page() == GodAddressUI::MAIN_PAGE; }) && idle());
    EXPECT_FALSE(window()->isBattle());
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDSecret)) << "the waiting offer opens once";
    EXPECT_TRUE(client.find("//Panel_secret")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(client.find("//Image_secretZhekou"))->getRenderFile(),
              "activity/50.png");
    EXPECT_EQ(window()->layerList()->getCurPageIndex(), 1) << "back on the layer last played";
    EXPECT_EQ(client.text("//Text_maxLayer"), "一层塔3关");
    // Two attempts were granted at the start and this one run used one of them; the won stages did
    // not use more.
    EXPECT_EQ(client.text("//Text_cishu"), "剩余挑战次数:1");
}

// The road: a high-level character with layers cleared opens the tower from the hub and sees the
// layers in the list's view, and a tap where the current layer's challenge button shows enters it.
TEST_F(TowerWindowTest, AHighLevelCharacterSeesTheLayersInViewAndChallengesTheCurrentOne) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    // logIn sets level 30, so a test that wants another level has to write it afterwards.
    PlayerData::get().level = 60;
    // Three layers are finished with 15 stars each. The best layer, 3, is where the list should
    // open and where the challenge button should be.
    held->maxlayer = 3;
    held->maxlevel = 5;
    held->awardindex = 3;
    held->layerStars = {15, 15, 15, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(openFromHub());
    auto tower = window();
    ASSERT_EQ(tower->page(), GodAddressUI::MAIN_PAGE);
    VerticalScrolView* list = tower->layerList();
    ASSERT_EQ(list->getItemsNum(), 10);
    ASSERT_EQ(list->getCurPageIndex(), 3) << "the list opens on the best layer";

    // Cells outside the list's panel are in the tree as well, but the player cannot see them, so
    // only layers whose picture has its centre inside this rectangle are checked for covers.
    const engine::Rect view = list->panel()->getWorldBoundingBox();
    int inView = 0;
    for (int layer = 1; layer <= list->getItemsNum(); ++layer) {
        SCOPED_TRACE(layer);
        engine::Node* cell = list->getItem(layer)->getContainer();
        engine::Node* picture = engine::ui::findByName(cell, "//Image_layer");
        ASSERT_NE(picture, nullptr);
        const engine::Rect box = picture->getWorldBoundingBox();
        if (!view.containsPoint({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2})) {
            continue;
        }
        ++inView;
        // The layer's own cell is passed as the part to ignore, because the seal of a closed layer
        // lies over its picture by design.
        EXPECT_EQ(drawnOver(*tower->frameNode, *picture, *cell), "") << "the layer's picture is hidden";
    }
    // Without this count the loop could skip all ten layers and still pass.
    EXPECT_GE(inView, 3) << "layer 3 at the bottom of the view and those above it";

    engine::ui::Button* challenge = tower->challengeButton(3);
    ASSERT_TRUE(challenge->isVisible());
    EXPECT_EQ(drawnOver(*tower->frameNode, *challenge, *list->getItem(3)->getContainer()), "")
        << "the challenge button is hidden";
    // The tap goes to a point on the screen instead of to the node, as a player's finger does, so
    // the button has to be what is reached there.
    ASSERT_TRUE(client.tapAt(engine::ui::worldCenter(*challenge)));
    ASSERT_TRUE(onStagePage());
    EXPECT_EQ(server.lastReceived<pkt::CS_Sjzd_EnterLayer>(packetId(PktType::CS_Sjzd_EnterLayer))->layer, 3u);
}

TEST_F(TowerWindowTest, ARunInProgressOpensOnItsStagePage) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    // A run is described entirely on the server's side: the layer, one star entry for each stage
    // won, and their sum. Two entries, 3 and 2, make stage 3 the current one and give 5 stars.
    held->curlayer = 1;
    held->runStars = {3, 2};
    held->score = 5;
    held->attrlist = {{"atk", 7}};
    // The tower is not opened by hand here. The reply to this request opens it, and a current
    // layer other than 0 sends it to the stage page.
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage()) << "straight to the stage page";
    auto tower = window();
    EXPECT_EQ(
        server.lastReceived<pkt::CS_Sjzd_GetLayerDetailInfo>(packetId(PktType::CS_Sjzd_GetLayerDetailInfo))
            ->layer,
        1u);
    // Resuming asks for the layer's detail but must not enter the layer, which would start a new
    // run.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_EnterLayer)), 0) << "no new run";
    EXPECT_EQ(tower->stageIdx(), 3);
    EXPECT_EQ(tower->stageList()->getCurPageIndex(), 3);
    EXPECT_EQ(client.text("//Text_runStar"), "5/15");
    EXPECT_NE(client.text("//Text_bonus").find("+7%"), std::string::npos);
    for (std::size_t stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(tower->stagePanel(stage)->isVisible(), stage >= 3) << "stages before the current one hide";
        EXPECT_EQ(tower->stageBubble(stage)->isVisible(), stage == 3);
        // The even stages' panels are mirrored: their name and bubble text still read left to right.
        const auto screenScaleX = [](const engine::Node* node) {
            // Multiplies the horizontal scale of the node with that of all its parents. A mirrored
            // panel has -1 and its text another -1, so the product is positive and the text reads
            // normally; the text's own scale would not show this.
            float scale = 1;
            for (; node != nullptr; node = node->getParent()) {
                scale *= node->getScaleX();
            }
            return scale;
        };
        EXPECT_GT(screenScaleX(tower->stagePanel(stage)->findDescendant("Text_monsterName")), 0);
        EXPECT_GT(screenScaleX(tower->stageBubble(stage)->findDescendant("Text_bubble")), 0);
        EXPECT_EQ(tower->stageList()->canSelect(static_cast<int>(stage)), stage >= 1 && stage <= 3)
            << "the current stage and the two before it";
    }
    // The refused stage comes first. Stage 3 then opens the difficulty window, which is closed
    // again further down.
    EXPECT_FALSE(touchStage(4));
    EXPECT_TRUE(touchStage(3));
    EXPECT_FALSE(tower->heldBox()->isVisible()) << "no box held";
    // The tick labels of a five-stage layer.
    EXPECT_EQ(client.text("//Text_tick2"), "1");
    // For five stages the four ticks are 1, 1, 3 and 5, so the second label repeats the first and
    // the fourth shows the last stage.
    EXPECT_EQ(client.text("//Text_tick4"), "5");
    EXPECT_EQ(tower->getStageTiaozhanBtn(), tower->stageMonster(1)) << "the guide's stage target";

    client.close(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI);
    ASSERT_TRUE(client.tap("//Button_rank"));
    const auto ranking = packetId(PktType::CS_GetSortData);
    ASSERT_TRUE(waitFor([&] { return server.countReceived(ranking) == 1; }));
    EXPECT_EQ(server.lastReceived<pkt::CS_GetSortData>(ranking)->index, toIndex(SortType::SJZD));
    // Checked once the server has received the request: it must not have put the waiting layer
    // over the tower.
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "the ranking request awaits nothing";
}

TEST_F(TowerWindowTest, TwoHeldBoxesBlockTheFightUntilTheyAreGivenUpOrOpened) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->curlayer = 1;
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());
    // No opening bought and two boxes stacked, pushed without a fight. The tower has to take the
    // held box from the state alone.
    ASSERT_TRUE(devserver::tower::pushBoxState(server, 0, 2, 1));
    ASSERT_TRUE(waitFor([] { return Shen_JZDProtocol::get().BoxDuidieNum == 2; }));
    EXPECT_TRUE(window()->heldBox()->isVisible()) << "the box state shows the held box";

    EXPECT_FALSE(touchStage(1)) << "no fight with two boxes held";
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox));
    const auto question = argsOf<CommonUIMsBox::Args>(probe(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(question.text, "Vashtor，已超过最大宝箱堆叠数，是否放弃");
    EXPECT_EQ(question.kind, 2);
    client.close(eUI::UI_CommonUIMsgBox);
    ASSERT_TRUE(question.cancel);
    // The saved question lets one opening serve for both answers. No is tried first, and since it
    // neither sends anything nor changes the stack, Yes can be tried on the same question
    // afterwards.
    question.cancel();
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_JSBOX)) << "No: the offer page";
    EXPECT_EQ(argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX)).page, LocBox::LOCBOX_FX);
    // Zero here, whereas the box windows that follow a fight are opened with another value; this
    // one came from a blocked touch.
    EXPECT_EQ(argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX)).afterFight, 0);
    client.close(eUI::UI_SJZDNEW_JSBOX);
    ASSERT_TRUE(question.confirm);
    question.confirm();
    // Yes only sends the request to give the boxes up. It must not start the fight that was
    // blocked, so the battle count stays 0.
    ASSERT_TRUE(waitFor([this] {
        return server.countReceived(packetId(PktType::CS_Sjzd_CancelBoxAward)) == 1;
    })) << "Yes gives the boxes up";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_Battle)), 0);

    // The emptied stack is pushed to the client here; once it has arrived the same touch opens the
    // difficulty window.
    ASSERT_TRUE(devserver::tower::pushBoxState(server, 5, 0, 1));
    ASSERT_TRUE(waitFor([] { return Shen_JZDProtocol::get().BoxDuidieNum == 0; }));
    EXPECT_FALSE(window()->heldBox()->isVisible());
    EXPECT_TRUE(touchStage(1)) << "the fight can start again";
}

TEST_F(TowerWindowTest, AFirstClearBringsTheListToTheNewLayerWhoseSealBreaksOnce) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->curlayer = 1;
    // Four won stages leave the fifth and last as the current one, so a single fight completes the
    // layer for the first time.
    held->runStars = {3, 3, 3, 3};
    // No stage of this layer has the number 99, so the last win drops no box and leads straight to
    // the settlement.
    held->boxStages = {99};
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());
    ASSERT_EQ(window()->stageIdx(), 5);
    ASSERT_NO_FATAL_FAILURE(fight(3, 0));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDNEW_JIESUANUI); }));
    EXPECT_EQ(held->awardindex, 1u) << "layer 2 opens";
    const auto result = argsOf<SjzdJieSuanUI::Args>(probe(eUI::UI_SJZDNEW_JIESUANUI));
    client.close(eUI::UI_SJZDNEW_JIESUANUI);
    result.callback();
    ASSERT_TRUE(waitFor([this] { return window()->page() == GodAddressUI::MAIN_PAGE; }) && idle());
    auto tower = window();
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret)) << "a won run opens no offer";
    // The seal of layer 2 is visible just while it breaks, so the page and the seal are tested in
    // one condition. Waiting for the list first could miss the moment.
    ASSERT_TRUE(waitFor([&] {
        return tower->layerList()->getCurPageIndex() == 2 && tower->seal(2)->isVisible();
    })) << "the list scrolls to the new layer and its seal plays";
    EXPECT_TRUE(tower->challengeButton(2)->isVisible());
    EXPECT_FALSE(tower->challengeButton(1)->isVisible());
    EXPECT_TRUE(tower->seal(3)->isVisible()) << "layer 3 stays sealed";
    // Layer 3 keeps its seal while that of layer 2 goes, so the animation ends for the newly
    // opened layer alone.
    ASSERT_TRUE(waitFor([&] { return !tower->seal(2)->isVisible(); })) << "the seal vanishes when it ends";
    EXPECT_FLOAT_EQ(tower->layerList()->layout().maxBounceLenght(), 1400);
}

TEST_F(TowerWindowTest, GivingUpLeavesThePageForTheNextAllLayerReplyWhichOpensTheOffer) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->curlayer = 1;
    // The ratio of the first two numbers picks the picture: 30 of 100 is 0.3, which gives
    // activity/30.png.
    held->secret = {100, 30, 2, 0, 500, 0};
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret)) << "the stage page shows no offer";
    ASSERT_TRUE(client.tap("//Button_giveUp"));
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox));
    const auto question = argsOf<CommonUIMsBox::Args>(probe(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(question.text, "Vashtor，确定放弃本次挑战机会，重新选择关卡");
    client.close(eUI::UI_CommonUIMsgBox);
    question.confirm();
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_Sjzd_GiveUp)) == 1; }));
    // Giving up clears the current layer in the client's data at once, but the page is changed by
    // an all-layer reply, so the two differ until the request below is answered.
    EXPECT_EQ(window()->page(), GodAddressUI::STAGE_PAGE) << "until the next all-layer reply";
    EXPECT_EQ(Shen_JZDProtocol::get().getSJZDData()->curlayer, 0u);
    Msg_getAllInfo();
    ASSERT_TRUE(waitFor([this] { return window()->page() == GodAddressUI::MAIN_PAGE; }) && idle());
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDSecret)) << "the offer opens by itself";
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(client.find("//Image_secretZhekou"))->getRenderFile(),
              "activity/30.png");
    const auto offer = argsOf<sjzdsecretUI::Args>(probe(eUI::UI_SJZDSecret));
    client.close(eUI::UI_SJZDSecret);
    // Reports the purchase as the offer window would. The box on the layer list hides, and a
    // further all-layer reply must not open the offer a second time.
    offer.callbackpay();
    EXPECT_FALSE(client.find("//Panel_secret")->isVisible()) << "bought: the box hides";
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret)) << "only once";
}

TEST_F(TowerWindowTest, TheSweepNeedsLeadingThreeStarStagesAboveTheCurrentOne) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    PlayerData::get().level = 50;
    // The two sweep windows are not among the probes logIn sets up, so they are replaced here
    // before the button is tapped.
    probeWindow(eUI::UI_SJZDNEW_SAODANGSETUP);
    probeWindow(eUI::UI_SJZDNEW_SHAODANGUI);
    held->curlayer = 1;
    held->runStars = {3, 3};
    // The leading run of three-star stages ends at the 2, which makes the target 2 although stage
    // 4 has three stars. The current stage is 3, so there is nothing to sweep and the tip appears.
    held->everStars[1] = {3, 3, 2, 3};
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());
    ASSERT_TRUE(client.tap("//Button_sweep"));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SAODANGSETUP)) << "target 2 is not above stage 3";
    EXPECT_NE(std::find(tips.begin(), tips.end(), gamedata::getConsStr(110907)), tips.end());

    held->everStars[1] = {3, 3, 3, 3, 3};
    // The client still holds the old stars after the server's record changes. Asking for the
    // layer's detail again brings the new ones, and the target becomes 5.
    Msg_GetLayerDetailInfo(1);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_sweep"));
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_SAODANGSETUP));
    const auto setup = argsOf<SjzdSaoDangSetUp::Args>(probe(eUI::UI_SJZDNEW_SAODANGSETUP));
    EXPECT_EQ(setup.target, 5);
    client.close(eUI::UI_SJZDNEW_SAODANGSETUP);
    // The choice made in the set-up, opening boxes and two at a stage, must reach the sweep window
    // unchanged.
    setup.callback(true, 2);
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_SHAODANGUI));
    const auto sweep = argsOf<SjzdShaodangUI::Args>(probe(eUI::UI_SJZDNEW_SHAODANGUI));
    EXPECT_EQ(sweep.layer, 1u);
    EXPECT_TRUE(sweep.autoOpen);
    EXPECT_EQ(sweep.boxes, 2);
    client.close(eUI::UI_SJZDNEW_SHAODANGUI);
    // Reports stage 4 as the last one swept. Stages 3 and 4 add three stars each to the 6 already
    // won, which gives 12, and stage 5 becomes the current one.
    sweep.callback(4, std::nullopt);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JIESUANUI)) << "stopped before the last stage";
    EXPECT_EQ(window()->stageIdx(), 5);
    EXPECT_EQ(client.text("//Text_runStar"), "12/15") << "three stars a swept stage";
    pkt::SC_Sjzd_ChooseProp bonus;
    bonus.attrlist = {{"def", 4}};
    // The same saved callback is called again, now for the last stage and with a bonus bought on
    // the way. This ends the run and opens the settlement, and the bonus goes into the list.
    sweep.callback(5, bonus);
    EXPECT_TRUE(client.isShown(eUI::UI_SJZDNEW_JIESUANUI)) << "the last stage swept ends the run";
    EXPECT_NE(client.text("//Text_bonus").find("+4%"), std::string::npos);
}

TEST_F(TowerWindowTest, WithoutAttemptsTheChallengeAsksForAHigherVipLevel) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    // No free attempt is left, and the table loaded here allows none to be bought. The challenge
    // must stop at the VIP question and send no request to enter.
    held->freetimes = 0;
    Msg_getAllInfo();
    ASSERT_TRUE(waitFor([this] { return window() && window()->page() == GodAddressUI::MAIN_PAGE; }) &&
                idle());
    EXPECT_EQ(client.text("//Text_cishu"), "挑战次数已用完");
    ASSERT_TRUE(engine::ui::tap(*window()->challengeButton(1)));
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIMsgBox)) << "the sample VIP table allows no purchase";
    EXPECT_EQ(argsOf<CommonUIMsBox::Args>(probe(eUI::UI_CommonUIMsgBox)).text,
              "Vashtor，你当前VIP等级不足，是否提高VIP等级");
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_EnterLayer)), 0);
}

TEST_F(TowerWindowTest, TheBonusChoiceFollowsABoxWhoseOpeningsAreAllBought) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->curlayer = 1;
    // Two won stages make stage 3 the current one, and its fight leaves one box held.
    held->runStars = {3, 3};
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());
    ASSERT_NO_FATAL_FAILURE(fight(2, 1));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDNEW_JSBOX); }));
    const auto box = argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX));
    // Every opening bought while an offer stays stacked: no box is left to fly in.
    ASSERT_TRUE(devserver::tower::pushBoxState(server, 5, 1, 1));
    // Waits for the number of openings and not for the stack, which is 1 both before and after the
    // push and so would not show that the state has arrived.
    ASSERT_TRUE(waitFor([] { return Shen_JZDProtocol::get().BoxNumberCount == 5; }));
    client.close(eUI::UI_SJZDNEW_JSBOX);
    // Five openings are bought, so no box flies to its place. The bonus choice normally opens when
    // that flight lands; here it has to be open as soon as the callback returns.
    box.callback(5, false);
    EXPECT_FALSE(window()->heldBox()->isVisible());
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING)) << "the bonus step is not lost";
}

TEST_F(TowerWindowTest, AnAttemptIsBoughtForItsPriceWithinTheVipLimitAndRefusedBeyondIt) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    probeWindow(eUI::UI_ShopGoldNotEnough);
    probeWindow(eUI::UI_CommonUIShowTips);
    probeWindow(eUI::UI_CHARGE);
    // This case's copy of the VIP table allows 5 purchases below VIP 7, 2 above.
    const DataFolder data(client.tempDir() / "tower-data");
    std::ifstream in(data.path() / "viptimes.json");
    nlohmann::json vip = nlohmann::json::parse(in);
    // Rewrites the limit in every row of the table: levels 0 to 6 allow five purchases, level 7
    // and above two. With two already bought, the same count is within the limit at VIP 0 and at
    // the limit from VIP 7 on.
    for (auto& [level, row] : vip.items()) {
        row["sjzd_unfree_count"] = std::stoi(level) < 7 ? 5 : 2;
    }
    data.table("viptimes", vip.dump());

    struct Case {
        const char* name;
        std::int64_t vip;
        std::uint8_t bought;
        double coupons;
        const char* box;  // the question, or "" for none
        bool sent;        // the purchase goes out on Yes
        bool tip;         // tip 110904
    };
    // An attempt costs 60 coupons. At 59 the question still comes, and the shortage shows only
    // after Yes. At the limit, VIP 7 gets the question about a higher level, while VIP 8 gets just
    // the tip.
    const std::vector<Case> cases{
        {"2 bought, limit 5", 0, 2, 100, "免费次数已用完，是否花费60礼券购买次数？", true, false},
        {"coupons short", 0, 2, 59, "免费次数已用完，是否花费60礼券购买次数？", false, false},
        {"limit reached below VIP 8", 7, 2, 1000, "Vashtor，你当前VIP等级不足，是否提高VIP等级", false,
         false},
        {"limit reached at VIP 8", 8, 2, 1000, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one login and one window, so each pass rewrites the server's and the
        // client's side and asks for the state again before it taps.
        held->freetimes = 0;
        held->unfreetimes = c.bought;
        PlayerData::get().vip = VipRecord{c.vip};
        PlayerData::get().MoneyBag[RewardType::unbind] = c.coupons;
        tips.clear();
        Msg_getAllInfo();
        ASSERT_TRUE(waitFor([this] { return window() && window()->page() == GodAddressUI::MAIN_PAGE; }) &&
                    idle());
        // Purchases of earlier passes stay in the server's count, so the check below is made
        // relative to this number.
        const int purchases = server.countReceived(packetId(PktType::CS_Sjzd_BuyCount));
        ASSERT_TRUE(engine::ui::tap(*window()->challengeButton(1)));
        // The expected text is a C string; turning it into std::string compares the characters
        // instead of the addresses.
        EXPECT_EQ(client.isShown(eUI::UI_CommonUIMsgBox), std::string(c.box) != "");
        if (client.isShown(eUI::UI_CommonUIMsgBox)) {
            const auto question = argsOf<CommonUIMsBox::Args>(probe(eUI::UI_CommonUIMsgBox));
            EXPECT_EQ(question.text, c.box);
            client.close(eUI::UI_CommonUIMsgBox);
            // Yes is the answer to whichever question came. The coupon question leads to a
            // purchase or the not-enough window, the VIP question to the recharge.
            question.confirm();
        }
        client.runFor(0.1);
        // True for one case alone, the coupon question without a purchase sent: its text starts
        // with these characters, the VIP question's does not.
        EXPECT_EQ(client.isOpen(eUI::UI_ShopGoldNotEnough), std::string(c.box).starts_with("免费") && !c.sent)
            << "short coupons: the not-enough window, nothing sent";
        client.close(eUI::UI_ShopGoldNotEnough);
        EXPECT_EQ(client.isOpen(eUI::UI_CommonUIShowTips), c.tip);
        client.close(eUI::UI_CommonUIShowTips);
        EXPECT_EQ(client.isOpen(eUI::UI_CHARGE), c.vip == 7) << "Yes to the VIP question opens the recharge";
        client.close(eUI::UI_CHARGE);
        if (c.sent) {
            ASSERT_TRUE(waitFor(
                [&] { return server.countReceived(packetId(PktType::CS_Sjzd_BuyCount)) == purchases + 1; }));
            ASSERT_TRUE(idle());
            EXPECT_EQ(client.text("//Text_cishu"), "剩余挑战次数:1") << "the bought attempt";
        } else {
            EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_BuyCount)), purchases);
        }
        // Buying an attempt does not spend it: the player has to tap the challenge again to enter
        // the layer.
        EXPECT_EQ(server.countReceived(packetId(PktType::CS_Sjzd_EnterLayer)), 0);
    }
}

// The fights played through the battle window and the tower's own win and lose windows.
TEST_F(TowerWindowTest, ABattleWonOnABoxStageAndOneLostCarryTheRunOnThroughTheResultWindows) {
    devserver::TowerRole* held = logIn();
    ASSERT_NE(held, nullptr);
    held->curlayer = 1;
    held->runStars = {3, 3};
    devserver::tower::setStageOutcome(server, guid, 4, false);
    Msg_getAllInfo();
    ASSERT_TRUE(onStagePage());

    // As the difficulty window starts a fight.
    const auto play = [this](std::uint8_t difficulty) {
        ASSERT_TRUE(touchStage(static_cast<std::size_t>(window()->stageIdx())));
        Shen_JZDProtocol::get().setSjzdLevel(window()->stageIdx());
        BattleDataPool::get().setBattleType(eFightType::FT_SJZD);
        Msg_SelectBattle(difficulty);
    };
    ASSERT_NO_FATAL_FAILURE(play(3));
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_SJZD_WIN); }, 300))
        << "stuck at step " << BattleManager::getStepIndex();
    // The box is already counted while the win window is shown, but its window opens only after
    // that one has been tapped away.
    EXPECT_EQ(Shen_JZDProtocol::get().BoxDuidieNum, 1u) << "stage 3 drops a box";
    ASSERT_TRUE(tapAway(eUI::UI_SJZD_WIN, "Panel_Bg"));
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_SJZDNEW_JSBOX); }, 30))
        << "the win window's close carries the run on";
    EXPECT_EQ(argsOf<SjzdJSBoxUI::Args>(probe(eUI::UI_SJZDNEW_JSBOX)).page, LocBox::LOCBOX_GET);
    EXPECT_EQ(window()->stageIdx(), 4);
    client.close(eUI::UI_SJZDNEW_JSBOX);

    // Gives up the box of stage 3 so that the next fight starts with an empty stack.
    ASSERT_TRUE(devserver::tower::pushBoxState(server, 5, 0, 1));
    ASSERT_TRUE(waitFor([] { return Shen_JZDProtocol::get().BoxDuidieNum == 0; }));
    ASSERT_NO_FATAL_FAILURE(play(1));
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_SJZD_LOSE); }, 300))
        << "stuck at step " << BattleManager::getStepIndex();
    ASSERT_TRUE(tapAway(eUI::UI_SJZD_LOSE, "Panel_Bg"));
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_SJZDNEW_JIESUANUI); }, 30));
    EXPECT_EQ(held->curlayer, 0u);
    // The lost fight is seen on both sides: the server has cleared the current layer, and the
    // client's last battle record says the fight was not won.
    EXPECT_FALSE(Shen_JZDProtocol::get().getBattleInfo()->success);
}

// Calls static functions of the window class with plain values, so it needs neither the fixture
// nor a client.
TEST(TowerWindowRulesTest, TicksSweepTargetsBounceLimitsAndDiscountImages) {
    struct Ticks {
        int stages;
        std::array<int, 4> ticks;
    };
    // The middle ticks match whole thirds of the stage count: ten stages give 3 and 6, five give 1
    // and 3. In a short layer the first two ticks can therefore be equal.
    for (const Ticks& c : {Ticks{15, {1, 5, 10, 15}}, Ticks{10, {1, 3, 6, 10}}, Ticks{5, {1, 1, 3, 5}}}) {
        EXPECT_EQ(GodAddressUI::ticks(c.stages), c.ticks) << c.stages;
    }
    struct Sweep {
        std::vector<std::uint16_t> stars;
        int target;
    };
    for (const Sweep& c : {Sweep{{3, 3, 2, 3}, 2}, Sweep{{}, 0}, Sweep{{2, 3}, 0}, Sweep{{3, 3, 3}, 3}}) {
        std::vector<pkt::SjzdLevelInfo> ever;
        for (const std::uint16_t star : c.stars) {
            ever.push_back({star});
        }
        EXPECT_EQ(GodAddressUI::sweepTarget(ever), c.target) << testing::PrintToString(c.stars);
    }
    struct Bounce {
        std::uint8_t awardindex;
        float limit;
    };
    // For ten layers the limit stays at 1400 up to index 7 and then shrinks to 600 and 200. An
    // index of 1 means that layer 2 is open, so 9 is the case with the last layer open.
    for (const Bounce& c : {Bounce{0, 1400}, Bounce{7, 1400}, Bounce{8, 600}, Bounce{9, 200}}) {
        EXPECT_FLOAT_EQ(GodAddressUI::mainPageBounce(10, c.awardindex), c.limit) << int{c.awardindex};
    }
    struct Discount {
        double ratio;
        const char* image;
    };
    // Ratios of 1 and above have no picture of their own and get the 75 one.
    for (const Discount& c : {Discount{0.5, "activity/50.png"}, Discount{0.3, "activity/30.png"},
                              Discount{1, "activity/75.png"}, Discount{1.2, "activity/75.png"}}) {
        EXPECT_EQ(GodAddressUI::getIconZhekou(c.ratio), c.image) << c.ratio;
    }
    // The numerals are clamped at both ends: 0 gives the first and 20 gives the fifteenth.
    EXPECT_EQ(GodAddressUI::numeral(0), "一");
    EXPECT_EQ(GodAddressUI::numeral(11), "十一");
    EXPECT_EQ(GodAddressUI::numeral(20), "十五");
}

}  // namespace
