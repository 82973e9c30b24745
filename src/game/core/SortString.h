#pragma once
// Key-value concatenation of a text map in key order, and two text comparers that nothing uses.
#include <map>
#include <string>

#include "engine/reflect/Describe.h"

class SortString {
    DESCRIBED(SortString)
public:
    // The platform's default text order: letters without regard to case first (lower case before
    // upper case on a tie), digits before letters, other characters before digits.
    static int DefaultCompare(const std::string& x, const std::string& y);

    static std::string gethas(const std::map<std::string, std::string>& ob);

    class CompStr {
    public:
        int Compare(const std::string& x, const std::string& y) const;
    };
    class CompStrDesc {
    public:
        int Compare(const std::string& x, const std::string& y) const;
    };
};

DESCRIBE_SHARED(SortString, DefaultCompare, gethas)
