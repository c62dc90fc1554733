#pragma once
#include <string>

#include "framework/control.h"

namespace framework {

class Listbox : public RectControl {
public:
    Listbox(Window& owner, std::string name);

    // The rows as one text, a carriage return between rows; replaces any rows there were.
    void InitialValue(const std::string& rows);
    void AddRow(const std::string& text);
    int32_t ListCount() const;
    // Throws NilObjectException outside the rows or columns.
    std::string Cell(int32_t row, int32_t column) const;
};

}  // namespace framework
