/*
 * Carries out the project commands: list, add, set, show and delete. Three tables tie option names
 * to ProjectSettings members through member pointers. Set builds its accepted options from all
 * three tables, and show prints from the switch and colour tables. Every settings change is vetted
 * by ProjectSettingsProblem before SaveProject stores it, and delete without --yes only describes
 * what it would remove.
 */
#include <QDateTime>
#include <QFile>

#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/databases.h"
#include "commands/delete_data.h"
#include "commands/projects.h"
#include "commands/settings_checks.h"

namespace quorvane {

namespace {

// The on/off options and the setting each one switches.
const QList<std::pair<QString, bool ProjectSettings::*>> kSwitches = {
    {"--html-help", &ProjectSettings::HTMLHelpOutput},
    {"--text", &ProjectSettings::TextOutput},
    {"--rtf", &ProjectSettings::RTFOutput},
    {"--rtf-descriptions", &ProjectSettings::RTFShowDescriptions},
    {"--column-descriptions", &ProjectSettings::DocumentTableColumnDescriptions},
    {"--colour-code", &ProjectSettings::ColourCodeSource},
    {"--tables", &ProjectSettings::DocumentTables},
    {"--views", &ProjectSettings::DocumentViews},
    {"--triggers", &ProjectSettings::DocumentTriggers},
    {"--procedures", &ProjectSettings::DocumentStoredProcedures},
    {"--functions", &ProjectSettings::DocumentFunctions},
    {"--events", &ProjectSettings::DocumentEvents},
    {"--diagrams", &ProjectSettings::DocumentDiagrams},
};

// Colour values are copied as written; their only check is ProjectSettingsProblem on the settings
// as a whole.
const QList<std::pair<QString, QString ProjectSettings::*>> kColours = {
    {"--header-fg", &ProjectSettings::ReportTableHeaderFGColour},
    {"--header-bg", &ProjectSettings::ReportTableHeaderBGColour},
    {"--body-fg", &ProjectSettings::ReportTableBodyFGColour},
    {"--body-bg", &ProjectSettings::ReportTableBodyBGColour},
};

// These options take a file path, and the setting receives the file's contents decoded as UTF-8,
// not the path itself.
const QList<std::pair<QString, QString ProjectSettings::*>> kHtmlFiles = {
    {"--header-html-file", &ProjectSettings::ReportHeaderHTML},
    {"--footer-html-file", &ProjectSettings::ReportFooterHTML},
};

}  // namespace

int ProjectList(const CliCommand& command, const QStringList& arguments) {
    if (!arguments.isEmpty()) return Usage(command, "project list takes no arguments");
    CliSession session;
    for (const QString& name : ListProjectNames(session.core)) session.out << name << "\n";
    return session.exitCode();
}

int ProjectAdd(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 1) return Usage(command, "project add takes one project name");
    CliSession session;
    // The default settings carrying the new name are vetted with ID 0 before any row is inserted.
    ProjectSettings settings = DefaultProjectSettings();
    settings.ProjectName = arguments[0];
    if (const QString refused = ProjectSettingsProblem(session.core, 0, settings);
        !refused.isEmpty()) {
        return session.fail(refused);
    }
    // Inserted under a generated name as the project editor does, then saved under the name given.
    QString generated;
    // InsertNewProject returns 0 on failure. The name it generates is kept only long enough for
    // SaveProject to replace it.
    const qint32 id = InsertNewProject(session.core, QDateTime::currentDateTime(), generated);
    if (id == 0) return session.fail("the project was not stored");
    if (!SaveProject(session.core, id, settings)) return session.fail("the project was not named");
    session.out << id << "\n";
    return session.exitCode();
}

int ProjectSet(const CliCommand& command, const QStringList& arguments) {
    QStringList valueOptions;
    // Every table option takes a value, so there are no flags and on/off is read as text.
    for (const auto& [option, member] : kSwitches) valueOptions << option;
    for (const auto& [option, member] : kColours) valueOptions << option;
    for (const auto& [option, member] : kHtmlFiles) valueOptions << option;
    QString problem;
    const auto options = CliOptions::parse(arguments, valueOptions, {}, problem);
    if (!options) return Usage(command, problem);
    if (options->positional().size() != 1)
        return Usage(command, "project set takes one project name");

    // All switch values are checked before the session opens, so one bad value such as "--text
    // yes" changes nothing.
    QHash<QString, bool> switches;
    for (const auto& [option, member] : kSwitches) {
        if (!options->has(option)) continue;
        const QString value = options->value(option);
        if (value != "on" && value != "off") return Usage(command, option + " takes on or off");
        switches.insert(option, value == "on");
    }
    QHash<QString, QString> htmlFiles;
    // The files are read before the project is loaded. A read failure is reported through a
    // temporary CliSession, and the error string names the cause.
    for (const auto& [option, member] : kHtmlFiles) {
        if (!options->has(option)) continue;
        QFile file(options->value(option));
        if (!file.open(QIODevice::ReadOnly))
            return CliSession().fail("cannot read " + options->value(option) + ": " +
                                     file.errorString());
        htmlFiles.insert(option, QString::fromUtf8(file.readAll()));
    }

    CliSession session;
    const QString& name = options->positional()[0];
    auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");
    // Only the options that were given overwrite members; every other setting keeps its stored
    // value.
    ProjectSettings& settings = project->settings;
    for (const auto& [option, member] : kSwitches)
        if (switches.contains(option)) settings.*member = switches.value(option);
    for (const auto& [option, member] : kColours)
        if (options->has(option)) settings.*member = options->value(option);
    for (const auto& [option, member] : kHtmlFiles)
        if (htmlFiles.contains(option)) settings.*member = htmlFiles.value(option);
    // The combined settings are vetted once after all changes, so a single refusal stores none of
    // them.
    if (const QString refused = ProjectSettingsProblem(session.core, project->ProjectID, settings);
        !refused.isEmpty()) {
        return session.fail(refused);
    }
    if (!SaveProject(session.core, project->ProjectID, settings)) return kExitFailed;
    return session.exitCode();
}

int ProjectShow(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 1) return Usage(command, "project show takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.missing("there is no project named '" + arguments[0] + "'");
    const ProjectSettings& s = project->settings;
    // Show prints the same on/off words that set accepts, so its output can be fed back to set.
    const auto onOff = [](bool value) { return value ? "on" : "off"; };
    // Keys are the option names of project set; id, name and html have no option.
    session.out << "id: " << project->ProjectID << "\n"
                << "name: " << s.ProjectName << "\n"
                << "html: " << onOff(s.HTMLOutput) << "\n";
    for (const auto& [option, member] : kSwitches)
        session.out << option.mid(2) << ": " << onOff(s.*member) << "\n";
    for (const auto& [option, member] : kColours)
        session.out << option.mid(2) << ": " << s.*member << "\n";
    // The header and footer are printed as their stored HTML content, not as the file paths set
    // was given.
    session.out << "header-html: " << s.ReportHeaderHTML << "\n"
                << "footer-html: " << s.ReportFooterHTML << "\n";
    return session.exitCode();
}

int ProjectDelete(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options || options->positional().size() != 1)
        return Usage(command,
                     problem.isEmpty() ? "project delete takes one project name [--yes]" : problem);
    const QString& name = options->positional()[0];
    CliSession session;
    const auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");
    // Without --yes this is a dry run: it counts the databases and parses, then lists each parse
    // by ID and date.
    if (!options->has("--yes")) {
        const QList<ParseEntry> parses = ListParses(session.core, project->ProjectID);
        session.out << "would delete project '" << name << "' with "
                    << Counted(static_cast<qint32>(
                                   ListProjectDatabases(session.core, project->ProjectID).size()),
                               "database")
                    << " and " << Counted(static_cast<qint32>(parses.size()), "parse")
                    << (parses.isEmpty() ? "" : ":") << "\n";
        for (const ParseEntry& parse : parses)
            session.out << parse.ParseID << "\t" << CliDateTime(parse.ParseDate) << "\n";
        session.out.flush();
        return NotConfirmed();
    }
    // The answer is preset to yes so that DeleteProject's confirmation passes without prompting.
    session.display.setAnswer(true);
    if (DeleteProject(session.core, project->ProjectID) != RemovalOutcome::Removed)
        return kExitFailed;
    session.display.updateStatus(kProjectRemovedStatus);
    return session.exitCode();
}

}  // namespace quorvane
