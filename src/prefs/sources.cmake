target_sources(orvak_system PRIVATE
    prefs/pref_module.cpp
    prefs/save_prefs.cpp
)
