#include "support/html_colour.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(HtmlColour, AcceptsTheFormsHtmlAttributesTake) {
    struct Case {
        const char* text;
        bool colour;
    };
    const Case cases[] = {
        {"#000", true},
        {"#8888DD", true},
        {"#bbbbdd", true},
        {"#aBc", true},
        {"red", true},
        {"RED", true},
        {"LightGoldenrodYellow", true},
        {"aliceblue", true},    // first of the names
        {"yellowgreen", true},  // last of the names
        {"rebeccapurple", true},
        {"grey", true},
        {"gray", true},
        {"", false},
        {"#", false},
        {"#12", false},
        {"#1234", false},
        {"#12345", false},
        {"#1234567", false},
        {"#12345678", false},  // no alpha form in HTML attributes
        {"#GGGGGG", false},
        {"#FF'00", false},  // apostrophes used to break the project's save statement
        {"FF0000", false},  // digits without the #
        {" red", false},
        {"red ", false},
        {"reds", false},
        {"transparent", false},  // CSS knows it, HTML colour attributes do not
        {"rgb(1,2,3)", false},
        {"light blue", false},
        {"r\u00e9d", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHtmlColour(QString::fromUtf8(c.text)), c.colour) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace quorvane
