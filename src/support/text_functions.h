#pragma once

#include <QRegularExpression>
#include <QString>

namespace quorvane {

// Doubles every apostrophe, for a value written between apostrophes in a DataStore statement.
QString EscapeSQLText(const QString& Text);

// Whether Pattern matches anywhere in SourceText; false for an invalid pattern.
bool RegExpTest(const QString& SourceText, const QString& Pattern, bool IgnoreCase, bool Global);

// SourceText with the matches of Pattern replaced by ReplaceWith ($1, $2 ... name groups);
// every match when Global, only the first otherwise. Empty for an invalid pattern.
QString RegExpReplace(const QString& SourceText, const QString& ReplaceWith, const QString& Pattern,
                      bool IgnoreCase, bool Global);

// The same with an expression compiled once by the caller, for passes repeated over many texts.
// Empty for an invalid expression.
QString RegExpReplace(const QString& SourceText, const QString& ReplaceWith,
                      const QRegularExpression& Expression, bool Global);

// The most UTF-8 bytes a made-safe name takes. File names are limited to 255 bytes; the rest is
// room for what callers append (an extension, "_HTMLHelpLog.txt", a temporary file's ending).
inline constexpr qsizetype kSafeFileNameMaxBytes = 200;

// Makes a name one safe path component: no separators, no "." or "..", no control characters,
// nothing a file system refuses, at most kSafeFileNameMaxBytes of UTF-8. Ordinary names come
// back unchanged. A name that had to change (or be shortened) gets "~" and 8 hex digits of a
// hash of the original, so distinct names keep distinct files and a name always gets the same.
QString SafeFileName(const QString& name);

}  // namespace quorvane
