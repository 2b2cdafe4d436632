#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "catalogue/parse.h"
#include "catalogue/parse_diff.h"
#include "datastore/project_settings.h"

namespace quorvane {

// The pages a build writes for the objects of the documented parse, and the links to them. A
// kind the project does not document gets no page, so its objects get no link: every link a
// page holds leads to a page of the same build. Each link is empty when there is no page.
class PageLinks {
  public:
    // parse must outlive the object.
    PageLinks(const catalogue::Parse& parse, const ProjectSettings& project);

    // Links to the objects of the parse, by the objects themselves.
    QString database(const catalogue::Database& database) const;
    QString table(const catalogue::Database& database, const catalogue::Table& table) const;
    // A column's place on its table's page: the anchor named by its ID.
    QString column(const catalogue::Database& database, const catalogue::Table& table,
                   const catalogue::Column& column) const;
    QString view(const catalogue::Database& database, const catalogue::View& view) const;
    QString viewColumn(const catalogue::Database& database, const catalogue::View& view,
                       const catalogue::ViewColumn& column) const;
    QString routine(const catalogue::Database& database, const catalogue::Routine& routine) const;
    QString trigger(const catalogue::Database& database, const catalogue::Trigger& trigger) const;
    QString event(const catalogue::Database& database, const catalogue::Event& event) const;

    // The link to the object at the end of a comparison's path (database first), found by the
    // names along it; empty for an object the documented parse no longer holds.
    QString of(const std::vector<const catalogue::ObjectChange*>& path) const;

  private:
    // A database and its objects by name, each kind as the first of two equal names.
    struct Objects {
        const catalogue::Database* database = nullptr;
        QHash<QString, const catalogue::Table*> tables;
        QHash<QString, const catalogue::View*> views;
        QHash<QString, const catalogue::Routine*> procedures;
        QHash<QString, const catalogue::Routine*> functions;
        QHash<QString, const catalogue::Event*> events;
    };

    QString tablePart(const Objects& objects, const catalogue::Table& table,
                      const catalogue::ObjectChange& part) const;
    QString viewPart(const Objects& objects, const catalogue::View& view,
                     const catalogue::ObjectChange& part) const;

    QHash<QString, Objects> databases_;
    bool tables_;
    bool views_;
    bool routines_;
    bool triggers_;
    bool events_;
};

}  // namespace quorvane
