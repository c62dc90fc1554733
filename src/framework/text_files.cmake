target_sources(orvak_framework PRIVATE
    text.cpp
    folder_item.cpp
    replacement_file.cpp
    special_folder.cpp
    text_streams.cpp
)
