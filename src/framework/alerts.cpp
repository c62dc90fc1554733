#include "framework/alerts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/desktop_seams.h"
#include "framework/qt_conversions.h"
#include "framework/shown_text.h"

namespace framework {

namespace {

std::function<int(const ModalRequest&)>& modalResponder() {
    static std::function<int(const ModalRequest&)> responder;
    return responder;
}

enum Answer : int { kAction = 0, kCancel = 1, kAlternate = 2, kNone = -1 };

struct ModalButton {
    Answer answer;
    std::string caption;
};

QMessageBox::Icon qtIcon(int32_t icon) {
    switch (icon) {
        case MessageDialog::IconWarning: return QMessageBox::Warning;
        case MessageDialog::IconStop: return QMessageBox::Critical;
        case MessageDialog::IconQuestion: return QMessageBox::Question;
        default: return QMessageBox::Information;
    }
}

QMessageBox::ButtonRole qtRole(Answer answer) {
    switch (answer) {
        case kAction: return QMessageBox::AcceptRole;
        case kCancel: return QMessageBox::RejectRole;
        default: return QMessageBox::ActionRole;
    }
}

// What a box shows of each text at first, and the least it cuts them to when they do not fit.
constexpr size_t kShownBytes = 1000;
constexpr size_t kFewestShownBytes = 16;
// Characters of a word after which it may wrap.
constexpr int kWordSlice = 24;

// Qt gives a word wider than the box a line of its own and widens the box for it up to the whole
// screen; a zero-width space every so many characters of a long word lets it wrap like the rest.
// It goes only between characters as a person sees them, never inside one.
QString withBreakableWords(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kWordSlice);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int inWord = 0;
    for (qsizetype end = characters.toNextBoundary(); end != -1;
         end = characters.toNextBoundary()) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        inWord = character.front().isSpace() ? 0 : inWord + 1;
        if (inWord > kWordSlice) {
            out += QChar(0x200B);
            inWord = 1;
        }
        out += character;
        start = end;
    }
    return out;
}

QString shown(const std::string& text, size_t maxBytes) {
    return withBreakableWords(detail::toQString(ShownText(text, maxBytes)));
}

// Qt sizes a message box to its texts and lets it grow past the screen. This one shows its texts
// cut to a readable length and cuts them further until the box fits the screen, so its buttons stay
// within reach.
class ScreenBoundBox : public QMessageBox {
public:
    explicit ScreenBoundBox(const ModalRequest& request) : request_(request) {
        setWindowTitle(detail::toQString(ShownText(request.title, kShownBytes)));
        setIcon(qtIcon(request.icon));
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::NoTextInteraction);
        showTexts(kShownBytes);
        // The informative text has a label of its own that would guess at markup and open links.
        for (QLabel* label : findChildren<QLabel*>()) {
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            label->setOpenExternalLinks(false);
        }
    }

protected:
    // The box knows its size only once Qt has laid it out on being shown.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (fitsScreen()) return;
        for (size_t limit = kShownBytes / 2; limit >= kFewestShownBytes && !fitsScreen();
             limit /= 2) {
            showTexts(limit);
        }
        adjustPosition(parentWidget());
    }

private:
    void showTexts(size_t maxBytes) {
        setText(shown(request_.message, maxBytes));
        if (!request_.explanation.empty()) {
            setInformativeText(shown(request_.explanation, maxBytes));
        }
    }

    // The frame may not be known yet; room is left for a title bar all the same.
    bool fitsScreen() const {
        const QRect area = screen()->availableGeometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int titleBar = std::max(
            frame.top(), style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        return width() + frame.left() + frame.right() <= area.width() &&
               height() + titleBar + frame.bottom() <= area.height();
    }

    const ModalRequest& request_;
};

int showMessageBox(const ModalRequest& request, const std::vector<ModalButton>& buttons) {
    ScreenBoundBox box(request);
    std::vector<std::pair<QPushButton*, Answer>> made;
    for (const ModalButton& button : buttons) {
        QPushButton* qt = box.addButton(detail::toCaption(button.caption), qtRole(button.answer));
        made.emplace_back(qt, button.answer);
        if (button.answer == kAction) box.setDefaultButton(qt);
        if (button.answer == kCancel) box.setEscapeButton(qt);
    }
    box.exec();
    for (const auto& [qt, answer] : made) {
        if (box.clickedButton() == qt) return answer;
    }
    return kNone;
}

// The responder, when installed, answers in place of the person and no box is shown.
int runModal(const ModalRequest& request, const std::vector<ModalButton>& buttons) {
    if (modalResponder()) return modalResponder()(request);
    return showMessageBox(request, buttons);
}

ModalRequest requestFor(ModalRequest::Kind kind, const std::vector<ModalButton>& buttons) {
    ModalRequest request;
    request.kind = kind;
    for (const ModalButton& button : buttons) request.buttons.push_back(button.caption);
    return request;
}

}  // namespace

void SetModalResponder(std::function<int(const ModalRequest&)> responder) {
    modalResponder() = std::move(responder);
}

void MsgBox(const std::string& text) {
    const std::vector<ModalButton> buttons{{kAction, "OK"}};
    ModalRequest request = requestFor(ModalRequest::Kind::MsgBox, buttons);
    request.message = text;
    runModal(request, buttons);
}

MessageDialog::MessageDialog() {
    action_.Caption("OK");
    action_.Visible(true);
    cancel_.Caption("Cancel");
}

MessageDialogButton* MessageDialog::ShowModal() {
    std::vector<ModalButton> buttons;
    const std::pair<Answer, MessageDialogButton*> all[] = {
        {kAction, &action_}, {kCancel, &cancel_}, {kAlternate, &alternate_}};
    for (const auto& [answer, button] : all) {
        if (button->Visible()) buttons.push_back({answer, button->Caption()});
    }
    ModalRequest request = requestFor(ModalRequest::Kind::MessageDialog, buttons);
    request.title = title_;
    request.message = message_;
    request.explanation = explanation_;
    request.icon = icon_;
    const int answer = runModal(request, buttons);
    for (const auto& [known, button] : all) {
        if (known == answer && button->Visible()) return button;
    }
    return nullptr;
}

}  // namespace framework
