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

// Writes the entries and numbers their places as they come. A plain QString grows by doubling:
// the index of a large schema is written in time linear in its size.
class IndexWriter {
  public:
    explicit IndexWriter(const std::function<void()>& eachEntry) : eachEntry_(eachEntry) {}

    void add(Kind kind, const QString& name, const QString& place, const QString& comment,
             const QString& link) {
        if (eachEntry_) eachEntry_();
        // Only objects with a page of this build are found.
        if (link.isEmpty()) return;
        const qsizetype placeNumber = this->placeNumber(place);
        if (!entries_.isEmpty()) entries_ += ',' + kCrLf;
        entries_ += '[' + QString::number(kind) + ',' + JavaScriptString(name) + ',' +
                    QString::number(placeNumber) + ',' + JavaScriptString(comment) + ',' +
                    JavaScriptString(link) + ']';
    }

    QString script() const {
        QString kinds;
        for (const char* kind : kKindNames)
            kinds += (kinds.isEmpty() ? "" : ", ") + JavaScriptString(QString::fromLatin1(kind));
        // Appended piece by piece: the entries, most of the text, are copied once.
        QString script;
        script.reserve(places_.size() + entries_.size() + 400);
        script +=
            "// The documented objects the search page finds: [kind, name, place, comment, "
            "link]." +
            kCrLf;
        script += "var searchIndex = {" + kCrLf + "kinds: [" + kinds + "]," + kCrLf;
        script += "places: [" + kCrLf;
        script += places_;
        script += kCrLf + "]," + kCrLf + "entries: [" + kCrLf;
        script += entries_;
        script += kCrLf + "]" + kCrLf + "};" + kCrLf;
        return script;
    }

  private:
    qsizetype placeNumber(const QString& place) {
        const auto found = numbers_.constFind(place);
        if (found != numbers_.constEnd()) return *found;
        const qsizetype number = numbers_.size();
        numbers_.insert(place, number);
        if (!places_.isEmpty()) places_ += ',' + kCrLf;
        places_ += JavaScriptString(place);
        return number;
    }

    const std::function<void()>& eachEntry_;
    QHash<QString, qsizetype> numbers_;
    QString places_;
    QString entries_;
};

}  // namespace

QString SearchIndexScript(const catalogue::Parse& parse, const PageLinks& links,
                          bool describeColumns, const std::function<void()>& eachEntry) {
    IndexWriter index(eachEntry);
    for (const catalogue::Database& database : parse.databases) {
        const QString& name = database.name;
        index.add(kDatabase, name, database.server.value_or(QString()), database.description,
                  links.database(database));
        for (const catalogue::Table& table : database.tables)
            index.add(kTable, table.name, name, table.description, links.table(database, table));
        for (const catalogue::View& view : database.views)
            index.add(kView, view.name, name, view.description, links.view(database, view));
        for (const catalogue::Routine& routine : database.routines) {
            const bool function = routine.kind == catalogue::Routine::Kind::Function;
            index.add(function ? kFunction : kProcedure, routine.name, name, routine.description,
                      links.routine(database, routine));
        }
        for (const catalogue::Table& table : database.tables) {
            for (const catalogue::Trigger& trigger : table.triggers) {
                index.add(kTrigger, trigger.name, name + '.' + table.name, trigger.description,
                          links.trigger(database, trigger));
            }
        }
        for (const catalogue::Event& event : database.events)
            index.add(kEvent, event.name, name, event.comment, links.event(database, event));
        for (const catalogue::Table& table : database.tables) {
            const QString place = name + '.' + table.name;
            for (const catalogue::Column& column : table.columns) {
                index.add(kColumn, column.name, place,
                          describeColumns ? column.description : QString(),
                          links.column(database, table, column));
            }
        }
    }
    return index.script();
}

}  // namespace quorvane
