#pragma once
// The updater's file operations.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace game::bundlekit {

class FileHelper {
public:
    // False when src does not exist. An existing dest is replaced only with overwrite; otherwise the copy throws.
    static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);
    // Whether the extension of fileName, with its dot, is one of ignores (exactly, capitals too).
    static bool IgnoreFile(const std::string& fileName, const std::vector<std::string>* ignores);
    static std::string GetPathWithoutExtension(const std::string& fullName);
    // Replaces the file (making its folder) with the first len bytes, or with an empty file when bytes is none or
    // len is not above 0. Readers never see half a file: it is written beside the target and renamed over it.
    static void WriteBytesToFile(const std::string& path, const uint8_t* bytes, int64_t len);
    static void WriteTextToFile(const std::string& path, const std::string& text);
    static int64_t GetFileSize(const std::string& fileName);
    // Reads src through the engine's web loader (a packaged "jar:file://" address, a "file://" address or a plain
    // path) and writes it to dest; when src cannot be read, logs why at error level and leaves dest alone.
    // Sets *ok, when given, to whether dest was written.
    static engine::Routine CopyPackagedFileToFile(std::string src, std::string dest, bool* ok = nullptr);
};

}  // namespace game::bundlekit
