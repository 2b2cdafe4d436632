// EscapeHTML: the result stands in HTML text and in double-quoted attribute values, so it holds
// no raw "<", ">" or '"', and a browser reads back exactly the input.
#include "docbuilder/markup_escaping.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = EscapeHTML(input);
    if (output.contains('"')) fuzz::Fail("no raw double quote", input, output);
    const auto text = fuzz::DecodeHTMLText(output);
    if (!text) fuzz::Fail("no raw < > and only known references", input, output);
    if (output.contains(QStringLiteral("&nbsp;")) || *text != input)
        fuzz::Fail("reads back as the input", input, output);
    return 0;
}
