/*
 * Gives a test an empty store folder under the system's temp directory, named by process id and a
 * running count so that parallel test processes and several stores in one process keep apart. A
 * server started with options() writes there, so the object has to outlive that server.
 */
#pragma once

// A folder of its own for a devserver store, removed with the object.

#include "devserver/DevServer.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempStore {
  public:
    TempStore() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hg_devserver_store_" + std::to_string(::getpid()) + "_" + std::to_string(++made_));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TempStore() {
        // With an error code passed, a failed removal does not throw out of the destructor.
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
