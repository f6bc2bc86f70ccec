/*
 * Draws a tree of nodes into an SDL renderer by walking it from the root, handing each node a
 * transform, a tint and a clip made from its parent's. The drawing code for each widget type turns
 * its state into a few primitives: quads, pictures, nine-slices, text lines and labelled
 * placeholders for pictures that cannot be loaded. File textures stay cached for the life of the
 * object, while text images are dropped after a spell without use. Node space has y pointing up
 * and the output has y pointing down, and the viewport's transform makes the turn. The viewport
 * must be set before a draw, since the root transform and the outermost clip come from it.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PlaceholderColour.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::render {
namespace {

// Where the baseline of a line sits below the line's top, in font sizes: the measurer's line is one font
// size high, and CJK faces put about this much of it above the baseline.
constexpr float kBaselineDrop = 0.86f;
// Placeholder names are written this high (design points), smaller when the box is narrow.
constexpr float kPlaceholderNameSize = 12;
// Text images unused for this many frames are dropped.
constexpr long long kTextKeepFrames = 90;

// A colour multiplier in 0..1 per channel, kept in floats so that nested tints do not lose
// precision. `times` multiplies, so a red of 0.5 tinted by a colour with red 51 (0.2) gives 0.1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
    Tint times(Color3B c, float alpha = 1) const {
        return {r * c.r / 255.0f, g * c.g / 255.0f, b * c.b / 255.0f, a * alpha};
    }
    // Alpha stays as it is: darkening a widget must not also make it see-through.
    Tint scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// For grayed widgets the tint is reduced to its brightness as well as the texture, because a
// coloured tint over a gray picture would bring colour back. The weights add up to 1, so white
// stays white, and alpha is untouched.
SDL_Color toColor(const Tint& t, bool gray = false) {
    if (gray) {
        const float y = 0.299f * t.r + 0.587f * t.g + 0.114f * t.b;
        return {channel(y), channel(y), channel(y), channel(t.a)};
    }
    return {channel(t.r), channel(t.g), channel(t.b), channel(t.a)};
}

// What a placeholder of a widget without a picture is labelled with.
std::string nameOrType(const Node& node) {
    return node.getName().empty() ? node.typeName() : node.getName();
}

// A colour of its own for every picture name, so that placeholders tell pictures apart.
Tint colourOfName(const std::string& name) {
    const ui::PlaceholderColour c = ui::placeholderColour(name);
    return {c.r, c.g, c.b, 1};
}

// The scale from a node's space to output pixels (the square root of the area factor).
float outputScale(const AffineTransform& t) {
    // The determinant is negative once the y axis has been flipped, hence the absolute value.
    // Uneven scales are averaged geometrically: 4 across and 1 down give 2.
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// An unset `a` means no clip, so `b` alone is the result. When the two do not meet, the result is
// a zero-sized rectangle and not an unset one, because unset would let everything through.
std::optional<SDL_Rect> intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) {
        return b;
    }
    SDL_Rect out;
    if (SDL_IntersectRect(&*a, &b, &out) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

// An unset clip is unlimited and therefore not empty.
bool isEmpty(const std::optional<SDL_Rect>& clip) {
    return clip && (clip->w <= 0 || clip->h <= 0);
}

// A picture resolved against the sprite frames and the files: where it lies in a texture, or, for a
// placeholder, only its name.
struct Picture {
    // Borrowed from the `files` cache, which destroys it. Copies of a Picture share the texture
    // and must not free it.
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_FRect source{};  // texture pixels, as the picture lies in the texture (rotated: h by w)
    bool rotated = false;
    Size original;  // the untrimmed size
    Rect trimmed;   // where the source lands inside the untrimmed picture, y up
    // An empty name means there is nothing to draw. A name without a texture means the picture is
    // missing, and a placeholder is drawn for it.
    std::string name;
    bool exists() const { return texture != nullptr; }
};

// A line of text rendered in white, measured in output pixels. An entry with a null texture
// records a text that could not be rendered, so that it is not tried again every frame.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int ascent = 0;
    long long lastUsed = 0;
};

// What a node inherits on the way down. Every visited node builds its own copy, so nothing has to
// be restored when the walk returns to the parent.
struct State {
    AffineTransform toOutput;
    Tint tint;
    std::optional<SDL_Rect> clip;
};

}  // namespace

// The smaller of the two ratios keeps the whole design visible, and the offsets centre it. A
// 960x640 design in a 1920x1080 output has ratios 2 and 1.6875; the scale is 1.6875, the picture
// is 1620 wide, and `offsetX` is 150 with `offsetY` 0.
Viewport Viewport::fit(Size design, int outputWidth, int outputHeight) {
    Viewport v;
    v.design = design;
    // An empty design or output would divide by zero or give a scale of zero, so scale and offsets
    // keep their defaults.
    if (design.width <= 0 || design.height <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return v;
    }
    v.scale = std::min(static_cast<float>(outputWidth) / design.width,
                       static_cast<float>(outputHeight) / design.height);
    v.offsetX = (static_cast<float>(outputWidth) - design.width * v.scale) / 2;
    v.offsetY = (static_cast<float>(outputHeight) - design.height * v.scale) / 2;
    return v;
}

// Undoes the scale and offset and turns y over. In a 1920x1080 output showing a 960x640 design,
// pixel (150, 1080) becomes (0, 0). Pixels in the side bars give points outside the design, and
// callers have to expect those. The scale must not be zero.
Vec2 Viewport::toDesign(Vec2 outputPixel) const {
    return {(outputPixel.x - offsetX) / scale, design.height - (outputPixel.y - offsetY) / scale};
}

Vec2 Viewport::toOutput(Vec2 designPoint) const {
    return designToOutput().apply(designPoint);
}

// The negative y scale together with the added height puts design y 0 at the bottom of the picture
// and the design's full height at `offsetY`.
AffineTransform Viewport::designToOutput() const {
    return {scale, 0, 0, -scale, offsetX, offsetY + design.height * scale};
}

// Owns the caches and the per-frame state. The textures belong to `renderer`, and destroying an
// SDL renderer frees its textures too, so this object has to be destroyed first.
struct SceneRenderer::Impl {
    SDL_Renderer* renderer;
    Fonts fonts;
    Viewport viewport;
    Stats stats;
    // Counts draws. It is the clock for both the ageing of text images and the blinking of the
    // caret, so both run by frames and not by time.
    long long frameNumber = 0;
    std::unordered_map<std::string, Picture> files;  // by path and gray flag; misses are kept too
    // Keyed by pixel size, outline width and text. Colour is not part of the key, because the
    // images are white and are tinted when drawn.
    std::unordered_map<std::string, TextImage> texts;

    // An empty path leads to a font search; a given one is moved in as it is.
    Impl(SDL_Renderer* r, std::string fontPath)
        : renderer(r), fonts(fontPath.empty() ? Fonts::findCjkFont() : std::move(fontPath)) {}

    // Entries for failed loads have no texture, hence the null checks. Pictures made from sprite
    // frames are not in `files`, so a shared sheet is destroyed once.
    ~Impl() {
        for (auto& [key, picture] : files) {
            if (picture.texture != nullptr) {
                SDL_DestroyTexture(picture.texture);
            }
        }
        for (auto& [key, image] : texts) {
            if (image.texture != nullptr) {
                SDL_DestroyTexture(image.texture);
            }
        }
    }

    // --- resources -------------------------------------------------------------------------------------

    static SDL_Surface* grayCopy(SDL_Surface* source) {
        // Converting to a fixed format first lets the shifts below hold for any source format. The
        // source is left alone and the caller must free the copy.
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        if (copy == nullptr) {
            return nullptr;
        }
        SDL_LockSurface(copy);
        for (int y = 0; y < copy->h; ++y) {
            // The pitch counts bytes and may be larger than four times the width, so rows are
            // found through a byte pointer.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                const std::uint32_t p = row[x];
                const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // Integer weights that add up to 1000, so the result cannot exceed 255. Pure green
                // gives 587 * 255 / 1000 = 149. The alpha bits are copied over unchanged in the
                // next step.
                const std::uint32_t l = (299 * r + 587 * g + 114 * b) / 1000;
                row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
            }
        }
        SDL_UnlockSurface(copy);
        return copy;
    }

    // The file's texture, loaded once; null when the file is not found or does not decode (logged once).
    const Picture& file(const std::string& path, bool gray) {
        // The gray version gets an entry of its own, since its pixels differ. Nothing is erased
        // from `files`, and an unordered_map does not move its elements when it grows, so the
        // returned reference stays good as long as this object lives.
        const std::string key = gray ? path + "\n#gray" : path;
        auto found = files.find(key);
        if (found != files.end()) {
            return found->second;
        }
        Picture picture;
        picture.name = path;
        // An empty path is not looked up; it yields an entry with neither name nor texture, which
        // draws nothing.
        const std::string full = path.empty() ? std::string() : FileUtils::get().fullPathForFilename(path);
        if (!full.empty()) {
            SDL_Surface* surface = IMG_Load(full.c_str());
            if (surface == nullptr) {
                log::error("render: picture '{}' does not load: {}", full, IMG_GetError());
            } else {
                // Without graying, `shown` is the loaded surface itself. That is why it is freed
                // separately below only when it differs; otherwise the same surface would be freed
                // twice.
                SDL_Surface* shown = gray ? grayCopy(surface) : surface;
                if (shown != nullptr) {
                    picture.texture = SDL_CreateTextureFromSurface(renderer, shown);
                    picture.textureWidth = shown->w;
                    picture.textureHeight = shown->h;
                    if (shown != surface) {
                        SDL_FreeSurface(shown);
                    }
                }
                // The texture holds its own copy of the pixels, and the size has already been
                // read, so the surface can go.
                SDL_FreeSurface(surface);
                // When no texture came out, the rectangles stay empty and `exists` is false, which
                // leads the drawing code to a placeholder.
                if (picture.texture != nullptr) {
                    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
                    const auto w = static_cast<float>(picture.textureWidth);
                    const auto h = static_cast<float>(picture.textureHeight);
                    picture.source = {0, 0, w, h};
                    picture.original = {w, h};
                    // A plain file has no trimmed margin: the source covers the whole picture.
                    picture.trimmed = {0, 0, w, h};
                }
            }
        }
        // Failures are stored as well, so a missing file costs one lookup and one log line instead
        // of one per frame.
        return files.emplace(key, std::move(picture)).first->second;
    }

    // Builds a picture that borrows the sheet's texture. It is returned by value and not cached,
    // so a frame whose data changes is picked up at the next draw.
    Picture fromFrame(const ui::SpriteFrame& frame, bool gray) {
        Picture sheet = file(frame.texture, gray);
        Picture picture;
        picture.name = frame.name;
        picture.original = frame.originalSize;
        // The name and the untrimmed size are already set, so a missing sheet still gives a
        // placeholder labelled with the frame's name and not the sheet's.
        if (!sheet.exists()) {
            return picture;
        }
        picture.texture = sheet.texture;
        picture.textureWidth = sheet.textureWidth;
        picture.textureHeight = sheet.textureHeight;
        picture.rotated = frame.rotated;
        const Rect& r = frame.rect;
        // `rect` carries the size of the upright picture. A rotated frame of 30 by 50 takes up 50
        // by 30 in the texture, so width and height change places.
        picture.source = frame.rotated ? SDL_FRect{r.origin.x, r.origin.y, r.size.height, r.size.width}
                                       : SDL_FRect{r.origin.x, r.origin.y, r.size.width, r.size.height};
        // The offset is measured from the centre of the untrimmed picture. With an original of
        // 100x80, a rect of 60x40 and an offset of (5, -10), the trimmed part starts at (20 + 5,
        // 20 - 10) = (25, 10).
        picture.trimmed = {(frame.originalSize.width - r.size.width) / 2 + frame.offset.x,
                           (frame.originalSize.height - r.size.height) / 2 + frame.offset.y, r.size.width,
                           r.size.height};
        return picture;
    }

    // A name as the widgets hold it: a sprite frame when the cache knows one by that name, else a file.
    Picture resolve(const std::string& name, bool gray) {
        // The empty name gives a picture with an empty name, which callers use to tell "no picture
        // set" from "picture missing".
        if (name.empty()) {
            return {};
        }
        // A sprite frame wins over a file of the same name.
        if (const ui::SpriteFramePtr frame = ui::SpriteFrameCache::get().getSpriteFrameByName(name)) {
            return fromFrame(*frame, gray);
        }
        return file(name, gray);
    }

    // Returns the cached image of a text, rendering it on first use, or null when there is nothing
    // to draw. The pointer stays valid while further texts are added, but not beyond `sweepTexts`,
    // so it must not be kept from one frame to the next.
    const TextImage* textImage(const std::string& text, int pixelSize, int outline) {
        if (text.empty()) {
            return nullptr;
        }
        // The two numbers come first, so a slash inside the text cannot make two keys collide.
        std::string key = std::to_string(pixelSize) + "/" + std::to_string(outline) + "/" + text;
        auto found = texts.find(key);
        if (found == texts.end()) {
            TextImage image;
            if (TTF_Font* face = fonts.face(pixelSize, outline)) {
                SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
                if (surface != nullptr) {
                    // The software renderer has no texture size limit of its own; very long lines are cut
                    // so that a stray text cannot take the memory.
                    if (surface->w <= 8192 && surface->h <= 1024) {
                        // A surface over the limit gets no texture, and `line` then draws nothing
                        // for it.
                        image.texture = SDL_CreateTextureFromSurface(renderer, surface);
                        image.width = surface->w;
                        image.height = surface->h;
                    }
                    SDL_FreeSurface(surface);
                }
                // The ascent lets `line` put the baseline at the same height whatever face is in
                // use.
                image.ascent = TTF_FontAscent(face);
                if (image.texture != nullptr) {
                    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
                }
            }
            found = texts.emplace(std::move(key), image).first;
        }
        // Failed entries are stamped too, so they stay remembered for as long as something asks
        // for them.
        found->second.lastUsed = frameNumber;
        return found->second.texture != nullptr ? &found->second : nullptr;
    }

    // Looks through the cache on every 30th frame, so an entry may outlive its 90 frames a little.
    // One last used at frame 100 is 80 frames old at 180 and stays; at 210 it is 110 frames old
    // and goes.
    void sweepTexts() {
        if (frameNumber % 30 != 0) {
            return;
        }
        for (auto it = texts.begin(); it != texts.end();) {
            if (frameNumber - it->second.lastUsed > kTextKeepFrames) {
                if (it->second.texture != nullptr) {
                    SDL_DestroyTexture(it->second.texture);
                }
                // Erasing invalidates the iterator, so the loop goes on from the one that `erase`
                // returns.
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // --- primitives ------------------------------------------------------------------------------------

    void applyClip(const std::optional<SDL_Rect>& clip) {
        // The clip is state of the renderer and the primitives below do not set it. Whoever draws
        // must have applied the right one: `visit` does so before each node, and `drawEditBox`
        // narrows it for its text.
        if (clip) {
            SDL_RenderSetClipRect(renderer, &*clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
    }

    // A quad of the node's space; uv holds the texture coordinates of the top-left, top-right, bottom-right
    // and bottom-left corners.
    void quad(const State& st, const Rect& local, SDL_Texture* texture, const std::array<SDL_FPoint, 4>& uv,
              SDL_Color color) {
        // Empty or fully transparent quads are left out and do not count in the statistics.
        if (local.size.width <= 0 || local.size.height <= 0 || color.a == 0) {
            return;
        }
        // The order matches that of `uv`: top left, top right, bottom right, bottom left. Top
        // means the larger y here, because node space points up.
        const Vec2 corners[4] = {{local.minX(), local.maxY()},
                                 {local.maxX(), local.maxY()},
                                 {local.maxX(), local.minY()},
                                 {local.minX(), local.minY()}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = st.toOutput.apply(corners[i]);
            vertices[i].position = {p.x, p.y};
            vertices[i].color = color;
            vertices[i].tex_coord = uv[static_cast<std::size_t>(i)];
        }
        // Two triangles sharing the diagonal from top left to bottom right. Transforming each
        // corner by itself lets rotated and skewed nodes come out right, which a plain rectangle
        // copy could not do.
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
        ++stats.quads;
    }

    // Without a texture the coordinates have no effect, so an empty array will do.
    void fill(const State& st, const Rect& local, SDL_Color color) { quad(st, local, nullptr, {}, color); }

    // The first corner is repeated at the end to close the line. The renderer's draw colour is
    // left changed, which is why `draw` sets it again before clearing.
    void outline(const State& st, const Rect& local, SDL_Color color) {
        const Vec2 corners[5] = {{local.minX(), local.maxY()},
                                 {local.maxX(), local.maxY()},
                                 {local.maxX(), local.minY()},
                                 {local.minX(), local.minY()},
                                 {local.minX(), local.maxY()}};
        SDL_FPoint points[5];
        for (int i = 0; i < 5; ++i) {
            const Vec2 p = st.toOutput.apply(corners[i]);
            points[i] = {p.x, p.y};
        }
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderDrawLinesF(renderer, points, 5);
    }

    // The texture coordinates of a source rectangle of the picture (texture pixels of the unrotated
    // picture's frame), with the flips.
    static std::array<SDL_FPoint, 4> uvOf(const Picture& p, SDL_FRect part, bool flipX, bool flipY) {
        const auto w = static_cast<float>(p.textureWidth);
        const auto h = static_cast<float>(p.textureHeight);
        std::array<SDL_FPoint, 4> uv;
        if (!p.rotated) {
            const float u0 = part.x / w, u1 = (part.x + part.w) / w;
            const float v0 = part.y / h, v1 = (part.y + part.h) / h;
            uv = {SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}, SDL_FPoint{u0, v1}};
        } else {
            // Stored turned a quarter clockwise: the picture's top edge runs down the region's right side.
            // `part` is in the unrotated picture's pixels, relative to the region.
            const float rx = p.source.x, ry = p.source.y, rw = p.source.w;  // rw: the picture's height
            // Maps a point of the upright picture, counted from its top left, into the turned
            // region: going right in the picture goes down in the texture, going down goes left.
            // For a region at (100, 20) of 50 by 30, point (0, 0) lands on (150, 20) and (30, 0)
            // on (150, 50), before the division by the texture size.
            auto at = [&](float px, float py) { return SDL_FPoint{(rx + rw - py) / w, (ry + px) / h}; };
            uv = {at(part.x, part.y), at(part.x + part.w, part.y), at(part.x + part.w, part.y + part.h),
                  at(part.x, part.y + part.h)};
        }
        // Flips exchange texture corners and leave the quad's position alone, so they work the
        // same for rotated and upright pictures.
        if (flipX) {
            std::swap(uv[0], uv[1]);
            std::swap(uv[2], uv[3]);
        }
        if (flipY) {
            std::swap(uv[0], uv[3]);
            std::swap(uv[1], uv[2]);
        }
        return uv;
    }

    // The picture's source size as the unrotated picture.
    static Size sourceSize(const Picture& p) {
        return p.rotated ? Size{p.source.h, p.source.w} : Size{p.source.w, p.source.h};
    }

    void placeholder(const State& st, const Rect& box, const std::string& name, const Tint& tint, bool gray) {
        // Checked before counting, so `placeholders` covers boxes that have an area.
        if (box.size.width <= 0 || box.size.height <= 0) {
            return;
        }
        ++stats.placeholders;
        const Tint base = colourOfName(name);
        // Multiplying by the node's tint lets a placeholder fade and darken just as the real
        // picture would.
        const Tint fillTint{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
        fill(st, box, toColor(fillTint, gray));
        // The border is the fill at 55 percent brightness, which keeps it visible on every fill
        // colour but black.
        outline(st, box, toColor(fillTint.scaled(0.55f), gray));
        // The name, small, in the box's top left corner, where a button's title or a label rarely is.
        std::string shown = name;
        // Shows the part after the last slash, so "ui/main/ok.png" reads "ok.png".
        if (const std::size_t slash = shown.find_last_of('/'); slash != std::string::npos) {
            shown = shown.substr(slash + 1);
        }
        // A box 10 high gets a name of size 8. Below a height of 7 the size falls under 5 and the
        // name is left out, leaving the coloured box.
        const float size = std::min(kPlaceholderNameSize, box.size.height - 2);
        if (size < 5) {
            return;
        }
        const float top = box.maxY() - 1;
        // A name wider than the box is squeezed by `line` to fit. The text is nearly black
        // whatever the tint, but takes over its alpha.
        line(st, shown, size, box.minX() + 2, top, box.size.width - 4, ui::TextHAlignment::Left, 0,
             toColor(Tint{0.08f, 0.08f, 0.08f, tint.a}), std::nullopt);
    }

    // A picture stretched over `box` (the untrimmed picture's rectangle), or its placeholder.
    void picture(const State& st, const Picture& p, const Rect& box, const Tint& tint, bool gray,
                 bool flipX = false, bool flipY = false) {
        if (p.name.empty()) {
            return;
        }
        if (!p.exists()) {
            placeholder(st, box, p.name, tint, gray);
            return;
        }
        // The scale comes from the untrimmed size, because `box` stands for the whole picture
        // including its transparent margins. A size of zero falls back to 1 to avoid the division.
        const float sx = p.original.width > 0 ? box.size.width / p.original.width : 1;
        const float sy = p.original.height > 0 ? box.size.height / p.original.height : 1;
        float tx = p.trimmed.origin.x;
        float ty = p.trimmed.origin.y;
        // A flipped picture has its margins on the other side. With an original width of 100 and a
        // trimmed part 60 wide at 25, the part moves to 100 - 25 - 60 = 15.
        if (flipX) {
            tx = p.original.width - tx - p.trimmed.size.width;
        }
        if (flipY) {
            ty = p.original.height - ty - p.trimmed.size.height;
        }
        // Trimmed rectangle scaled into the box: for a picture 100 wide shown 200 wide, a part at
        // 25 that is 60 wide lands at 50 and is 120 wide.
        const Rect dest{box.minX() + tx * sx, box.minY() + ty * sy, p.trimmed.size.width * sx,
                        p.trimmed.size.height * sy};
        const Size s = sourceSize(p);
        quad(st, dest, p.texture, uvOf(p, {0, 0, s.width, s.height}, flipX, flipY), toColor(tint, gray));
    }

    // Nine-slice: corners keep their size, edges stretch one way, the centre both. `insets` is the centre
    // rectangle in the picture's pixels (from its top left); empty: thirds.
    void nineSlice(const State& st, const Picture& p, const Rect& box, Rect insets, const Tint& tint,
                   bool gray) {
        // A missing picture takes this way to its placeholder. A rotated one is stretched as a
        // whole instead of being sliced.
        if (!p.exists() || p.rotated) {
            picture(st, p, box, tint, gray);
            return;
        }
        const Size s = sourceSize(p);
        // Callers without insets of their own, such as layout backgrounds and edit boxes, pass an
        // empty rectangle and get equal thirds.
        if (insets.size.width <= 0 || insets.size.height <= 0) {
            insets = {s.width / 3, s.height / 3, s.width / 3, s.height / 3};
        }
        // Insets may reach past the picture. Each far border is limited to what the near one left
        // over, so the two together cannot exceed the source size and the centre cannot turn
        // negative.
        float left = std::clamp(insets.minX(), 0.0f, s.width);
        float right = std::clamp(s.width - insets.maxX(), 0.0f, s.width - left);
        float top = std::clamp(insets.minY(), 0.0f, s.height);
        float bottom = std::clamp(s.height - insets.maxY(), 0.0f, s.height - top);
        // Borders wider than the box shrink with it.
        const float fx =
            left + right > box.size.width && left + right > 0 ? box.size.width / (left + right) : 1;
        // With borders of 20 and 20 in a box 30 high the factor is 0.75: each border becomes 15
        // high and the middle row vanishes. In a box that is high enough the factor is 1 and the
        // borders keep their size.
        const float fy =
            top + bottom > box.size.height && top + bottom > 0 ? box.size.height / (top + bottom) : 1;
        const float srcX[4] = {0, left, s.width - right, s.width};
        // Source rows run downwards and `dstY` runs from the box's top edge down in a space where
        // y points up, so the same row index means the same slice in both.
        const float srcY[4] = {0, top, s.height - bottom, s.height};  // from the top
        const float dstX[4] = {box.minX(), box.minX() + left * fx, box.maxX() - right * fx, box.maxX()};
        const float dstY[4] = {box.maxY(), box.maxY() - top * fy, box.minY() + bottom * fy, box.minY()};
        const SDL_Color color = toColor(tint, gray);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const SDL_FRect part{p.source.x + srcX[col], p.source.y + srcY[row],
                                     srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
                // The lower edge of a row is the next entry of `dstY`, and the height is the
                // difference taken the other way round because the values fall.
                const Rect dest{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col],
                                dstY[row] - dstY[row + 1]};
                // An inset of zero leaves a slice without source pixels; it is skipped.
                if (part.w > 0 && part.h > 0) {
                    quad(st, dest, p.texture, uvOf(p, {srcX[col], srcY[row], part.w, part.h}, false, false),
                         color);
                }
            }
        }
    }

    // One line of text whose top is at `top` (node space), starting at `left` within `width` (0: no box),
    // aligned in it and narrowed to it when the real font runs wider.
    void line(const State& st, const std::string& text, float fontSize, float left, float top, float width,
              ui::TextHAlignment align, int outlineSize, SDL_Color color,
              std::optional<SDL_Color> outlineColor) {
        // Also lets callers pass empty lines and unset sizes without checking.
        if (text.empty() || fontSize <= 0 || color.a == 0) {
            return;
        }
        // Text is rendered at its final pixel size and not scaled afterwards, which keeps it
        // sharp. A font size of 20 at an output scale of 1.6875 is 33.75, rounded to 34 pixels.
        const float k = outputScale(st.toOutput);
        const int px = static_cast<int>(std::lround(fontSize * k));
        // Text this small would be unreadable, so it is dropped before anything is rendered or
        // cached.
        if (px < 3) {
            return;
        }
        const TextImage* image = textImage(text, px, 0);
        if (image == nullptr) {
            return;
        }
        ++stats.textLines;
        // Leads from image pixels back to node units and absorbs the rounding: 20 units over 34
        // pixels is about 0.588 units per pixel.
        const float localPerPixel = fontSize / static_cast<float>(px);
        float w = static_cast<float>(image->width) * localPerPixel;
        const float h = static_cast<float>(image->height) * localPerPixel;
        float squeeze = 1;
        // Narrows the text without lowering it, so a line that is 125 wide in a box of 100 is
        // squeezed to 0.8 of its width and keeps its height. A line that fits is not stretched.
        if (width > 0 && w > width) {
            squeeze = width / w;
            w = width;
        }
        float x = left;
        // Alignment needs a box. With a width of zero the text starts at `left` whatever `align`
        // says.
        if (width > 0 && align == ui::TextHAlignment::Center) {
            x = left + (width - w) / 2;
        } else if (width > 0 && align == ui::TextHAlignment::Right) {
            x = left + width - w;
        }
        // Places the baseline by the measurer's rule and hangs the image on it by the face's own
        // ascent, so faces with different line heights sit alike. With a top of 100, a font size
        // of 20 and an ascent of 18 units, the baseline is at 82.8 and the image's top at 100.8.
        const float baseline = top - kBaselineDrop * fontSize;
        const float imageTop = baseline + static_cast<float>(image->ascent) * localPerPixel;
        const Rect body{x, imageTop - h, w, h};
        static const std::array<SDL_FPoint, 4> whole = {SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1},
                                                        SDL_FPoint{0, 1}};
        // The outline goes first so that the text covers its inner part. A thin outline on a small
        // output still gets one pixel.
        if (outlineSize > 0 && outlineColor) {
            const int outlinePx =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(outlineSize) * k)));
            // The outlined image is moved left and down by one outline width, which centres it on
            // the text when it is larger by that much on each side. `image` is still valid here,
            // since adding an entry to `texts` does not move the others.
            if (const TextImage* ring = textImage(text, px, outlinePx)) {
                const float grow = static_cast<float>(outlinePx) * localPerPixel;
                const Rect around{body.minX() - grow * squeeze, body.minY() - grow,
                                  static_cast<float>(ring->width) * localPerPixel * squeeze,
                                  static_cast<float>(ring->height) * localPerPixel};
                quad(st, around, ring->texture, whole, *outlineColor);
            }
        }
        quad(st, body, image->texture, whole, color);
    }

    // Lines laid out by the measurer, stacked from `top` down, each aligned within `width`.
    void lines(const State& st, const std::vector<std::string>& textLines, float fontSize, float left,
               float top, float width, ui::TextHAlignment align, int outlineSize, SDL_Color color,
               std::optional<SDL_Color> outlineColor) {
        // Every line takes up its height, even an empty one that `line` does not draw, so blank
        // lines keep their gap.
        const float lineHeight = ui::lineHeightFor(fontSize);
        float y = top;
        for (const std::string& text : textLines) {
            line(st, text, fontSize, left, y, width, align, outlineSize, color, outlineColor);
            y -= lineHeight;
        }
    }

    // --- nodes -----------------------------------------------------------------------------------------

    void drawLayout(const ui::Layout& layout, const State& st, bool gray) {
        // The colour is laid down first and the picture over it, so the colour shows through the
        // picture's transparent parts. Every colour type but None is painted as one flat colour.
        const Size size = layout.getContentSize();
        const Rect box{0, 0, size.width, size.height};
        if (layout.getBackGroundColorType() != ui::BackGroundColorType::None) {
            const Tint t =
                st.tint.times(layout.getBackGroundColor(), layout.getBackGroundColorOpacity() / 255.0f);
            fill(st, box, toColor(t, gray));
        }
        if (!layout.getBackGroundImageFile().empty()) {
            const Picture p = resolve(layout.getBackGroundImageFile(), gray);
            if (layout.isBackGroundImageScale9Enabled()) {
                nineSlice(st, p, box, {}, st.tint, gray);
            } else {
                picture(st, p, box, st.tint, gray);
            }
        }
    }

    void drawButton(const ui::Button& button, const State& st, const Tint& inherited) {
        // `st.tint` already contains the button's own colour while `inherited` is the parent's
        // tint; the picture uses the first and the title the second.
        const Size size = button.getContentSize();
        const ui::ButtonState shownState = button.getDisplayState();
        Tint tint = st.tint;
        bool gray = button.isGrayed();
        // Without a picture of its own a state still shows: pressed darkens, disabled grays.
        if (shownState == ui::ButtonState::Pressed && button.getPressedFile().empty()) {
            tint = tint.scaled(0.7f);
        }
        if (shownState == ui::ButtonState::Disabled && button.getDisabledFile().empty()) {
            gray = true;
        }
        // The zoom goes into a copy, so it moves the picture and the title. Child nodes are drawn
        // by `visit` with the state from before the zoom.
        State drawn = st;
        if (shownState == ui::ButtonState::Pressed && button.isPressedActionEnabled()) {
            const float zoom = 1 + button.getZoomScale();
            const float cx = size.width / 2, cy = size.height / 2;
            // Scales about the middle of the button: the shift cancels the movement of the centre.
            // At a width of 100 and a zoom of 1.1 the edges go from 0 and 100 to -5 and 105, and
            // 50 stays at 50.
            const AffineTransform about{zoom, 0, 0, zoom, cx - cx * zoom, cy - cy * zoom};
            drawn.toOutput = about.followedBy(st.toOutput);
        }
        const Rect box{0, 0, size.width, size.height};
        const Picture p = resolve(button.getDisplayedTexture(), gray);
        if (p.name.empty()) {
            // A button the layout gave no picture must still be seen where it takes taps.
            placeholder(drawn, box, nameOrType(button), tint, gray);
        } else if (button.isScale9Enabled()) {
            nineSlice(drawn, p, box, button.getCapInsets(), tint, gray);
        } else {
            picture(drawn, p, box, tint, gray);
        }
        if (!button.getTitleText().empty()) {
            const float fontSize = button.getTitleFontSize();
            const ui::TextLayout laid = ui::layoutText(button.getTitleText(), fontSize);
            // Centres the block of title lines: in a button 60 high a block of 24 starts at 42 and
            // ends at 18.
            const float top = (size.height + laid.size.height) / 2;
            // The button's own colour does not tint its title, but its opacity does apply: the
            // alpha is taken from the node's full tint.
            Tint t = inherited.times(button.getTitleColor());
            t.a = st.tint.a;
            lines(drawn, laid.lines, fontSize, 0, top, size.width, ui::TextHAlignment::Center, 0,
                  toColor(t, gray), std::nullopt);
        }
    }

    void drawText(const ui::Text& text, const State& st, const Tint& inherited) {
        const Size size = text.getContentSize();
        const float fontSize = text.getFontSize();
        // The block's height decides where the first line starts. In a label 100 high with 40 of
        // text, the top is 100 for top alignment, 70 for centre and 40 for bottom. Text taller
        // than a centred label sticks out equally above and below.
        const float total = static_cast<float>(text.getLines().size()) * ui::lineHeightFor(fontSize);
        float top = size.height;
        if (text.getTextVerticalAlignment() == ui::TextVAlignment::Center) {
            top = size.height - (size.height - total) / 2;
        } else if (text.getTextVerticalAlignment() == ui::TextVAlignment::Bottom) {
            top = total;
        }
        const float nodeAlpha = st.tint.a;
        const bool gray = text.isGrayed();
        // As with button titles, the colour comes from the parent's tint and the text's own
        // colour, while the alpha includes the node's opacity and the colour's own alpha.
        auto colour = [&](Color4B c) {
            return toColor(Tint{inherited.r * c.r / 255.0f, inherited.g * c.g / 255.0f,
                                inherited.b * c.b / 255.0f, nodeAlpha * c.a / 255.0f},
                           gray);
        };
        // Without an edge the size passed on is 0 and the colour unset, and either one is enough
        // for `line` to leave the outline out.
        const std::optional<ui::Text::Edge> edge = text.drawnEdge();
        std::optional<SDL_Color> outlineColor;
        if (edge) {
            outlineColor = colour(edge->color);
        }
        // A shadow is kept as a flag only (its colour and offset are the label's own); it is not drawn.
        lines(st, text.getLines(), fontSize, 0, top, size.width, text.getTextHorizontalAlignment(),
              edge ? edge->size : 0, colour(text.getTextColor()), outlineColor);
    }

    void drawRichText(const ui::RichText& rich, const State& st, const Tint& inherited) {
        const auto& elements = rich.getElements();
        const bool gray = rich.isGrayed();
        for (const ui::RichPiece& piece : rich.getPieces()) {
            // Pieces refer to elements by index; one that points past the end is skipped instead
            // of read.
            if (piece.element >= elements.size()) {
                continue;
            }
            const ui::RichElement& element = elements[piece.element];
            // The node's opacity and the element's multiply: 0.5 for the node and 51 of 255 for
            // the element give 0.1.
            const Tint t = inherited.times(element.color, st.tint.a * element.opacity / 255.0f);
            if (element.kind == ui::RichElement::Kind::Image) {
                // Pictures inside the text keep their own colours. They take over the alpha, but
                // neither the element's nor the parent's colour.
                picture(st, resolve(element.imagePath, gray), piece.rect, Tint{1, 1, 1, t.a}, gray);
            } else if (element.kind == ui::RichElement::Kind::Text) {
                line(st, piece.text, element.fontSize, piece.rect.minX(), piece.rect.maxY(),
                     piece.rect.size.width, ui::TextHAlignment::Left, 0, toColor(t, gray), std::nullopt);
            }
        }
    }

    void drawEditBox(const ui::EditBox& box, const State& st, const Tint& inherited) {
        // Draws the background, then the text or its placeholder clipped to the box, then the
        // caret while editing.
        const Size size = box.getContentSize();
        const bool gray = box.isGrayed();
        const Rect whole{0, 0, size.width, size.height};
        if (!box.getBackgroundImage().empty()) {
            nineSlice(st, resolve(box.getBackgroundImage(), gray), whole, {}, st.tint, gray);
        }
        // Emptiness of the real text, not of the displayed one, chooses between the placeholder's
        // font size and colour and the text's own.
        const bool empty = box.getText().empty();
        const float fontSize = empty ? box.getPlaceholderFontSize() : box.getFontSize();
        const Color4B c = empty ? box.getPlaceholderFontColor() : box.getFontColor();
        const Tint t{inherited.r * c.r / 255.0f, inherited.g * c.g / 255.0f, inherited.b * c.b / 255.0f,
                     st.tint.a * c.a / 255.0f};
        // Centres one line whose height is the font size: in a box 40 high, size 20 starts at 30.
        const float top = (size.height + fontSize) / 2;
        State inside = st;
        // The text may run past the box, so the clip is narrowed to it. The clip is an upright
        // rectangle, so for a turned box it is the bounding box. With nothing left to see, both
        // text and caret are skipped.
        inside.clip = intersect(st.clip, outputBox(st, whole));
        if (!isEmpty(inside.clip)) {
            applyClip(inside.clip);
            // A long text shows its end, as a one-line field does while typing.
            const std::string shown = box.getDisplayedText();
            const float measured = ui::measureTextWidth(shown, fontSize);
            // There is a margin of 4 on either side. In a box 200 wide a text of 250 starts at 200
            // - 4 - 250 = -54, which puts its end at 196 and lets its beginning run out on the
            // left, under the clip.
            const float left = measured > size.width - 8 ? size.width - 4 - measured : 4;
            line(inside, shown, fontSize, left, top, 0, ui::TextHAlignment::Left, 0, toColor(t, gray),
                 std::nullopt);
            // The caret is on for 15 frames and off for 15: visible in frames 30 to 44, hidden in
            // 45 to 59.
            if (box.isEditing() && (frameNumber / 15) % 2 == 0) {
                // In an empty box the caret stands at the start and not behind the placeholder.
                // The upper limit keeps its 2 units inside the right edge.
                const float caretX = empty ? 4 : std::min(left + measured + 1, size.width - 3);
                fill(inside, {caretX, top - fontSize, 2, fontSize},
                     toColor(Tint{t.r, t.g, t.b, st.tint.a}, gray));
            }
            // Brings back the clip `visit` had set, since the narrowed one remains in the renderer
            // until it is replaced.
            applyClip(st.clip);
        }
    }

    void drawTextField(const ui::TextField& field, const State& st, const Tint& inherited) {
        // The placeholder is shown in clear even in a password field; the typed text becomes one
        // star for each character `utf8Length` counts. Unlike the edit box, a text that is too
        // long is squeezed to the field's width.
        const Size size = field.getContentSize();
        const bool empty = field.getString().empty();
        const Color4B c = empty ? field.getPlaceHolderColor() : field.getTextColor();
        const std::string shown = empty ? field.getPlaceHolder()
                                  : field.isPasswordEnabled()
                                      ? std::string(ui::utf8Length(field.getString()), '*')
                                      : field.getString();
        const Tint t{inherited.r * c.r / 255.0f, inherited.g * c.g / 255.0f, inherited.b * c.b / 255.0f,
                     st.tint.a * c.a / 255.0f};
        line(st, shown, field.getFontSize(), 0, (size.height + field.getFontSize()) / 2, size.width,
             ui::TextHAlignment::Left, 0, toColor(t, field.isGrayed()), std::nullopt);
    }

    void drawLoadingBar(const ui::LoadingBar& bar, const State& st) {
        const Size size = bar.getContentSize();
        const Rect filled = bar.getFilledRect();
        const bool gray = bar.isGrayed();
        const Picture p = resolve(bar.getTextureFile(), gray);
        // With no picture set or nothing filled there is nothing to show, not even a placeholder.
        if (p.name.empty() || filled.size.width <= 0) {
            return;
        }
        // The placeholder covers the filled part, so progress can still be read from its length.
        if (!p.exists()) {
            placeholder(st, filled, p.name, st.tint, gray);
            return;
        }
        const Size s = sourceSize(p);
        // The picture is cut and not squashed as the bar fills. For a bar 200 wide that is filled
        // from 150 to 200, `from` is 0.75 and `part` 0.25, so the last quarter of the picture is
        // used.
        const float from = size.width > 0 ? filled.minX() / size.width : 0;
        const float part = size.width > 0 ? filled.size.width / size.width : 0;
        quad(st, filled, p.texture, uvOf(p, {s.width * from, 0, s.width * part, s.height}, false, false),
             toColor(st.tint, gray));
    }

    void drawSlider(const ui::Slider& slider, const State& st) {
        // Three layers in this order: the bar, the progress over it, and the ball on top.
        const Size size = slider.getContentSize();
        const bool gray = slider.isGrayed();
        picture(st, resolve(slider.getBarTextureFile(), gray), {0, 0, size.width, size.height}, st.tint,
                gray);
        // A maximum of zero counts as no progress instead of dividing by it.
        const float fraction = slider.getMaxPercent() > 0 ? slider.getPercent() / slider.getMaxPercent() : 0;
        const Picture progress = resolve(slider.getProgressBarTextureFile(), gray);
        if (!progress.name.empty() && fraction > 0) {
            if (progress.exists()) {
                const Size s = sourceSize(progress);
                // Source and target are shortened by the same fraction, so the progress picture is
                // uncovered and not stretched.
                quad(st, {0, 0, size.width * fraction, size.height}, progress.texture,
                     uvOf(progress, {0, 0, s.width * fraction, s.height}, false, false),
                     toColor(st.tint, gray));
            } else {
                placeholder(st, {0, 0, size.width * fraction, size.height}, progress.name, st.tint, gray);
            }
        }
        if (!slider.getBallTextureFile().empty()) {
            const Size ball = ui::naturalTextureSize(slider.getBallTextureFile(), ui::TextureResType::Local);
            // The ball's centre sits at the end of the progress. On a slider 200 wide at a quarter
            // with a ball 30 wide, it starts at 50 - 15 = 35; at either end half the ball sticks
            // out.
            const Rect at{size.width * fraction - ball.width / 2, (size.height - ball.height) / 2, ball.width,
                          ball.height};
            picture(st, resolve(slider.getBallTextureFile(), gray), at, st.tint, gray);
        }
    }

    void drawCheckBox(const ui::CheckBox& box, const State& st) {
        const Size size = box.getContentSize();
        // A checkbox that is not bright is shown gray as well, even when its gray flag is not set.
        const bool gray = box.isGrayed() || !box.isBright();
        const Rect whole{0, 0, size.width, size.height};
        // Without pictures the box and its tick still show, as a placeholder with a dark square in it.
        if (box.getBackgroundFile().empty()) {
            placeholder(st, whole, nameOrType(box), st.tint, gray);
        } else {
            picture(st, resolve(box.getBackgroundFile(), gray), whole, st.tint, gray);
        }
        if (box.isSelected()) {
            if (box.getCrossFile().empty()) {
                // The middle half of the box each way: in a box of 40 by 40 the tick covers 10 to
                // 30.
                const Rect tick{size.width / 4, size.height / 4, size.width / 2, size.height / 2};
                fill(st, tick, toColor(Tint{0.1f, 0.1f, 0.1f, st.tint.a}, gray));
            } else {
                picture(st, resolve(box.getCrossFile(), gray), whole, st.tint, gray);
            }
        }
    }

    void drawTextAtlas(const ui::TextAtlas& atlas, const State& st) {
        // The character map is loaded as a file directly, without asking the sprite frame cache,
        // so its cells are counted from the texture's top left corner.
        const Picture map = file(atlas.getCharMapFile(), atlas.isGrayed());
        const float cellW = atlas.getItemWidth(), cellH = atlas.getItemHeight();
        const std::vector<char32_t> chars = ui::decodeUtf8(atlas.getString());
        const std::vector<char32_t> start = ui::decodeUtf8(atlas.getStartCharMap());
        if (!map.exists() || cellW <= 0 || cellH <= 0 || start.empty()) {
            // No character map: what its cells would show, in the label font, one cell high.
            line(st, atlas.getShownString(), cellH > 0 ? cellH : 20, 0, atlas.getContentSize().height, 0,
                 ui::TextHAlignment::Left, 0, toColor(st.tint, atlas.isGrayed()), std::nullopt);
            return;
        }
        // At least one column, because the number is used below as a divisor; a cell wider than
        // the map would give zero.
        const int columns = std::max(1, static_cast<int>(static_cast<float>(map.textureWidth) / cellW));
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // The cell number is the distance from the first character of the map. With a start of
            // '0' and 4 columns, '7' has index 7 and lies in column 3 of row 1.
            const long index = static_cast<long>(chars[i]) - static_cast<long>(start.front());
            if (index < 0) {
                // A character before the start has no cell. Its place stays blank, because the
                // position is taken from `i` and not from the number of cells drawn.
                continue;
            }
            const float sx = static_cast<float>(index % columns) * cellW;
            const float sy = static_cast<float>(index / columns) * cellH;
            quad(st, {static_cast<float>(i) * cellW, 0, cellW, cellH}, map.texture,
                 uvOf(map, {sx, sy, cellW, cellH}, false, false), toColor(st.tint, atlas.isGrayed()));
        }
    }

    // An armature that shows no display (the sample effects have none) is marked where it stands.
    void drawArmatureMark(const Armature& armature, const State& st) {
        // One bone with a display is enough to leave the mark out.
        for (const auto& [name, bone] : armature.getBoneDic()) {
            if (bone && bone->getDisplayRenderNode() != nullptr) {
                return;
            }
        }
        const Size size = armature.getContentSize();
        // An armature without a size gets a box of 80 by 80 around its origin, so it can still be
        // seen.
        const Rect box =
            size.width > 0 && size.height > 0 ? Rect{0, 0, size.width, size.height} : Rect{-40, -40, 80, 80};
        std::string label = armature.getArmatureName();
        if (!armature.getAnimation().getCurrentMovementID().empty()) {
            label += ":" + armature.getAnimation().getCurrentMovementID();
        }
        // Drawn at 60 percent of the node's alpha, so that what lies under the mark shows through.
        placeholder(st, box, label, Tint{st.tint.r, st.tint.g, st.tint.b, st.tint.a * 0.6f}, false);
    }

    void drawNode(const Node& node, const State& st, const Tint& inherited) {
        // The first cast that succeeds decides how the node is drawn, so a type deriving from
        // another one in this chain has to be tested before it. A node that matches none draws
        // nothing of its own, though its children are still visited.
        ++stats.nodes;
        const auto* widget = dynamic_cast<const ui::Widget*>(&node);
        const bool gray = widget != nullptr && widget->isGrayed();
        if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
            drawButton(*button, st, inherited);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(&node)) {
            drawText(*text, st, inherited);
        } else if (const auto* rich = dynamic_cast<const ui::RichText*>(&node)) {
            drawRichText(*rich, st, inherited);
        } else if (const auto* image = dynamic_cast<const ui::ImageView*>(&node)) {
            const Size size = image->getContentSize();
            const Picture p = resolve(image->getRenderFile(), gray);
            const auto* onButton = dynamic_cast<const ui::Button*>(image->getParent());
            if (!p.exists() && onButton != nullptr && !onButton->getTitleText().empty()) {
                // A missing title picture (or glow) on a button that has a title of its own: the title reads,
                // where a placeholder would cover it with a file name.
            } else if (image->isScale9Enabled()) {
                nineSlice(st, p, {0, 0, size.width, size.height}, image->getCapInsets(), st.tint, gray);
            } else {
                picture(st, p, {0, 0, size.width, size.height}, st.tint, gray);
            }
        } else if (const auto* layout = dynamic_cast<const ui::Layout*>(&node)) {
            drawLayout(*layout, st, gray);
        } else if (const auto* sprite = dynamic_cast<const ui::Sprite*>(&node)) {
            const Size size = sprite->getContentSize();
            // `gray` was read from widgets; a sprite is asked for its own flag here.
            const bool grayed = sprite->isGrayed();
            // A sprite frame takes precedence; otherwise the texture is taken as a file path
            // without asking the frame cache.
            const Picture p = sprite->getSpriteFrame() ? fromFrame(*sprite->getSpriteFrame(), grayed)
                                                       : file(sprite->getTexture(), grayed);
            picture(st, p, {0, 0, size.width, size.height}, st.tint, grayed, sprite->isFlippedX(),
                    sprite->isFlippedY());
        } else if (const auto* bar = dynamic_cast<const ui::LoadingBar*>(&node)) {
            drawLoadingBar(*bar, st);
        } else if (const auto* box = dynamic_cast<const ui::EditBox*>(&node)) {
            drawEditBox(*box, st, inherited);
        } else if (const auto* field = dynamic_cast<const ui::TextField*>(&node)) {
            drawTextField(*field, st, inherited);
        } else if (const auto* check = dynamic_cast<const ui::CheckBox*>(&node)) {
            drawCheckBox(*check, st);
        } else if (const auto* slider = dynamic_cast<const ui::Slider*>(&node)) {
            drawSlider(*slider, st);
        } else if (const auto* atlas = dynamic_cast<const ui::TextAtlas*>(&node)) {
            drawTextAtlas(*atlas, st);
        } else if (const auto* font = dynamic_cast<const ui::TextBMFont*>(&node)) {
            // Bitmap font labels are written in the ordinary label font at their nominal size.
            const ui::TextLayout laid = ui::layoutText(font->getString(), font->getNominalFontSize());
            lines(st, laid.lines, font->getNominalFontSize(), 0, font->getContentSize().height, 0,
                  ui::TextHAlignment::Left, 0, toColor(st.tint, gray), std::nullopt);
        } else if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
            drawArmatureMark(*armature, st);
        }
    }

    // --- the tree --------------------------------------------------------------------------------------

    SDL_Rect outputRect(const Rect& designWorld) const {
        // Takes design coordinates, not a node's. The edges are rounded and the size derived from
        // them, so rectangles that touch still touch in pixels: 0 to 10.4 and 10.4 to 20.8 become
        // 0 to 10 and 10 to 21, with neither gap nor overlap.
        const Rect out = viewport.designToOutput().applyToRect(designWorld);
        const int x0 = static_cast<int>(std::lround(out.minX()));
        const int y0 = static_cast<int>(std::lround(out.minY()));
        const int x1 = static_cast<int>(std::lround(out.maxX()));
        const int y1 = static_cast<int>(std::lround(out.maxY()));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // A rectangle of a node's space as an output rectangle (its bounding box when turned).
    static SDL_Rect outputBox(const State& st, const Rect& local) {
        // Rounds by edges as `outputRect` does, but starts from the node's space through its full
        // transform.
        const Rect out = st.toOutput.applyToRect(local);
        const int x0 = static_cast<int>(std::lround(out.minX()));
        const int y0 = static_cast<int>(std::lround(out.minY()));
        const int x1 = static_cast<int>(std::lround(out.maxX()));
        const int y1 = static_cast<int>(std::lround(out.maxY()));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // The clips under which the node's children are drawn: the inherited one, narrowed by the node's own
    // clip; an inverted rectangle gives the strips around it.
    std::vector<std::optional<SDL_Rect>> childClips(const Node& node, const State& st) const {
        // The caller draws the children once for each clip returned. An empty list therefore means
        // that no child is drawn, while a list holding an unset clip means they are drawn without
        // limit.
        const auto* clipping = dynamic_cast<const ui::ClippingNode*>(&node);
        if (clipping != nullptr && clipping->hasStencil() && clipping->isInverted()) {
            const SDL_Rect hole =
                outputRect(node.nodeToWorldTransform().applyToRect(clipping->getStencilRect()));
            // Far beyond any output size, yet small enough that twice the value stays within an
            // int.
            constexpr int kFar = 1 << 20;
            // Above, below, left and right of the hole. For a hole at (100, 50) of 200 by 80 they
            // end at y 50, start at y 130, end at x 100 and start at x 300. The strips do not
            // overlap, which matters because a translucent child would otherwise be blended twice.
            const SDL_Rect strips[4] = {{-kFar, -kFar, 2 * kFar, hole.y + kFar},
                                        {-kFar, hole.y + hole.h, 2 * kFar, kFar},
                                        {-kFar, hole.y, hole.x + kFar, hole.h},
                                        {hole.x + hole.w, hole.y, kFar, hole.h}};
            std::vector<std::optional<SDL_Rect>> out;
            for (const SDL_Rect& strip : strips) {
                const auto clip = intersect(st.clip, strip);
                if (!isEmpty(clip)) {
                    out.push_back(clip);
                }
            }
            return out;
        }
        const auto* clipper = dynamic_cast<const ui::Clipper*>(&node);
        if (clipper != nullptr && clipper->clipsChildren()) {
            // A clipper that gives no rectangle falls through to the inherited clip.
            if (const std::optional<Rect> rect = clipper->clipWorldRect()) {
                const auto clip = intersect(st.clip, outputRect(*rect));
                if (isEmpty(clip)) {
                    return {};
                }
                return {clip};
            }
        }
        return {st.clip};
    }

    void visit(const Node& node, const State& parent) {
        // An invisible node hides its whole subtree.
        if (!node.isVisible()) {
            return;
        }
        State st;
        // The node's own transform applies first and the parent's after it; the other way round, a
        // child's offset would not be scaled or turned with its parent.
        st.toOutput = node.nodeToParentTransform().followedBy(parent.toOutput);
        // Colour and opacity multiply down the tree: a node at opacity 51 inside another at 51
        // ends at 0.2 * 0.2 = 0.04.
        st.tint = parent.tint.times(node.getColor(), node.getOpacity() / 255.0f);
        st.clip = parent.clip;
        const std::vector<Node::Ptr> children = node.sortedChildren();
        // Finds the border between children below the node and those above it. This relies on
        // `sortedChildren` giving ascending z orders; a negative one after the border would be
        // drawn on top.
        const auto firstOver = std::find_if(children.begin(), children.end(), [](const Node::Ptr& child) {
            return child->getLocalZOrder() >= 0;
        });
        // Worked out once for both groups of children, and not at all for a leaf.
        const std::vector<std::optional<SDL_Rect>> clips =
            children.empty() ? std::vector<std::optional<SDL_Rect>>{} : childClips(node, st);
        // Goes through the whole group under one clip before starting on the next, so the children
        // keep their drawing order within each strip.
        auto visitChildren = [&](auto from, auto to) {
            for (const std::optional<SDL_Rect>& clip : clips) {
                State under = st;
                under.clip = clip;
                for (auto it = from; it != to; ++it) {
                    visit(**it, under);
                }
            }
        };
        // Children with a negative z order lie behind the node and are drawn before it.
        visitChildren(children.begin(), firstOver);
        // Must come after the first group, which has left its own clips in the renderer. The node
        // itself is drawn under the inherited clip; its own clip limits its children.
        applyClip(st.clip);
        drawNode(node, st, parent.tint);
        visitChildren(firstOver, children.end());
    }

    void draw(const Node& root, const Node* over) {
        // Starts at 1 for the first frame. It is raised before anything is drawn, so all text
        // images used in this frame get the same stamp.
        ++frameNumber;
        stats = {};
        SDL_RenderSetClipRect(renderer, nullptr);
        // Governs shapes without a texture: translucent fills and outlines would otherwise
        // overwrite what is below them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        State top;
        top.toOutput = viewport.designToOutput();
        // Nothing of the design area spills into the bars beside it.
        top.clip = outputRect({0, 0, viewport.design.width, viewport.design.height});
        // `over` starts from the same state as the root, independent of the root's transform and
        // tint, and covers it because it is drawn last.
        visit(root, top);
        if (over != nullptr) {
            visit(*over, top);
        }
        // Leaves the renderer without a clip for whoever draws next.
        SDL_RenderSetClipRect(renderer, nullptr);
        // Done last, since drawing a line holds pointers into `texts`.
        sweepTexts();
    }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontPath)
    : impl_(std::make_unique<Impl>(renderer, std::move(fontPath))) {}

// Defined here and not in the class, because destroying the unique_ptr needs the complete type of
// Impl.
SceneRenderer::~SceneRenderer() = default;

// Takes effect at the next draw. Cached text is not cleared: a new scale asks for other pixel
// sizes, and the old images age out.
void SceneRenderer::setViewport(const Viewport& viewport) {
    impl_->viewport = viewport;
}

const Viewport& SceneRenderer::viewport() const {
    return impl_->viewport;
}

bool SceneRenderer::hasFont() const {
    return impl_->fonts.ok();
}

// Pending lists are laid out before the walk starts, because `visit` reads positions and does not
// go back over nodes already drawn.
void SceneRenderer::draw(const Node& root, const Node* over) {
    // Lists filled since the last frame show their rows in place.
    ui::ListView::layOutPending();
    impl_->draw(root, over);
}

// Holds the counts of the last draw and is reset when the next one begins. A child drawn through
// several strips of an inverted clip counts once for each strip.
const SceneRenderer::Stats& SceneRenderer::lastStats() const {
    return impl_->stats;
}

}  // namespace engine::render
