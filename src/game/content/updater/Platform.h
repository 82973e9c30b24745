#pragma once
// The platform's folders and product name that the updater works in. The values are set once at start-up, before
// the updater is first used; nothing else in the updater knows where the game keeps its files.
#include <string>

namespace game::bundlekit {

class Platform {
public:
    // The folder of packaged (read-only) files, the app's writable folder, the product name and the application
    // package's own path (which only the package-address texts use).
    static void Set(std::string packagedFilesPath, std::string persistentDataPath, std::string productName,
                    std::string applicationPath = {});

    static const std::string& PACKAGED_FILES_PATH();
    static const std::string& PERSISTENT_DATA_PATH();
    static const std::string& PRODUCT_NAME();
    static const std::string& APPLICATION_PATH();

    static constexpr const char* kDefaultProductName = "Pulpstrike";
};

}  // namespace game::bundlekit
