#pragma once
// The article-share panel: valid shares against the number needed, the two share buttons (a WeChat
// group or the timeline) and, once the server says the reward is ready, its withdrawal button.
#include <string>

#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

class SharePanel : public engine::Component {
    PATCHABLE(SharePanel, engine::Component)
public:
    SharePanel();
    engine::Ref<engine::Text> _tipTxt;
    engine::Ref<engine::SceneObject> _wxBtnViewObj;
    engine::Ref<engine::SceneObject> _btnArticleTradeoutObj;
    engine::Ref<engine::SceneObject> _noBindWXObj;
    engine::Ref<engine::SceneObject> _tipFingerObj;
    engine::Ref<engine::Image> _imgSlider;
    engine::Ref<engine::SceneObject> _btnOpenObj;
    bool isShowFinger = true;
    float showTimeCount = 0;
    engine::Tween showFingerTween;

    void SetData(const std::string& hb_status, const std::string& share_article_times, const std::string& draw_times);
    void DealFingerStatus(bool show);
    void ControlBtn(bool b);
    void OpenShareView();
    void BtnWxShareClick();
    void BtnWxShareLineClick();
    void ArticleTradeoutClick();
    void BindWX();
    void ClosePanel();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(SharePanel, _tipTxt, _wxBtnViewObj, _btnArticleTradeoutObj, _noBindWXObj, _tipFingerObj, _imgSlider,
                _btnOpenObj, isShowFinger, showTimeCount, showFingerTween, SetData, DealFingerStatus, ControlBtn,
                OpenShareView, BtnWxShareClick, BtnWxShareLineClick, ArticleTradeoutClick, BindWX, ClosePanel, OnEnable,
                OnDisable)
