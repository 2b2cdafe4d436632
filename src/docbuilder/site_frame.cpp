// The frameset of Default.htm and the navigation page Databases.htm with its report links.

#include "catalogue/orders.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"
#include "support/product.h"

namespace quorvane {

namespace {

// Every line of markup this file builds ends in CR LF, taken from this one constant.
const QString kCrLf = QStringLiteral("\r\n");

// The object list pages the navigation links to, each when the project documents its kind
// (and, where also is given, that too) and, where present is given, when the database has
// objects of the kind.
struct NavigationKind {
    // Member pointer to the project flag that must be true for the link to appear at all.
    bool ProjectSettings::*setting;
    // Appended to the database's page name by DatabasePageFileName(database->id, suffix) to give
    // the link's target file.
    const char* suffix;
    const char* label;
    // Optional check on the database; when set and it returns false, the link is left out for that
    // database.
    bool (*present)(const catalogue::Database&) = nullptr;
    // Optional second project flag that must also be true; nullptr means only setting is tested.
    bool ProjectSettings::*also = nullptr;
};

// The order here is the order of the links under each database. For example, Diagrams appears only
// when DocumentTables and DocumentDiagrams are both true and the database has at least one table,
// while Events needs DocumentEvents and a non-empty events list.
const NavigationKind kNavigationKinds[] = {
    {&ProjectSettings::DocumentTables, "_Tables.htm", "Tables"},
    {&ProjectSettings::DocumentTables, "_Diagrams.htm", "Diagrams",
     [](const catalogue::Database& database) { return !database.tables.empty(); },
     &ProjectSettings::DocumentDiagrams},
    {&ProjectSettings::DocumentViews, "_Views.htm", "Views"},
    {&ProjectSettings::DocumentStoredProcedures, "_StoredProcedures.htm", "Stored Procedures"},
    {&ProjectSettings::DocumentFunctions, "_Functions.htm", "Functions"},
    {&ProjectSettings::DocumentTriggers, "_Triggers.htm", "Triggers"},
    {&ProjectSettings::DocumentEvents, "_Events.htm", "Events",
     [](const catalogue::Database& database) { return !database.events.empty(); }},
};

}  // namespace

// The left column, 200 pixels wide, holds Databases.htm and the rest holds Introduction.htm in the
// frame named mainFrame, which the navigation links target. Without frames, the page shows only a
// link to the navigation page.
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

// Returns the body of the navigation page: the search link (site only), one paragraph per server
// with each database's page and object-list links, then the report links and the footer. For the
// site with MakeTextFile_ set, it also creates each database's text report file as a side effect.
QString DocBuilderClass::GetDatabaseListPageHTML(NavigationFor target) {
    const bool site = target == NavigationFor::Site;
    const ProjectSettings& project = project_;
    const QString projectName = EscapeHTML(project.ProjectName);
    CConCat body;
    CConCat textReportLinks;

    // The help file has a search of its own.
    if (site) {
        // The search page link opens in mainFrame.
        body.Cat("<p><a href=\"" + FileLink(SearchPageFileName()) +
                 "\" title=\"Find tables, columns and other objects by name or comment\" "
                 "target=\"mainFrame\">Search</a></p>" +
                 kCrLf);
    }
    // The database before the current one. A new server paragraph starts whenever the server name
    // changes, so one server's databases share a paragraph only when DatabasesByServer yields them
    // one after another.
    const catalogue::Database* previous = nullptr;
    for (const catalogue::Database* database : catalogue::DatabasesByServer(DocParse_)) {
        const QString& server = *database->server;
        // One paragraph per server, opened by its name; the last one is left open.
        if (!previous || server != *previous->server) {
            // Closes the previous server's paragraph before the next one opens.
            if (previous) body.Cat("</p>" + kCrLf);
            body.Cat("<p>" + EscapeHTML(server));
        }
        previous = database;
        // Each database link starts on its own line under the server name.
        body.Cat("<br>" + kCrLf);
        body.Cat(" &nbsp; <a href=\"" + DatabasePageFileName(database->id) +
                 "\" target=\"mainFrame\">" + kCrLf);
        body.Cat(EscapeHTML(database->name) + "</a><br>" + kCrLf);
        for (const NavigationKind& kind : kNavigationKinds) {
            // A kind is skipped when its flag is off, when its second flag is given and off, or
            // when its presence check is given and fails.
            if (!(project.*kind.setting) || (kind.also && !(project.*kind.also)) ||
                (kind.present && !kind.present(*database))) {
                continue;
            }
            body.Cat(" &nbsp;&nbsp; <a href=\"" + DatabasePageFileName(database->id, kind.suffix) +
                     "\" target=\"mainFrame\">" + kCrLf);
            body.Cat(QString::fromLatin1(kind.label) + "</a><br>" + kCrLf);
        }

        // Text reports are made only for the site, one file per database.
        if (site && MakeTextFile_) {
            const QString reportFile = TextReportFileName(project.ProjectName, database->name);
            // Starts the file with its upper-cased heading and a blank line. For example, database
            // "Sales" gives "DATABASE SALES" followed by two CR LF.
            CreateFile(DocFolderPath_, reportFile,
                       ("Database " + database->name).toUpper() + kCrLf + kCrLf);
            // The links are collected here and written later, after the other report links, under
            // "Text Reports:".
            textReportLinks.Cat("&nbsp;&nbsp;<a href=\"" + FileLink(reportFile) +
                                "\" title=\"Text Report for Project " + projectName + " database " +
                                EscapeHTML(database->name) + "\" target=\"mainFrame\">" +
                                EscapeHTML(database->name) + "</a><br>" + kCrLf);
        }
    }

    body.Cat("<h2>Reports</h2>" + kCrLf);
    body.Cat("<p><a href=\"Introduction.htm\" title=\"HTML Report for Project " + projectName +
             "\" target=\"mainFrame\">HTML Report</a><br>" + kCrLf);
    // The changes page link is added for both targets when Changes_ is set.
    if (Changes_) {
        const QString title = EscapeHTML(ChangesPageTitle());
        body.Cat("<a href=\"" + FileLink(ChangesPageFileName()) + "\" title=\"" + title +
                 "\" target=\"mainFrame\">" + title + "</a><br>" + kCrLf);
    }
    if (site && MakeHTMLHelp_) {
        // The compiled help file is linked without a target attribute.
        body.Cat("<a href=\"" + FileLink(ProjectFileName(project.ProjectName, ".chm")) +
                 "\" title=\"HTML Help Report for Project " + projectName +
                 "\">HTML Help Report</a><br>" + kCrLf);
    }
    if (site && MakeRTFFile_) {
        // The RTF report opens in a new window.
        body.Cat("<a href=\"" + FileLink(ProjectFileName(project.ProjectName, ".rtf")) +
                 "\" title=\"RTF (Word compatible) Report for Project " + projectName +
                 "\" target=\"_blank\">RTF (Word compatible) Report</a><br>" + kCrLf);
    }
    if (site && MakeTextFile_) body.Cat("Text Reports:<br>" + textReportLinks.Text());
    body.Cat("</p>" + kCrLf);
    body.Cat("<p><small>Documentation generated by the <a href=\"" +
             EscapeHTML(kProductWebAddress + "?V=" + AppVersion()) + "\" title=\"" +
             EscapeHTML(kAppTitle) + "\" target=\"_blank\">" + EscapeHTML(kAppTitle) +
             "</a></small></p>" + kCrLf);
    return body.Text();
}

}  // namespace quorvane
