#pragma once
// Reads a text with colour tags ("<color=#ff0000>红</color>", "<color=red>…</color>") into its
// characters and each character's colour. <b>, <i> and <size=…> are taken out and have no effect;
// anything else that looks like a tag is text. An unclosed colour runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Math.h"

namespace engine {

struct RichText {
    std::u32string chars;
    std::vector<Color> colors;  // one per character

    static RichText Parse(std::string_view utf8, Color base, bool tags = true);
    // A colour by name (the usual web names used in texts) or #rrggbb / #rrggbbaa; false when unknown.
    static bool ParseColor(std::string_view text, Color* out);
};

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
