/*
 * Counts, cuts and splits text by code point. The functions that walk or return text first pass it
 * through validView, which hands back the input itself or a repaired copy. That check is what lets
 * them step with the unchecked iterators of utf8cpp, which on malformed bytes could run past the
 * end.
 */
#include "engine/platform/Utf8.h"

#include "engine/base/Log.h"

#include <utf8.h>

#include <iterator>

namespace engine::Utf8 {
namespace {

// Valid text is used in place; invalid text is repaired into `storage` once.
std::string_view validView(std::string_view text, std::string& storage) {
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    if (invalid == text.end()) {
        return text;
    }
    log::error("invalid UTF-8 at byte {} of a {}-byte text; bad sequences replaced", invalid - text.begin(),
               text.size());
    storage.clear();
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(storage));
    // The view points into the caller's storage, so each caller declares that string beside the
    // view and keeps it as long.
    return storage;
}

}  // namespace

bool isValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string toValid(std::string_view text) {
    std::string storage;
    return std::string(validView(text, storage));
}

std::size_t length(std::string_view text) {
    std::string storage;
    const std::string_view valid = validView(text, storage);
    return static_cast<std::size_t>(utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::string substr(std::string_view text, std::size_t start, std::size_t count) {
    std::string storage;
    const std::string_view valid = validView(text, storage);
    auto first = valid.begin();
    for (std::size_t skipped = 0; skipped < start && first != valid.end(); ++skipped) {
        utf8::unchecked::next(first);
    }
    // Taking one code point from position 1 of "a你b" skips one byte, then moves `last` on by three
    // and gives "你". A count of npos simply stops at the end.
    auto last = first;
    for (std::size_t taken = 0; taken < count && last != valid.end(); ++taken) {
        utf8::unchecked::next(last);
    }
    return std::string(first, last);
}

std::vector<std::string> split(std::string_view text) {
    std::string storage;
    const std::string_view valid = validView(text, storage);
    std::vector<std::string> pieces;
    for (auto it = valid.begin(); it != valid.end();) {
        const auto begin = it;
        utf8::unchecked::next(it);
        pieces.emplace_back(begin, it);
    }
    return pieces;
}

}  // namespace engine::Utf8
