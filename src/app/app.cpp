/*
 * Connects program start and the menu to the windows: opening loads the preferences and shows the
 * main window, and each menu handler shows its own window.
 */
#include "app/app.h"

#include "app/about_box.h"
#include "app/menu_bar1.h"
#include "app/window1.h"
#include "prefs/pref_module.h"
#include "update/self_test.h"

// The cast to a reference throws std::bad_cast if the current application is not an App.
App& App::instance() { return dynamic_cast<App&>(framework::Application::Current()); }

void App::Event_Open() {
    // Must come before the window is shown, because Window1's Open handler takes its position from
    // these values.
    prefModule::loadPrefs();
    Window1::instance().Show();
}

void App::Event_EnableMenuItems() {
    MenuBar1::instance().Child("CheckforUpdateMenu").Child("CheckforUpdateAbout").Enabled(true);
}

bool App::CheckforUpdateCheckNow_Action() {
    selfTest::instance().Show();
    return true;
}

bool App::CheckforUpdateAbout_Action() {
    AboutBox::instance().Show();
    return true;
}

void ApplicationAddMenuHandlers(App& app) {
    // The names must match those given in MenuBar1::Untitled0. The lambdas hold app by reference,
    // so it must outlive them.
    app.AddMenuHandler("CheckforUpdateCheckNow", [&app] { return app.CheckforUpdateCheckNow_Action(); });
    app.AddMenuHandler("CheckforUpdateAbout", [&app] { return app.CheckforUpdateAbout_Action(); });
}
