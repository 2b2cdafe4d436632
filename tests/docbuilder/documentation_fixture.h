#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/parse_seed.h"
#include "common/test_context.h"

namespace quorvane::testing {

// A parse with the edge cases of every page kind, for tests that build whole output folders.

struct FixtureIndex {
    QString name;
    QString description;
    QStringList columns;
};

struct FixtureTable {
    QString name;
    QString description;
    QString primaryKeyName;
    QList<SeedColumn> columns;
    QList<SeedTrigger> triggers;
    QList<FixtureIndex> indexes;
};

struct FixtureView {
    QString name;
    QString text;
    QString description;
    QList<SeedColumn> columns;
};

struct FixtureRoutine {
    QString name;
    bool isFunction;
    QString text;
    QString description;
    QList<SeedParameter> parameters;
};

struct FixtureDatabase {
    QString name;
    QString server;
    QString description;
    QList<FixtureTable> tables;  // in the order the server lists them: by name
    QList<FixtureView> views;
    QList<FixtureRoutine> routines;
};

// Two servers whose names sort differently with and without regard to case, three databases
// (two on one server; one without tables, one without views and routines), names with markup
// characters, an apostrophe, a "|", Greek and CJK; a column that is identity and primary key,
// a three-column primary key stored out of key order, indexes on one and two columns, lengths
// of 0, a nullable flag the DataStore holds no value for, triggers on several events, and
// sources with comments, markup characters, tabs and bare line feeds; a foreign key with rules,
// column defaults, extra attributes and a collation of their own, a check constraint and a
// table partitioned with subpartitions.
QList<FixtureDatabase> DocumentationFixture();

// Writes the fixture into the DataStore as one parse of seed's project.
void SeedDocumentationFixture(TestContext& t, ParseSeed& seed);

}  // namespace quorvane::testing
