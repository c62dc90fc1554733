#include "framework/listbox.h"

#include <QEvent>
#include <QListWidget>

#include "framework/nil_object_exception.h"
#include "framework/qt_conversions.h"

namespace framework {

namespace {
QListWidget* qtList(const Listbox& list) { return static_cast<QListWidget*>(list.widget()); }

// A list box wholly outside its window's content area lays its rows out as if all were the size
// of one, which spares measuring every row's text at each show; once any of it can be seen, each
// row gets its own size again.
class OutOfSightRows : public QObject {
public:
    explicit OutOfSightRows(QListWidget& list) : QObject(&list), list_(list) {
        list.installEventFilter(this);
        list.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool listPlaced = watched == &list_ && (type == QEvent::Move || type == QEvent::Resize);
        const bool areaSized = watched == list_.parentWidget() && type == QEvent::Resize;
        if (listPlaced || areaSized) follow();
        return false;
    }

private:
    void follow() {
        const bool outOfSight = !list_.geometry().intersects(list_.parentWidget()->rect());
        if (outOfSight == list_.uniformItemSizes()) return;
        list_.setUniformItemSizes(outOfSight);
        if (!outOfSight) list_.doItemsLayout();
    }

    QListWidget& list_;
};
}  // namespace

Listbox::Listbox(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new QListWidget) {
    new OutOfSightRows(*qtList(*this));
}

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
