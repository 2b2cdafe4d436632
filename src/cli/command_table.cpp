/*
 * Holds the table of headless commands and builds their usage text from it. Each entry gives a
 * command's space-separated name, its usage lines, the description printed under --help, and the
 * function that runs it. That function receives its own entry so it can print its usage on an
 * error. The dispatcher matches arguments against these names, so this table is the one place a
 * command is added. Usage is built for one command, for every command of a group, or for all of
 * them after the program's own forms.
 */
#include "cli/command_table.h"

#include "cli/cli_session.h"

namespace quorvane {

namespace {

// Both prefixes are sixteen characters wide, so commands line up whether they start the block or
// follow it.
const QString kFirstPrefix = QStringLiteral("Usage: quorvane ");
const QString kNextPrefix = QStringLiteral("       quorvane ");
// Continuation lines take only the seven blanks before "quorvane", then their own leading blanks,
// and no program name.
const QString kContinuation = QStringLiteral("       ");

// Appends the usage lines of command; the very first line of a block starts with "Usage:".
void AppendUsage(QString& text, const CliCommand& command) {
    for (const QString& line : command.usage) {
        // A usage line starting with a blank continues the one before it, as in project set's
        // option list.
        if (line.startsWith(' ')) {
            text += kContinuation + line + "\n";
        } else {
            // The first line is judged by the whole text so far. CommandUsage and GroupUsage start
            // from empty and so begin with "Usage:", while FullUsage has already written its
            // header and every command there gets the plain prefix.
            text += (text.isEmpty() ? kFirstPrefix : kNextPrefix) + line + "\n";
        }
    }
}

// Keeps the text before the first blank: "connection add" gives "connection", and a one-word name
// such as "extract" gives itself.
QString FirstWord(const QString& name) { return name.section(' ', 0, 0); }

}  // namespace

const QList<CliCommand>& CliCommands() {
    // Built once on the first call and returned by reference, so pointers to its entries held by
    // the dispatcher stay valid for the whole run. The order here is the order of the full and
    // group usage listings.
    static const QList<CliCommand> commands = {
        {"connection add",
         {"connection add --server SERVER --user USER --password-stdin",
          "connection add --connection-string-stdin [--server LABEL]"},
         "Stores a connection and prints its ID. The password, or the whole connection string,\n"
         "is read from standard input: arguments are visible to every user of the machine.",
         ConnectionAdd},
        {"connection list",
         {"connection list"},
         "Prints a header line, then one line per connection: ID, server, user and its own\n"
         "connection string with the passwords masked (- when it uses none), separated by tabs.",
         ConnectionList},
        {"connection test",
         {"connection test ID"},
         "Opens the connection (giving up after 5 seconds) and prints the outcome; exits 1\n"
         "when it cannot be opened.",
         ConnectionTest},
        {"connection delete",
         {"connection delete ID --yes"},
         "Deletes a connection that no project database uses. Without --yes nothing is\n"
         "deleted.",
         ConnectionDelete},
        {"project list", {"project list"}, "Prints the project names in list order.", ProjectList},
        {"project add",
         {"project add NAME"},
         "Stores a new project with the default settings and prints its ID.",
         ProjectAdd},
        {"project show",
         {"project show NAME"},
         "Prints the project's settings as \"key: value\" lines; the keys are the option names\n"
         "of project set.",
         ProjectShow},
        {"project set",
         {"project set NAME [--html-help|--text|--rtf|--rtf-descriptions|",
          "          --colour-code|--column-descriptions|--tables|--views|--triggers|",
          "          --procedures|--functions|--events|--diagrams on|off]",
          "          [--header-fg|--header-bg|--body-fg|--body-bg COLOUR]",
          "          [--header-html-file|--footer-html-file FILE]"},
         "Changes the settings given and keeps the others. A COLOUR is #RGB, #RRGGBB or a\n"
         "colour name such as red; an empty one means the default colour.",
         ProjectSet},
        {"project delete",
         {"project delete NAME [--yes]"},
         "Deletes a project with its databases and parses. Without --yes it prints what it\n"
         "would delete, deletes nothing and exits 2.",
         ProjectDelete},
        {"database add",
         {"database add PROJECT DBNAME --connection ID"},
         "Adds a database to the project, read through the connection with that ID.",
         DatabaseAdd},
        {"database list",
         {"database list PROJECT"},
         "Prints the project's databases, each with the ID of its connection.",
         DatabaseList},
        {"database remove",
         {"database remove PROJECT DBNAME"},
         "Removes a database from the project; the parse data stored for it stays.",
         DatabaseRemove},
        {"extract",
         {"extract PROJECT"},
         "Reads the catalogue of every database of the project into a new parse and prints\n"
         "the parse's ID. Standard error shows the steps and \"Progress: N%\" lines that go\n"
         "once from 0% to 100%, in steps of 10.",
         ExtractCommand},
        {"document",
         {"document PROJECT [--parse ID]"},
         "Writes the documentation of a parse and prints the output folder. Without --parse it\n"
         "documents the newest parse extracted without errors. Standard error shows the steps\n"
         "and \"Progress: N%\" lines that go once from 0% to 100%, in steps of 10.",
         DocumentCommand},
        {"parse list",
         {"parse list PROJECT"},
         "Prints a header line, then one line per parse of the project, newest first: ID, date\n"
         "and time, and the outcome its extraction recorded, separated by tabs.",
         ParseList},
        {"parse delete",
         {"parse delete PROJECT ID [--yes]"},
         "Deletes a parse of the project with everything stored under it. Without --yes it\n"
         "prints what it would delete (the parse's date, its tables, views and routines),\n"
         "deletes nothing and exits 2.",
         ParseDelete},
        {"diff",
         {"diff PROJECT [--from ID] [--to ID] [--format text|json]"},
         "Prints what changed from one parse of the project to another: one line per change,\n"
         "grouped by database and object, or JSON. Without --to it compares up to the newest\n"
         "parse extracted without errors (after --from, when given), without --from from the\n"
         "newest such parse before that. Exits 0 when they are equal, 1 when they differ and\n"
         "2 when they cannot be compared.",
         DiffCommand},
        {"purge data",
         {"purge data [--yes]"},
         "Deletes every parse of every project; projects, their databases and the connections\n"
         "stay. Without --yes it prints what it would delete, deletes nothing and exits 2.",
         PurgeDataCommand},
        {"purge everything",
         {"purge everything [--yes]"},
         "Deletes everything stored: parses, projects, their databases and the connections.\n"
         "Without --yes it prints what it would delete, deletes nothing and exits 2.",
         PurgeEverythingCommand},
    };
    return commands;
}

QString CommandUsage(const CliCommand& command) {
    QString text;
    AppendUsage(text, command);
    return text;
}

QString GroupUsage(const QString& group) {
    QString text;
    for (const CliCommand& command : CliCommands()) {
        // A one-word command also matches its own word, so GroupUsage("extract") lists extract's
        // usage.
        if (FirstWord(command.name) == group) AppendUsage(text, command);
    }
    return text;
}

QString FullUsage() {
    // The header lists the program's own forms before any command: a line with no command,
    // --version and --help, so every command line after it takes the plain prefix.
    QString text = kFirstPrefix + "                   open the window\n" + kNextPrefix +
                   "--version\n" + kNextPrefix + "--help | COMMAND --help\n";
    for (const CliCommand& command : CliCommands()) AppendUsage(text, command);
    return text;
}

}  // namespace quorvane
