#pragma once
#include <cstdint>
#include <string>

// The update document: plain text in which the elements CurrentVersion, Description and Free are
// found by text search, never parsed as XML. Everything else in it is ignored.
namespace updateDocument {

// Reported through the update window's error path when an answer arrived but holds no update
// document (an error page, a redirect's page, a captive portal's page). It lies outside the
// socket's error numbers (100 to 110) so the user's report tells the two apart.
inline constexpr int32_t kErrorNoUpdateDocument = 200;

// "<" + name + ">".
std::string startTag(const std::string& name);
// "</" + name + ">".
std::string endTag(const std::string& name);
// The text after the first start tag up to the first end tag after it, taken unchanged.
std::string returnValue(const std::string& document, const std::string& name);
// A CurrentVersion start tag with an end tag after it: what makes a text an update document.
bool holdsVersion(const std::string& document);
// The first three "."-separated fields, read as numbers, equal the running version's.
bool isCurrent(const std::string& version, int32_t major, int32_t minor, int32_t bug);
// "Yes" in any letter case.
bool isFree(const std::string& freeValue);

}  // namespace updateDocument
