// ColorCodeRTF, with and without colour: ASCII RTF whose only control words are the colour
// markers and the paragraph ends, and without them the report shows the whole source. The first
// input byte chooses whether to colour.
#include "docbuilder/source_coding.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    if (size == 0) return 0;
    const bool colour = (data[0] & 1) != 0;
    const QString input = fuzz::TextOf(data + 1, size - 1);
    const QString output = ColorCodeRTF(input, colour);
    if (!colour && output.contains(QStringLiteral("\\cf")) &&
        !input.contains(QStringLiteral("\\cf")))
        fuzz::Fail("no colour when not asked", input, output);
    // Every line, the last one too, ends a paragraph.
    if (!input.isEmpty() && !output.endsWith(QStringLiteral("\\par\r\n")))
        fuzz::Fail("every line ends in \\par", input, output);
    const auto text = fuzz::DecodeRTFText(output);
    if (!text) fuzz::Fail("ASCII RTF with no other control words", input, output);
    // Line ends of the source are all paragraph ends by now, so LF splits the lines.
    QString report = *text;
    if (report.endsWith('\n')) report.chop(1);
    QStringList shown = report.split('\n');
    for (QString& line : shown) line = fuzz::WithoutBlanks(line);
    if (shown != fuzz::LinesWithoutBlanks(input)) fuzz::Fail("no text lost", input, output);
    return 0;
}
