/*
 * Writes the combo's count as decimal digits, or does nothing without a text.
 */
#include "game/rewards/PopPie.h"

#include <string>

void PopPie::SetNum(int Count) {
    if (_popNumTxt) _popNumTxt->text = std::to_string(Count);
}

DEFINE_DESCRIPTION(PopPie)
