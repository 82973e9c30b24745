/*
 * Wraps the plain view's showing and closing in scale animations that share one tween, so starting
 * either one stops the other.
 */
#include "game/ui/UIPopUpView.h"

#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/webservices/GetJavaManager.h"

void UIPopUpView::OnCreate() {
    UIView::OnCreate();
    // Starts at zero size, so the panel is not seen at full size before it pops in.
    transform().SetLocalScale({0, 0, 0});
}

void UIPopUpView::OnEnable() {
    // Showing again while popping in starts over from nothing.
    pop_.Kill();
    transform().SetLocalScale({0, 0, 0});
    pop_ = engine::Tweens::Scale(&transform(), {1, 1, 1}, kPopSeconds).SetEase(engine::Ease::OutBack);
    if (mIsShowNative) {
        Modules::LogError("NativeAdShow---------->" + gameObject().GetName());
        GetJavaManager::GetInstance().NativeAdShow();
    }
}

void UIPopUpView::Close() {
    pop_.Kill();
    engine::Ref<UIPopUpView> self(this);
    pop_ = engine::Tweens::Scale(&transform(), {0, 0, 0}, kPopSeconds).SetEase(engine::Ease::InBack);
    pop_.OnComplete([self] {
        // Names the base version explicitly: a virtual Close here would start the pop-out again
        // instead of running the close action and hiding.
        if (self) self->UIView::Close();
    });
}

void UIPopUpView::ClosePanel() {
    if (mIsShowNative) GetJavaManager::GetInstance().NativeAdHide();
    gameObject().SetActive(false);
}

DEFINE_DESCRIPTION(UIPopUpView)
