/*
 * Passes without calling anything, so it shows only that the test program builds.
 */
#include <gtest/gtest.h>
TEST(Build, LibraryLayerLinks) { SUCCEED(); }
