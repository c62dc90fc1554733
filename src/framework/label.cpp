/*
 * Keeps the text as given and shows a converted copy in a QLabel, so reading Text returns the
 * original, carriage returns included. Setting the text or the multiline mode redoes the
 * conversion, since the shown form depends on both.
 */
#include "framework/label.h"

#include <QLabel>
#include <QPalette>

#include "framework/qt_conversions.h"

namespace framework {

namespace {
QLabel* qtLabel(const Label& label) { return static_cast<QLabel*>(label.widget()); }
}  // namespace

Label::Label(Window& owner, std::string name) : RectControl(owner, std::move(name), new QLabel) {
    QLabel* label = qtLabel(*this);
    // Texts may come from the network: never markup, never a link to follow.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::Text(const std::string& text) {
    text_ = text;
    showText();
}

std::string Label::Text() const { return text_; }

void Label::TextAlign(int32_t align) {
    // Values other than 1 and 2 align left. Top is added again below because setAlignment replaces
    // both directions.
    const Qt::Alignment horizontal = align == 1   ? Qt::AlignHCenter
                                     : align == 2 ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    qtLabel(*this)->setAlignment(horizontal | Qt::AlignTop);
}

void Label::Multiline(bool on) {
    multiline_ = on;
    qtLabel(*this)->setWordWrap(on);
    showText();
}

void Label::TextColor(Color color) {
    QLabel* label = qtLabel(*this);
    // A copy is changed and set back, which keeps the label's other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, detail::toQColor(color));
    label->setPalette(palette);
}

void Label::RaiseOpen() {
    if (Open) Open(*this);
}

// The system breaks lines with carriage returns; Qt with line feeds.
void Label::showText() {
    QString shown = detail::toQString(text_);
    if (multiline_) {
        // Pairs go first: otherwise "a\r\nb" would become "a\n\nb", with an empty line between.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    qtLabel(*this)->setText(shown);
}

}  // namespace framework
