#pragma once
// Texts that the reward panels write alike: amounts in yuan and numbers in their general form.
#include <cmath>
#include <string>

namespace reward_texts {

// The shortest decimal text of a single-precision value with at most seven significant digits:
// 0.3, 12, 12.5. A value that is not finite is written as 0, so no panel shows "nan" or "inf".
std::string GeneralNumber(float value);

// Whole fen as yuan followed by "元": 1234 → "12.34元".
std::string FenToYuan(double fen);

// A value already in yuan, followed by "元".
std::string Yuan(float yuan);

// A server text that should hold a decimal number; `ok` tells whether it did (else 0).
float ReadNumber(const std::string& text, bool* ok = nullptr);

}  // namespace reward_texts
