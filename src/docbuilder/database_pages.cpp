// One page per database listing its documented objects, and the summary page Introduction.htm.

#include <QDate>
#include <QLocale>
#include <QTime>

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

// One kind's section of a database page and its line in the summary.
struct SectionKind {
    const char* heading;
    const char* infix;
    const char* countLabel;
    const char* listSuffix;
    const char* plural;
    const char* noneSentence;
};

const SectionKind kTables{"<h2>Tables</h2>", "_Table_", "Number of Tables: ",
                          "_Tables.htm",     "Tables",  "No tables were found."};
const SectionKind kViews{
    "<h2>Views</h2>", "_View_", "Number of Views: ", "_Views.htm", "Views", "No views were found."};
const SectionKind kStoredProcedures{
    "<h2>Stored Procedures</h2>", "_StoredProcedure_", "Number of Stored Procedures: ",
    "_StoredProcedures.htm",      "Stored Procedures", "No stored procedures were found."};
const SectionKind kFunctions{"<h2>Functions</h2>", "_Function_", "Number of Functions: ",
                             "_Functions.htm",     "Functions",  "No functions were found."};
const SectionKind kTriggers{"<h2>Triggers</h2>", "_Trigger_", "Number of Triggers: ",
                            "_Triggers.htm",     "Triggers",  "No triggers were found."};

// Gathers the links of one kind's section while its rows are read.
class Section {
  public:
    Section(const SectionKind& kind, qint32 databaseID) : kind_(kind), databaseID_(databaseID) {}

    void add(qint32 objectID, const QString& name) {
        links_ += "<a href=\"" + ObjectPageFileName(databaseID_, kind_.infix, objectID) +
                  "\" target=\"mainFrame\">" + kCrLf;
        links_ += EscapeHTML(name) + "</a><br>" + kCrLf;
        ++count_;
    }

    // Adds the summary line and the page section.
    void finish(CConCat& summary, CConCat& page) const {
        QString section = QString::fromLatin1(kind_.heading) + kCrLf;
        if (count_ > 0) {
            summary.Cat(kind_.countLabel + QString::number(count_) + " [ <a href=\"" +
                        DatabasePageFileName(databaseID_, kind_.listSuffix) + "\">View " +
                        kind_.plural + "</a> ]<br>" + kCrLf);
            section += links_;
        } else {
            summary.Cat(kind_.countLabel + QStringLiteral("0<br>") + kCrLf);
            section += QString::fromLatin1(kind_.noneSentence);
        }
        page.Cat(section);
    }

  private:
    const SectionKind& kind_;
    qint32 databaseID_;
    QString links_;
    qint32 count_ = 0;
};

QString ObjectsOfDatabase(const QString& table, qint32 parseID, qint32 databaseID) {
    return "SELECT " + table + ".* FROM " + table +
           " WHERE fk_ParseID = " + QString::number(parseID) +
           " AND fk_DatabaseID = " + QString::number(databaseID);
}

QString TriggersOfDatabase(qint32 parseID, qint32 databaseID) {
    return "SELECT t_Triggers.*, t_Tables.* FROM t_Triggers "
           "INNER JOIN t_Tables ON t_Tables.TableID = t_Triggers.fk_TableID "
           "WHERE t_Tables.fk_ParseID = " +
           QString::number(parseID) +
           " AND t_Tables.fk_DatabaseID = " + QString::number(databaseID);
}

QString LongDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString HoursAndMinutes(const QTime& time) { return time.toString(QStringLiteral("HH:mm")); }

}  // namespace

void DocBuilderClass::CreateDatabasePages() {
    const ErrorContext where{"DocBuilderClass", "CreateDatabasePages", "", "", "Building HTML"};
    const ProjectSettings& project = context_.CurrentProject;
    DataStoreClass& store = DataStore();

    // Reads one kind's rows into its section; a failed read of an ID keeps the previous row's.
    const auto fill = [&](const QString& query, const char* idField, const char* nameField,
                          Section& section) {
        qint32 objectID = 0;
        RecordSet rows = store.GetRecordSet(query);
        for (; !rows.eof(); rows.moveNext()) {
            QString name;
            ReadField(context_, rows, idField, objectID, where);
            ReadField(context_, rows, nameField, name, where);
            section.add(objectID, name);
        }
        ReportReadFailure(context_, rows, where);
    };

    CConCat summary;
    summary.Cat("<h2>Database Documentation Summary</h2>" + kCrLf);
    RecordSet databases = store.GetRecordSet(
        "SELECT t_Databases.* FROM t_Parses "
        "INNER JOIN t_Databases on t_Parses.fk_ProjectID = t_Databases.fk_ProjectID "
        "WHERE t_Parses.ParseID = " +
        QString::number(DocParseID_));
    qint32 databaseID = 0;
    for (; !databases.eof(); databases.moveNext()) {
        QString databaseName;
        QString description;
        ReadField(context_, databases, "DatabaseID", databaseID, where);
        ReadField(context_, databases, "DatabaseName", databaseName, where);
        ReadField(context_, databases, "DatabaseDescription", description, where);

        CConCat page;
        page.Cat("<p>" + EscapeHTML(description) + "</p>" + kCrLf);
        summary.Cat("<h3>Database <a href=\"" + DatabasePageFileName(databaseID) + "\">" +
                    EscapeHTML(databaseName) + "</a></h3>" + kCrLf);

        if (project.DocumentTables) {
            Section tables(kTables, databaseID);
            fill(ObjectsOfDatabase("t_Tables", DocParseID_, databaseID), "TableID", "TableName",
                 tables);
            tables.finish(summary, page);
        }
        if (project.DocumentViews) {
            Section views(kViews, databaseID);
            fill(ObjectsOfDatabase("t_Views", DocParseID_, databaseID), "ViewID", "ViewName",
                 views);
            views.finish(summary, page);
        }
        if (project.DocumentStoredProcedures) {
            // Procedures and functions share one table and one pass.
            Section procedures(kStoredProcedures, databaseID);
            Section functions(kFunctions, databaseID);
            qint32 routineID = 0;
            bool isFunction = false;
            RecordSet rows = store.GetRecordSet(
                ObjectsOfDatabase("t_StoredProcedures", DocParseID_, databaseID));
            for (; !rows.eof(); rows.moveNext()) {
                QString name;
                ReadField(context_, rows, "StoredProcedureID", routineID, where);
                ReadField(context_, rows, "StoredProcedureName", name, where);
                ReadField(context_, rows, "StoredProcedureIsFunction", isFunction, where);
                (isFunction ? functions : procedures).add(routineID, name);
            }
            ReportReadFailure(context_, rows, where);
            procedures.finish(summary, page);
            functions.finish(summary, page);
        }
        if (project.DocumentTriggers) {
            Section triggers(kTriggers, databaseID);
            fill(TriggersOfDatabase(DocParseID_, databaseID), "TriggerID", "TriggerName", triggers);
            triggers.finish(summary, page);
        }

        CreatePage("Database " + databaseName, DocFolderPath_, DatabasePageFileName(databaseID),
                   "Database " + databaseName, page.Text(), true);
    }
    ReportReadFailure(context_, databases, where);

    const QDateTime now = clock_();
    summary.Cat("<p>Documentation was created by the <a href=\"" +
                EscapeHTML(context_.ProductWebAddress + "?V=" + context_.AppVersion) +
                "\" target=\"_blank\" title=\"" + EscapeHTML(context_.AppTitle) + " website \">" +
                EscapeHTML(context_.AppTitle) + "</a>" + kCrLf);
    summary.Cat(" on " + kCrLf);
    summary.Cat(LongDate(now.date()) + kCrLf);
    summary.Cat(" at " + kCrLf);
    summary.Cat(HoursAndMinutes(now.time()) +
                ", based on an examination of the database(s) performed on " + kCrLf);
    summary.Cat(LongDate(DocParseDate_.date()) + kCrLf);
    summary.Cat(" at " + kCrLf);
    summary.Cat(HoursAndMinutes(DocParseDate_.time()) + ".</p>" + kCrLf);

    CreatePage("Introduction", DocFolderPath_, "Introduction.htm", "Introduction", summary.Text(),
               true);
}

}  // namespace quorvane
