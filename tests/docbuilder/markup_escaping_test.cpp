// The RTF escaper: its result is plain ASCII, so RTF markers placed around it stay markers.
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

}  // namespace
}  // namespace quorvane
