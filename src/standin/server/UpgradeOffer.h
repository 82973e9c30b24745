#pragma once
// The upgrade decision that the stand-in web server gives at start: a new package, a content archive, or nothing.
#include <string>

namespace standin {

struct UpgradeOffer {
    // Not empty: every start is sent to this download page of a new package ("upgrade_force" 2).
    std::string packageUrl{};
    // A client whose content version is older than contentVersion gets the archive at contentUrl
    // ("upgrade_force" 1); once it has unpacked it, its version header matches and the answer is 0.
    std::string contentVersion{};
    std::string contentUrl{};
};

}  // namespace standin
