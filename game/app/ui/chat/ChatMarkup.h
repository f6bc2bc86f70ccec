#pragma once

// Chat texts with faces. A face is "[" + its number + "]" and shows the picture "chat/face/N.png"; every
// other run of a text is plain text, whatever it holds, so a player cannot add markup, pictures or paths of
// their own.

#include <string>
#include <string_view>
#include <vector>

namespace ChatMarkup {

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
// The rich-text markup of a text: each text run escaped in a font run, each face a picture.
std::string toMarkup(std::string_view text, int fontSize = 22, std::string_view color = "000000");

}  // namespace ChatMarkup
