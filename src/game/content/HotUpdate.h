#pragma once
// Decides at every start whether the game may start with the content it has: it makes sure the
// host's registration data are known, asks the web API for the upgrade decision and acts on it: a
// new package (the store page; the game stays on the loading screen), a content archive
// (downloaded into the writable folder, unpacked, recorded as the content version, then asked
// again), or go on to the play screen. It sits on the loading screen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/script/Hotfix.h"
#include "engine/storage/ZipArchive.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/GameApplication.h"

class HotUpdate : public engine::Component {
    PATCHABLE(HotUpdate, engine::Component)
public:
    static constexpr const char* kArchiveName = "update.zip";

    HotUpdate();

    engine::Ref<engine::Text> progTxt;    // the tip, shown while the archive downloads
    engine::Ref<engine::Image> progMask;  // the bar: its fill shows the progress
    bool isUnzip = false;
    // Entries to unpack and unpacked, over every archive of the run.
    float totalCount = 0;
    float doneCount = 0;
    // The screen is drawn again after this many entries.
    int32_t indicatorStep = 50;
    engine::Ref<GameApplication> mGameApp;
    float sliderTime = 1.0f;  // seconds for the bar to fill before the game starts
    std::shared_ptr<engine::WebRequest> web;

    void UpgradeInfo();
    // Acts on the decision's data object; a null object lets the game start.
    void CheckHotUpdate(const Util::Json& data);
    void DoHotUpdate(const std::string& url, const std::string& version);
    engine::Routine DownloadFile(std::string url, std::string version);
    engine::Routine UnzipWithPath(std::string path, std::string version);
    // Unpacks one entry under dirPath: a folder is made, a file written whole. Throws
    // engine::storage::ArchiveError for an entry that cannot be written or leads outside dirPath.
    static void UnzipFile(std::shared_ptr<engine::storage::ZipArchive> archive, int64_t index, const std::string& name,
                          const std::string& dirPath);
    static bool IsDirectory(const std::string& path);
    void DealBgFillAmount();
    void SetSliderTime();
    void SetTipTxt(const std::string& tipStr);

    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void OnRegisterToken(const std::string& text);
};

// Described in HotUpdate.cpp, where the JSON type is complete.
