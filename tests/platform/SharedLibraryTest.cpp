/*
 * Loads zlib at run time through SharedLibrary and checks that a function found by name can be
 * called, and that errors name what is missing.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "linking/SharedLibrary.h"

namespace VEY {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(SharedLibrary, FindsAFunctionThatWorks) {
    const SharedLibrary zlib("libz.so.1");
    // The header supplies just the type here; the address comes from Find().
    const decltype(&zlibVersion) version = zlib.Find("zlibVersion");
    EXPECT_THAT(version(), StartsWith(ZLIB_VERSION));
}

// What the player's log says when a library or a part of one is missing.
TEST(SharedLibrary, NamesWhatIsMissing) {
    try {
        const SharedLibrary missing("libnowhere-at-all.so.7");
        ADD_FAILURE() << "a library that is not there was loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("libnowhere-at-all.so.7"));
    }
    const SharedLibrary zlib("libz.so.1");
    try {
        zlib.Find("no_such_function");
        // ADD_FAILURE throws nothing by default, so the handler below doesn't mistake it for the
        // expected error.
        ADD_FAILURE() << "a function that is not there was found";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("libz.so.1"), HasSubstr("no_such_function")));
    }
}

}  // namespace
}  // namespace VEY
