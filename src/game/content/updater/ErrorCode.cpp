/*
 * Turns error codes into fixed texts, such as for logs. Each text repeats its enumerator letter
 * for letter, unusual spellings included, so a search for one finds the other.
 */
#include "game/content/updater/ErrorCode.h"

namespace game::bundlekit {

std::string_view ErrorCodeName(ErrorCode code) {
    // There is no default branch, so compilers that check enum switches can point out an
    // enumerator added without a text here. The returned views refer to string literals and stay
    // valid for the whole run.
    switch (code) {
        case ErrorCode::None:
            return "None";
        case ErrorCode::ParameterError:
            return "ParameterError";
        case ErrorCode::TimeOut:
            return "TimeOut";
        case ErrorCode::PreprocessError:
            return "PreprocessError";
        case ErrorCode::LoadMainManifestFailed:
            return "LoadMainManifestFailed";
        case ErrorCode::LoadResourcesMainFestFailed:
            return "LoadResourcesMainFestFailed";
        case ErrorCode::LoadResourcesPackagesFailed:
            return "LoadResourcesPackagesFailed";
        case ErrorCode::LoadNewMainManifestFailed:
            return "LoadNewMainManifestFailed";
        case ErrorCode::loadNewResourcesManiFestFailed:
            return "loadNewResourcesManiFestFailed";
        case ErrorCode::NotFindAssetBundle:
            return "NotFindAssetBundle";
        case ErrorCode::InvalidURL:
            return "InvalidURL";
        case ErrorCode::ServerNoResponse:
            return "ServerNoResponse";
        case ErrorCode::DownloadFailed:
            return "DownloadFailed";
        case ErrorCode::DownloadMainConfigFileFailed:
            return "DownloadMainConfigFileFailed";
        case ErrorCode::DonwloadAssetBundleFailed:
            return "DonwloadAssetBundleFailed";
    }
    // Reached only by a value without a case, such as a number cast to ErrorCode.
    return "Unknown";
}

}  // namespace game::bundlekit
