#pragma once

#include "catalogue/parse.h"

namespace quorvane {

class AppContext;
class DataStoreClass;
struct ErrorContext;

// Reads one parse from the DataStore into the catalogue model: the parse's project, the
// databases that project lists, and every table, column, trigger, relationship, index, view,
// view column, routine and parameter the parse stored for them. One statement per kind of row,
// whatever the size of the parse; every list comes in the DataStore's order (the order the
// rows were written in). Names and texts are kept exactly as stored.
//
// A statement that fails is reported by the DataStore, and its kind of row is missing from the
// model; a parse date that cannot be read is reported through ReportError with `where`, and
// leaves the date invalid. Rows whose parent is not in the model (a table of a database the
// project no longer lists) are left out.
catalogue::Parse LoadParse(AppContext& context, DataStoreClass& dataStore, qint32 parseID,
                           const ErrorContext& where);

}  // namespace quorvane
