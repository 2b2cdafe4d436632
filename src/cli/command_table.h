#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

struct CliCommand;

// Runs one command with the arguments that follow its name; returns the exit code.
using CliCommandRun = int (*)(const CliCommand& command, const QStringList& arguments);

// One headless command: the words that name it, how it is called, what it does, and the
// function that runs it. The table below is the one place that holds this: `--help`, the usage
// printed after a usage error and the full usage are all made from it.
struct CliCommand {
    QString name;         // "project set"; a first word shared by several commands makes a group
    QStringList usage;    // calls after "quorvane "; lines that start with blanks continue a call
    QString description;  // shown by `quorvane COMMAND --help`
    CliCommandRun run = nullptr;
};

// Every command, in the order the full usage lists them.
const QList<CliCommand>& CliCommands();

// "Usage: quorvane ..." for one command, for the commands of one group, or for everything.
QString CommandUsage(const CliCommand& command);
QString GroupUsage(const QString& group);
QString FullUsage();

}  // namespace quorvane
