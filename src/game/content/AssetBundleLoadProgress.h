#pragma once
// The progress of one batch of loads, handed to the manager's progress listener.
#include <memory>

namespace game::bundlekit {

class AssetBundleLoader;

class AssetBundleLoadProgress {
public:
    float percent = 0;
    int total = 0;                              // loads in the batch when it began
    int complete = 0;                           // of those, finished
    std::shared_ptr<AssetBundleLoader> loader;  // the loader that finished last
};

}  // namespace game::bundlekit
