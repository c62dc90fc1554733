#pragma once
#include <gtest/gtest.h>

namespace support {

// Closes every open window and runs the event loop until the framework has destroyed them, so that
// no window outlives its test.
void CloseAllWindows();

// A test that leaves no window behind.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override { CloseAllWindows(); }
};

}  // namespace support
