/*
 * Puts a QPushButton behind the framework's button. Real clicks and Push both end in Qt's clicked
 * signal, which runs Action inside Guarded.
 */
#include "framework/push_button.h"

#include <QPushButton>

#include "framework/guard.h"
#include "framework/qt_conversions.h"

namespace framework {

namespace {
QPushButton* qtButton(const PushButton& button) {
    return static_cast<QPushButton*>(button.widget());
}
}  // namespace

PushButton::PushButton(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new QPushButton) {
    QPushButton* button = qtButton(*this);
    // Return and Escape are the window's to give to its default and cancel buttons.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        Guarded("PushButton Action", [this] {
            // Action is looked up at each click, so it may be set or replaced after construction;
            // an empty one does nothing.
            if (Action) Action(*this);
        });
    });
}

void PushButton::Caption(const std::string& caption) {
    qtButton(*this)->setText(detail::toCaption(caption));
}
// Undoes the doubling of toCaption: "A&B" is held by Qt as "A&&B" and read back as "A&B".
std::string PushButton::Caption() const { return detail::fromCaption(qtButton(*this)->text()); }

void PushButton::Default(bool on) { qtButton(*this)->setDefault(on); }
bool PushButton::Default() const { return qtButton(*this)->isDefault(); }
// Only recorded here: unlike the default button, this has no setting on the Qt button.
void PushButton::Cancel(bool on) { cancel_ = on; }
bool PushButton::Cancel() const { return cancel_; }

void PushButton::Push() {
    if (Enabled() && Visible()) qtButton(*this)->click();
}

}  // namespace framework
