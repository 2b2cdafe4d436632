#include "docbuilder/search_index.h"

#include <QHash>

#include "docbuilder/markup_escaping.h"
#include "docbuilder/page_links.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The positions of the kinds in the index's list of kinds, the order hits of equal rank are
// shown in.
enum Kind { kDatabase, kTable, kColumn, kView, kProcedure, kFunction, kTrigger, kEvent };
const char* const kKindNames[] = {"Database",  "Table",    "Column",  "View",
                                  "Procedure", "Function", "Trigger", "Event"};

// Calls visit(kind, name, place, comment, link) for every object the index lists, in the order
// it lists them; link is empty for an object without a page in this build.
template <typename Visit>
void ForEachObject(const catalogue::Parse& parse, const PageLinks& links, bool describeColumns,
                   Visit visit) {
    for (const catalogue::Database& database : parse.databases) {
        const QString& name = database.name;
        visit(kDatabase, name, database.server.value_or(QString()), database.description,
              links.database(database));
        for (const catalogue::Table& table : database.tables)
            visit(kTable, table.name, name, table.description, links.table(database, table));
        for (const catalogue::View& view : database.views)
            visit(kView, view.name, name, view.description, links.view(database, view));
        for (const catalogue::Routine& routine : database.routines) {
            const bool function = routine.kind == catalogue::Routine::Kind::Function;
            visit(function ? kFunction : kProcedure, routine.name, name, routine.description,
                  links.routine(database, routine));
        }
        for (const catalogue::Table& table : database.tables) {
            for (const catalogue::Trigger& trigger : table.triggers) {
                visit(kTrigger, trigger.name, name + '.' + table.name, trigger.description,
                      links.trigger(database, trigger));
            }
        }
        for (const catalogue::Event& event : database.events)
            visit(kEvent, event.name, name, event.comment, links.event(database, event));
        for (const catalogue::Table& table : database.tables) {
            const QString place = name + '.' + table.name;
            for (const catalogue::Column& column : table.columns) {
                visit(kColumn, column.name, place, describeColumns ? column.description : QString(),
                      links.column(database, table, column));
            }
        }
    }
}

// Writes the script in one string, in order. The places come before the entries, numbered in
// the order the entries first name them: they are all numbered first, so that the entries, most
// of the text, are written once, where they stay, rather than copied in behind the places (tens
// of megabytes for 10,000 tables). A QString grows by doubling: the script of a large schema is
// written in time linear in its size.
class ScriptWriter {
  public:
    ScriptWriter() {
        QString kinds;
        for (const char* kind : kKindNames)
            kinds += (kinds.isEmpty() ? "" : ", ") + JavaScriptString(QString::fromLatin1(kind));
        script_ +=
            "// The documented objects the search page finds: [kind, name, place, comment, "
            "link]." +
            kCrLf;
        script_ += "var searchIndex = {" + kCrLf + "kinds: [" + kinds + "]," + kCrLf;
        script_ += "places: [" + kCrLf;
    }

    // Numbers the place of an object with a page, when it is new.
    void numberPlace(const QString& place, const QString& link) {
        // Only objects with a page of this build are found.
        if (link.isEmpty() || numbers_.contains(place)) return;
        if (!numbers_.isEmpty()) script_ += ',' + kCrLf;
        numbers_.insert(place, numbers_.size());
        script_ += JavaScriptString(place);
    }

    // Ends the places; the entries follow.
    void endPlaces() { script_ += kCrLf + "]," + kCrLf + "entries: [" + kCrLf; }

    void addEntry(Kind kind, const QString& name, const QString& place, const QString& comment,
                  const QString& link) {
        if (link.isEmpty()) return;
        if (!firstEntry_) script_ += ',' + kCrLf;
        firstEntry_ = false;
        script_ += '[' + QString::number(kind) + ',' + JavaScriptString(name) + ',' +
                   QString::number(numbers_.value(place)) + ',' + JavaScriptString(comment) + ',' +
                   JavaScriptString(link) + ']';
    }

    QString finish() && {
        script_ += kCrLf + "]" + kCrLf + "};" + kCrLf;
        return std::move(script_);
    }

  private:
    QHash<QString, qsizetype> numbers_;
    QString script_;
    bool firstEntry_ = true;
};

}  // namespace

QString SearchIndexScript(const catalogue::Parse& parse, const PageLinks& links,
                          bool describeColumns, const std::function<void()>& eachEntry) {
    ScriptWriter script;
    ForEachObject(
        parse, links, describeColumns,
        [&](Kind, const QString&, const QString& place, const QString&, const QString& link) {
            if (eachEntry) eachEntry();
            script.numberPlace(place, link);
        });
    script.endPlaces();
    ForEachObject(parse, links, describeColumns,
                  [&](Kind kind, const QString& name, const QString& place, const QString& comment,
                      const QString& link) {
                      if (eachEntry) eachEntry();
                      script.addEntry(kind, name, place, comment, link);
                  });
    return std::move(script).finish();
}

}  // namespace quorvane
