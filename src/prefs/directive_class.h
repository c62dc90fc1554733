#pragma once
#include <string>

// One directive line of the preferences file: "#", the name, a blank, the text.
class directiveClass {
public:
    // Lower case; may be empty.
    std::string name;
    // Everything after the first blank, unchanged.
    std::string text;
};
