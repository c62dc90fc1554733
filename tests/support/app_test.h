#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/module_data.h"
#include "kit/overlay_window.h"
#include "support/beep_counter.h"
#include "support/event_loop.h"
#include "support/modal_answers.h"
#include "support/open_windows.h"
#include "support/url_recorder.h"

// A fresh application per test, its menu handlers bound: its own preferences folder, modal boxes
// answered and recorded, beeps counted, addresses recorded instead of opened, and every window and
// the module data gone afterwards.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
        app_ = std::make_unique<App>();
        ApplicationAddMenuHandlers(*app_);
    }

    void TearDown() override {
        support::CloseAllWindows();
        ReleaseModuleData();
        app_.reset();
        kit::SetOverlayCreationFailsForTesting(false);
        unsetenv("XDG_CONFIG_HOME");
    }

    App& app() { return *app_; }

    std::string prefsPath() const { return config_.path().toStdString() + "/orvak.txt"; }

    void writePrefs(const std::string& contents) const {
        std::ofstream(prefsPath(), std::ios::binary) << contents;
    }

    std::string readPrefs() const {
        std::ifstream in(prefsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    support::ScopedModalAnswers modals;
    support::ScopedBeepCounter beeps;
    support::ScopedURLRecorder urls;

private:
    QTemporaryDir config_;
    std::unique_ptr<App> app_;
};
