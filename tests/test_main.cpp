// Test main of the toolkit suites: tests run without a display unless one is asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RuntimeInit(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    RuntimeShutdown();
    return result;
}
