#include <gtest/gtest.h>

#include "engine/CloneCheck.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Every clone a test makes is compared with its original, whatever the build.
    engine::CloneCheck::SetEnabled(true);
    return RUN_ALL_TESTS();
}
