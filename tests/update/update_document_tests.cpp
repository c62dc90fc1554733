/*
 * Pins down how the update document is read, on plain strings without a window or a server.
 * returnValue() cuts out an element's text even when a tag is absent, holdsVersion() tells whether
 * a document has a usable version element, and isCurrent() and isFree() judge the values cut out.
 */
#include <gtest/gtest.h>

#include "update/update_document.h"

namespace {

using updateDocument::holdsVersion;
using updateDocument::isCurrent;
using updateDocument::isFree;
using updateDocument::returnValue;

TEST(UpdateDocument, ReturnValueCutsTheTextBetweenTheFirstTags) {
    struct Case {
        const char* document;
        const char* name;
        const char* value;
    };
    // Without a start tag the starting position counts from 1: the sixth character of "0123456789"
    // is 5, so the value is "56789". By the same rule "<Free >" is not the start tag, and the
    // value begins at its blank.
    const Case cases[] = {
        {"<CurrentVersion>1.1.0</CurrentVersion>", "CurrentVersion", "1.1.0"},
        {"<Free></Free>", "Free", ""},
        {"<Description>\n  two\r\nlines </Description>", "Description", "\n  two\r\nlines "},
        {"<Description>first</Description><Description>second</Description>", "Description",
         "first"},
        {"<Description>a <b>bold</b> &lt;x&gt;</Description>", "Description",
         "a <b>bold</b> &lt;x&gt;"},
        // No end tag: the value runs to the end of the document.
        {"<Free>Yes and more", "Free", "Yes and more"},
        // No start tag: the value starts at the tag's length (6 for Free) and runs to the end tag.
        {"0123456789</Free>", "Free", "56789"},
        {"<Free >Yes</Free>", "Free", " >Yes"},
        {"", "Free", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(returnValue(c.document, c.name), c.value) << c.document;
    }
}

// Guards against the lenient cutting above: a lone or misplaced tag still gives returnValue() some
// text, but must not pass as a version.
TEST(UpdateDocument, HoldsVersionOnlyWithBothTagsInOrder) {
    EXPECT_TRUE(holdsVersion("<x><CurrentVersion>1.1.0</CurrentVersion></x>"));
    EXPECT_TRUE(holdsVersion("<CurrentVersion></CurrentVersion>"));
    EXPECT_FALSE(holdsVersion("<CurrentVersion>1.1.0"));
    EXPECT_FALSE(holdsVersion("1.1.0</CurrentVersion>"));
    EXPECT_FALSE(holdsVersion("</CurrentVersion><CurrentVersion>1.1.0"));
    EXPECT_FALSE(holdsVersion("<CurrentVersion >1.1.0</CurrentVersion>"));
    EXPECT_FALSE(holdsVersion("<html><body>404 Not Found</body></html>"));
}

TEST(UpdateDocument, CurrentWhenTheFirstThreeFieldsEqualAsNumbers) {
    // A missing field reads as 0, so "1.1" names 1.1.0.
    for (const char* current : {"1.1.0", "01.1.00", "1.1.0.9", "1.1.0 beta", "1.1.0\n", "1.1"}) {
        EXPECT_TRUE(isCurrent(current, 1, 1, 0)) << current;
    }
    // "1" reads as 1.0.0 and differs in the second field; "1.01.1" reads as 1.1.1 and differs in
    // the third.
    for (const char* other : {"1.0.9", "2.0.0", "1.1.1", "1", "", "x.y.z", "1.01.1"}) {
        EXPECT_FALSE(isCurrent(other, 1, 1, 0)) << other;
    }
    // Two dots enclose three empty fields, which read as 0.0.0.
    EXPECT_TRUE(isCurrent("..", 0, 0, 0));
}

// The value is compared whole and untrimmed, so a blank on either side makes the upgrade a paid
// one.
TEST(UpdateDocument, FreeOnlyForYesInAnyLetterCase) {
    for (const char* free : {"Yes", "yes", "YES"}) EXPECT_TRUE(isFree(free)) << free;
    for (const char* paid : {"No", "", "Yes ", " Yes", "True", "Y"})
        EXPECT_FALSE(isFree(paid)) << paid;
}

}  // namespace
