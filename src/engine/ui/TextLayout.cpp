#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "engine/ui/TextMetrics.h"

namespace Engine::UI {

namespace {
// Points into the caller's characters, which must outlive the lines; the glyphs Build returns hold
// copies.
struct Placed {
    const StyledChar* style;
    float advance;
};

struct Line {
    std::vector<Placed> items;
    float width = 0.0f;
    float maxSize = 0.0f;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

float WidthOf(const std::vector<Placed>& items) {
    float width = 0.0f;
    for (const Placed& item : items)
        width += item.advance;
    return width;
}

// Greedy breaking: at the last space (which is dropped) or next to a wide character; a word
// longer than the line is broken between characters.
std::vector<Line> BreakLines(const std::vector<StyledChar>& characters, const ITextMetrics& metrics,
                             float wrapWidth) {
    std::vector<Line> lines(1);
    std::size_t breakAt = 0;  // items before this index stay on the line when it breaks
    bool canBreak = false;
    bool dropAtBreak = false;
    for (const StyledChar& c : characters) {
        Line* line = &lines.back();
        if (c.character == U'\n') {
            lines.emplace_back();
            canBreak = false;
            continue;
        }
        const float advance = metrics.Advance(c.character, c.size, c.bold);
        if (line->width + advance > wrapWidth && !line->items.empty() && !IsSpace(c.character)) {
            std::vector<Placed> carried;
            if (canBreak) {
                const std::size_t resume = breakAt + (dropAtBreak ? 1 : 0);
                carried.assign(line->items.begin() + static_cast<std::ptrdiff_t>(resume), line->items.end());
                line->items.resize(breakAt);
            }
            line->width = WidthOf(line->items);
            lines.emplace_back();
            line = &lines.back();
            line->items = std::move(carried);
            line->width = WidthOf(line->items);
            canBreak = false;
        }
        if (IsSpace(c.character)) {
            breakAt = line->items.size();
            canBreak = true;
            dropAtBreak = true;
        } else if (IsWideCharacter(c.character) && !line->items.empty()) {
            breakAt = line->items.size();
            canBreak = true;
            dropAtBreak = false;
        }
        line->items.push_back(Placed{&c, advance});
        line->width += advance;
        if (IsWideCharacter(c.character)) {
            breakAt = line->items.size();
            canBreak = true;
            dropAtBreak = false;
        }
    }
    for (Line& line : lines) {
        for (const Placed& item : line.items)
            line.maxSize = std::max(line.maxSize, item.style->size);
    }
    return lines;
}
// The line in the order and forms the metrics draw it in; the reshaped characters are kept in
// `shaped`, which outlives the lines.
void ShapeLine(Line& line, const ITextMetrics& metrics, std::deque<StyledChar>& shaped) {
    std::u32string characters;
    for (const Placed& item : line.items)
        characters += item.style->character;
    std::vector<int> source;
    if (!metrics.ShapeLine(characters, source)) return;
    std::vector<Placed> drawn;
    for (std::size_t i = 0; i < characters.size() && i < source.size(); ++i) {
        StyledChar c = *line.items.at(static_cast<std::size_t>(source[i])).style;
        c.character = characters[i];
        shaped.push_back(c);
        drawn.push_back(Placed{&shaped.back(), metrics.Advance(c.character, c.size, c.bold)});
    }
    line.items = std::move(drawn);
    line.width = WidthOf(line.items);
}
// The widest run of characters that no line may break inside (wide characters break anywhere);
// with `wholeLines`, the widest line between line breaks.
float WidestRun(const std::vector<StyledChar>& characters, const ITextMetrics& metrics, bool wholeLines) {
    float widest = 0.0f;
    float word = 0.0f;
    for (const StyledChar& c : characters) {
        const bool breaks =
            wholeLines ? c.character == U'\n'
                       : IsSpace(c.character) || c.character == U'\n' || IsWideCharacter(c.character);
        if (breaks) {
            word = 0.0f;
            continue;
        }
        word += metrics.Advance(c.character, c.size, c.bold);
        widest = std::max(widest, word);
    }
    return widest;
}

// The share of their sizes at which the characters' widest word fits the wrap width; a text that
// does not wrap fits its widest line to the area's width instead.
float ShrinkScale(const std::vector<StyledChar>& characters, const ITextMetrics& metrics,
                  const TextLayout::Options& options) {
    const bool wraps = std::isfinite(options.wrapWidth);
    const float room = wraps ? options.wrapWidth : options.area.width;
    if (options.shrinkToFitWords <= 0.0f || room <= 0.0f) return 1.0f;
    const float widest = WidestRun(characters, metrics, !wraps);
    if (widest <= room) return 1.0f;
    // A hair under the exact share: the scaled advances, summed again, must not round past the width.
    return std::max(options.shrinkToFitWords, room / widest * 0.995f);
}
}  // namespace

TextLayout TextLayout::Build(const std::vector<StyledChar>& given, const ITextMetrics& metrics,
                             const Options& givenOptions) {
    TextLayout layout;
    layout._scale = ShrinkScale(given, metrics, givenOptions);
    std::vector<StyledChar> scaled;
    Options options = givenOptions;
    if (layout._scale < 1.0f) {
        scaled = given;
        for (StyledChar& c : scaled)
            c.size *= layout._scale;
        options.baseSize *= layout._scale;
    }
    const std::vector<StyledChar>& characters = layout._scale < 1.0f ? scaled : given;
    std::vector<Line> lines = BreakLines(characters, metrics, options.wrapWidth);
    std::deque<StyledChar> shaped;
    for (Line& line : lines)
        ShapeLine(line, metrics, shaped);
    std::vector<float> heights;
    for (const Line& line : lines) {
        const float size = line.maxSize > 0.0f ? line.maxSize : options.baseSize;
        heights.push_back(metrics.LineHeight(size) * options.lineSpacing);
        layout._size.x = std::max(layout._size.x, line.width);
        layout._size.y += heights.back();
    }
    layout._lineCount = static_cast<int>(lines.size());

    const Rect& area = options.area;
    const float across = HorizontalFraction(options.alignment);
    const float down = VerticalFractionFromTop(options.alignment);
    float top = area.YMax() - (area.height - layout._size.y) * down;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = area.XMin() + (area.width - line.width) * across;
        for (const Placed& item : line.items) {
            if (!IsSpace(item.style->character)) {
                const float glyphTop = top - (heights[i] - item.style->size) * 0.5f;
                layout._glyphs.push_back(LaidGlyph{
                    *item.style, Rect{x, glyphTop - item.style->size, item.advance, item.style->size}});
            }
            x += item.advance;
        }
        top -= heights[i];
    }
    return layout;
}

}  // namespace Engine::UI
