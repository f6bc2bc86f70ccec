#pragma once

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
