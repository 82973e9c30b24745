#pragma once
// Where the checkout and its build folder lie, for the test programs, which all see this header.
// The paths themselves are compiled into one small object of each build folder: on the command
// line they would make every object of the tests differ from one checkout to the next, and the
// compiler cache could serve none of them to another checkout.
namespace testpaths {
const char* SourceDir();
const char* BuildDir();
}  // namespace testpaths

#define PULPSTRIKE_SOURCE_DIR (testpaths::SourceDir())
#define PULPSTRIKE_BUILD_DIR (testpaths::BuildDir())
