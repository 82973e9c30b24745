#pragma once
// What the gameplay components ask alike: whether the red-packet tutorial is on, the level table's
// row of a level, the play-screen objects they reach by name, and the physics layers they use.
#include <memory>
#include <string>

#include "engine/graphics/Animator.h"
#include "engine/scene/SceneObject.h"

struct FruitData;
class Data;
class WebForm;
class MixerScript;
class TimerController;
namespace Fruit {
class GameManager;
}

class PlayRules {
public:
    // Targets sit on "Fruit"; the flying halves on "Piece", which meet walls, chute and cup but not
    // one another, so that a heap of halves never blocks the chute.
    static constexpr int kFruitLayer = 8;
    static constexpr int kPieceLayer = 9;
    static void NameLayers();

    // The red-packet tutorial: no stored "Guide", stored "LevCount" 1 and the red-packet edition.
    static bool InRedPacketTutorial();
    static int StoredLevel();

    // The level table the game plays (DataManager.fruitData) and the row of a level (counted as
    // DataManager.DealWithDataLeve counts); none when the table has no such row.
    static const Data* LevelTable();
    static int RowNumber(int level);
    static const FruitData* LevelRow(int level);

    // The play-screen controller: PanelManager.gm, which the start-up stores whether the play
    // screen is shown or not; in a scene without a panel manager, the scene's one GameManager.
    static engine::Ref<Fruit::GameManager> Gm();
    // The blender cup: PanelManager.mixerScript; in a scene without a panel manager, the scene's cup.
    static engine::Ref<MixerScript> Cup();
    // The level timer on the play screen's timer bar (GameManager.barTimer).
    static engine::Ref<TimerController> Timer();
    // The play-screen object's state machine, whose integer "Playable" says a level was started.
    static engine::Animator* PlayScreenAnimator();
    // The knife manager's object.
    static engine::SceneObject* KnifeManagerObject();

    // The level post of a won level: the form ("user_level", "user_score") and its signing text,
    // the values in ascending key order with no separator (level 12, score 345: "12345").
    static std::shared_ptr<WebForm> LevelForm(int level, int score);
    static std::string LevelSignText(int level, int score);
    // The level's share of the red-packet bar as the progress request sends it: rounded to five
    // decimals (ties to even), times 100, in the general number form.
    static std::string ProgressText(float valueLevel);
};

// Destroys an object some seconds from now; nothing when it is gone by then.
void DestroyAfter(engine::SceneObject* object, float seconds);
