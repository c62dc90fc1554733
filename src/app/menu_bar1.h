#pragma once
#include <memory>

#include "framework/menu_item.h"

// The menu bar: one menu "Check for Update" with "Check Now" and "About...".
class MenuBar1 : public framework::MenuBar {
public:
    MenuBar1() { Untitled0(); }
    // The single instance, made on first use and kept until shutdown.
    static MenuBar1& instance();
    static void releaseInstance();

    void Untitled0();

private:
    static inline std::unique_ptr<MenuBar1> implicitInstance_;
};
