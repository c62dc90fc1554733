/*
 * Checks that Guarded turns whatever a handler throws into one line on stderr naming the context,
 * and then returns normally.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/guard.h"

namespace {

TEST(GuardTest, WhatEscapesAHandlerIsReportedAndGoesNoFurther) {
    // The thrown int carries no message, hence the fixed wording; a handler that throws nothing
    // must print nothing.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { throw std::runtime_error("no overlay window"); },
         "orvak: window Moved: no overlay window\n"},
        {[] { throw 42; }, "orvak: window Moved: unknown exception\n"},
        {[] {}, ""},
    };
    for (const auto& [handler, report] : cases) {
        testing::internal::CaptureStderr();
        framework::Guarded("window Moved", handler);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), report);
    }
}

}  // namespace
