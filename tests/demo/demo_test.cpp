#include "tests/support/test_administration.h"

#include <QProcess>

namespace kzo {
namespace {

using Demo = HostTest;

TEST_F(Demo, HasThreeYearsOfBalancedBookingsAndIsNeverOverwritten)
{
    const auto makeDemo = [&] {
        return QProcess::execute(builtFile("bin/kzodemo"), {"--data", folder.path()});
    };
    ASSERT_EQ(makeDemo(), 0);
    EXPECT_EQ(makeDemo(), 1);
    open("demo");

    EXPECT_THAT(select("select WBATCHID from TRANSACT group by WBATCHID, WLINKEDID"
                       " having sum(FAMOUNT) <> 0"),
                testing::IsEmpty());
    EXPECT_EQ(db().queryValue("select min(DDATE) from TRANSACT").toDate(),
              QDate(QDate::currentDate().year() - 2, 1, 1));
    EXPECT_EQ(db().queryValue("select sum(FDOCAMOUNT - FTAXAMOUNT) from DOCHEAD"
                              " where BPOSTED = 1 and WTYPEID = 10"),
              db().queryValue("select -sum(FAMOUNT) from TRANSACT join ACCOUNT using (WACCOUNTID)"
                              " where SACCOUNTCODE starting with '8'"));

    // The form designer's contact persons and debtor search.
    EXPECT_EQ(select("select count(*) from KZO_EDIT_FIELDS where SFORMNAME = 'CONTACTPERSONEN'"),
              QStringList{"7"});
    EXPECT_EQ(select("select count(*) from KZO_SEARCH_FIELDS where SFORMNAME = 'DEBITEUREN OP"
                     " PLAATS'"),
              QStringList{"3"});
    EXPECT_EQ(db().queryValue("select count(*) from XCONTACTPERSOON"),
              db().queryValue("select count(SCONTACTNAME) from DEBTOR"));
}

} // namespace
} // namespace kzo
