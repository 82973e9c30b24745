#include "game/core/LoadManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/core/GameApplication.h"
#include "game/core/Util.h"
#include "game/core/UtilGeometry.h"

namespace {

std::vector<std::string> SplitTips(const std::string& text) {
    std::vector<std::string> tips;
    size_t from = 0;
    while (true) {
        size_t at = text.find(LoadManager::kTipSeparator, from);
        tips.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return tips;
        from = at + 1;
    }
}

}  // namespace

void LoadManager::Ready() {
    HOTFIX_STATIC(LoadManager, Ready);
    if (IsDown) return;
    // Without a start-up component neither optional text is asked for.
    GameApplication* app = GameApplication::Instance.Get();
    if (app && app->mIsNew) mNewData = Util::GetTextFromFile(NEW_URL);
    if (app && app->mUseErr) mErrData = Util::GetTextFromFile(Err_URL);
    // Both must be arrays, though nothing here keeps their elements. A missing file reads as the
    // empty text, which holds no array and no error either.
    for (const char* name : {LEVEL_URL, RED_URL}) {
        std::string text = Util::GetTextFromFile(name);
        if (!text.empty()) Util::GetJsonArray(text);
    }
    mTips = SplitTips(Util::GetTextFromFile(TIP_URL));
    IsDown = true;
}

void LoadManager::Reload() {
    HOTFIX_STATIC(LoadManager, Reload);
    IsDown = false;
}

std::string LoadManager::GetTips() {
    HOTFIX_STATIC(LoadManager, GetTips);
    return mTips.at(static_cast<size_t>(UtilGeometry::Random(0, static_cast<int>(mTips.size()))));
}

std::optional<std::string> LoadManager::GetNewData() {
    HOTFIX_STATIC(LoadManager, GetNewData);
    return mNewData;
}

std::optional<std::string> LoadManager::GetErrorData() {
    HOTFIX_STATIC(LoadManager, GetErrorData);
    return mErrData;
}

int LoadManager::GetRedVal(int id) {
    HOTFIX_STATIC(LoadManager, GetRedVal, id);
    const int count = static_cast<int>(mRedDic.size());
    const int key = count >= id ? id : count - 1;
    auto it = mRedDic.find(key);
    // Nothing fills the map unless a patch does: a key that is not there is logged and gives 0 rather
    // than failing the caller.
    if (count < id || it == mRedDic.end()) Util::LogError(fmt::format("沒有找到該ID的數據: {0}", id));
    return it == mRedDic.end() ? 0 : it->second;
}

DEFINE_DESCRIPTION(LoadManager)
