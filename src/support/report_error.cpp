/*
 * Reports one failed step in three places: the summary joins the reporter's list of errors for the
 * current run, a message goes to the display's errors box, and a full error block is appended to a
 * file. Whether a run has begun, read from whether the reporter has a current log file, picks both
 * the message and the file. Before the first run, the message carries every field, the block goes
 * to Error.log in the program folder and a message box repeats the message. After that, the
 * message only points at the current log, which receives the block.
 */
#include "support/report_error.h"

#include <QDateTime>
#include <QLocale>

#include "platform/text_file.h"
#include "support/display.h"
#include "support/product.h"
#include "support/reporter.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// Both the errors box text and the error blocks end their lines with CR LF on every platform.
const QString kCrLf = QStringLiteral("\r\n");

QString ErrorBlock(qint32 number, const QString& description, const ErrorContext& where,
                   const QString& task) {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // The block opens with an empty line and the upper-cased heading, for example "QUORVANE
    // APPLICATION ERROR:".
    QString block = kCrLf + (kAppTitle + " Application Error:").toUpper() + kCrLf;
    // A field holds names, statements and server texts: none of them may end its line.
    const auto line = [&block](const QString& label, const QString& value) {
        block += '\t' + label + VisibleControlCharacters(value) + kCrLf;
    };
    // The date and the time are written in the long formats of the system locale, as two separate
    // fields.
    line("Error Date: ", locale.toString(now.date(), QLocale::LongFormat));
    line("Error Time: ", locale.toString(now.time(), QLocale::LongFormat));
    line("Error Number: ", QString::number(number));
    line("Error Description: ", description);
    line("Error Module: ", where.ModuleName);
    line("Error Method: ", where.MethodName);
    line("Error Argument Names: ", where.ArgumentNames);
    line("Error Argument Values: ", where.ArgumentValues);
    line("Error Task: ", task);
    // The extra line end leaves an empty line between this block and the next one appended to the
    // same file.
    return block + kCrLf;
}

}  // namespace

void ReportError(Reporter& reporter, qint32 ErrorNumber, const QString& ErrorDescription,
                 const ErrorContext& where) {
    // The substitute is used in both the errors box and the file, so neither ever shows an empty
    // task.
    const QString task = where.Task.isEmpty() ? QStringLiteral("Unspecified") : where.Task;
    // For example, number 3, description "Timeout", module "DataStoreClass" and method
    // "ExecuteSQL" give "Error 3: Timeout in DataStoreClass.ExecuteSQL()".
    const QString summary = "Error " + QString::number(ErrorNumber) + ": " + ErrorDescription +
                            " in " + where.ModuleName + "." + where.MethodName + "()";
    reporter.recordError(summary);
    // An empty current log file means no run has begun yet.
    const bool beforeFirstRun = reporter.currentLogFile().isEmpty();
    QString message;
    if (beforeFirstRun) {
        message =
            summary + "\tError Number: " + QString::number(ErrorNumber) + kCrLf +
            "\tError Description: " + ErrorDescription + kCrLf +
            "\tError Module: " + where.ModuleName + kCrLf + "\tError Method: " + where.MethodName +
            kCrLf + "\tError Argument Names: " + where.ArgumentNames + kCrLf +
            "\tError Argument Values: " + where.ArgumentValues + kCrLf + "\tError Task: " + task;
    } else {
        // Once a run has a log file, the box gets only the summary, because the block with every
        // field goes to that file.
        message = summary + kCrLf + "See log file for full details of this error.";
    }
    // Two line ends leave an empty line between this message and the next one in the errors box.
    reporter.display().appendError(message + kCrLf + kCrLf);

    // Writes go straight to the file writer: a failure here must not come back into this function.
    const QString block = ErrorBlock(ErrorNumber, ErrorDescription, where, task);
    if (beforeFirstRun) {
        // The block is appended, so Error.log keeps the errors of earlier sessions as well.
        WriteTextFile(reporter.programPath("Error.log"), block, WriteMode::Append,
                      TextEncoding::Utf8, /*ownerOnly=*/true);
        // Only before the first run does the error also open a message box, with the same text as
        // the errors box.
        reporter.display().showMessage(kAppTitle, message, MessageIcon::Error);
    } else {
        WriteTextFile(reporter.currentLogFile(), block, WriteMode::Append, TextEncoding::Utf8,
                      /*ownerOnly=*/true);
    }
}

}  // namespace quorvane
