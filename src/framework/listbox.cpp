#include "framework/listbox.h"

#include <QListWidget>

#include "framework/nil_object_exception.h"
#include "framework/qt_conversions.h"

namespace framework {

namespace {
QListWidget* qtList(const Listbox& list) { return static_cast<QListWidget*>(list.widget()); }
}  // namespace

Listbox::Listbox(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new QListWidget) {}

void Listbox::InitialValue(const std::string& rows) {
    qtList(*this)->clear();
    if (rows.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t end = rows.find('\r', start);
        AddRow(rows.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

void Listbox::AddRow(const std::string& text) { qtList(*this)->addItem(detail::toQString(text)); }

int32_t Listbox::ListCount() const { return qtList(*this)->count(); }

std::string Listbox::Cell(int32_t row, int32_t column) const {
    const QListWidgetItem* item = column == 0 ? qtList(*this)->item(row) : nullptr;
    if (!item) {
        throw NilObjectException("no cell " + std::to_string(row) + ", " + std::to_string(column) +
                                 " in " + Name());
    }
    return detail::toStdString(item->text());
}

}  // namespace framework
