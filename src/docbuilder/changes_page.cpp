// The changes page: what changed in the project's databases between the newest earlier parse
// extracted without errors and the documented one, grouped by database and object, with links
// to the pages of this build.

#include "catalogue/parse_diff_format.h"
#include "docbuilder/date_text.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "docbuilder/page_links.h"
#include "support/cconcat.h"

namespace quorvane {

namespace {

using catalogue::DiffLine;
using catalogue::FieldChange;
using catalogue::ObjectChange;

const QString kCrLf = QStringLiteral("\r\n");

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
