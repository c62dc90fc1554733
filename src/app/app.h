#pragma once
#include "framework/application.h"

// The application object: loads the preferences, opens the main window and answers the menu.
class App : public framework::Application {
public:
    App() { Constructor(); }
    // The live application object.
    static App& instance();

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool CheckforUpdateCheckNow_Action();
    bool CheckforUpdateAbout_Action();
    void Constructor() {}
};

// Binds the two menu handlers to their items by name.
void ApplicationAddMenuHandlers(App& app);
