#pragma once

// Chat texts with faces. A face is "[" + its number + "]", known by its picture "chat/face/N.png" and shown
// as the animated figure of `kFaceEffect`; every other run of a text is plain text, whatever it holds, so a
// player cannot add markup, pictures or paths of their own. The chat window, the barrage and the event
// windows' chats all draw their texts through here.

#include "app/global/GlobaVar.h"

#include "engine/armature/Armature.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace ChatMarkup {

// From the effect folder; face n plays its movement n - 1.
inline constexpr const char* kFaceEffect = "effect_ui_biaoqing";

// The faces are numbered 1, 2, 3 ... up to the first missing picture; at most 999.
int faceCount();
// Forgets the count so that it is found again (a test that changed the resources).
void recountFaces();
// The picture of face n; n is a known face.
std::string facePath(int face);
// The face a token's inner part names: one to three decimal digits without a leading zero, naming a known
// face; 0 for anything else. Checked before any path is made from it.
int faceOf(std::string_view inner);

struct Run {
    // 0 for a text run.
    int face = 0;
    std::string text;
    bool operator==(const Run&) const = default;
};
// The runs of a text in order; neighbouring text runs are joined.
std::vector<Run> split(std::string_view text);

// The figure of face n (a known face), playing.
engine::Armature::Ptr createFace(int face);

struct TextStyle {
    engine::Color3B color{0, 0, 0};
    float fontSize = 22;
    std::string fontName{GAME_FONT};
};
// The runs as rich-text elements: text runs literal in the style, faces as their figures.
std::vector<engine::ui::RichElement> elements(const std::vector<Run>& runs, const TextStyle& style = {});
// Appends them to the rich text and lays it out.
void setRichString(engine::ui::RichText& rich, const std::vector<Run>& runs, const TextStyle& style = {});

}  // namespace ChatMarkup
