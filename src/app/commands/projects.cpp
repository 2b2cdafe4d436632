#include "app/commands/projects.h"

#include "app/context.h"
#include "datastore/datastore_class.h"

namespace quorvane {

QStringList ListProjectNames(AppContext& context) {
    DataStoreClass dataStore(context);
    dataStore.SetConnectionString(context.DataStoreConnectionString);
    QStringList names;
    for (RecordSet rows = dataStore.GetRecordSet("SELECT * FROM t_Projects ORDER BY ProjectName");
         !rows.eof(); rows.moveNext()) {
        names.append(rows.field("ProjectName").toText());
    }
    return names;
}

}  // namespace quorvane
