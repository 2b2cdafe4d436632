// The frameset of Default.htm and the navigation page Databases.htm with its report links.

#include "app/context.h"
#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"
#include "support/report_error.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The object list pages the navigation links to, each when the project documents its kind.
struct NavigationKind {
    bool ProjectSettings::*setting;
    const char* suffix;
    const char* label;
};

const NavigationKind kNavigationKinds[] = {
    {&ProjectSettings::DocumentTables, "_Tables.htm", "Tables"},
    {&ProjectSettings::DocumentViews, "_Views.htm", "Views"},
    {&ProjectSettings::DocumentStoredProcedures, "_StoredProcedures.htm", "Stored Procedures"},
    {&ProjectSettings::DocumentFunctions, "_Functions.htm", "Functions"},
    {&ProjectSettings::DocumentTriggers, "_Triggers.htm", "Triggers"},
};

}  // namespace

QString DocBuilderClass::GetDefaultPageHTML() const {
    return QStringLiteral(
        "<frameset cols=\"200,*\">\r\n"
        "<frame name=\"functionsFrame\" target=\"main\" src=\"Databases.htm\">\r\n"
        "<frame name=\"mainFrame\" src=\"Introduction.htm\">\r\n"
        "<noframes>\r\n"
        "<body>\r\n"
        "<p><a href=\"Databases.htm\" title=\"Databases\">Databases</a></p>\r\n"
        "</body>\r\n"
        "</noframes>\r\n"
        "</frameset>\r\n");
}

QString DocBuilderClass::GetDatabaseListPageHTML() {
    const ErrorContext where{"DocBuilderClass", "GetDatabaseListPageHTML", "", "", "Building HTML"};
    const ProjectSettings& project = context_.CurrentProject;
    const QString projectName = EscapeHTML(project.ProjectName);
    CConCat body;
    CConCat textReportLinks;

    RecordSet rows = DataStore().GetRecordSet(
        "SELECT t_Databases.*, t_Connections.ConnectionID, t_Connections.DatabaseServer "
        "FROM (t_Parses "
        "INNER JOIN t_Databases on t_Parses.fk_ProjectID = t_Databases.fk_ProjectID) "
        "INNER JOIN t_Connections on t_Databases.fk_ConnectionID = t_Connections.ConnectionID "
        "WHERE t_Parses.ParseID = " +
        QString::number(DocParseID_) + " ORDER BY t_Connections.DatabaseServer");
    QString previousServer;
    bool firstRow = true;
    qint32 databaseID = 0;
    for (; !rows.eof(); rows.moveNext()) {
        QString server;
        QString databaseName;
        ReadField(context_, rows, "DatabaseServer", server, where);
        ReadField(context_, rows, "DatabaseID", databaseID, where);
        ReadField(context_, rows, "DatabaseName", databaseName, where);

        // One paragraph per server, opened by its name; the last one is left open.
        if (firstRow || server != previousServer) {
            if (!firstRow) body.Cat("</p>" + kCrLf);
            body.Cat("<p>" + EscapeHTML(server));
        }
        firstRow = false;
        previousServer = server;
        body.Cat("<br>" + kCrLf);
        body.Cat(" &nbsp; <a href=\"" + DatabasePageFileName(databaseID) +
                 "\" target=\"mainFrame\">" + kCrLf);
        body.Cat(EscapeHTML(databaseName) + "</a><br>" + kCrLf);
        for (const NavigationKind& kind : kNavigationKinds) {
            if (!(project.*kind.setting)) continue;
            body.Cat(" &nbsp;&nbsp; <a href=\"" + DatabasePageFileName(databaseID, kind.suffix) +
                     "\" target=\"mainFrame\">" + kCrLf);
            body.Cat(QString::fromLatin1(kind.label) + "</a><br>" + kCrLf);
        }

        if (MakeTextFile_) {
            const QString reportFile = TextReportFileName(project.ProjectName, databaseName);
            CreateFile(DocFolderPath_, reportFile,
                       ("Database " + databaseName).toUpper() + kCrLf + kCrLf);
            textReportLinks.Cat("&nbsp;&nbsp;<a href=\"" + FileLink(reportFile) +
                                "\" title=\"Text Report for Project " + projectName + " database " +
                                EscapeHTML(databaseName) + "\" target=\"mainFrame\">" +
                                EscapeHTML(databaseName) + "</a><br>" + kCrLf);
        }
    }
    ReportReadFailure(context_, rows, where);

    body.Cat("<h2>Reports</h2>" + kCrLf);
    body.Cat("<p><a href=\"Introduction.htm\" title=\"HTML Report for Project " + projectName +
             "\" target=\"mainFrame\">HTML Report</a><br>" + kCrLf);
    if (MakeHTMLHelp_) {
        body.Cat("<a href=\"" + FileLink(ProjectFileName(project.ProjectName, ".chm")) +
                 "\" title=\"HTML Help Report for Project " + projectName +
                 "\">HTML Help Report</a><br>" + kCrLf);
    }
    if (MakeRTFFile_) {
        body.Cat("<a href=\"" + FileLink(ProjectFileName(project.ProjectName, ".rtf")) +
                 "\" title=\"RTF (Word compatible) Report for Project " + projectName +
                 "\" target=\"_blank\">RTF (Word compatible) Report</a><br>" + kCrLf);
    }
    if (MakeTextFile_) body.Cat("Text Reports:<br>" + textReportLinks.Text());
    body.Cat("</p>" + kCrLf);
    body.Cat("<p><small>Documentation generated by the <a href=\"" +
             EscapeHTML(context_.ProductWebAddress + "?V=" + context_.AppVersion) + "\" title=\"" +
             EscapeHTML(context_.AppTitle) + "\" target=\"_blank\">" +
             EscapeHTML(context_.AppTitle) + "</a></small></p>" + kCrLf);
    return body.Text();
}

}  // namespace quorvane
