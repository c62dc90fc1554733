// Any bytes as the preferences file: reading must neither fail nor hang, every directive it keeps
// must be well formed, and the position it finds must survive being saved and read again.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/text.h"
#include "prefs/pref_module.h"

namespace {

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvak-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    const std::string file = folder.path + "/orvak.txt";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    prefModule::loadPrefs();
    const auto& list = prefModule::gDirectives;
    check(!list.empty() && list[0] == nullptr);
    for (size_t i = 1; i < list.size(); ++i) {
        check(list[i] != nullptr);
        check(framework::Lowercase(list[i]->name) == list[i]->name);
        check(list[i]->name.find(' ') == std::string::npos);
    }

    const int32_t top = prefModule::Window1Top;
    const int32_t left = prefModule::Window1Left;
    prefModule::releaseModuleData();
    prefModule::writePrefs(top, left);
    prefModule::loadPrefs();
    check(prefModule::Window1Top == top && prefModule::Window1Left == left);
    check(prefModule::gDirectives.size() == 2);
    prefModule::releaseModuleData();
    return 0;
}
