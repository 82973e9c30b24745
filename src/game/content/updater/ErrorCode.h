#pragma once
// The error codes shared by the updater and its bundle downloader; their names appear in the log as written.
#include <string_view>

namespace game::bundlekit {

enum class ErrorCode : int {
    None = 0,
    ParameterError = 1,
    TimeOut = 2,
    PreprocessError = 3,
    LoadMainManifestFailed = 101,
    LoadResourcesMainFestFailed = 102,
    LoadResourcesPackagesFailed = 103,
    LoadNewMainManifestFailed = 104,
    loadNewResourcesManiFestFailed = 105,
    NotFindAssetBundle = 201,
    InvalidURL = 1001,
    ServerNoResponse = 1002,
    DownloadFailed = 1003,
    DownloadMainConfigFileFailed = 1004,
    DonwloadAssetBundleFailed = 1005,
};

std::string_view ErrorCodeName(ErrorCode code);

}  // namespace game::bundlekit
