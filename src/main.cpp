/*
 * Starts the kit, runs the application and returns its status.
 */
#include "app/app.h"
#include "app/module_data.h"
#include "kit/kit.h"

int main(int argc, char** argv) {
    kit::Initialize();
    int status = 0;
    {
        App app;
        ApplicationAddMenuHandlers(app);
        status = app.Run(argc, argv);
        // Comes after the run but while app still exists.
        ReleaseModuleData();
    }
    return status;
}
