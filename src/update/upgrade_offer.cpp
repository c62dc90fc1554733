/*
 * Asks the user what to do about a version other than the running one and acts on the button
 * pressed. hp_PageReceived() calls it with texts cut from the update document and the download
 * address from the build. The dialog is modal, so the call returns after the answer has been acted
 * on.
 */
#include "framework/alerts.h"
#include "framework/application.h"
#include "framework/show_url.h"
#include "update/update_window.h"

void updateWindow::askUpgrade(const std::string& version, const std::string& description,
                              const std::string& download, bool free) {
    framework::MessageDialog dialog;
    dialog.Title("New version available!");
    std::string message = "Version " + version + " is now available. ";
    message += "(You are using version " + framework::Application::Current().ShortVersion() + ".) ";
    // The flag changes the wording alone; the action button opens the same address either way.
    if (free) {
        message += std::string("This is a free upgrade. ") +
                   "Would you like to automatically download " +
                   "this update (using your web browser)?";
    } else {
        message += std::string("This is a paid upgrade. ") +
                   "Would you like to automatically download " +
                   "the trial version (using your web browser)?";
    }
    dialog.Message(message);
    dialog.Explanation(description);
    dialog.CancelButton().Visible(true);
    dialog.AlternateActionButton().Caption("Go to Website");
    dialog.AlternateActionButton().Visible(true);
    dialog.Icon(3);

    // The result is compared with the addresses of the dialog's own buttons, so the dialog must
    // still exist here.
    framework::MessageDialogButton* pressed = dialog.ShowModal();
    if (pressed == &dialog.CancelButton()) {
        Close();
    } else if (pressed == &dialog.ActionButton()) {
        framework::ShowURL(download);
        Close();
    } else if (pressed == &dialog.AlternateActionButton()) {
        framework::ShowURL(webSiteAddress());
    }
}
