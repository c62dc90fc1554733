target_sources(orvak_kit PRIVATE)
