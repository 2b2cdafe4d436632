#pragma once

#include <QString>

namespace quorvane {

// Names, descriptions and other plain text from the server or the user, made safe to stand in
// HTML text and in attribute values between double quotes: & < > " ' become references.
// Characters beyond ASCII are left to the page writer, which turns them into numeric references.
QString EscapeHTML(const QString& text);

// Plain text made safe inside an RTF group: \ { } get their backslash and characters beyond
// ASCII become \uN? escapes, so the result is ASCII and markers added to it stay intact.
QString EscapeRTF(const QString& text);

// Plain text as a JavaScript string literal, quotes included, made of ASCII alone: quotes and
// backslash get their backslash, and "<", ">", "&", control characters, U+2028 and U+2029 and
// every character beyond ASCII become \uXXXX escapes (two for a character beyond U+FFFF). So the
// literal means the same in a script file of any encoding, in a page that numbers its characters
// as references, and inside a script element, which it cannot close.
QString JavaScriptString(const QString& text);

// A file name of the output folder as an href or src value: percent-encoded, so that blanks,
// '#', '%' and characters beyond ASCII in a project or database name still name the file.
QString FileLink(const QString& fileName);

}  // namespace quorvane
