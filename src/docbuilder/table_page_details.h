#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "catalogue/parse.h"

namespace quorvane {

class DocBuilderClass;

// A foreign key gathered from its column pairs, with what its page links need.
struct PageForeignKey {
    QString name;
    qint32 tableID = 0;  // the table holding it
    QString tableName;
    std::vector<const catalogue::Column*> columns;
    qint32 referencedTableID = 0;  // 0 when the referenced column is no longer stored
    QString referencedTableName;
    std::vector<const catalogue::Column*> referencedColumns;  // null where not stored
    QString deleteRule;
    QString updateRule;
};

// The foreign keys of one database, by the table that holds them and by the table they
// reference: gathered once for all the database's table pages.
class DatabaseForeignKeys {
  public:
    explicit DatabaseForeignKeys(const catalogue::Database& database);

    std::vector<const PageForeignKey*> heldBy(qint32 tableID) const { return held_.value(tableID); }
    std::vector<const PageForeignKey*> referencing(qint32 tableID) const {
        return referencing_.value(tableID);
    }
    // Every foreign key of the database, those of one table together.
    const std::vector<PageForeignKey>& all() const { return keys_; }

  private:
    std::vector<PageForeignKey> keys_;
    QHash<qint32, std::vector<const PageForeignKey*>> held_;
    QHash<qint32, std::vector<const PageForeignKey*>> referencing_;
};

// The sections a table page shows after its indexes: relationships, column details, check
// constraints and partitions, each only when there is something to show.
QString TableDetailSections(const DocBuilderClass& builder, qint32 databaseID,
                            const catalogue::Table& table, const DatabaseForeignKeys& keys);

}  // namespace quorvane
