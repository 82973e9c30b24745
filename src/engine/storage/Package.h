#pragma once
// The application package: the read-only folder of packaged content that the content build
// writes, reached through local addresses of the form "jar:file://FOLDER!/assets/NAME".
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::storage {

class Package {
public:
    // Where the package lies. Until set: the folder "package" beside the running program, or
    // beside the folder that holds it.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();
    // The package path as the engine reports it (the folder, absolute, without a trailing "/").
    static std::string Path();
    // "jar:file://" + Path() + "!/assets/": the package's asset folder as a local address.
    static std::string AssetsAddress();
};

}  // namespace engine::storage
