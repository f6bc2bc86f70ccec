#pragma once

#include "devserver/DevServer.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A devserver store for one test process: "<temp>/<name>_<pid>.sqlite", removed with SQLite's side files
// before a test starts on it and after it ends.
inline std::string tempStorePath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".sqlite"))
        .string();
}

inline void removeTempStore(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::remove(path + suffix, ignored);
    }
}

// A server's options on the store of that name, emptied first.
inline devserver::Options freshStoreOptions(const std::string& name) {
    devserver::Options options;
    options.statePath = tempStorePath(name);
    removeTempStore(options.statePath);
    return options;
}

// A folder of its own for a devserver store, removed with the object.
class TempStore {
  public:
    TempStore() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hg_devserver_store_" + std::to_string(::getpid()) + "_" + std::to_string(++made_));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TempStore() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    std::filesystem::path folder() const { return folder_; }
    std::string path() const { return (folder_ / "devserver.sqlite").string(); }
    devserver::Options options() const {
        devserver::Options options;
        options.statePath = path();
        return options;
    }

  private:
    static inline int made_ = 0;
    std::filesystem::path folder_;
};
