target_sources(orvak_system PRIVATE
    overlay/my_overlay_window_mbs.cpp
    overlay/draw_code.cpp
)
