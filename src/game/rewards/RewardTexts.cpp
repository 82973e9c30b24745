/*
 * Formats amounts and parses numbers in single precision, with 0 standing in for values that
 * cannot be shown or read.
 */
#include "game/rewards/RewardTexts.h"

#include <fmt/format.h>

#include <cstdlib>

namespace reward_texts {

std::string GeneralNumber(float value) {
    if (!std::isfinite(value)) return "0";
    std::string text = fmt::format("{:.7g}", value);
    // Negative zero is finite and would print its sign.
    if (text == "-0") return "0";
    return text;
}

std::string FenToYuan(double fen) {
    return GeneralNumber(static_cast<float>(fen / 100.0)) + "元";
}

std::string Yuan(float yuan) {
    return GeneralNumber(yuan) + "元";
}

float ReadNumber(const std::string& text, bool* ok) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    // The whole text must be used up: "12x" stops at "x" and fails, and an empty text fails
    // because nothing was read.
    bool good = end != begin && *end == '\0' && std::isfinite(v);
    if (ok) *ok = good;
    return good ? v : 0.0f;
}

}  // namespace reward_texts
