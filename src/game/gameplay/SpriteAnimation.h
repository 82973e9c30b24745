#pragma once
// A flip-book on an interface image: shows its frames at a steady rate, once or in a loop; a play
// that does not loop hides the image at its end and runs its callback.
#include <functional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Image.h"

class SpriteAnimation : public engine::Component {
    PATCHABLE(SpriteAnimation, engine::Component)
public:
    SpriteAnimation();

    int mFPS = 5;
    bool mLoop = false;
    bool mSnap = true;
    engine::Ref<engine::Image> mImage;
    std::vector<engine::Ref<engine::Sprite>> mSprites;
    bool mActive = false;
    float mDelta = 0;
    int mCount = 0;
    int mCur = 0;
    std::function<void()> mAction;

    void Play(std::function<void()> action);
    void ResetImage();
    void OnUpdate() override;

protected:
    void OnStart() override;

private:
    void ShowFrame(int index);
};

DESCRIBE_SHARED(SpriteAnimation, mFPS, mLoop, mSnap, mImage, mSprites, mActive, mDelta, mCount, mCur, mAction, Play,
                ResetImage, OnUpdate, OnStart, ShowFrame)
