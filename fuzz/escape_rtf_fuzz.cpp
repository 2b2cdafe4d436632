// EscapeRTF: the result is ASCII with every "\", "{" and "}" escaped, and an RTF reader reads
// back exactly the input.
#include "docbuilder/markup_escaping.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = EscapeRTF(input);
    const auto text = fuzz::DecodeRTFText(output);
    if (!text) fuzz::Fail("ASCII, braces and backslashes escaped", input, output);
    // Markers the decoder drops must come only from the input's own escaped text.
    if (*text != input) fuzz::Fail("reads back as the input", input, output);
    return 0;
}
