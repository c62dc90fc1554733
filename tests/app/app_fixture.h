/*
 * Gives each test an application cut off from the desktop and from the user's files. SetUp()
 * redirects the preferences folder and puts recorders in place of modal boxes, the URL opener and
 * the beeper before it builds the App. TearDown() takes it all down again, windows first and
 * recorders last. In between, pump() drives the event loop, since no exec() runs.
 */
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/module_data.h"
#include "app/window1.h"
#include "framework/desktop_seams.h"
#include "kit/overlay_window.h"

// A fresh application per test: its own preferences folder, modal boxes answered and recorded,
// addresses recorded instead of opened, every window gone afterwards.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // When this fails the test body is skipped but TearDown() still runs; app is then empty
        // and its reset() does nothing.
        ASSERT_TRUE(config_.isValid());
        setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
        framework::SetModalResponder([this](const framework::ModalRequest& request) {
            modals.push_back(request);
            return answer;
        });
        framework::SetURLOpener([this](const std::string& address) { urls.push_back(address); });
        framework::SetBeeper([this] { ++beeps; });
        app = std::make_unique<App>();
        ApplicationAddMenuHandlers(*app);
    }

    void TearDown() override {
        closeAllWindows();
        ReleaseModuleData();
        app.reset();
        // Even with 0 milliseconds pump() makes one pass, which delivers the deletions still
        // waiting.
        pump(0);
        // The recorders capture this fixture, so they must be gone before it is destroyed, and
        // stay until the windows have closed.
        framework::SetModalResponder({});
        framework::SetURLOpener({});
        framework::SetBeeper({});
        kit::SetOverlayCreationFailsForTesting(false);
        unsetenv("XDG_CONFIG_HOME");
    }

    std::string prefsPath() const { return config_.path().toStdString() + "/orvak.txt"; }

    void writePrefs(const std::string& contents) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on return.
        std::ofstream(prefsPath(), std::ios::binary) << contents;
    }

    // A missing file reads as an empty string.
    std::string readPrefs() const {
        std::ifstream in(prefsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the event loop for the time given, or until the condition holds.
    static bool pump(int milliseconds, const std::function<bool()>& until = {}) {
        QElapsedTimer clock;
        clock.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // processEvents() alone can leave deleteLater() objects waiting when no event loop is
            // running.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (until && until()) return true;
        } while (clock.elapsed() < milliseconds);
        return !until || until();
    }

    static void closeAllWindows();

    std::unique_ptr<App> app;
    std::vector<framework::ModalRequest> modals;
    std::vector<std::string> urls;
    int beeps = 0;
    // Read afresh for each modal box, so a test may change it between boxes.
    int answer = 0;

private:
    QTemporaryDir config_;
};
