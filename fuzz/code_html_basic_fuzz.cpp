// CodeHTMLBasic: the copy-and-paste text holds no raw "<" or ">" and reads back as the source.
#include "docbuilder/source_coding.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = CodeHTMLBasic(input);
    const auto text = fuzz::DecodeHTMLText(output);
    if (!text) fuzz::Fail("no raw < or >", input, output);
    if (output.contains(QStringLiteral("&nbsp;")) || *text != input)
        fuzz::Fail("reads back as the source", input, output);
    return 0;
}
