/*
 * Collects one record per bundle and turns them into text, one value per line.
 */
#include "DependencyFile.h"

#include <stdexcept>

namespace contentbuild {

std::string DependencyFile::Text() const {
    static const std::string end = "\r\n";
    std::string out = "ABDT" + end;
    for (const auto& r : records_) {
        // Values are told apart by line alone, so an empty or broken one is refused.
        for (const std::string* field : {&r.debugName, &r.fullName, &r.shortName, &r.hash})
            if (field->empty() || field->find_first_of("\r\n") != std::string::npos)
                throw std::invalid_argument("a dependency record field is empty or holds a line break");
        out += r.debugName + end + r.fullName + end + r.shortName + end + r.hash + end;
        // The count precedes the names; two dependencies make a record of nine lines.
        out += std::to_string(r.compositeType) + end + std::to_string(r.dependencies.size()) + end;
        for (const auto& d : r.dependencies) out += d + end;
        out += "-" + end;
    }
    return out;
}

}  // namespace contentbuild
