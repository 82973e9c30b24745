/*
 * Swaps the image's sprite for a random list entry on every enable; without entries or an image
 * the picture stays as it was.
 */
#include "game/gameplay/RandomCocktail.h"

#include "engine/time/Random.h"

void RandomCocktail::OnEnable() {
    if (listCocktail.empty() || !myImage) return;
    myImage->sprite =
        listCocktail[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listCocktail.size())))];
}

DEFINE_DESCRIPTION(RandomCocktail)
