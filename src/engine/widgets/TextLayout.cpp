/*
 * Breaks the text into spans first, then measures the block, and only then places the characters
 * of the lines that are shown. Spans are index ranges that together cover the whole text, so chars
 * keeps the text's order and its indices match text positions up to the truncation point. Heights
 * and widths come from the face, so results hold for one font size.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TextLayout::IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool TextLayout::IsClosing(char32_t c) {
    static const char32_t kClosing[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）',
                                        U'》', U'」', U'』', U'】', U'〉', U'”',  U'’',  U'…',
                                        U',',  U'.',  U'!',  U'?',  U';',  U':',  U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

void TextLayout::Build(const RichText& text, FontFace& face, const TextSettings& s, const Rect& rect) {
    chars.clear();
    lines.clear();
    const std::u32string& t = text.chars;
    const int n = int(t.size());
    struct Span {
        int begin, end;  // [begin, end) includes trailing spaces and the line's newline
        float width;
    };
    // Scratch buffers kept per thread, so repeated builds, as in a best-fit search, reuse their
    // memory.
    static thread_local std::vector<Span> spans;
    static thread_local std::vector<float> advances;
    spans.clear();
    advances.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) advances[i] = t[i] == '\n' ? 0 : face.Advance(t[i]);

    // The first character of a line has no kerning, as its neighbour stands on the line before.
    auto kern = [&](int i, int lineStart) { return i > lineStart ? face.Kerning(t[i - 1], t[i]) : 0.0f; };
    auto measure = [&](int b, int e) {
        while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\n' || t[e - 1] == 0x3000)) --e;
        float w = 0;
        for (int i = b; i < e; ++i) w += advances[i] + kern(i, b);
        return w;
    };
    int i = 0;
    while (true) {
        int j = i, lastBreak = -1;
        float x = 0;
        bool wrapped = false;
        while (j < n && t[j] != '\n') {
            // Recorded before the width test, so a wide character that does not fit can itself
            // start the next line.
            if (IsWide(t[j]) && j > i) lastBreak = j - 1;
            float adv = advances[j] + kern(j, i);
            bool space = t[j] == ' ' || t[j] == 0x3000;
            // Spaces never cause a wrap, and j > i keeps at least one character on each line, so
            // the loop always advances even in a rectangle of no width.
            if (s.wrap && j > i && !space && x + adv > rect.width + 0.01f) {
                wrapped = true;
                break;
            }
            x += adv;
            if (space) lastBreak = j;
            ++j;
        }
        if (wrapped) {
            // With advances of 10 and a width of 35, "ab cd" overflows at c; lastBreak is 2, so
            // the line takes "ab " and measures 20. Without a break point the word is cut at j.
            int end = lastBreak >= i ? lastBreak + 1 : j;
            // Takes the preceding character down along with the closing mark, unless that would
            // empty the line.
            if (end < n && IsClosing(t[end]) && end - 1 > i) --end;
            while (end < n && (t[end] == ' ' || t[end] == 0x3000)) ++end;  // spaces stay at the line's end
            spans.push_back({i, end, measure(i, end)});
            i = end;
            continue;
        }
        if (j < n) {  // a newline
            spans.push_back({i, j + 1, measure(i, j)});
            i = j + 1;
            continue;
        }
        // Also reached for empty text or after a final newline, giving an empty last line.
        spans.push_back({i, n, measure(i, n)});
        break;
    }

    float lineHeight = face.lineHeight() * s.lineSpacing;
    float glyphHeight = face.ascent() - face.descent();
    totalLines = int(spans.size());
    blockHeight = totalLines > 0 ? (totalLines - 1) * lineHeight + glyphHeight : 0;
    widestLine = 0;
    for (auto& sp : spans) widestLine = std::max(widestLine, sp.width);
    int shown = totalLines;
    if (s.truncate && lineHeight > 0) {
        // With height 50, glyphHeight 20 and lineHeight 24 this is 1 + floor(1.25) = 2 lines. At
        // least one line is shown, however low the rectangle.
        int fit = 1 + int(std::floor((rect.height - glyphHeight) / lineHeight + 0.001f));
        shown = std::clamp(fit, 1, std::max(1, totalLines));
    }
    float shownHeight = shown > 0 ? (shown - 1) * lineHeight + glyphHeight : 0;
    int row = s.alignment / 3, col = s.alignment % 3;
    float top = rect.y + rect.height;
    if (row == 1) top = rect.y + rect.height / 2 + shownHeight / 2;
    if (row == 2) top = rect.y + shownHeight;
    for (int k = 0; k < shown; ++k) {
        const Span& sp = spans[k];
        float baseline = top - face.ascent() - k * lineHeight;
        // The width leaves out trailing spaces, so on right-aligned lines they run past the edge
        // and the visible text stays flush.
        float x = rect.x + (rect.width - sp.width) * (col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f);
        lines.push_back({int(chars.size()), baseline + face.ascent(), lineHeight, sp.width});
        for (int c = sp.begin; c < sp.end; ++c) {
            x += kern(c, sp.begin);
            chars.push_back({t[c], text.colors[c], {x, baseline}, advances[c], k});
            x += advances[c];
        }
    }
}

}  // namespace engine
