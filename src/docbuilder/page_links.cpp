/*
 * Turns catalogue objects, and the change paths of the changes page, into link values for the
 * site's pages. The constructor records which kinds the project documents and indexes each
 * database's objects by name. Each per-object method returns an empty string when its kind gets no
 * pages, and of() follows a change path through the index to the matching method. An empty result
 * means no link. The index holds pointers into the parse, so the parse must outlive this object.
 */
#include "docbuilder/page_links.h"

#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"

namespace quorvane {

namespace {

using catalogue::ObjectChange;

// An empty page stays empty rather than becoming a bare fragment. The "#" is added after
// percent-encoding, so it remains a fragment: "Database_2_Table_5.htm" and column 7 give
// "Database_2_Table_5.htm#7".
QString Anchored(const QString& page, qint32 columnID) {
    return page.isEmpty() ? page : page + '#' + QString::number(columnID);
}

template <typename Object>
void Add(QHash<QString, const Object*>& byName, const Object& object) {
    // Only the first object of a given name is kept, as with databases below.
    if (!byName.contains(object.name)) byName.insert(object.name, &object);
}

}  // namespace

PageLinks::PageLinks(const catalogue::Parse& parse, const ProjectSettings& project)
    : tables_(project.DocumentTables),
      views_(project.DocumentViews),
      // Procedures and functions are written by one writer, which writes both kinds.
      routines_(project.DocumentStoredProcedures || project.DocumentFunctions),
      triggers_(project.DocumentTriggers),
      events_(project.DocumentEvents) {
    for (const catalogue::Database& database : parse.databases) {
        // The first of two equal names wins, as a lookup by name on the server would.
        if (databases_.contains(database.name)) continue;
        // operator[] creates the entry that the lines below fill in.
        Objects& objects = databases_[database.name];
        objects.database = &database;
        // Every table, for the triggers on it, which have pages of their own.
        for (const catalogue::Table& table : database.tables) Add(objects.tables, table);
        for (const catalogue::View& view : database.views) Add(objects.views, view);
        for (const catalogue::Event& event : database.events) Add(objects.events, event);
        for (const catalogue::Routine& routine : database.routines) {
            // Routines are split by kind, so a procedure and a function that share a name are each
            // found.
            Add(routine.kind == catalogue::Routine::Kind::Function ? objects.functions
                                                                   : objects.procedures,
                routine);
        }
    }
}

QString PageLinks::database(const catalogue::Database& database) const {
    return FileLink(DatabasePageFileName(database.id));
}

QString PageLinks::table(const catalogue::Database& database, const catalogue::Table& table) const {
    // The link is percent-encoded; it is empty when tables are not documented.
    return tables_ ? FileLink(ObjectPageFileName(database.id, "_Table_", table.id)) : QString();
}

QString PageLinks::column(const catalogue::Database& database, const catalogue::Table& table,
                          const catalogue::Column& column) const {
    return Anchored(this->table(database, table), column.id);
}

QString PageLinks::view(const catalogue::Database& database, const catalogue::View& view) const {
    return views_ ? FileLink(ObjectPageFileName(database.id, "_View_", view.id)) : QString();
}

QString PageLinks::viewColumn(const catalogue::Database& database, const catalogue::View& view,
                              const catalogue::ViewColumn& column) const {
    return Anchored(this->view(database, view), column.id);
}

QString PageLinks::routine(const catalogue::Database& database,
                           const catalogue::Routine& routine) const {
    if (!routines_) return {};
    const bool function = routine.kind == catalogue::Routine::Kind::Function;
    // Functions and procedures use different infixes, so two routines with the same ID still get
    // separate pages.
    return FileLink(
        ObjectPageFileName(database.id, function ? "_Function_" : "_StoredProcedure_", routine.id));
}

QString PageLinks::trigger(const catalogue::Database& database,
                           const catalogue::Trigger& trigger) const {
    return triggers_ ? FileLink(ObjectPageFileName(database.id, "_Trigger_", trigger.id))
                     : QString();
}

QString PageLinks::event(const catalogue::Database& database, const catalogue::Event& event) const {
    return events_ ? FileLink(ObjectPageFileName(database.id, "_Event_", event.id)) : QString();
}

QString PageLinks::of(const std::vector<const ObjectChange*>& path) const {
    // path must hold at least one entry. The test is on the last entry, so a removed column of a
    // kept table gets no link either.
    if (path.back()->status == ObjectChange::Status::Removed) return {};
    const auto found = databases_.constFind(path.front()->name);
    if (found == databases_.constEnd()) return {};
    const Objects& objects = *found;
    const catalogue::Database& database = *objects.database;
    if (path.size() == 1) return this->database(database);
    // A path deeper than database, object and part has no link.
    if (path.size() > 3) return {};
    const ObjectChange& object = *path[1];
    const ObjectChange* part = path.size() == 3 ? path[2] : nullptr;
    // For example, the path {database "shop", table "orders", column "total"} goes to tablePart,
    // which gives the table page with "#" and the column's ID.
    if (object.kind == "table") {
        const catalogue::Table* table = objects.tables.value(object.name);
        if (!table) return {};
        return part ? tablePart(objects, *table, *part) : this->table(database, *table);
    }
    if (object.kind == "view") {
        const catalogue::View* view = objects.views.value(object.name);
        if (!view) return {};
        return part ? viewPart(objects, *view, *part) : this->view(database, *view);
    }
    // Only tables and views have linked parts; a part under any other kind gets none.
    if (part) return {};
    // A name missing from the index falls through the later checks and ends with no link.
    if (object.kind == "procedure") {
        if (const catalogue::Routine* routine = objects.procedures.value(object.name))
            return this->routine(database, *routine);
    }
    if (object.kind == "function") {
        if (const catalogue::Routine* routine = objects.functions.value(object.name))
            return this->routine(database, *routine);
    }
    if (object.kind == "event") {
        if (const catalogue::Event* event = objects.events.value(object.name))
            return this->event(database, *event);
    }
    return {};
}

QString PageLinks::tablePart(const Objects& objects, const catalogue::Table& table,
                             const ObjectChange& part) const {
    // Columns are searched by name in order, and the first match wins.
    if (part.kind == "column") {
        for (const catalogue::Column& column : table.columns)
            if (column.name == part.name) return this->column(*objects.database, table, column);
    }
    // A trigger links to its own page, not to an anchor on the table's page.
    if (part.kind == "trigger") {
        for (const catalogue::Trigger& trigger : table.triggers)
            if (trigger.name == part.name) return this->trigger(*objects.database, trigger);
    }
    return {};
}

QString PageLinks::viewPart(const Objects& objects, const catalogue::View& view,
                            const ObjectChange& part) const {
    // Columns are the only parts of a view that get links.
    if (part.kind != "column") return {};
    for (const catalogue::ViewColumn& column : view.columns)
        if (column.name == part.name) return viewColumn(*objects.database, view, column);
    return {};
}

}  // namespace quorvane
