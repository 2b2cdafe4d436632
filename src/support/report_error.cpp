#include "support/report_error.h"

#include <QDateTime>
#include <QLocale>

#include "app/context.h"
#include "app/display.h"
#include "platform/text_file.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString ErrorBlock(const AppContext& context, qint32 number, const QString& description,
                   const ErrorContext& where, const QString& task) {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    QString block = kCrLf + (context.AppTitle + " Application Error:").toUpper() + kCrLf;
    // A field holds names, statements and server texts: none of them may end its line.
    const auto line = [&block](const QString& label, const QString& value) {
        block += '\t' + label + VisibleControlCharacters(value) + kCrLf;
    };
    line("Error Date: ", locale.toString(now.date(), QLocale::LongFormat));
    line("Error Time: ", locale.toString(now.time(), QLocale::LongFormat));
    line("Error Number: ", QString::number(number));
    line("Error Description: ", description);
    line("Error Module: ", where.ModuleName);
    line("Error Method: ", where.MethodName);
    line("Error Argument Names: ", where.ArgumentNames);
    line("Error Argument Values: ", where.ArgumentValues);
    line("Error Task: ", task);
    return block + kCrLf;
}

}  // namespace

void ReportError(AppContext& context, qint32 ErrorNumber, const QString& ErrorDescription,
                 const ErrorContext& where) {
    const QString task = where.Task.isEmpty() ? QStringLiteral("Unspecified") : where.Task;
    const QString summary = "Error " + QString::number(ErrorNumber) + ": " + ErrorDescription +
                            " in " + where.ModuleName + "." + where.MethodName + "()";
    const bool beforeFirstRun = context.CurrentLogFile.isEmpty();
    QString message;
    if (beforeFirstRun) {
        message =
            summary + "\tError Number: " + QString::number(ErrorNumber) + kCrLf +
            "\tError Description: " + ErrorDescription + kCrLf +
            "\tError Module: " + where.ModuleName + kCrLf + "\tError Method: " + where.MethodName +
            kCrLf + "\tError Argument Names: " + where.ArgumentNames + kCrLf +
            "\tError Argument Values: " + where.ArgumentValues + kCrLf + "\tError Task: " + task;
    } else {
        message = summary + kCrLf + "See log file for full details of this error.";
    }
    context.display().appendError(message + kCrLf + kCrLf);

    // Writes go straight to the file writer: a failure here must not come back into this function.
    const QString block = ErrorBlock(context, ErrorNumber, ErrorDescription, where, task);
    if (beforeFirstRun) {
        WriteTextFile(ProgramPath(context, "Error.log"), block, WriteMode::Append,
                      TextEncoding::Utf8, /*ownerOnly=*/true);
        context.display().showMessage(context.AppTitle, message, MessageIcon::Error);
    } else {
        WriteTextFile(context.CurrentLogFile, block, WriteMode::Append, TextEncoding::Utf8,
                      /*ownerOnly=*/true);
    }
}

}  // namespace quorvane
