#pragma once
// Steps on the play screen that the level flow, the in-game buttons and the play-screen controller
// take alike: the play-screen animation's parameters, the life row, the main camera's sound, the
// "Drink" object and children shown or hidden by index.
#include "engine/scene/SceneObject.h"

namespace Fruit {
class GameManager;
}

class PlayScreen {
public:
    // The integer parameter `name` of the play-screen object's animation state machine.
    static void SetAnimatorInt(const char* name, int value);
    static int GetAnimatorInt(const char* name);
    // Every life icon full again.
    static void ResetLife();
    // The main camera's audio source: the swish of a level start or a screen reset.
    static void PlayMainCameraAudio();
    // Hides the scene object "Drink" when one is showing.
    static void HideDrink();
    // Shows or hides child `index` of `obj`, when both exist.
    static void SetChildActive(engine::SceneObject* obj, int index, bool active);
    static engine::SceneObject* Child(engine::SceneObject* obj, int index);
    // Plays the audio source on `obj`, when there is one.
    static void PlayAudioOf(engine::SceneObject* obj);
    // The scene's knife (the first active one): whether a level was started with it, and its flags.
    // Between levels there may be no active knife; then these read 0 and set nothing.
    static int KnifePlayable();
    static void SetKnifePlayable(int playable);
    static void SetKnifeCantPlay(bool cantPlay);
    // Shows or hides the scene knife's picture.
    static void ShowKnifeSprite(bool show);
    // The own-rank bar of the play screen (GameManager.mineRankBar) reads the score again.
    static void ReloadMineRank();
};
