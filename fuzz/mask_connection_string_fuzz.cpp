// MaskConnectionStringPasswords: replaces exactly the Password and PWD values as the driver
// reads them, braces and all, and keeps every other character.
#include "fuzz_checks.h"
#include "support/connection_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    const QString input = fuzz::TextOf(data, size);
    const QString output = MaskConnectionStringPasswords(input);

    QString expected = input;
    const QList<fuzz::ConnectionPair> pairs = fuzz::ParseConnectionString(input);
    for (auto pair = pairs.crbegin(); pair != pairs.crend(); ++pair) {
        if (!fuzz::IsPasswordKey(pair->key)) continue;
        expected.replace(pair->valueStart, pair->valueEnd - pair->valueStart,
                         QStringLiteral("********"));
    }
    if (output != expected) fuzz::Fail("only the password values are masked", input, output);
    return 0;
}
