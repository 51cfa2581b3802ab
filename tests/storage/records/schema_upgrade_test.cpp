// The tables are brought up to this version from every earlier one, one step at a time.
#include "records/records_schema.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

TEST(RecordsSchema, EveryVersionHasTheStepThatLeadsToIt) {
    // Raising the version without a step to reach it fails here.
    ASSERT_EQ(records_schema_steps().size(), std::size_t(kRecordsSchemaVersion));
    for (const auto& step : records_schema_steps()) EXPECT_FALSE(step.empty());
}

class SchemaUpgrade : public RecordsTest, public ::testing::WithParamInterface<int> {
protected:
    // A database of this program at an earlier version, as that version left it.
    void make_database_at(int version) {
        RawConnection raw(path());
        raw.exec(QString("PRAGMA application_id = %1").arg(kRecordsApplicationId));
        for (int step = 0; step < version; ++step)
            for (const std::string& statement : records_schema_steps()[step]) raw.exec(QString::fromStdString(statement));
        raw.exec(QString("PRAGMA user_version = %1").arg(version));
        if (version >= 1) raw.exec("INSERT INTO players (name) VALUES ('Kept from before')");
    }
};

TEST_P(SchemaUpgrade, FromAnEarlierVersionKeepsWhatWasThereAndRecordsAsNew) {
    const int version = GetParam();
    make_database_at(version);
    RecordsDatabase db;
    QString message;
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadWrite);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    {
        RawConnection raw(path());
        EXPECT_EQ(raw.value("PRAGMA user_version").toInt(), kRecordsSchemaVersion);
    }
    if (version >= 1) {
        EXPECT_TRUE(db.find_player("Kept from before"));
    }
    ASSERT_TRUE(db.write_match(key_at("after upgrade", "2026-04-01T12:00:00.000Z"), scripted_501_match()));
    EXPECT_EQ(db.match("after upgrade")->match, scripted_501_match());
    EXPECT_FALSE(QFileInfo::exists(path() + ".broken-" + QDate::currentDate().toString(Qt::ISODate)));
}

INSTANTIATE_TEST_SUITE_P(EachEarlierVersion, SchemaUpgrade, ::testing::Range(0, kRecordsSchemaVersion));

}  // namespace
