/*
 * Checks how the Qt platform is chosen from a requested value, and how set-up reports that the
 * choice needs an X11 display and none answers. The first test passes values straight to the
 * chooser. The second goes through the process environment, which ScopedEnv sets for one scope,
 * and reads back the variable that set-up leaves there.
 */
#include "framework/qt_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/scoped_env.h"

namespace {

TEST(QtPlatformTest, WaylandAndNothingRunOnX11EverythingElseIsKept) {
    struct Case {
        std::optional<std::string> requested;
        std::string platform;
        bool needsX11Display;
    };
    // The first entry of a list decides: "wayland;xcb" becomes "xcb", while "xcb;wayland" and
    // "vnc;wayland" pass through whole. Case, the "-egl" ending and options after a colon do not
    // hide a Wayland entry.
    const Case cases[] = {
        {std::nullopt, "xcb", true},
        {"", "xcb", true},
        {"wayland", "xcb", true},
        {"wayland-egl", "xcb", true},
        {"wayland;xcb", "xcb", true},
        {"Wayland", "xcb", true},
        {"wayland-egl:option=1;xcb", "xcb", true},
        {"xcb", "xcb", true},
        {"xcb:option=1", "xcb:option=1", true},
        {"xcb;wayland", "xcb;wayland", true},
        {"offscreen", "offscreen", false},
        {"minimal", "minimal", false},
        {"vnc;wayland", "vnc;wayland", false},
    };
    for (const Case& c : cases) {
        const framework::detail::QtPlatform chosen =
            framework::detail::ChooseQtPlatform(c.requested);
        EXPECT_EQ(chosen.name, c.platform) << c.requested.value_or("(unset)");
        EXPECT_EQ(chosen.needsX11Display, c.needsX11Display) << c.requested.value_or("(unset)");
    }
}

TEST(QtPlatformTest, SetsThePlatformAndSaysWhenNoX11DisplayAnswers) {
    {
        ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
        // Without a display, success can only mean that offscreen skips the display check.
        ScopedEnv display("DISPLAY", std::nullopt);
        EXPECT_TRUE(framework::detail::SetUpQtPlatform()) << "offscreen needs no display";
        EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
    }
    const std::pair<std::optional<std::string>, std::string> noDisplays[] = {
        {std::nullopt, "DISPLAY is not set"},
        {"", "DISPLAY is not set"},
        // A socket path that no server has.
        {"/nonexistent/orvak:0", "could not open display \"/nonexistent/orvak:0\""},
    };
    for (const auto& [value, why] : noDisplays) {
        // Starting from wayland shows that the variable is rewritten to xcb even when set-up then
        // fails.
        ScopedEnv platform("QT_QPA_PLATFORM", "wayland");
        ScopedEnv display("DISPLAY", value);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(framework::detail::SetUpQtPlatform());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "framework_core_tests: needs an X11 display (XWayland on a Wayland desktop); " +
                      why + "\n");
        EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
    }
}

}  // namespace
