#pragma once

#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/LoginScene.h"
#include "app/scene/MainScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "engine/base/SourceRoot.h"

#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A clean client for one test case, started through the game's own start-up (app/AppEntry, app/ResLoadMgr):
// engine, runtime core, config loader, modules and storage all start from nothing; the repo's res/ and data/
// are the resources; the local store is a temporary file; the clock
// is virtual; the game connection runs over the in-memory transport. Everything is reset again when the
// client goes. Scenario tests drive it as a player would: open windows by id, tap widgets by name, push
// server messages, read what the client sent, let time pass.
class TestClient {
  public:
    // How far the game's start-up has gone: at the login screen (the login-phase modules only), or with the
    // whole module list loaded, as after the loading behind the login screen.
    enum class Phase { Login, Loaded };
    explicit TestClient(Phase phase = Phase::Loaded);
    ~TestClient();
    // The client closed and started again through the game's start-up, on the same local store (the saved
    // account, settings and records stay); every singleton starts from nothing again.
    void restart(Phase phase = Phase::Loaded);
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    // Scenes, entered the way the game enters them.
    LoginScene& enterLoginScene();
    MainScene& enterMainScene();
    // The current scene; fails the test when there is none.
    GameScene& scene();

    // Windows of the current scene.
    // By the id as given, so a WindowKey takes only its window's struct here too.
    template <class Id, class... Values>
    std::optional<bool> open(Id id, Values&&... values) {
        scene();
        return openWindow(id, std::forward<Values>(values)...);
    }
    void close(WindowId id) { scene().closeUI(id); }
    void hide(WindowId id, bool keep = false) { scene().hideUI(id, keep); }
    std::shared_ptr<GameUI> window(WindowId id);
    template <class T>
    std::shared_ptr<T> window(WindowId id) {
        return std::dynamic_pointer_cast<T>(window(id));
    }
    eUIStatus status(WindowId id);
    bool isShown(WindowId id) { return status(id) == eUIStatus::UIS_Loaded; }
    bool isOpen(WindowId id) { return status(id) != eUIStatus::UIS_Unload; }
    // Ids from the topmost window to the lowest, as drawn.
    std::vector<WindowId> order();

    // Widgets, looked up in the open windows from the topmost down ("//Name" at any depth).
    engine::Node* find(std::string_view path);
    // Presses and releases on the widget through the engine's touch path; false when nothing took it.
    bool tap(std::string_view path);
    bool tapAt(engine::Vec2 point);
    // The text of a label, button title, edit box or rich text; "" when the widget is missing.
    std::string text(std::string_view path);
    // Types into the edit box and finishes editing.
    bool type(std::string_view path, std::string_view text);

    // Virtual time.
    void runFor(double seconds);
    bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 30);
    // One frame.
    void step(double seconds = 1.0 / 30);

    // The game connection.
    void connectGameServer();
    // The guide progress of a returning player who is past every guide, as the game server sends it at
    // login: every step of the guide table finished. Needs the game connection.
    void finishGuides();
    engine::net::MemoryPeer& peer() { return *peer_; }
    // A message no handler takes fails the test: the module that handles it is missing from the game's list.
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        if (!engine::net::NetManager::GetShareNetManager().registry().contains(packetId(type))) {
            ADD_FAILURE() << packetLabel(packetId(type)) << " pushed, but no loaded module handles it";
        }
        peer_->pushMessage(packetId(type), msg);
        engine::net::NetManager::GetShareNetManager().poll();
    }
    // Ids of every message sent so far, oldest first.
    std::vector<std::uint16_t> sentIds();
    std::size_t sentCount(PacketId type);
    // The last message sent under the id, decoded with its schema; nothing when none was sent.
    template <engine::net::Schema S>
    std::optional<S> lastSent(PacketId type) {
        return lastSent<S>(packetId(type));
    }
    // The same under a raw id (the login-phase ids, EScriptPacketType).
    template <engine::net::Schema S>
    std::optional<S> lastSent(std::uint16_t typeId) {
        collectSent();
        for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
            if (it->typeId != typeId) {
                continue;
            }
            S msg;
            std::string error;
            if (engine::net::decodePayload(it->payload, msg, error)) {
                return msg;
            }
            ADD_FAILURE_AT(__FILE__, __LINE__) << "sent message does not decode: " << error;
            return std::nullopt;
        }
        return std::nullopt;
    }

    // One client serving many inputs in a row (sweeps, fuzzing): back on an open game connection in the main
    // scene with only the windows it had when this first entered it (entered when no main scene runs).
    void returnToMainScene();
    // Whatever the client sent and logged so far is dropped.
    void dropSentAndLog();
    // The resident size of this process, in megabytes.
    static std::size_t residentMegabytes();

    // Writes a resource into the update folder (found before the packaged res/) and re-applies the search
    // paths; for sprite sheets, sound lists and layouts that only a test needs.
    void writeResource(const std::string& relativePath, const std::string& text);

    engine::LogCapture& log() { return log_; }
    const std::filesystem::path& tempDir() const { return root_; }

    // Every singleton back to its start state.
    static void resetAll();

  private:
    void start(Phase phase);
    void collectSent();

    std::filesystem::path root_;
    std::shared_ptr<engine::net::MemoryPeer> peer_;
    std::vector<engine::net::Frame> sent_;
    engine::LogCapture log_;
    std::vector<WindowId> mainWindows_;
};
