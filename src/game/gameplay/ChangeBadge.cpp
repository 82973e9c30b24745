/*
 * A press plays the button's sound and then puts the badge selected by Modules::oldIndexBadge into
 * the first child's image; without that image, or with an index outside the list, the picture
 * stays as it was.
 */
#include "game/gameplay/ChangeBadge.h"

#include "engine/widgets/Image.h"
#include "game/core/Modules.h"
#include "game/gameplay/PlayScreen.h"

void ChangeBadge::ChangeMyBadge() {
    PlayScreen::PlayAudioOf(&gameObject());
    engine::SceneObject* holder = PlayScreen::Child(&gameObject(), 0);
    auto* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
    int index = Modules::oldIndexBadge;
    if (!image || index < 0 || index >= static_cast<int>(Modules::listLevelBadge.size())) return;
    image->sprite = Modules::listLevelBadge[static_cast<size_t>(index)].badge;
}

DEFINE_DESCRIPTION(ChangeBadge)
