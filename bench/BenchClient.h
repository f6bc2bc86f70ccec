#pragma once

// The client on its main scene for one benchmark: built when the benchmark starts and gone when it ends, so
// that benchmarks run in any order (the table loader, the scene and the connection are the process's own,
// and a benchmark that resets them must not pull them from under another one's windows).

#include "engine/net/MemoryTransport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace benchclient {

// Every holder of client state back to its start state, as a fresh client starts.
void resetAll();

class MainSceneClient {
  public:
    // `tag` names the temporary folder of its storage; `modules` are loaded before the main scene is entered,
    // as the client loads them at start.
    explicit MainSceneClient(const std::string& tag, const std::vector<std::string>& modules = {});
    ~MainSceneClient();
    MainSceneClient(const MainSceneClient&) = delete;
    MainSceneClient& operator=(const MainSceneClient&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    int logLevel_ = 0;
    std::shared_ptr<engine::net::MemoryPeer> peer_;
};

}  // namespace benchclient
