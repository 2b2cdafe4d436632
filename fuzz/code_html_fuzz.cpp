// CodeHTML: lines end in "<br>" CR LF, no other markup, and no text is lost.
#include "docbuilder/source_coding.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = CodeHTML(input);
    QStringList shown;
    for (const QString& line : output.split(QStringLiteral("<br>\r\n"))) {
        const auto text = fuzz::DecodeHTMLText(line);
        if (!text) fuzz::Fail("no markup but line ends", input, output);
        shown << fuzz::WithoutBlanks(*text);
    }
    if (shown != fuzz::LinesWithoutBlanks(input)) fuzz::Fail("no text lost", input, output);
    return 0;
}
