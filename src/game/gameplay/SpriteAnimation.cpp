/*
 * Steps through the sprites by accumulated frame time. Play rewinds and activates, OnUpdate
 * advances mCur and shows the frame, and the end of the list either wraps or hides the image and
 * calls mAction. A looping animation starts itself without a callback.
 */
#include "game/gameplay/SpriteAnimation.h"

#include "engine/time/Time.h"

SpriteAnimation::SpriteAnimation() {
    HOTFIX_CTOR();
}

void SpriteAnimation::OnStart() {
    HOTFIX(OnStart);
    if (mLoop) Play(nullptr);
}

void SpriteAnimation::Play(std::function<void()> action) {
    HOTFIX(Play, action);
    mAction = std::move(action);
    mCount = static_cast<int>(mSprites.size());
    ResetImage();
    // Must follow ResetImage, which clears mActive.
    mActive = true;
    if (mImage) mImage->gameObject().SetActive(true);
}

void SpriteAnimation::ResetImage() {
    HOTFIX(ResetImage);
    mCur = 0;
    mActive = false;
    ShowFrame(0);
}

void SpriteAnimation::ShowFrame(int index) {
    HOTFIX(ShowFrame, index);
    if (!mImage || index < 0 || index >= static_cast<int>(mSprites.size())) return;
    mImage->sprite = mSprites[static_cast<size_t>(index)];
    if (mSnap) mImage->SetNativeSize();
}

void SpriteAnimation::OnUpdate() {
    HOTFIX(OnUpdate);
    if (!mActive || mCount <= 1 || mFPS <= 0) return;
    float frameTime = 1.0f / static_cast<float>(mFPS);
    mDelta += engine::Time::deltaTime();
    if (mDelta <= frameTime) return;
    ++mCur;
    // The remainder carries over to keep the rate steady: at 5 frames per second a frame lasts 0.2
    // s, so 0.25 leaves 0.05. One update advances at most one frame.
    mDelta -= frameTime;
    if (mCur >= mCount) {
        mCur = 0;
        mActive = mLoop;
    }
    if (mActive) {
        ShowFrame(mCur);
        return;
    }
    if (mImage) mImage->gameObject().SetActive(false);
    if (mAction) mAction();
}

DEFINE_DESCRIPTION(SpriteAnimation)
