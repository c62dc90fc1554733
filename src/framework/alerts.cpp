#include "framework/alerts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "framework/desktop_seams.h"
#include "framework/qt_conversions.h"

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

int showMessageBox(const ModalRequest& request, const std::vector<ModalButton>& buttons) {
    QMessageBox box;
    box.setWindowTitle(detail::toQString(request.title));
    box.setIcon(qtIcon(request.icon));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(detail::toQString(request.message));
    if (!request.explanation.empty())
        box.setInformativeText(detail::toQString(request.explanation));
    // The informative text has a label of its own that would guess at markup and open links.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setOpenExternalLinks(false);
    }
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
