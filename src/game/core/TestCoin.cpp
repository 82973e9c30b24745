/*
 * Overwrites the stored coin balance on creation; a firstCoin of zero or less leaves it alone.
 */
#include "game/core/TestCoin.h"

#include "engine/storage/Settings.h"

void TestCoin::OnCreate() {
    if (firstCoin > 0) engine::Settings::SetInt(kCoinsKey, firstCoin);
}

DEFINE_DESCRIPTION(TestCoin)
