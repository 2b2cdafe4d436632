// BuildConnectionString: the driver reads back every value exactly as given. The input holds
// the four values separated by 0xFF bytes, which UTF-8 text never contains.
#include "fuzz_checks.h"
#include "support/connection_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorvane;
    // Splitting on 0xFF and padding with empty parts means "a\xffb" yields "a", "b", "", "". Any
    // parts past the fourth are ignored.
    QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\xff');
    while (parts.size() < 4) parts.append(QByteArray());
    const QString values[4] = {QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]),
                               QString::fromUtf8(parts[2]), QString::fromUtf8(parts[3])};
    const QString output = BuildConnectionString(values[0], values[1], values[2], values[3]);
    const QString input = values[0] + "|" + values[1] + "|" + values[2] + "|" + values[3];

    const QList<fuzz::ConnectionPair> pairs = fuzz::ParseConnectionString(output);
    // The driver name and option come first and last, in this exact order, around the four given
    // values.
    const QString keys[] = {"Driver", "Server", "Database", "User", "Password", "Option"};
    const QString expected[] = {
        "MySQL ODBC 5.1 Driver", values[0], values[1], values[2], values[3], "3"};
    // Fail does not return, so the loop below only indexes pairs once there are six.
    if (pairs.size() != 6) fuzz::Fail("six pairs", input, output);
    for (int i = 0; i < 6; ++i) {
        if (pairs[i].key != keys[i] || pairs[i].value != expected[i])
            fuzz::Fail("each value reaches the driver whole", input, output);
    }
    return 0;
}
