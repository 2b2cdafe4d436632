/*
 * Turns a ParseDiff into indented text for a person or into a JSON object, both walking the same
 * tree of ObjectChange nodes from each database down. The text walk gives the first kGroupDepth
 * levels a heading line each and flattens anything deeper onto single lines at the group's indent,
 * carrying the parent labels as a prefix. The JSON walk nests the same tree, and only changed
 * nodes get fields and children.
 */
#include "catalogue/parse_diff_format.h"

#include <QJsonArray>

namespace quorvane::catalogue {

namespace {

// Databases and the objects in them head groups; what lies deeper is named on its own lines.
constexpr int kGroupDepth = 2;

// Two blanks per level: depth 2 is the deepest indent a line gets, four blanks.
QString Indent(int depth) { return QString(depth * 2, ' '); }

QString Quoted(const QString& value) { return '"' + value + '"'; }

QChar ChangeMark(DiffLine::Change change) { return change == DiffLine::Change::Added ? '+' : '-'; }

void AppendFields(QString& text, int depth, const QString& prefix,
                  const std::vector<FieldChange>& fields) {
    for (const FieldChange& field : fields) {
        if (!field.isText()) {
            // A plain value shows as field "before" -> "after" on one line, both quoted so an
            // empty value is still visible.
            text += Indent(depth) + prefix + field.field + " " + Quoted(field.before) + " -> " +
                    Quoted(field.after) + "\n";
            continue;
        }
        text += Indent(depth) + prefix + field.field + " changed\n";
        for (const DiffLine& line : field.lines)
            text += Indent(depth + 1) + ChangeMark(line.change) + " " + line.text + "\n";
    }
}

// prefix: the parts above this change below the group's object, "column qty: " style.
void AppendChange(QString& text, int depth, const QString& prefix, const ObjectChange& change) {
    const QString label = change.kind + " " + change.name;
    // Depth 0 is a database and depth 1 an object in it: each gets its own line, with its fields
    // and children one level deeper.
    if (depth < kGroupDepth) {
        if (change.status != ObjectChange::Status::Changed) {
            text += Indent(depth) + label + ": " + StatusWord(change.status) + "\n";
            return;
        }
        text += Indent(depth) + label + "\n";
        AppendFields(text, depth + 1, {}, change.fields);
        for (const ObjectChange& child : change.children) AppendChange(text, depth + 1, {}, child);
        return;
    }
    // Below the group the label joins its parents': column qty at depth 2 prints "column qty: type
    // ...", and a part of it at depth 3 gets the prefix "column qty " but still prints at the
    // indent of depth 2.
    const QString named = prefix + label;
    if (change.status != ObjectChange::Status::Changed) {
        // An added or removed part takes one line, and its children are not listed.
        text += Indent(kGroupDepth) + named + ": " + StatusWord(change.status) + "\n";
        return;
    }
    AppendFields(text, kGroupDepth, named + ": ", change.fields);
    for (const ObjectChange& child : change.children)
        AppendChange(text, depth + 1, named + " ", child);
}

QJsonValue LineNumber(const DiffLine& line) {
    // An added line is numbered in the newer text, a removed one in the older.
    return line.change == DiffLine::Change::Added ? line.toLine : line.fromLine;
}

QJsonObject FieldJson(const FieldChange& field) {
    QJsonObject object{{"field", field.field}};
    if (!field.isText()) {
        object.insert("before", field.before);
        object.insert("after", field.after);
        return object;
    }
    QJsonArray lines;
    for (const DiffLine& line : field.lines) {
        lines.append(QJsonObject{
            {"change", line.change == DiffLine::Change::Added ? QStringLiteral("added")
                                                              : QStringLiteral("removed")},
            {"line", LineNumber(line)},
            {"text", line.text}});
    }
    object.insert("lines", lines);
    return object;
}

QJsonObject ChangeJson(const ObjectChange& change) {
    QJsonObject object{
        {"kind", change.kind}, {"name", change.name}, {"status", StatusWord(change.status)}};
    // Added and removed nodes carry only kind, name and status, with no fields or children keys.
    if (change.status != ObjectChange::Status::Changed) return object;
    QJsonArray fields;
    for (const FieldChange& field : change.fields) fields.append(FieldJson(field));
    QJsonArray children;
    for (const ObjectChange& child : change.children) children.append(ChangeJson(child));
    object.insert("fields", fields);
    object.insert("children", children);
    return object;
}

QJsonObject ParseJson(qint32 id, const QDateTime& date) {
    return {{"parse", id},
            {"date", date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue()}};
}

}  // namespace

QString StatusWord(ObjectChange::Status status) {
    switch (status) {
        case ObjectChange::Status::Added:
            return QStringLiteral("added");
        case ObjectChange::Status::Removed:
            return QStringLiteral("removed");
        case ObjectChange::Status::Changed:
            // Changed falls out of the switch to the final return, which also covers any value
            // outside the three cases.
            break;
    }
    return QStringLiteral("changed");
}

QString DiffText(const ParseDiff& diff) {
    // An equal diff prints one line rather than an empty string.
    if (diff.equal()) return QStringLiteral("No changes\n");
    QString text;
    for (const ObjectChange& database : diff.databases) AppendChange(text, 0, {}, database);
    return text;
}

QJsonObject DiffJson(const ParseDiff& diff) {
    QJsonArray databases;
    // The databases array and the equal flag are present even when the parses match, so the JSON
    // shape does not depend on the outcome.
    for (const ObjectChange& database : diff.databases) databases.append(ChangeJson(database));
    return {{"from", ParseJson(diff.fromParseID, diff.fromDate)},
            {"to", ParseJson(diff.toParseID, diff.toDate)},
            {"equal", diff.equal()},
            {"databases", databases}};
}

}  // namespace quorvane::catalogue
