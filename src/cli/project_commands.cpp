#include <QDateTime>
#include <QFile>

#include "cli/cli_session.h"
#include "commands/databases.h"
#include "commands/delete_data.h"
#include "commands/projects.h"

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
};

const QList<std::pair<QString, QString ProjectSettings::*>> kColours = {
    {"--header-fg", &ProjectSettings::ReportTableHeaderFGColour},
    {"--header-bg", &ProjectSettings::ReportTableHeaderBGColour},
    {"--body-fg", &ProjectSettings::ReportTableBodyFGColour},
    {"--body-bg", &ProjectSettings::ReportTableBodyBGColour},
};

const QList<std::pair<QString, QString ProjectSettings::*>> kHtmlFiles = {
    {"--header-html-file", &ProjectSettings::ReportHeaderHTML},
    {"--footer-html-file", &ProjectSettings::ReportFooterHTML},
};

int List(const QStringList& arguments) {
    if (!arguments.isEmpty()) return Usage("project list takes no arguments");
    CliSession session;
    for (const QString& name : ListProjectNames(session.core)) session.out << name << "\n";
    return session.exitCode();
}

int Add(const QStringList& arguments) {
    if (arguments.size() != 1 || arguments[0].isEmpty())
        return Usage("project add takes one project name");
    CliSession session;
    if (LoadProjectByName(session.core, arguments[0]))
        return session.fail("a project named '" + arguments[0] + "' exists already");
    // Inserted under a generated name as the project editor does, then saved under the name given.
    QString generated;
    const qint32 id = InsertNewProject(session.core, QDateTime::currentDateTime(), generated);
    if (id == 0) return session.fail("the project was not stored");
    ProjectSettings settings = DefaultProjectSettings();
    settings.ProjectName = arguments[0];
    if (!SaveProject(session.core, id, settings)) return session.fail("the project was not named");
    session.out << id << "\n";
    return session.exitCode();
}

int Set(const QStringList& arguments) {
    QStringList valueOptions;
    for (const auto& [option, member] : kSwitches) valueOptions << option;
    for (const auto& [option, member] : kColours) valueOptions << option;
    for (const auto& [option, member] : kHtmlFiles) valueOptions << option;
    QString problem;
    const auto options = CliOptions::parse(arguments, valueOptions, {}, problem);
    if (!options || options->positional().size() != 1)
        return Usage(problem.isEmpty() ? "project set takes one project name" : problem);

    QHash<QString, bool> switches;
    for (const auto& [option, member] : kSwitches) {
        if (!options->has(option)) continue;
        const QString value = options->value(option);
        if (value != "on" && value != "off") return Usage(option + " takes on or off");
        switches.insert(option, value == "on");
    }
    QHash<QString, QString> htmlFiles;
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
    if (!project) return session.fail("there is no project named '" + name + "'");
    ProjectSettings& settings = project->settings;
    for (const auto& [option, member] : kSwitches)
        if (switches.contains(option)) settings.*member = switches.value(option);
    for (const auto& [option, member] : kColours)
        if (options->has(option)) settings.*member = options->value(option);
    for (const auto& [option, member] : kHtmlFiles)
        if (htmlFiles.contains(option)) settings.*member = htmlFiles.value(option);
    if (!SaveProject(session.core, project->ProjectID, settings)) return kExitFailed;
    return session.exitCode();
}

int Show(const QStringList& arguments) {
    if (arguments.size() != 1) return Usage("project show takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.fail("there is no project named '" + arguments[0] + "'");
    const ProjectSettings& s = project->settings;
    const auto onOff = [](bool value) { return value ? "on" : "off"; };
    session.out << "ProjectID: " << project->ProjectID << "\n"
                << "ProjectName: " << s.ProjectName << "\n"
                << "HTMLOutput: " << onOff(s.HTMLOutput) << "\n";
    for (const auto& [option, member] : kSwitches)
        session.out << option.mid(2) << ": " << onOff(s.*member) << "\n";
    for (const auto& [option, member] : kColours)
        session.out << option.mid(2) << ": " << s.*member << "\n";
    session.out << "header-html: " << s.ReportHeaderHTML << "\n"
                << "footer-html: " << s.ReportFooterHTML << "\n";
    return session.exitCode();
}

int Delete(const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options || options->positional().size() != 1)
        return Usage(problem.isEmpty() ? "project delete takes one project name [--yes]" : problem);
    const QString& name = options->positional()[0];
    CliSession session;
    const auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");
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
    session.display.setAnswer(true);
    if (DeleteProject(session.core, project->ProjectID) != RemovalOutcome::Removed)
        return kExitFailed;
    session.display.updateStatus(kProjectRemovedStatus);
    return session.exitCode();
}

}  // namespace

int ProjectCommand(const QString& verb, const QStringList& arguments) {
    if (verb == "list") return List(arguments);
    if (verb == "add") return Add(arguments);
    if (verb == "set") return Set(arguments);
    if (verb == "show") return Show(arguments);
    if (verb == "delete") return Delete(arguments);
    return Usage("unknown command: project " + verb);
}

}  // namespace quorvane
