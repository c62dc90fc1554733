/*
 * Empties the shared state; once the overlay is reset, Module1::overlay() throws instead of
 * returning it.
 */
#include "app/module_data.h"

#include "app/menu_bar1.h"
#include "app/module1.h"
#include "prefs/pref_module.h"

void ReleaseModuleData() {
    prefModule::releaseModuleData();
    Module1::w.reset();
    Module1::TheText.clear();
    Module1::AdviceArray.clear();
    Module1::FortuneArray.clear();
    MenuBar1::releaseInstance();
}
