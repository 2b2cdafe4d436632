#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>

// What the fuzz targets share: reading an input, reporting a broken invariant, and independent
// readers of the transforms' outputs (as a browser, an RTF reader or the ODBC driver reads them)
// to compare with the input.
namespace quorvane::fuzz {

QString TextOf(const uint8_t* data, size_t size);

// Prints what broke, for which input and output, and aborts so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* invariant, const QString& input, const QString& output);

// One key=value pair of a connection string. value is what the driver receives: a value in
// braces runs to the closing brace ("}}" standing for one), any other runs to the next ";" and
// loses its surrounding whitespace. [valueStart, valueEnd) is the text after "=" up to the ";"
// that ends the pair (or the end), which is what a masker must replace.
struct ConnectionPair {
    QString key;
    QString value;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};
QList<ConnectionPair> ParseConnectionString(const QString& text);

bool IsPasswordKey(const QString& key);

// The text of HTML produced by the escapers: "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;"
// decoded, "&nbsp;" dropped; nothing when it holds a raw "<" or ">" or another "&".
std::optional<QString> DecodeHTMLText(const QString& html);

// The text of RTF produced by the escapers and the colour coding: "\\", "\{", "\}" and "\uN?"
// decoded, "\cfN " dropped, "\par" CR LF read as LF; nothing when it is not ASCII or holds a
// raw brace or any other control word.
std::optional<QString> DecodeRTFText(const QString& rtf);

// The lines of a source (ended by LF or CR LF) as the coded forms must keep them: with blanks
// and tabs left out, as the codings turn them into non-breaking spaces and add one at each line
// end.
QStringList LinesWithoutBlanks(const QString& source);
QString WithoutBlanks(QString text);

}  // namespace quorvane::fuzz
