/*
 * Finds an installed font file that covers Chinese and opens SDL_ttf faces of it on demand. The
 * search tries preferred families in turn through matchFile and gives the first file that passes.
 * A Fonts object takes such a path, starts SDL_ttf and caches a face for each size and outline
 * pair. An empty path marks the object as unusable, and face() then gives null.
 */
#include "engine/render/Fonts.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine::render {
namespace {

// Matches a pattern and keeps the file only when the face really covers the language: fontconfig always
// answers with some font, even one without a single Chinese glyph.
std::string matchFile(const char* family, const char* lang) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return {};
    }
    if (family != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the set, so this one is freed here.
    FcLangSetDestroy(langs);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match != nullptr) {
        FcChar8* path = nullptr;
        FcLangSet* covered = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
            FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang) {
            // The path belongs to the match, so it is copied before the match is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    return file;
}

}  // namespace

std::string Fonts::findCjkFont() {
    if (FcInit() == FcFalse) {
        log::error("render: fontconfig does not start; labels are not drawn");
        return {};
    }
    std::string file;
    // The last try names no family and lets fontconfig choose by language alone.
    for (const char* family :
         {"Noto Sans CJK SC", "WenQuanYi Micro Hei", static_cast<const char*>(nullptr)}) {
        file = matchFile(family, "zh-cn");
        if (!file.empty()) {
            break;
        }
    }
    // Fontconfig keeps its caches until told; a sanitizer run counts them as leaks otherwise.
    FcFini();
    if (file.empty()) {
        log::error(
            "render: no installed font covers Chinese (install fonts-wqy-microhei or fonts-noto-cjk); "
            "labels are not drawn");
    }
    return file;
}

Fonts::Fonts(std::string path) : path_(std::move(path)) {
    // Counted: every Fonts holds SDL_ttf open until it goes.
    if (TTF_Init() != 0) {
        log::error("render: SDL_ttf does not start: {}", TTF_GetError());
        // With the path emptied, ok() is false and face() never reaches SDL_ttf.
        path_.clear();
        return;
    }
    started_ = true;
}

Fonts::~Fonts() {
    for (auto& [key, face] : faces_) {
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
    }
    // Faces are closed before this, since they need the library running. A failed start was not
    // counted and must not be paid back.
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* Fonts::face(int pixelSize, int outline) {
    if (path_.empty()) {
        return nullptr;
    }
    // Clamped before the key is made, so that sizes 256 and 300 share one face.
    pixelSize = std::clamp(pixelSize, 4, 256);
    outline = std::clamp(outline, 0, 16);
    const auto key = std::make_pair(pixelSize, outline);
    const auto found = faces_.find(key);
    if (found != faces_.end()) {
        return found->second;
    }
    TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (face == nullptr) {
        if (!reported_) {
            reported_ = true;
            log::error("render: font '{}' does not open: {}", path_, TTF_GetError());
        }
    } else if (outline > 0) {
        // The outline is a setting of the face itself, hence one face per pair rather than one
        // switched back and forth.
        TTF_SetFontOutline(face, outline);
    }
    // A null is stored too: a size that failed is not tried again at each label.
    faces_[key] = face;
    return face;
}

}  // namespace engine::render
