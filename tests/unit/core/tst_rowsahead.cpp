// Rows made before their records: blank rows while holding, filled in place when the holding ends.
#include "core/RowsAheadModel.h"
#include "xml/ElementListModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Row i gets id i and hours i + 1, so the first record reads "0" and "1.00" and the two roles
// cannot be mistaken for each other. Zero gives an empty list.
XmlRecordList days(int n)
{
    XmlRecordList list;
    for (int i = 0; i < n; ++i)
        list.append(XmlRecord::fromString(QStringLiteral("<day><id>%1</id><hours>%2.00</hours></day>").arg(i).arg(i + 1)));
    return list;
}
// Looks the role number up by its name; -1 when the model has no such role.
int role(const QAbstractItemModel& m, const char* name) { return m.roleNames().key(name, -1); }
QString text(const QAbstractItemModel& m, int row, const char* name) { return m.data(m.index(row, 0), role(m, name)).toString(); }
// The model offers this role by itself; the tests never name it in setRoles.
bool blank(const QAbstractItemModel& m, int row) { return m.data(m.index(row, 0), role(m, "heldBlank")).toBool(); }
}

class RowsAheadTest : public QObject {
    Q_OBJECT
private slots:
    void releaseFillsTheHeldRowsInPlace_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("changed"); // rows filled in place
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        // The first 5 of 31 records fill the held rows and the other 26 are inserted after them.
        QTest::newRow("more records than rows held") << 5 << 31 << 5 << 26 << 0;
        // Of 12 held rows, 7 take a record and the 5 left over are removed.
        QTest::newRow("fewer records") << 12 << 7 << 7 << 0 << 5;
        QTest::newRow("as many") << 7 << 7 << 7 << 0 << 0;
        // Nothing to fill, so all six blank rows go.
        QTest::newRow("no timesheet") << 6 << 0 << 0 << 0 << 6;
    }
    void releaseFillsTheHeldRowsInPlace()
    {
        QFETCH(int, held);
        QFETCH(int, records);
        QFETCH(int, changed);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        ElementListModel source({ QStringLiteral("id"), QStringLiteral("hours") });
        RowsAheadModel rows;
        // "record" stands for the whole record and "missing" for a role the source does not have.
        rows.setRoles({ QStringLiteral("hours"), QStringLiteral("record"), QStringLiteral("missing") });
        rows.setHolding(true);
        rows.setHeldRows(held);
        // Before any source: the blank rows a view makes ahead.
        QCOMPARE(rows.rowCount(), held);
        // rowCount includes the blank rows a view has to lay out; count tells how many real
        // records there are.
        QCOMPARE(rows.count(), 0);
        QVERIFY(held == 0 || blank(rows, 0));
        rows.setSource(&source);
        // A source without records takes none of the held rows away.
        QCOMPARE(rows.rowCount(), held);

        // The spies start after the set-up but before both the loading and the release, so signals
        // sent by either step are counted.
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy data(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy counts(&rows, &RowsAheadModel::countChanged);
        source.setRecords(days(records));
        rows.setHolding(false);

        // A reset would make a view throw away the rows it built ahead.
        QCOMPARE(resets.count(), 0);
        int filled = 0;
        // The change may be reported in several pieces, so the highest last row counts. Rows start
        // at 0, hence the + 1; without a signal the result stays 0.
        for (const QList<QVariant>& args : std::as_const(data))
            filled = std::max(filled, args.at(1).value<QModelIndex>().row() + 1);
        QCOMPARE(filled, changed);
        int in = 0, out = 0;
        // The arguments are parent, first and last row, both ends included: rows 5 to 30 make 26.
        for (const QList<QVariant>& args : std::as_const(inserts))
            in += args.at(2).toInt() - args.at(1).toInt() + 1;
        for (const QList<QVariant>& args : std::as_const(removes))
            out += args.at(2).toInt() - args.at(1).toInt() + 1;
        QCOMPARE(in, inserted);
        QCOMPARE(out, removed);
        QCOMPARE(rows.rowCount(), records);
        QCOMPARE(rows.count(), records);
        // The count goes from 0 to its final value in one step; with no records it stays 0 and
        // nothing is announced.
        QCOMPARE(counts.count(), records > 0 ? 1 : 0);
        for (int i = 0; i < records; ++i) {
            QVERIFY(!blank(rows, i));
            QCOMPARE(text(rows, i, "hours"), QStringLiteral("%1.00").arg(i + 1));
            // The whole record must sit in the right row too, not just the single texts taken from
            // it.
            QCOMPARE(rows.data(rows.index(i, 0), role(rows, "record")).value<XmlRecord>().childText(QStringLiteral("id")), QString::number(i));
            QCOMPARE(text(rows, i, "missing"), QString());
        }
    }

    // A view that sizes itself on the way (a pushed view) must not lose the rows it made.
    void heldRowsNeverShrinkWhileHolding()
    {
        RowsAheadModel rows;
        rows.setRoles({ QStringLiteral("hours") });
        rows.setHolding(true);
        rows.setHeldRows(10);
        QSignalSpy removes(&rows, &QAbstractItemModel::rowsRemoved);
        // Smaller numbers are ignored while holding: after 10, neither 0 nor 4 removes a row,
        // while 12 further down adds two.
        rows.setHeldRows(0);
        rows.setHeldRows(4);
        QCOMPARE(removes.count(), 0);
        QCOMPARE(rows.rowCount(), 10);
        rows.setHeldRows(12);
        QCOMPARE(rows.rowCount(), 12);
    }

    // Once released, a reload of the source is a reset, as before: the view goes back to its top.
    void laterReloadsAreResets()
    {
        ElementListModel source({ QStringLiteral("hours") });
        RowsAheadModel rows;
        rows.setRoles({ QStringLiteral("hours") });
        // Holding was never switched on here, so the model follows the source from the start.
        rows.setSource(&source);
        source.setRecords(days(7));
        QCOMPARE(rows.rowCount(), 7);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        // Going from 7 to 31 rows would be insertions at the end of a holding; here it must be a
        // single reset.
        source.setRecords(days(31));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(rows.rowCount(), 31);
        // The last row, index 30, shows that the new records are really read.
        QCOMPARE(text(rows, 30, "hours"), QStringLiteral("31.00"));
        source.replaceRecords(days(3));
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(text(rows, 2, "hours"), QStringLiteral("3.00"));
        { // A source that goes away leaves no rows behind.
            // Made on the heap so that it can be deleted while the model still uses it.
            auto* gone = new ElementListModel({ QStringLiteral("hours") });
            gone->setRecords(days(4));
            rows.setSource(gone);
            QCOMPARE(rows.rowCount(), 4);
            // The model is not told beforehand; it must notice the deletion itself and not read
            // from the old source again.
            delete gone;
            QCOMPARE(rows.rowCount(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(RowsAheadTest)
#include "tst_rowsahead.moc"
