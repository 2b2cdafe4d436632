// The changes page: what changed in the project's databases between the newest earlier parse
// extracted without errors and the documented one, grouped by database and object, with links
// to the pages of this build.

#include <QHash>

#include "catalogue/parse_diff_format.h"
#include "docbuilder/date_text.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"

namespace quorvane {

namespace {

using catalogue::DiffLine;
using catalogue::FieldChange;
using catalogue::ObjectChange;

const QString kCrLf = QStringLiteral("\r\n");

// The objects of the documented parse that have a page of their own, found by their place in
// the comparison: a database, an object in it, a part of that object. Builds only link to
// pages they write, so a kind the project does not document gets no link.
class PageLinks {
  public:
    PageLinks(const catalogue::Parse& parse, const ProjectSettings& project)
        : tables_(project.DocumentTables),
          views_(project.DocumentViews),
          triggers_(project.DocumentTriggers),
          events_(project.DocumentEvents) {
        const bool routines = project.DocumentStoredProcedures || project.DocumentFunctions;
        for (const catalogue::Database& database : parse.databases) {
            // The first of two equal names wins, as a lookup by name on the server would.
            if (databases_.contains(database.name)) continue;
            Objects& objects = databases_[database.name];
            objects.database = &database;
            // Every table, for the triggers on it, which have pages of their own.
            for (const catalogue::Table& table : database.tables) Add(objects.tables, table);
            if (views_)
                for (const catalogue::View& view : database.views) Add(objects.views, view);
            if (events_)
                for (const catalogue::Event& event : database.events) Add(objects.events, event);
            if (!routines) continue;
            for (const catalogue::Routine& routine : database.routines) {
                Add(routine.kind == catalogue::Routine::Kind::Function ? objects.functions
                                                                       : objects.procedures,
                    routine);
            }
        }
    }

    // The link to the page that shows the change at the end of path (database first), or
    // empty.
    QString of(const std::vector<const ObjectChange*>& path) const {
        if (path.back()->status == ObjectChange::Status::Removed) return {};
        const auto found = databases_.constFind(path.front()->name);
        if (found == databases_.constEnd()) return {};
        const Objects& objects = *found;
        const catalogue::Database* database = objects.database;
        if (path.size() == 1) return FileLink(DatabasePageFileName(database->id));
        const ObjectChange& object = *path[1];
        if (object.kind == "table") {
            const catalogue::Table* table = objects.tables.value(object.name);
            if (!table) return {};
            const QString page =
                tables_ ? FileLink(ObjectPageFileName(database->id, "_Table_", table->id))
                        : QString();
            if (path.size() == 2) return page;
            if (path.size() > 3) return {};
            const ObjectChange& part = *path[2];
            if (part.kind == "column" && tables_) {
                for (const catalogue::Column& column : table->columns)
                    if (column.name == part.name) return Anchored(page, column.id);
            }
            if (part.kind == "trigger" && triggers_) {
                for (const catalogue::Trigger& trigger : table->triggers)
                    if (trigger.name == part.name)
                        return FileLink(ObjectPageFileName(database->id, "_Trigger_", trigger.id));
            }
            return {};
        }
        if (object.kind == "view") {
            const catalogue::View* view = objects.views.value(object.name);
            if (!view) return {};
            const QString page = FileLink(ObjectPageFileName(database->id, "_View_", view->id));
            if (path.size() == 2) return page;
            if (path.size() > 3 || path[2]->kind != "column") return {};
            for (const catalogue::ViewColumn& column : view->columns)
                if (column.name == path[2]->name) return Anchored(page, column.id);
            return {};
        }
        if (path.size() != 2) return {};
        if (object.kind == "procedure") {
            if (const catalogue::Routine* routine = objects.procedures.value(object.name))
                return FileLink(ObjectPageFileName(database->id, "_StoredProcedure_", routine->id));
        }
        if (object.kind == "function") {
            if (const catalogue::Routine* routine = objects.functions.value(object.name))
                return FileLink(ObjectPageFileName(database->id, "_Function_", routine->id));
        }
        if (object.kind == "event") {
            if (const catalogue::Event* event = objects.events.value(object.name))
                return FileLink(ObjectPageFileName(database->id, "_Event_", event->id));
        }
        return {};
    }

  private:
    // A column's place on its table's or view's page: the anchor named by its ID.
    static QString Anchored(const QString& page, qint32 columnID) {
        return page + '#' + QString::number(columnID);
    }

    // A database and its objects, by name: the objects that have pages, and the tables.
    struct Objects {
        const catalogue::Database* database = nullptr;
        QHash<QString, const catalogue::Table*> tables;
        QHash<QString, const catalogue::View*> views;
        QHash<QString, const catalogue::Routine*> procedures;
        QHash<QString, const catalogue::Routine*> functions;
        QHash<QString, const catalogue::Event*> events;
    };

    template <typename Object>
    static void Add(QHash<QString, const Object*>& byName, const Object& object) {
        if (!byName.contains(object.name)) byName.insert(object.name, &object);
    }

    QHash<QString, Objects> databases_;
    bool tables_;
    bool views_;
    bool triggers_;
    bool events_;
};

// "foreign key" shown as "Foreign key", ready for the page.
QString KindLabel(const QString& kind) {
    return EscapeHTML(kind.isEmpty() ? kind : kind.front().toUpper() + kind.mid(1));
}

// "Added", "Removed" or "Changed", as the page's cells begin.
QString StatusLabel(ObjectChange::Status status) {
    const QString word = catalogue::StatusWord(status);
    return word.front().toUpper() + word.mid(1);
}

// The object's name, linked when it has a page.
QString Name(const QString& name, const QString& link) {
    const QString text = EscapeHTML(name);
    return link.isEmpty() ? text : "<a href=\"" + link + "\">" + text + "</a>";
}

// A value as the text output quotes it, so that an empty one still shows.
QString Value(const QString& value) { return "<code>" + EscapeHTML('"' + value + '"') + "</code>"; }

// A removed or added line of a definition: one block each, so that blanks, tabs and empty lines
// keep their width and every line is marked across the whole column.
const char* const kRemovedLine =
    "<del style=\"display: block; text-decoration: none; white-space: pre-wrap; "
    "background-color: #FFDDDD\">- ";
const char* const kAddedLine =
    "<ins style=\"display: block; text-decoration: none; white-space: pre-wrap; "
    "background-color: #DDFFDD\">+ ";

QString FieldItem(const FieldChange& field) {
    QString item = "<li>" + EscapeHTML(field.field);
    if (!field.isText())
        return item + ": " + Value(field.before) + " -&gt; " + Value(field.after) + "</li>" + kCrLf;
    item += " changed" + kCrLf + "<div style=\"font-family: monospace\">" + kCrLf;
    for (const DiffLine& line : field.lines) {
        const bool added = line.change == DiffLine::Change::Added;
        item += (added ? kAddedLine : kRemovedLine) + EscapeHTML(line.text) +
                (added ? "</ins>" : "</del>") + kCrLf;
    }
    return item + "</div></li>" + kCrLf;
}

// What changed inside an object, as a list: its fields, then its parts, each part with its own
// list below it. path ends with the object.
QString ChangeList(const std::vector<FieldChange>& fields, const std::vector<ObjectChange>& parts,
                   std::vector<const ObjectChange*>& path, const PageLinks& links) {
    if (fields.empty() && parts.empty()) return {};
    CConCat list;
    list.Cat("<ul>" + kCrLf);
    for (const FieldChange& field : fields) list.Cat(FieldItem(field));
    for (const ObjectChange& part : parts) {
        path.push_back(&part);
        list.Cat("<li>" + KindLabel(part.kind) + ' ' + Name(part.name, links.of(path)));
        if (part.status != ObjectChange::Status::Changed) {
            list.Cat(": " + catalogue::StatusWord(part.status) + "</li>" + kCrLf);
        } else {
            list.Cat(kCrLf + ChangeList(part.fields, part.children, path, links) + "</li>" + kCrLf);
        }
        path.pop_back();
    }
    list.Cat("</ul>" + kCrLf);
    return list.Text();
}

}  // namespace

QString DocBuilderClass::ChangesPageTitle() const {
    if (!Changes_) return {};
    // A date that cannot be read (the loader reported it) leaves the parse's ID to name it.
    const QDateTime& since = Changes_->fromDate;
    return "Changes since " + (since.isValid() ? DateAtTime(since)
                                               : "parse " + QString::number(Changes_->fromParseID));
}

QString DocBuilderClass::GetChangesPageHTML() const {
    if (!Changes_ || Changes_->equal()) return "<p>No changes</p>" + kCrLf;
    const PageLinks links(DocParse_, project_);
    CConCat body;
    std::vector<const ObjectChange*> path;
    for (const ObjectChange& database : Changes_->databases) {
        path.assign({&database});
        body.Cat("<h2>Database " + Name(database.name, links.of(path)) + "</h2>" + kCrLf);
        if (database.status != ObjectChange::Status::Changed) {
            body.Cat("<p>" + StatusLabel(database.status) + "</p>" + kCrLf);
            continue;
        }
        // Its own values, should a database carry any, above its objects.
        body.Cat(ChangeList(database.fields, {}, path, links));
        if (database.children.empty()) continue;

        body.Cat(GetHTMLTableOpener());
        body.Cat(GetHTMLTableRowOpener());
        for (const char* heading : {"Object", "Change"})
            body.Cat(GetHTMLTableHeaderCell(heading, true));
        body.Cat(GetHTMLTableRowCloser());
        for (const ObjectChange& object : database.children) {
            path.push_back(&object);
            body.Cat(GetHTMLTableRowOpener());
            body.Cat(GetHTMLTableBodyCell(
                KindLabel(object.kind) + ' ' + Name(object.name, links.of(path)), true));
            const QString list = ChangeList(object.fields, object.children, path, links);
            body.Cat(GetHTMLTableBodyCell(
                StatusLabel(object.status) + (list.isEmpty() ? QString() : kCrLf + list), false));
            body.Cat(GetHTMLTableRowCloser());
            path.pop_back();
        }
        body.Cat(GetHTMLTableCloser());
    }
    return body.Text();
}

}  // namespace quorvane
