#include "game/content/updater/Platform.h"

namespace game::bundlekit {
namespace {

struct Values {
    std::string packaged = ".";
    std::string persistent = ".";
    std::string product = Platform::kDefaultProductName;
    std::string application;
};

Values& Current() {
    static Values values;
    return values;
}

}  // namespace

void Platform::Set(std::string packagedFilesPath, std::string persistentDataPath, std::string productName,
                   std::string applicationPath) {
    Values& v = Current();
    v.packaged = std::move(packagedFilesPath);
    v.persistent = std::move(persistentDataPath);
    v.product = std::move(productName);
    v.application = std::move(applicationPath);
}

const std::string& Platform::PACKAGED_FILES_PATH() {
    return Current().packaged;
}
const std::string& Platform::PERSISTENT_DATA_PATH() {
    return Current().persistent;
}
const std::string& Platform::PRODUCT_NAME() {
    return Current().product;
}
const std::string& Platform::APPLICATION_PATH() {
    return Current().application;
}

}  // namespace game::bundlekit
