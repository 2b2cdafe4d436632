// Writes a synthetic MySQL/MariaDB schema as SQL, for the extraction benchmark. Per unit of
// scale: 1,000 tables of 5 to 40 columns with single- and two-column foreign keys, 200
// triggers, 100 views, 300 routines (200 procedures, 100 functions) with parameters and 20
// events. The same arguments always give the same text.
//
//   generate_schema [--scale N] [--database NAME] > schema.sql
//
// The script drops and recreates the database; load it with `mariadb --comments`.

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every count below is multiplied by the scale in main. At scale 2 that gives 2,000 tables, 400
// triggers, 200 views, 400 procedures, 200 functions and 40 events.
constexpr int kTablesPerScale = 1000;
constexpr int kTriggersPerScale = 200;
constexpr int kViewsPerScale = 100;
constexpr int kProceduresPerScale = 200;
constexpr int kFunctionsPerScale = 100;
constexpr int kEventsPerScale = 20;
// A table's column count is drawn between these two bounds inclusive. Its id, part and reference
// columns count toward that number, and a table keeps them all even when they outnumber the draw.
constexpr int kMinColumns = 5;
constexpr int kMaxColumns = 40;
constexpr int kCompoundKeyEvery = 50;  // every 50th table has a two-column primary key

// SplitMix64: small, fast, and the same sequence on every platform and compiler.
class Random {
  public:
    // The seed fixes the whole sequence, so the same seed gives the same numbers on every run.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed increment and mixes it with shifts and
    // multiplications. Unsigned arithmetic wraps, so every overflow here is well defined.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The remainder maps the draw onto high - low + 1 values, so between(1, 100) yields 1 to 100.
    // This needs high to be at least low.
    int between(int low, int high) {  // inclusive
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // chance(30) holds when the 1 to 100 draw is at most 30, which is 30 of the 100 values.
    bool chance(int percent) { return between(1, 100) <= percent; }

  private:
    std::uint64_t state_;
};

// The format attribute lets GCC and Clang check the arguments against the format string, as they
// do for printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

// Names are zero-padded to five digits, so table 42 is t00042.
std::string TableName(int n) { return Format("t%05d", n); }
// Tables 50, 100, 150 and so on get the compound key. Table 1 never does.
bool HasCompoundKey(int n) { return n % kCompoundKeyEvery == 0; }

std::string ColumnType(Random& random) {
    // There are fourteen cases, 0 to 13, and the default takes only 13. The length draws in some
    // cases consume further numbers, which shifts every later draw.
    switch (random.between(0, 13)) {
        case 0:
            return "int(11)";
        case 1:
            return "int(10) unsigned";
        case 2:
            return "bigint(20)";
        case 3:
            return "smallint(6)";
        case 4:
            return "tinyint(1)";
        case 5:
            return Format("varchar(%d)", random.between(10, 255));
        case 6:
            return Format("char(%d)", random.between(1, 20));
        case 7:
            return Format("decimal(%d,2)", random.between(5, 18));
        case 8:
            return "date";
        case 9:
            return "datetime";
        case 10:
            return "timestamp NULL";
        case 11:
            return "text";
        case 12:
            return "double";
        default:
            return "enum('new','open','closed')";
    }
}

std::string ParameterType(Random& random) {
    switch (random.between(0, 5)) {
        case 0:
            return "int(11)";
        case 1:
            return Format("varchar(%d)", random.between(10, 100));
        case 2:
            return "decimal(10,2)";
        case 3:
            return "date";
        case 4:
            return "datetime";
        default:
            return Format("char(%d)", random.between(1, 10));
    }
}

// table is the referencing table, referenced is its target, and column is the referencing column.
// Only single-column keys are recorded here.
struct ForeignKey {
    int table;
    int referenced;
    std::string column;
};

// One table; returns the single-column foreign keys it declares (for the views to join on).
std::vector<ForeignKey> WriteTable(Random& random, int n) {
    std::vector<ForeignKey> keys;
    std::vector<std::string> lines;
    lines.push_back("  id int(11) NOT NULL AUTO_INCREMENT");
    std::vector<std::string> constraints;
    if (HasCompoundKey(n)) {
        lines.push_back("  part int(11) NOT NULL");
        constraints.push_back("  PRIMARY KEY (id, part)");
    } else {
        constraints.push_back("  PRIMARY KEY (id)");
    }

    // Every table that follows a compound-key table refers to it with both columns; others
    // refer to up to two earlier tables.
    std::vector<int> targets;
    // For example, table 51 always refers to table 50 with both of its key columns.
    if (n > 1 && HasCompoundKey(n - 1)) targets.push_back(n - 1);
    // Two independent 30% draws may add further targets, and they may repeat one already chosen.
    // The index k in the names keeps those references distinct. Table 1 has no earlier table, so
    // it gets none.
    for (int k = 0; k < 2 && n > 1; ++k) {
        if (random.chance(30)) targets.push_back(random.between(1, n - 1));
    }
    for (size_t k = 0; k < targets.size(); ++k) {
        const int target = targets[k];
        // A reference with k 0 from table 12 to table 7 gives the column ref0_t00007 and the
        // constraint fk_t00012_0.
        const std::string prefix = Format("ref%zu_%s", k, TableName(target).c_str());
        const std::string name = Format("fk_%s_%zu", TableName(n).c_str(), k);
        // A compound target needs two columns. It is left out of keys because the views join on
        // one column.
        if (HasCompoundKey(target)) {
            lines.push_back("  " + prefix + "_id int(11) DEFAULT NULL");
            lines.push_back("  " + prefix + "_part int(11) DEFAULT NULL");
            constraints.push_back("  CONSTRAINT " + name + " FOREIGN KEY (" + prefix + "_id, " +
                                  prefix + "_part) REFERENCES " + TableName(target) +
                                  " (id, part)");
        } else {
            lines.push_back("  " + prefix + " int(11) DEFAULT NULL");
            constraints.push_back("  CONSTRAINT " + name + " FOREIGN KEY (" + prefix +
                                  ") REFERENCES " + TableName(target) + " (id)");
            keys.push_back({n, target, prefix});
        }
    }

    const int columns = random.between(kMinColumns, kMaxColumns);
    // Numbering continues after the lines already there. With id and one reference, the first
    // added column is c03.
    for (int c = static_cast<int>(lines.size()) + 1; c <= columns; ++c) {
        std::string line = Format("  c%02d ", c) + ColumnType(random);
        // 60% of columns get DEFAULT NULL. The rest get NOT NULL unless the type text already
        // contains NULL, as timestamp NULL does.
        line += random.chance(60) ? " DEFAULT NULL"
                                  : (line.find("NULL") == std::string::npos ? " NOT NULL" : "");
        if (random.chance(20)) line += Format(" COMMENT 'column %d of table %d'", c, n);
        lines.push_back(line);
    }
    // The key and constraint lines follow every column.
    lines.insert(lines.end(), constraints.begin(), constraints.end());

    std::printf("CREATE TABLE %s (\n", TableName(n).c_str());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Every line but the last ends with a comma.
        std::printf("%s%s\n", lines[i].c_str(), i + 1 < lines.size() ? "," : "");
    }
    std::printf(") COMMENT = 'synthetic table %d';\n\n", n);
    return keys;
}

void WriteTrigger(int n, int table) {
    static const char* const kEvents[] = {"INSERT", "UPDATE", "DELETE"};
    // n % 3 cycles through INSERT, UPDATE and DELETE. Only DELETE triggers read OLD, since a
    // deleted row has no NEW values. Odd n fires AFTER, even n BEFORE.
    const char* event = kEvents[n % 3];
    const char* row = n % 3 == 2 ? "OLD" : "NEW";
    // The body ends with // because main switches the delimiter before writing any trigger,
    // procedure or function.
    std::printf(
        "CREATE TRIGGER trg%05d %s %s ON %s FOR EACH ROW\nBEGIN\n"
        "  -- remembers the last row touched\n  SET @qv_bench_last = %s.id;\nEND//\n\n",
        n, n % 2 ? "AFTER" : "BEFORE", event, TableName(table).c_str(), row);
}

// Every third event runs once; every fifth is disabled.
void WriteEvent(int n, int tables) {
    const std::string schedule =
        n % 3 == 0 ? "AT '2030-01-01 00:00:00'"
                   : Format("EVERY %d HOUR STARTS '2024-01-01 00:00:00'", 1 + n % 24);
    // The target table 1 + (n * 13) % tables always lies between 1 and tables.
    std::printf(
        "CREATE EVENT ev%05d ON SCHEDULE %s ON COMPLETION PRESERVE %s COMMENT 'synthetic event "
        "%d'\nDO DELETE FROM %s WHERE id < 0;\n\n",
        n, schedule.c_str(), n % 5 == 0 ? "DISABLE" : "ENABLE", n,
        TableName(1 + (n * 13) % tables).c_str());
}

void WriteView(int n, int tables, const std::vector<ForeignKey>& keys) {
    // Every fourth view joins along a recorded key, if there is any. Indexing by n modulo the key
    // count wraps around the list. Other views read a table picked by n * 7.
    if (n % 4 == 0 && !keys.empty()) {
        const ForeignKey& key = keys[static_cast<size_t>(n) % keys.size()];
        std::printf(
            "CREATE VIEW v%05d AS\n  SELECT a.id, a.%s, b.id AS referenced_id\n"
            "  FROM %s a JOIN %s b ON b.id = a.%s;\n\n",
            n, key.column.c_str(), TableName(key.table).c_str(), TableName(key.referenced).c_str(),
            key.column.c_str());
    } else {
        std::printf("CREATE VIEW v%05d AS SELECT * FROM %s WHERE id > %d;\n\n", n,
                    TableName(1 + (n * 7) % tables).c_str(), n);
    }
}

void WriteProcedure(Random& random, int n, int tables) {
    static const char* const kModes[] = {"IN", "OUT", "INOUT"};
    // Zero to six parameters are drawn, so a procedure may have an empty list, as in p00001().
    const int parameters = random.between(0, 6);
    std::string list;
    for (int p = 1; p <= parameters; ++p) {
        if (!list.empty()) list += ", ";
        list += Format("%s p%d ", kModes[random.between(0, 2)], p) + ParameterType(random);
    }
    std::printf(
        "CREATE PROCEDURE p%05d(%s)\nBEGIN\n  -- counts the rows of one table\n"
        "  SELECT COUNT(*) FROM %s WHERE id > %d;\nEND//\n\n",
        n, list.c_str(), TableName(random.between(1, tables)).c_str(), n);
}

void WriteFunction(Random& random, int n) {
    static const char* const kReturns[] = {"int(11)", "varchar(40)", "decimal(12,2)"};
    const int parameters = random.between(1, 4);
    std::string list;
    for (int p = 1; p <= parameters; ++p) {
        if (!list.empty()) list += ", ";
        list += Format("p%d ", p) + ParameterType(random);
    }
    // kind picks both the declared return type and a body of the matching type.
    const int kind = random.between(0, 2);
    std::printf("CREATE FUNCTION f%05d(%s) RETURNS %s\n  DETERMINISTIC\n  RETURN ", n, list.c_str(),
                kReturns[kind]);
    switch (kind) {
        case 0:
            std::printf("%d//\n\n", n);
            break;
        case 1:
            std::printf("CONCAT('f', %d)//\n\n", n);
            break;
        default:
            std::printf("%d.25//\n\n", n);
            break;
    }
}

int Usage() {
    std::fprintf(stderr, "usage: generate_schema [--scale N] [--database NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int scale = 1;
    std::string database = "qv_bench";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc) {
            database = argv[++i];
        } else {
            return Usage();
        }
    }
    // A backtick is rejected because the name is written between backticks in the script.
    if (scale < 1 || database.empty() || database.find('`') != std::string::npos) return Usage();

    // The seed depends on the scale, so each scale gives its own schema, and the same one every
    // time.
    Random random(0x5157u + static_cast<std::uint64_t>(scale));
    const int tables = kTablesPerScale * scale;
    std::printf("-- Synthetic schema, scale %d: generated by bench/generate_schema.\n", scale);
    std::printf("SET NAMES utf8mb4;\nDROP DATABASE IF EXISTS `%s`;\n", database.c_str());
    std::printf("CREATE DATABASE `%s` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;\n",
                database.c_str());
    std::printf("USE `%s`;\n\n", database.c_str());

    std::vector<ForeignKey> keys;
    // Tables are written in order, so every foreign key refers to an earlier table. All keys are
    // collected before any view needs them.
    for (int n = 1; n <= tables; ++n) {
        for (const ForeignKey& key : WriteTable(random, n)) keys.push_back(key);
    }
    // Views and events are single statements ending in a semicolon, so they come before the
    // delimiter changes.
    for (int n = 1; n <= kViewsPerScale * scale; ++n) WriteView(n, tables, keys);
    for (int n = 1; n <= kEventsPerScale * scale; ++n) WriteEvent(n, tables);

    std::printf("DELIMITER //\n\n");
    const int triggers = kTriggersPerScale * scale;
    // Triggers are spread evenly over the tables. With 1,000 tables and 200 triggers, trigger n
    // goes on table 1 + (n - 1) * 5: 1, 6, … 996.
    for (int n = 1; n <= triggers; ++n) WriteTrigger(n, 1 + (n - 1) * tables / triggers);
    for (int n = 1; n <= kProceduresPerScale * scale; ++n) WriteProcedure(random, n, tables);
    for (int n = 1; n <= kFunctionsPerScale * scale; ++n) WriteFunction(random, n);
    // This restores the semicolon as the delimiter after the last routine.
    std::printf("DELIMITER ;\n");
    return 0;
}
