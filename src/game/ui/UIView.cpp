/*
 * Gives panels their common behaviour: showing, hiding, closing with an action, and finding
 * controls. Showing and closing both end in SetActive, which records the state and switches the
 * object. The control getters share one lookup helper, and the manager getters pass on the shared
 * instances.
 */
#include "game/ui/UIView.h"

#include "game/core/GameApplication.h"
#include "game/webservices/DataManager.h"

namespace {

// Yields null both when the path leads nowhere and when the object there lacks a T, so callers
// must test the result.
template <class T>
T* ControlAt(engine::Transform& root, const std::string& path) {
    engine::Transform* found = root.Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void UIView::OnCreate() {
    HOTFIX(OnCreate);
}

engine::RectTransform* UIView::myTrans() {
    HOTFIX(myTrans);
    // Looked up on first use and kept for later calls.
    if (!_myTrans) _myTrans = gameObject().rectTransform();
    return _myTrans.Get();
}

engine::Component* UIView::mGameApp() {
    HOTFIX(mGameApp);
    return GameApplication::Instance.Get();
}

GetJavaManager UIView::mJavaManager() {
    HOTFIX(mJavaManager);
    return GetJavaManager::GetInstance();
}

engine::Component* UIView::mDataManager() {
    HOTFIX(mDataManager);
    return DataManager::Instance.Get();
}

void UIView::SetCloseAct(std::function<void()> act) {
    HOTFIX(SetCloseAct, act);
    // Replaces any earlier action; there is one slot, not a list.
    closeAct = std::move(act);
}

void UIView::Close() {
    HOTFIX(Close);
    // The action runs while the panel is still shown. It stays stored afterwards, so a reopened
    // panel runs it again at its next Close.
    if (closeAct) closeAct();
    SetActive(false);
}

void UIView::SetActive(bool isActive) {
    HOTFIX(SetActive, isActive);
    if (!IsAlive() || IsDestroyed()) return;
    // Recorded before the object is switched, so code that runs on enabling already reads the new
    // state.
    mIsActive = isActive;
    if (isActive) SetViewLastSibling();
    gameObject().SetActive(isActive);
}

void UIView::SetViewLastSibling() {
    HOTFIX(SetViewLastSibling);
    transform().SetAsLastSibling();
}

engine::Button* UIView::GetButton(const std::string& path) {
    HOTFIX(GetButton, path);
    return ControlAt<engine::Button>(transform(), path);
}

engine::Text* UIView::GetText(const std::string& path) {
    HOTFIX(GetText, path);
    return ControlAt<engine::Text>(transform(), path);
}

engine::Image* UIView::GetImage(const std::string& path) {
    HOTFIX(GetImage, path);
    return ControlAt<engine::Image>(transform(), path);
}

engine::InputField* UIView::GetInputField(const std::string& path) {
    HOTFIX(GetInputField, path);
    return ControlAt<engine::InputField>(transform(), path);
}

engine::RectTransform* UIView::GetRectTransform(const std::string& path) {
    HOTFIX(GetRectTransform, path);
    engine::Transform* found = transform().Find(path);
    return found ? found->gameObject().rectTransform() : nullptr;
}

engine::Transform* UIView::GetChild(const std::string& path) {
    HOTFIX(GetChild, path);
    return transform().Find(path);
}

DEFINE_DESCRIPTION(UIView)
