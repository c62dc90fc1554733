# Fuzz targets, built by fuzz/run.sh with clang, which also instruments the framework they use.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORVAK_FUZZ needs clang (libFuzzer); see fuzz/run.sh")
endif()

add_executable(prefs_reader_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/prefs_reader_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/prefs/pref_module.cpp
)
target_link_libraries(prefs_reader_fuzz PRIVATE orvak_framework)
target_link_options(prefs_reader_fuzz PRIVATE -fsanitize=fuzzer)
