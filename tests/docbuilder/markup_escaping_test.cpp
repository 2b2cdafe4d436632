// The RTF and JavaScript escapers: their results are plain ASCII, so markers placed around them
// stay markers.
#include "docbuilder/markup_escaping.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

TEST(MarkupEscaping, EscapeRTF) {
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"ASCII text unchanged", "Shop & Co's", "Shop & Co's"},
        {"backslash and braces", R"(a\b{c})", R"(a\\b\{c\})"},
        {"Greek as \\uN?", "Ἀρχεῖο", R"(\u7944?\u961?\u967?\u949?\u8150?\u959?)"},
        {"units above 0x7FFF are negative; an emoji is two units", "表😀",
         R"(\u-30616?\u-10179?\u-8704?)"},
        {"escapes side by side", "{é}", R"(\{\u233?\})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EscapeRTF(c.text).toStdString(), c.expected.toStdString());
    }
}

// The literal is ASCII whatever the text holds, and cannot end its string or its script element.
TEST(MarkupEscaping, JavaScriptString) {
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"plain text between double quotes", "orders id", R"("orders id")"},
        {"empty", "", R"("")"},
        {"quotes and backslash", R"(say "hi" it's \n)", R"("say \"hi\" it\'s \\n")"},
        {"markup cannot close the script", "</script><!--&",
         R"("\u003C/script\u003E\u003C!--\u0026")"},
        {"line ends, tab and a control character", "a\r\n\tb\x01",
         R"("a\u000D\u000A\u0009b\u0001")"},
        {"line and paragraph separators end lines in older engines",
         QString(QChar(0x2028)) + QChar(0x2029), R"("\u2028\u2029")"},
        {"Greek and CJK as their units", QString::fromUtf8("Πε顧"), R"("\u03A0\u03B5\u9867")"},
        {"an emoji as its surrogate pair", QString::fromUtf8("😀"), R"("\uD83D\uDE00")"},
        {"delete is a control character", QString(QChar(0x7F)), R"("\u007F")"},
    };
    // A fresh case list per test keeps each label in the trace of its own failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JavaScriptString(c.text).toStdString(), c.expected.toStdString());
    }
}

}  // namespace
}  // namespace quorvane
