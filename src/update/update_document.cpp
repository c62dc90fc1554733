#include "update/update_document.h"

#include "framework/text.h"

namespace updateDocument {

using framework::InStr;
using framework::Len;

std::string startTag(const std::string& name) {
    return "<" + name + ">";
}

std::string endTag(const std::string& name) {
    return "</" + name + ">";
}

// Without a start tag p is 0, so the value starts at the tag's length; without an end tag the
// length is negative and the value runs to the end of the document.
std::string returnValue(const std::string& document, const std::string& name) {
    const int32_t p = InStr(0, document, startTag(name));
    const int32_t s = p + Len(startTag(name));
    const int32_t e = InStr(s, document, endTag(name));
    return framework::Mid(document, s, e - s);
}

bool holdsVersion(const std::string& document) {
    const std::string name = "CurrentVersion";
    const int32_t p = InStr(0, document, startTag(name));
    return p > 0 && InStr(p + Len(startTag(name)), document, endTag(name)) > 0;
}

bool isCurrent(const std::string& version, int32_t major, int32_t minor, int32_t bug) {
    const auto field = [&](int32_t n) {
        return framework::Val(framework::NthField(version, ".", n));
    };
    return field(1) == static_cast<double>(major) && field(2) == static_cast<double>(minor) &&
           field(3) == static_cast<double>(bug);
}

bool isFree(const std::string& freeValue) {
    return framework::StringEquals(freeValue, "Yes");
}

}  // namespace updateDocument
