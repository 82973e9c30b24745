#pragma once
// A knife of the play screen: a tap throws it upwards into the round's shape; it cuts fruit, sets
// off bombs, and costs a life when it leaves the top of the field having hit nothing. The first
// tap of a level starts the level instead of throwing. 0.2 s after a throw a new knife waits.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "game/gameplay/AudioWeapon.h"
#include "game/gameplay/TrignometricMovement.h"

class KnifeScript : public engine::Component {
    PATCHABLE(KnifeScript, engine::Component)
public:
    // Told the transform of each target this knife cuts.
    using CutFruit = std::function<void(engine::Transform*)>;

    static constexpr float kThrowForce = 1300;
    static constexpr float kSpinPerFrame = -20;  // degrees, each frame in flight
    static constexpr float kLife = 1.5f;         // seconds from throw to destruction
    static constexpr float kReplaceDelay = 0.2f;
    static constexpr float kCutTween = 0.5f;
    static constexpr float kGameOverDelay = 0.5f;
    static constexpr int kMissesPerLife = 3;  // in three-knife mode

    int FruitsDes = 0;
    int BoomsDes = 0;
    bool clicked = false;
    engine::Ref<engine::SceneObject> Splash;
    engine::Ref<engine::Sprite> Circle;
    engine::Ref<engine::SceneObject> Vignette;
    std::vector<engine::Ref<engine::Sprite>> Knifes;
    int Playable = 0;
    bool cantPlay = false;
    std::vector<int> codeKnifeRotate;
    engine::Ref<engine::SceneObject> audioThrow;
    engine::Ref<engine::AudioSource> throwSource;
    engine::Ref<engine::AudioClip> audioThrowDefault;
    engine::Ref<engine::SpriteRenderer> mRenderer;
    engine::Ref<engine::AudioSource> mAudioSourc;
    engine::Ref<engine::Rigidbody2D> mRigidbody;
    engine::Ref<TrignometricMovement> mTrignMovement;
    std::vector<AudioWeapon> listAudioThrow;
    std::vector<AudioWeapon> listAudioIdle;
    engine::Vec3 dirVec{0, 1, 0};
    engine::Vec3 rotaVec{0, 0, 0};
    engine::Vec3 posVec{0, 0, 0};
    bool canSlash = true;
    engine::Ref<engine::Component> gm;
    engine::Ref<engine::Animator> mainCamAnim;
    engine::Ref<engine::Component> mMixer;
    float timeCount = 0;
    bool canCheck = true;

    KnifeScript();

    // The scene's knife: the first active one, as the play screen and the buttons treat it.
    static KnifeScript* FirstInScene();

    void OnUpdate() override;
    void OnTriggerEnter(engine::Component& other) override;

    void Inst();
    void KnifeSpriteChange();
    void CheckRotate(engine::SceneObject* knifeObject);
    void DealFruit(engine::Transform* target);
    void DealRedBoom(engine::Transform* target);
    void HandleOver(bool boom, int numLife);
    void SetGameOver();
    void gameOv();
    void ShowKnifeMissPanel();
    void CallRewardVideo();
    void Show(bool isShow);

    // The cutFruit event; safe against concurrent adds and removes. Returns the listener's id.
    int add_cutFruit(CutFruit listener);
    void remove_cutFruit(int id);
    void RaiseCutFruit(engine::Transform* target);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        int id;
        CutFruit call;
    };
    using Listeners = std::vector<Listener>;
    std::atomic<std::shared_ptr<const Listeners>> cutFruit_{std::make_shared<const Listeners>()};
    std::atomic<int> nextListener_{1};
};

DESCRIBE_SHARED(KnifeScript, FruitsDes, BoomsDes, clicked, Splash, Circle, Vignette, Knifes, Playable, cantPlay,
                codeKnifeRotate, audioThrow, throwSource, audioThrowDefault, mRenderer, mAudioSourc, mRigidbody,
                listAudioThrow, listAudioIdle, dirVec, rotaVec, posVec, canSlash, gm, mainCamAnim, mMixer, timeCount,
                canCheck, OnUpdate, OnTriggerEnter, Inst, KnifeSpriteChange, CheckRotate, DealFruit, DealRedBoom,
                HandleOver, SetGameOver, gameOv, ShowKnifeMissPanel, CallRewardVideo, Show, add_cutFruit,
                remove_cutFruit, RaiseCutFruit, OnStart, OnEnable, OnDisable)
