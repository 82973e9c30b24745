#pragma once
// Local text resources, loaded once from configuration files and served from static storage: tips
// of which a random one is shown, the optional "new" and "error" texts, and red-packet values by id.
// Nothing in the game calls it; scene content and hot-fix scripts do.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"

class LoadManager : public engine::Component {
    PATCHABLE(LoadManager, engine::Component)
public:
    static constexpr const char* TIP_URL = "tips";
    static constexpr const char* NEW_URL = "new";
    static constexpr const char* Err_URL = "error";
    static constexpr const char* LEVEL_URL = "level";
    static constexpr const char* RED_URL = "red";
    static constexpr char kTipSeparator = ',';

    LoadManager() { HOTFIX_CTOR(); }

    static inline bool IsDown = false;
    static inline std::vector<std::string> mTips;
    static inline std::optional<std::string> mNewData;
    static inline std::optional<std::string> mErrData;
    // Nothing here fills it; a patch of Ready may, with a list of {id, value} pairs.
    static inline std::map<int, int> mRedDic;

    // Loads everything once; later calls do nothing until Reload.
    static void Ready();
    static void Reload();
    // A tip chosen uniformly at random; throws before the first Ready.
    static std::string GetTips();
    static std::optional<std::string> GetNewData();
    static std::optional<std::string> GetErrorData();
    // The value stored under `id`; an id above the number of entries is logged and gives the entry of
    // the key (count - 1). A key that is not there is logged and gives 0.
    static int GetRedVal(int id);
};

DESCRIBE_SHARED(LoadManager, IsDown, mTips, mNewData, mErrData, mRedDic, Ready, Reload, GetTips, GetNewData,
                GetErrorData, GetRedVal)
