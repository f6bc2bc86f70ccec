#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "app/global/GlobaVar.h"
#include "app/ui/LoginModule/LoginState.h"

#include "engine/platform/UserDefault.h"
#include "engine/platform/Utf8.h"

#include <filesystem>

namespace fuzz {
namespace {

bool readable(const std::string& value) {
    return engine::Utf8::isValid(value) && value.size() <= kMaxStoredAccountBytes;
}

// An account read from the store is one a login text can carry, or none at all with both keys gone.
void checkRead(const StoredAccount& read) {
    auto& store = engine::UserDefault::get();
    if (read.user.empty() && read.digest.empty()) {
        return;
    }
    if (!readable(read.user) || !readable(read.digest)) {
        fail("the stored account read back holds a value no login text can carry");
    }
    if (!store.hasKey(Login_UserName) && !read.user.empty()) {
        fail("the stored account read back names a user the store does not hold");
    }
}

std::string_view takeUntilZero(std::string_view& text) {
    const std::size_t end = std::min(text.find('\0'), text.size());
    const std::string_view part = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return part;
}

}  // namespace

// The first byte picks what the rest is: odd, the store file itself, as a damaged or foreign file would be
// found on the disk; even, the user and the digest (split at a zero byte) as the store holds them.
int storedValues(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto& scratch = prepareFiles();
    auto& store = engine::UserDefault::get();
    const std::filesystem::path file = scratch / "data" / "UserDefault.sqlite";
    if ((data[0] & 1) != 0) {
        store.close();
        std::filesystem::remove(file);
        writeInput(file, data + 1, size - 1);
        store.setFilePath(file.string());
        checkRead(readStoredAccount());
        store.close();
        std::filesystem::remove(file);
        return 0;
    }
    if (store.filePath() != file.string()) {
        store.setFilePath(file.string());
    }
    std::string_view rest = asText(data + 1, size - 1);
    const std::string user(takeUntilZero(rest));
    const std::string digest(rest);
    store.setStringForKey(Login_UserName, user);
    store.setStringForKey(Login_Pwd, digest);
    const StoredAccount read = readStoredAccount();
    checkRead(read);
    if (readable(user) && readable(digest)) {
        if (read.user != user || read.digest != digest) {
            fail("a stored account a login text can carry does not read back as it was stored");
        }
    } else if (!read.user.empty() || !read.digest.empty() || store.hasKey(Login_UserName) ||
               store.hasKey(Login_Pwd)) {
        fail("a stored account no login text can carry is read back, or stays in the store");
    }
    return 0;
}

}  // namespace fuzz
