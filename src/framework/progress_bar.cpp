/*
 * Wraps a QProgressBar that holds the value and maximum itself, so the getters read back what Qt
 * kept.
 */
#include "framework/progress_bar.h"

#include <QProgressBar>

namespace framework {

namespace {
QProgressBar* qtBar(const ProgressBar& bar) { return static_cast<QProgressBar*>(bar.widget()); }
}  // namespace

ProgressBar::ProgressBar(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new QProgressBar) {
    qtBar(*this)->setTextVisible(false);
    qtBar(*this)->setRange(0, 100);
}

// Qt ignores a value outside the range: with a maximum of 100, 150 leaves the bar as it was.
void ProgressBar::Value(int32_t value) { qtBar(*this)->setValue(value); }
int32_t ProgressBar::Value() const { return qtBar(*this)->value(); }
// A range of 0 to 0 is Qt's busy bar.
void ProgressBar::Maximum(int32_t maximum) { qtBar(*this)->setMaximum(maximum); }
int32_t ProgressBar::Maximum() const { return qtBar(*this)->maximum(); }

}  // namespace framework
