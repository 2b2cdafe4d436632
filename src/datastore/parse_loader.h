#pragma once

#include "catalogue/parse.h"

namespace quorvane {

class DataStoreClass;
class Reporter;
struct ErrorContext;

// How much of a parse to read. Objects: the parse, its project's databases and their tables,
// triggers, views, routines and events, the objects that get a page of their own. Everything adds
// what only an object's own page shows: columns, relationships, indexes, view columns and
// routine parameters, which are most of a parse's rows.
enum class ParseDepth { Objects, Everything };

// Reads one parse from the DataStore into the catalogue model: the parse's project, the
// databases that project lists, and what the parse stored for them, to the depth asked for.
// One statement per kind of row, whatever the size of the parse; every list comes in the
// DataStore's order (the order the rows were written in). Names and texts are kept exactly as
// stored.
//
// A statement that fails is reported by the DataStore, and its kind of row is missing from the
// model; a parse date that cannot be read is reported through ReportError with `where`, and
// leaves the date invalid. Rows whose parent is not in the model (a table of a database the
// project no longer lists) are left out.
catalogue::Parse LoadParse(Reporter& reporter, DataStoreClass& dataStore, qint32 parseID,
                           const ErrorContext& where, ParseDepth depth = ParseDepth::Everything);

}  // namespace quorvane
