// ColorCodeHTML: the only markup is the colour tags and the line ends, and without them the page
// shows the source, every character of it.
#include "docbuilder/source_coding.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = ColorCodeHTML(input);
    QString page = output;
    page.remove(QStringLiteral("<font color=\"blue\">"))
        .remove(QStringLiteral("<font color=\"green\">"))
        .remove(QStringLiteral("</font>"));
    // Every line, the last one too, ends in a line break.
    const QString lineEnd = QStringLiteral("<br>\r\n");
    if (!input.isEmpty() && !page.endsWith(lineEnd))
        fuzz::Fail("every line ends in <br>", input, output);
    page.chop(lineEnd.size());
    QStringList shown;
    for (const QString& line : page.split(lineEnd)) {
        const auto text = fuzz::DecodeHTMLText(line);
        if (!text) fuzz::Fail("no markup but colour tags and line ends", input, output);
        shown << fuzz::WithoutBlanks(*text);
    }
    if (shown != fuzz::LinesWithoutBlanks(input)) fuzz::Fail("no text lost", input, output);
    return 0;
}
