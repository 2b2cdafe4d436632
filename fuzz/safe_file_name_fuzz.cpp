// SafeFileName: one path component that a file system keeps as it is, the same for the same
// name, and different for different names.
#include <unordered_map>

#include "fuzz_checks.h"
#include "support/text_functions.h"

namespace {

// Names made safe so far in this run, by their safe form. Bounded, so that a long run keeps a
// steady speed; collisions are looked for among the recent names.
std::unordered_map<QString, QString>& SeenNames() {
    static std::unordered_map<QString, QString> seen;
    if (seen.size() > 200000) seen.clear();
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = SafeFileName(input);
    if (output.isEmpty() || output == "." || output == ".." || output.contains('/'))
        fuzz::Fail("one path component", input, output);
    if (output.startsWith('.') || output.endsWith('.') || output.endsWith(' '))
        fuzz::Fail("no leading dot, no trailing dot or blank", input, output);
    for (qsizetype i = 0; i < output.size(); ++i) {
        const QChar c = output[i];
        if (c.category() == QChar::Other_Control || c.isNull())
            fuzz::Fail("no control characters", input, output);
        const bool paired = c.isHighSurrogate()
                                ? i + 1 < output.size() && output[i + 1].isLowSurrogate()
                                : !c.isLowSurrogate() || (i > 0 && output[i - 1].isHighSurrogate());
        if (!paired) fuzz::Fail("no unpaired surrogate", input, output);
    }
    const QByteArray bytes = output.toUtf8();
    if (bytes.size() > kSafeFileNameMaxBytes || bytes.size() > 255)
        fuzz::Fail("within the byte limit", input, output);
    if (SafeFileName(input) != output) fuzz::Fail("the same every time", input, output);
    const auto [it, added] = SeenNames().emplace(output, input);
    if (!added && it->second != input)
        fuzz::Fail("distinct names stay distinct", it->second, output);
    return 0;
}
