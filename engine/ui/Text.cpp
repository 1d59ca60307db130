/*
 * Splits marked-up text into plain and bold runs in one pass. Runs and plainText both build on
 * SplitBoldRuns when richText is on, so what is drawn and what is read agree on which tags
 * disappear.
 */
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<b>";
constexpr std::string_view kClose = "</b>";

void Append(std::vector<TextRun>& runs, std::string_view piece, bool bold) {
    if (piece.empty())
        return;
    // Joins neighbours of the same style, so "a<b></b>b" comes out as the single run "ab".
    if (!runs.empty() && runs.back().bold == bold)
        runs.back().text += piece;
    else
        runs.push_back({std::string(piece), bold});
}

}  // namespace

std::vector<TextRun> SplitBoldRuns(std::string_view s) {
    std::vector<TextRun> runs;
    // Counts open tags so that nested ones work: "<b>a<b>b</b>c</b>d" gives bold "abc" and plain
    // "d". A closing tag at depth 0 falls through to the last branch and stays in the text, so the
    // count never goes negative.
    int depth = 0;
    size_t start = 0;  // first character not yet appended
    for (size_t i = 0; i < s.size();) {
        const std::string_view rest = s.substr(i);
        if (rest.starts_with(kOpen)) {
            Append(runs, s.substr(start, i - start), depth > 0);
            ++depth;
            i += kOpen.size();
            start = i;
        } else if (rest.starts_with(kClose) && depth > 0) {
            Append(runs, s.substr(start, i - start), true);
            --depth;
            i += kClose.size();
            start = i;
        } else {
            ++i;
        }
    }
    Append(runs, s.substr(start), depth > 0);
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    const bool allBold = fontStyle == FontStyle::Bold;
    std::vector<TextRun> runs;
    if (!richText) {
        if (!text.empty())
            runs.push_back({text, allBold});
        return runs;
    }
    runs = SplitBoldRuns(text);
    // Tags are still removed first; the pieces are then joined, as they no longer differ in style.
    if (allBold) {
        std::string joined;
        for (const TextRun& r : runs)
            joined += r.text;
        runs.clear();
        if (!joined.empty())
            runs.push_back({std::move(joined), true});
    }
    return runs;
}

std::string Text::plainText() const {
    if (!richText)
        return text;
    std::string out;
    for (const TextRun& r : SplitBoldRuns(text))
        out += r.text;
    return out;
}

}  // namespace engine
