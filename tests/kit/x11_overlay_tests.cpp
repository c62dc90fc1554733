/*
 * Checks on a real X server that an overlay lets the window below show through where nothing is
 * drawn. For each setting the fixture starts Xvfb, then xcompmgr if compositing is wanted, then
 * the scene program, each step waiting for the one before. A test writes a command line to the
 * scene's standard input, waits for its "done", and compares pixels of a root window screenshot
 * with expected colours. Points go through onScreen, so the same scene units serve every scale.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// clang-format off
// Xlib comes last: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>
// clang-format on

// The scene (x11_overlay_scene.cpp) puts a 160-pixel overlay at (40, 40) over a white window
// and can fill the square from (100, 100) to (140, 140) on the screen with grey 64, or a disc of
// radius about 40 around (120, 120). Each runs plain and with a compositing manager, at Qt's scale
// factors 1, 1.5 and 2; points are given in the scene's units.
namespace {

constexpr int kDeadlineMs = 10000;

// The condition is tested before the clock, so it runs at least once. The deadline is looked at
// only between calls, so a condition that blocks can overrun it by the length of one call.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kDeadlineMs) return false;
        QThread::msleep(20);
    }
    return true;
}

// Asks politely first and kills only after two seconds; the last wait collects the killed process
// and returns at once if it has already ended.
void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(2000)) process.kill();
    process.waitForFinished(2000);
}

struct Setting {
    bool composited;
    double scale;
};

// GoogleTest finds this overload by its name and prints the setting with it in failure messages.
void PrintTo(const Setting& setting, std::ostream* out) {
    *out << (setting.composited ? "composited" : "plain") << " at scale " << setting.scale;
}

class X11Overlay : public ::testing::TestWithParam<Setting> {
protected:
    // A skip or failed assertion leaves this method early, and TearDown still runs, so TearDown
    // must cope with processes that were never started and a null connection.
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
        const QString screen = QString("%1x%2x24").arg(onScreen(320)).arg(onScreen(240));
        // With -displayfd 1 the server picks a free display number itself and writes it to
        // standard output, so runs side by side do not clash. The newline shows that the number is
        // complete: "99\n" becomes ":99".
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
        ASSERT_TRUE(waitFor([&] {
            server_.waitForReadyRead(50);
            output_ += server_.readAllStandardOutput();
            return output_.contains('\n');
        })) << "Xvfb did not start";
        display_ = ":" + output_.trimmed();
        xlib_ = XOpenDisplay(display_.toLatin1().constData());
        ASSERT_NE(xlib_, nullptr);

        if (GetParam().composited) {
            const QString xcompmgr = QStandardPaths::findExecutable("xcompmgr");
            if (xcompmgr.isEmpty()) GTEST_SKIP() << "xcompmgr is not installed";
            compositor_.start(xcompmgr, {"-d", display_});
            const Atom selection = XInternAtom(xlib_, "_NET_WM_CM_S0", False);
            // A compositing manager owns this selection while it manages screen 0. Waiting for an
            // owner keeps the scene from starting on a screen that is not composited yet.
            ASSERT_TRUE(waitFor([&] { return XGetSelectionOwner(xlib_, selection) != None; }))
                << "the compositing manager did not start";
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_SCALE_FACTOR", QString::number(GetParam().scale));
        scene_.setProcessEnvironment(environment);
        scene_.start(ORVAK_X11_SCENE, {});
        ASSERT_TRUE(readLine() == "ready") << scene_.readAllStandardError().toStdString();
    }

    // Clients go before the server. Xlib ends the whole process when its connection breaks, so
    // xlib_ has to be closed while Xvfb still runs.
    void TearDown() override {
        if (scene_.state() != QProcess::NotRunning) scene_.write("quit\n");
        scene_.waitForFinished(2000);
        stop(scene_);
        stop(compositor_);
        if (xlib_) XCloseDisplay(xlib_);
        stop(server_);
    }

    std::string readLine() {
        // No event loop runs here, so waitForReadyRead is what moves the scene's output into the
        // buffer. A scene that has exited ends the wait early, and the caller then usually gets an
        // empty string, which fails its comparison.
        waitFor([&] {
            if (!scene_.canReadLine()) scene_.waitForReadyRead(50);
            return scene_.canReadLine() || scene_.state() == QProcess::NotRunning;
        });
        return scene_.readLine().trimmed().toStdString();
    }

    void command(const char* line) {
        scene_.write(line);
        scene_.write("\n");
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_EQ(readLine(), "done");
    }

    QImage screenshot() {
        QProcess import;
        import.start("import", {"-display", display_, "-window", "root", "png:-"});
        import.waitForFinished(5000);
        return QImage::fromData(import.readAllStandardOutput(), "PNG");
    }

    // The fraction is cut off: at scale 1.5, 45 units become pixel 67, not 67.5.
    int onScreen(int units) const { return static_cast<int>(units * GetParam().scale); }

    // Polls the screen until every point, in the scene's units, shows its colour; the last
    // screenshot is kept.
    bool screenShows(const std::vector<std::pair<QPoint, QRgb>>& expected) {
        return waitFor([&] {
            last_ = screenshot();
            // A failed import gives no PNG data and so a null image, which counts as not ready yet
            // and is tried again.
            if (last_.isNull()) return false;
            for (const auto& [point, colour] : expected) {
                const QPoint pixel(onScreen(point.x()), onScreen(point.y()));
                // The masks drop the alpha byte, so only red, green and blue are compared.
                if ((last_.pixel(pixel) & 0xffffff) != (colour & 0xffffff)) return false;
            }
            return true;
        });
    }

    // The pixels of the last screenshot within the overlay that are darker than grey.
    int darkerThan(int grey) const {
        // Covers units 40 up to but not including 200, which at scale 1.5 is pixels 60 to 299. It
        // reads last_, so a screenshot must have succeeded before.
        int count = 0;
        for (int y = onScreen(40); y < onScreen(200); ++y) {
            for (int x = onScreen(40); x < onScreen(200); ++x) {
                const QRgb pixel = last_.pixel(x, y);
                if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < grey) ++count;
            }
        }
        return count;
    }

    // Streamed after an assertion, this runs only when that assertion fails. A later failure in
    // the same setting overwrites the file.
    std::string keepScreenshot() {
        const QString path = QDir::temp().filePath(
            QString("orvak-x11-overlay-%1-%2.png")
                .arg(GetParam().composited ? "composited" : "plain")
                .arg(GetParam().scale));
        last_.save(path);
        return "screenshot kept at " + path.toStdString();
    }

    QProcess server_, compositor_, scene_;
    QByteArray output_;
    QString display_;
    Display* xlib_ = nullptr;
    QImage last_;
};

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(64, 64, 64);

TEST_P(X11Overlay, ClearedPartsShowTheWindowBelowAndDrawnPartsTheirColour) {
    command("rect");
    // The points lie just either side of the square's edges, with room for the scale: at 1.5 the
    // square starts at pixel 150, where 98 units give 147 and 101 give 151. The last point lies
    // outside the overlay.
    EXPECT_TRUE(screenShows({{{120, 120}, kGrey},
                             {{101, 101}, kGrey},
                             {{138, 138}, kGrey},
                             {{45, 45}, kWhite},
                             {{120, 60}, kWhite},
                             {{195, 195}, kWhite},
                             {{98, 120}, kWhite},
                             {{120, 142}, kWhite},
                             {{220, 20}, kWhite}}))
        << keepScreenshot();

    // Nothing covered at all: the whole overlay is see-through.
    command("clear");
    EXPECT_TRUE(screenShows(
        {{{120, 120}, kWhite}, {{101, 101}, kWhite}, {{45, 45}, kWhite}, {{195, 195}, kWhite}}))
        << keepScreenshot();
}

// Smoothed edges are partly covered pixels: shown through a shape or blended, none may come out
// darker than the grey itself.
TEST_P(X11Overlay, SmoothedEdgesAreNeverDarkerThanTheirColour) {
    command("disc");
    ASSERT_TRUE(screenShows({{{120, 120}, kGrey}, {{45, 45}, kWhite}, {{195, 195}, kWhite}}))
        << keepScreenshot();
    // Two levels are left for rounding: 62 and 63 still pass, 61 counts as too dark.
    EXPECT_EQ(darkerThan(qRed(kGrey) - 2), 0) << keepScreenshot();
}

INSTANTIATE_TEST_SUITE_P(
    CompositingAndScale, X11Overlay,
    ::testing::Values(Setting{false, 1}, Setting{true, 1}, Setting{false, 1.5}, Setting{true, 1.5},
                      Setting{false, 2}, Setting{true, 2}),
    [](const ::testing::TestParamInfo<Setting>& param) {
        // Test names may not hold a dot, so the scale is multiplied by ten: 1.5 gives
        // "PlainAtScale15".
        return std::string(param.param.composited ? "WithXcompmgr" : "Plain") + "AtScale" +
               std::to_string(static_cast<int>(param.param.scale * 10));
    });

}  // namespace
