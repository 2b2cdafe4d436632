// A DataStoreTransaction keeps all of its statements or none, on its own and inside a batch.

#include <gtest/gtest.h>

#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane {
namespace {

// Reads t_Tables through the given store and joins the sorted names into one text; rows 'c' and
// 'a' give "a,c", the form Case::kept is written in.
QString TableNames(DataStoreClass& dataStore) {
    return dataStore.ExecuteSQLReturnSingleValue(
        "SELECT group_concat(TableName, ',') AS names FROM (SELECT TableName FROM t_Tables "
        "ORDER BY TableName)",
        "names");
}

// Every case stores 'a' before the transaction and 'c' after it, so only 'b', written inside it,
// depends on the case; 'a' and 'c' must be kept even when the transaction is dropped.
TEST(DataStoreTransactionTest, KeepsAllOrNothing) {
    struct Case {
        const char* name;
        bool insideBatch;
        bool failInside;
        bool commit;
        const char* kept;  // the table names stored afterwards
    };
    const Case cases[] = {
        {"committed", false, false, true, "a,b,c"},
        {"a statement failed", false, true, true, "a,c"},
        {"ended without commit", false, false, false, "a,c"},
        {"committed inside a batch", true, false, true, "a,b,c"},
        {"a statement failed inside a batch", true, true, true, "a,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestContext test;
        DataStoreClass dataStore = ConnectedDataStore(test.dataStore());
        {
            std::optional<DataStoreBatch> batch;
            // The outer batch, when there is one, ends with this block, before WriteFailed is
            // read.
            if (c.insideBatch) batch.emplace(dataStore);
            ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('a')"));
            {
                DataStoreTransaction transaction(dataStore);
                ASSERT_TRUE(transaction.begun());
                EXPECT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('b')"));
                // A batch inside the transaction does not commit it early.
                { const DataStoreBatch inner(dataStore); }
                if (c.failInside) {
                    EXPECT_FALSE(dataStore.ExecuteSQL("DELETE FROM t_Missing"));
                }
                if (c.commit) {
                    // A failed statement makes commit return false and drops 'b' along with it.
                    EXPECT_EQ(transaction.commit(), !c.failInside);
                }
            }
            ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('c')"));
        }
        // The failed DELETE stays recorded after both the transaction and the batch have ended.
        EXPECT_EQ(dataStore.WriteFailed(), c.failInside);
        // What a fresh connection to the file sees.
        test.dataStore().connections().closeAll();
        // With every connection closed, this read comes through a new connection, so only what
        // reached the file is counted.
        EXPECT_EQ(TableNames(dataStore), c.kept);
    }
}

TEST(DataStoreTransactionTest, AMissingDataStoreIsReportedAndTheTransactionDoesNotBegin) {
    testing::TestContext test(false);
    DataStoreClass dataStore = ConnectedDataStore(test.dataStore());
    DataStoreTransaction transaction(dataStore);
    // With no DataStore the transaction never begins, and commit on it returns false.
    EXPECT_FALSE(transaction.begun());
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(test.display().statuses, QStringList{"Cannot open the DataStore"});
    EXPECT_FALSE(test.display().errorsBox.isEmpty());
}

}  // namespace
}  // namespace quorvane
