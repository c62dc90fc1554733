target_sources(orvak_system PRIVATE
    app/app.cpp
    app/menu_bar1.cpp
    app/window1.cpp
    app/window1_lines.cpp
    app/fortune_cycle.cpp
    app/about_box.cpp
    app/module_data.cpp
)
