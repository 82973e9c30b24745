#pragma once
// A panel view that pops in with a scale animation each time it is shown, pops out the same way
// when closed, and can show the host's native advertisement while it is open.
#include "engine/time/Tween.h"
#include "game/ui/UIView.h"

class UIPopUpView : public UIView {
    DESCRIBED(UIPopUpView, UIView)
public:
    static constexpr float kPopSeconds = 0.4f;

    bool mIsShowNative = false;  // set on the template

    // Pops out, then runs the close action and hides the panel.
    void Close() override;
    // Hides at once, with the native advertisement; no animation, no close action.
    virtual void ClosePanel();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Tween pop_;
};

DESCRIBE_SHARED(UIPopUpView, mIsShowNative, Close, ClosePanel)
