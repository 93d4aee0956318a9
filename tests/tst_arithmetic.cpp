/*
 * Checks the conversions and arithmetic the test expects. toInteger rounds a double to the nearest
 * integer, with halves going to the even neighbour, and must land in -32768..32767. toLong must
 * fit the full Long range. add and subtract on Integer, Long and float raise a RuntimeError rather
 * than wrap or give an invalid result.
 */
#include "arithmetic.h"
#include "runtimeerror.h"

#include <QTest>

#include <limits>

using namespace forms;

class ArithmeticTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldConvertToNearestIntegerWithHalvesToEven_data();
    void shouldConvertToNearestIntegerWithHalvesToEven();
    void shouldRaiseOverflowOutsideIntegerRange_data();
    void shouldRaiseOverflowOutsideIntegerRange();
    void shouldConvertToLongAcrossItsRange();
    void shouldRaiseOverflowWhenIntegerSumsLeaveTheRange();
    void shouldRaiseOnInvalidFloatingPointResults();
};

void ArithmeticTest::shouldConvertToNearestIntegerWithHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << 10875.0 << 10875;
    QTest::newRow("below half") << 2.4 << 2;
    QTest::newRow("above half") << 2.6 << 3;
    // 10874.5 lies between 10874 and 10875 and goes down to the even 10874, while 10873.5 goes up
    // to that same 10874.
    QTest::newRow("half to even, down") << 10874.5 << 10874;
    QTest::newRow("half to even, up") << 10873.5 << 10874;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("upper end") << 32767.0 << 32767;
    QTest::newRow("upper end, rounded down") << 32767.4 << 32767;
    QTest::newRow("lower end") << -32768.0 << -32768;
    // -32768.5 rounds to the even -32768 and stays in range, unlike -32768.6, which rounds to
    // -32769.
    QTest::newRow("lower end, half to even") << -32768.5 << -32768;
}

void ArithmeticTest::shouldConvertToNearestIntegerWithHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(toInteger(value)), expected);
}

void ArithmeticTest::shouldRaiseOverflowOutsideIntegerRange_data()
{
    QTest::addColumn<double>("value");
    // 32767.5 rounds to the even 32768, one past the top, so it overflows.
    QTest::newRow("just above") << 32767.5;
    QTest::newRow("32768") << 32768.0;
    QTest::newRow("just below") << -32768.6;
    QTest::newRow("far beyond") << 1e12;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    // NaN has no nearest integer and is expected to be reported as Overflow too.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void ArithmeticTest::shouldRaiseOverflowOutsideIntegerRange()
{
    QFETCH(double, value);
    try {
        (void)toInteger(value);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.status(), QStringLiteral("Overflow"));
    }
}

void ArithmeticTest::shouldConvertToLongAcrossItsRange()
{
    QCOMPARE(toLong(32768.0), 32768);
    QCOMPARE(toLong(200000.5), 200000);
    QCOMPARE(toLong(2147483647.0), std::numeric_limits<Long>::max());
    // 2147483648.0 is one above Long's largest value.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, (void)toLong(2147483648.0));
}

void ArithmeticTest::shouldRaiseOverflowWhenIntegerSumsLeaveTheRange()
{
    QCOMPARE(int(add(Integer(32766), Integer(1))), 32767);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, (void)add(Integer(32767), Integer(1)));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, (void)subtract(Integer(-32768), Integer(1)));
    // The sum that overflows as Integer fits once the operands are Long.
    QCOMPARE(add(Long(32767), Long(1)), 32768);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, (void)add(std::numeric_limits<Long>::max(), Long(1)));
}

void ArithmeticTest::shouldRaiseOnInvalidFloatingPointResults()
{
    QCOMPARE(subtract(10875.0f, 1.0f), 10874.0f);
    QVERIFY_THROWS_EXCEPTION(
        RuntimeError, (void)subtract(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()));
    QVERIFY_THROWS_EXCEPTION(RuntimeError,
                             (void)subtract(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
}

QTEST_APPLESS_MAIN(ArithmeticTest)
#include "tst_arithmetic.moc"
