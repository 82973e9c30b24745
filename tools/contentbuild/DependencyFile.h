#pragma once
// Writes the dependency file "dep.all" in its text form ("ABDT"), which the game's bundle manager
// reads: per bundle its readable name, file name, short name, hash, composite type and the file
// names of the bundles it needs.
#include <string>
#include <vector>

namespace contentbuild {

class DependencyFile {
public:
    struct Record {
        std::string debugName;
        std::string fullName;
        std::string shortName;
        std::string hash;
        int compositeType = 1;
        std::vector<std::string> dependencies;
    };

    void Add(Record record) { records_.push_back(std::move(record)); }
    std::string Text() const;

private:
    std::vector<Record> records_;
};

}  // namespace contentbuild
