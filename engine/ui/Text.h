// Text: a graphic that shows a string in its rectangle.
//
// With richText on, "<b>" and "</b>" mark bold spans (they may nest); the frontend draws the
// runs that Runs() gives and tests read plainText(). A "</b>" with no open "<b>" is shown as
// written, and an unclosed "<b>" bolds the rest, so a typewriter that has typed half a
// bold word already shows it bold. Other tags are plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle : std::uint8_t { Normal, Bold };

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs of plain and bold text (tags removed, empty runs dropped).
std::vector<TextRun> SplitBoldRuns(std::string_view richText);

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;

    // How much larger than asked every text is drawn (the player's text size setting, 1 as
    // made); the frontend multiplies each font size by it.
    static inline float sizeScale = 1.0f;

    // The runs to draw; a Bold font style makes every run bold.
    std::vector<TextRun> Runs() const;
    // The text as the player reads it, without tags.
    std::string plainText() const;
};

}  // namespace engine
