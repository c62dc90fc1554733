target_sources(orvak_system PRIVATE)
