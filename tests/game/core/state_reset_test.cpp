// Run state kept in statics: every holder registers its reset, so a clean client starts from nothing. A
// static that never registers leaks one test's account or run into the next; the scan below finds it.

#include "support/TestClient.h"

#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "engine/base/SourceRoot.h"
#include "engine/base/StateReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kRoot = std::filesystem::path(HG_SOURCE_ROOT);

// A mutable static object: not const, constexpr or a function; brace, value or lambda-argument initialised
// or default constructed.
const std::regex kMutableStatic(
    R"(^\s+static\s+(?!const\b|constexpr\b|inline\b|void\b|thread_local\b)[\w:<>, *&]+?\s+\w+\s*(;|\{|=|\(\s*\[))");

// Files whose statics are not reset through the registry, and why.
const std::map<std::string, std::string>& exempt() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> list;
        const char* const inOrder = "reset in its place by TestClient::resetAll";
        for (const char* file : {"game/app/AppEntry.cpp",
                                 "game/app/Game.cpp",
                                 "game/app/ModuleRegistry.cpp",
                                 "game/app/PushManager.cpp",
                                 "game/app/ResLoadMgr.cpp",
                                 "game/app/global/AsynMsgCall.cpp",
                                 "game/app/global/EventManager.cpp",
                                 "game/app/global/PoolRegistry.cpp",
                                 "game/app/global/TimerMgr.cpp",
                                 "game/app/network/NetInit.cpp",
                                 "game/app/network/LoginMgr.cpp",
                                 "game/app/public/config/GameDataLoader.cpp",
                                 "game/app/scene/MainSceneExit.cpp",
                                 "game/app/sdkMgr/SdkMgr.cpp",
                                 "game/app/ui/GameUI/GameUI.cpp",
                                 "game/app/ui/GameUI/UiTable.cpp",
                                 "game/app/ui/MainModule/RedPoint.cpp",
                                 "game/app/ui/extends/NodeExtras.cpp",
                                 "game/app/ui/helper/GlobalFunLayout.cpp",
                                 "game/app/global/helper/Sounds.cpp",
                                 "game/config/Config.cpp",
                                 "game/launcher/Boot.cpp",
                                 "game/launcher/Launcher.cpp"}) {
            list[file] = inOrder;
        }
        const char* const registrations = "registrations made when the program or a module loads";
        for (const char* file :
             {"game/app/ui/GameUI/UIFactory.cpp", "game/app/public/bagsystem/ItemKinds.cpp",
              "game/app/public/config/AttrMap.cpp", "game/app/ui/guide/GuideTargets.cpp",
              "game/app/ui/bag/EquipDevUI.cpp", "game/app/ui/battle/actor/Hero.cpp",
              "game/app/ui/LoginModule/EnterMainCall.cpp", "game/app/ui/common/SystemSettings.cpp",
              "game/app/ui/Debug/DebugUI.cpp", "game/app/ui/mystery/MysteryGame.cpp",
              "game/app/ui/common/transition/TransitionManager.cpp", "game/app/scene/HookReport.cpp",
              "game/app/ui/fightend/FightEndServices.cpp"}) {
            list[file] = registrations;
        }
        const char* const config = "config read once and kept, or checked against the loader's generation";
        for (const char* file :
             {"game/app/public/config/FieldParsers.cpp", "game/app/public/config/GameDataLoader.h",
              "game/app/ui/battle/skill/SkillCfg.cpp", "game/app/ui/battle/skill/BattleHelper.cpp",
              "game/app/ui/battle/actor/ActorDriver.cpp", "game/app/ui/chat/ChatMarkup.cpp",
              "game/app/ui/energyTower/energyTowerMainUI.cpp", "game/app/ui/shenjinzhidi/SJZDMainUI.cpp"}) {
            list[file] = config;
        }
        const char* const distinct = "counters and random engines whose values only have to differ";
        for (const char* file :
             {"game/app/ui/bag/HeroStoreParts.cpp", "game/app/ui/battle/skill/ArtEffect.cpp",
              "game/app/ui/battle/skill/SkillSequencer.cpp",
              "game/app/ui/jindixiulian/JinDiXunLuoStateUI.cpp",
              "game/app/ui/redPackets/RedPacketsMainUI.cpp",
              "game/app/ui/shenjiang_shop/ResultWindows.cpp"}) {
            list[file] = distinct;
        }
        list["game/app/ui/dragonlegend/DragonFightUI.cpp"] = "a sink zeroed at each use";
        list["game/app/global/HookBag.h"] =
            "the port sets, each made once and reset by its HG_REGISTER_STATE or by TestClient::resetAll";
        list["game/app/ui/LoginModule/LoginNewWorldMgr.cpp"] = "no state: routes two messages";
        list["game/app/ui/wujiangchengzhang/WJHunGeService.cpp"] = "no state: answers from config";
        return list;
    }();
    return files;
}

struct Scan {
    // Files with a mutable static and no registration, with the first such line.
    std::map<std::string, std::string> unregistered;
    // Files that register through HG_REGISTER_STATE.
    std::set<std::string> registering;
};

Scan scanGame() {
    Scan scan;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "game")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::string file = std::filesystem::relative(entry.path(), kRoot).generic_string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        if (source.find("HG_REGISTER_STATE(") != std::string::npos) {
            scan.registering.insert(file);
        }
        if (source.find("HG_REGISTER_STATE(") != std::string::npos ||
            source.find("HG_REGISTER_POOL(") != std::string::npos) {
            continue;
        }
        std::istringstream lines(source);
        for (std::string line; std::getline(lines, line);) {
            // Every line the pattern takes holds the word; the pattern alone over every line of the game
            // took most of this suite's time under the sanitizers.
            if (line.find("static") != std::string::npos && std::regex_search(line, kMutableStatic)) {
                scan.unregistered.emplace(file, line);
                break;
            }
        }
    }
    return scan;
}

TEST(StateReset, EveryStaticThatHoldsStateRegistersItsReset) {
    const Scan scan = scanGame();
    for (const auto& [file, line] : scan.unregistered) {
        EXPECT_TRUE(exempt().contains(file))
            << file << " keeps state in a static without registering its reset (HG_REGISTER_STATE):\n"
            << line;
    }
    for (const auto& [file, reason] : exempt()) {
        EXPECT_TRUE(scan.unregistered.contains(file))
            << file << " (" << reason << ") has no unregistered static any more: take it off the list";
    }
}

TEST(StateReset, EveryRegisteringFileIsInTheRegistry) {
    // A registrar the link dropped would pass the scan and reset nothing.
    std::vector<std::string> registered;
    for (const StateReset::Holder& holder : StateReset::holders()) {
        registered.push_back(std::filesystem::path(holder.file).generic_string());
    }
    for (const std::string& file : scanGame().registering) {
        EXPECT_TRUE(
            std::ranges::any_of(registered, [&](const std::string& path) { return path.ends_with(file); }))
            << file << " registers a reset that the client does not hold";
    }
}

TEST(StateReset, APaymentOrderLeftPendingDoesNotReachTheNextClient) {
    pkt::ChargeGoods goods;
    goods.goods = "60";
    goods.worth_money = 6;
    goods.cl_name = "钻石";
    {
        TestClient client;
        client.connectGameServer();
        requestOrderSerial(goods);
        ASSERT_TRUE(chargeMsg::pendingGoods()) << "the first order is pending";
    }
    TestClient client;
    client.connectGameServer();
    EXPECT_FALSE(chargeMsg::pendingGoods()) << "an order of the last client is pending in this one";
}

}  // namespace
