#pragma once
#include <cstdint>
#include <string>

#include "framework/http_socket.h"
#include "framework/label.h"
#include "framework/progress_bar.h"
#include "framework/push_button.h"
#include "framework/window.h"

// The "Update" window: carries out one update check. Opening it sends the request; the answer
// reports the result, offers another version or reports the failure, and closes the window.
class updateWindow : public framework::Window {
  public:
    static constexpr const char* kClassName = "updateWindow.updateWindow";
    // The open update window; a new one is built, and so sends its request, when none is open.
    static updateWindow& instance();

    // http://HOST/Updates/orvak.xml, HOST being the maker's web site.
    static std::string updateAddress();
    // Tests point the check at their own server by its host part (a port allowed); empty restores
    // the maker's web site.
    static void setUpdateHostForTesting(const std::string& host);
    // http://HOST, what "Go to Website" opens.
    static std::string webSiteAddress();
    // Where the upgrade dialog's action button downloads the offered version.
    static std::string downloadAddress();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    framework::Label& StaticText1() const;
    framework::ProgressBar& ProgressBar1() const;
    framework::HTTPSocket& hp() const;
    framework::PushButton& PushButton1() const;

    void hp_PageReceived(framework::HTTPSocket& client, const std::string& url, int32_t httpStatus,
                         const framework::InternetHeaders& headers, const std::string& content);
    void hp_Error(framework::HTTPSocket& client, int32_t code);
    void PushButton1_Action(framework::PushButton& button);
    void Event_Open() override;
    std::string startTag(const std::string& name) const;
    std::string endTag(const std::string& name) const;
    // Offers the other version; see upgrade_offer.cpp.
    void askUpgrade(const std::string& version, const std::string& description,
                    const std::string& download, bool free);
    std::string returnValue(const std::string& document, const std::string& name) const;
};
