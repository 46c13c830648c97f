// SPDX-License-Identifier: MIT
// The version header: what a host is compiled against agrees with the
// project's version and with the library it runs with, and the check macro
// orders versions.

#include <ZalCoordWidget/zal_coord_version.h>

#include <QObject>
#include <QString>
#include <QTest>

// Compares the version macros, expanded when this test is compiled, with the configured project
// version and with the string the linked library returns at run time. It then checks that packed
// version numbers order as plain integers, one byte each for minor and patch.
class TestVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerShouldMatchProjectAndLibrary()
    {
        // ZAL_PROJECT_VERSION: the project version that CMake configured.
        QCOMPARE(QString::fromLatin1(ZALCOORDWIDGET_VERSION_STRING), QStringLiteral(ZAL_PROJECT_VERSION));
        // This string comes from the library itself, so a header and a library of different
        // versions are told apart.
        QCOMPARE(QString::fromLatin1(ZalCoordTrans::libraryVersion()), QStringLiteral(ZAL_PROJECT_VERSION));
        const QString parts = QStringLiteral("%1.%2.%3")
                                  .arg(ZALCOORDWIDGET_VERSION_MAJOR)
                                  .arg(ZALCOORDWIDGET_VERSION_MINOR)
                                  .arg(ZALCOORDWIDGET_VERSION_PATCH);
        QCOMPARE(parts, QStringLiteral(ZAL_PROJECT_VERSION));
        // Major starts at bit 16, minor at bit 8 and patch at bit 0: 1.2.3 would be 0x010203.
        QCOMPARE(ZALCOORDWIDGET_VERSION, (ZALCOORDWIDGET_VERSION_MAJOR << 16) | (ZALCOORDWIDGET_VERSION_MINOR << 8)
                                             | ZALCOORDWIDGET_VERSION_PATCH);
#if ZALCOORDWIDGET_VERSION < ZALCOORDWIDGET_VERSION_CHECK(1, 0, 0)
        // Compiled in only if the condition holds, which also shows that both macros work in an
        // #if.
        QFAIL("the preprocessor sees a version before 1.0.0");
#endif
    }

    void checkMacroShouldOrderVersions_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("higher");
        QTest::newRow("patch") << ZALCOORDWIDGET_VERSION_CHECK(1, 0, 0) << ZALCOORDWIDGET_VERSION_CHECK(1, 0, 1);
        // 255 is the most a byte can hold: 0x0100ff is still below 0x010100.
        QTest::newRow("minor over patch")
            << ZALCOORDWIDGET_VERSION_CHECK(1, 0, 255) << ZALCOORDWIDGET_VERSION_CHECK(1, 1, 0);
        QTest::newRow("major over minor")
            << ZALCOORDWIDGET_VERSION_CHECK(1, 255, 255) << ZALCOORDWIDGET_VERSION_CHECK(2, 0, 0);
        // 0x020900 is below 0x020a00, whereas a comparison as text would put "2.10" before "2.9".
        QTest::newRow("two-digit minor") << ZALCOORDWIDGET_VERSION_CHECK(2, 9, 0) << ZALCOORDWIDGET_VERSION_CHECK(2, 10, 0);
        QTest::newRow("this version over 0.x")
            << ZALCOORDWIDGET_VERSION_CHECK(0, 99, 99) << ZALCOORDWIDGET_VERSION;
        QTest::newRow("next major over this version")
            << ZALCOORDWIDGET_VERSION << ZALCOORDWIDGET_VERSION_CHECK(ZALCOORDWIDGET_VERSION_MAJOR + 1, 0, 0);
    }

    void checkMacroShouldOrderVersions()
    {
        QFETCH(int, lower);
        QFETCH(int, higher);
        QVERIFY2(lower < higher, qPrintable(QStringLiteral("0x%1 < 0x%2").arg(lower, 0, 16).arg(higher, 0, 16)));
    }

    // The macro's arguments may be expressions.
    void checkMacroShouldTakeExpressions()
    {
        // The arguments come to 2, 4 and 2, one byte each.
        QCOMPARE(ZALCOORDWIDGET_VERSION_CHECK(1 + 1, 2 * 2, 3 - 1), 0x020402);
    }
};

// No application object is created, as none of these checks needs one.
QTEST_APPLESS_MAIN(TestVersion)
#include "tst_version.moc"
