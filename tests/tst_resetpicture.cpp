// SPDX-License-Identifier: MIT
// The reset button shows the picture that the host provides: the MGRS form
// takes it from the resource ":/style/arrow_back.svg" (compiled into this
// program), the WGS84 form from "icon:arrow_back.svg" (here the directory of
// the shipped file, registered as the "icon" search path).

#include "reset_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

class TestResetPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/style/arrow_back.svg")));
        QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(ZAL_ICON_DIR));
        QVERIFY(QFile::exists(QStringLiteral("icon:arrow_back.svg")));
    }

    void shouldPaintHostPicture_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("MGRS7") << DisplayType::MGRS7;
        QTest::newRow("WGS84") << DisplayType::WGS84;
    }

    void shouldPaintHostPicture()
    {
        QFETCH(DisplayType, dt);
        Widget w(dt, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QToolButton* tb = resetButtonOf(w);
        QVERIFY(tb && tb->isVisible());
        QVERIFY(!tb->hasFocus());
        QVERIFY(!tb->icon().isNull());
        QVERIFY(!tb->icon().pixmap(tb->iconSize()).isNull());
        const int painted = resetPicturePixels(w);
        QVERIFY2(painted >= 20, qPrintable(QStringLiteral("%1 picture pixels").arg(painted)));
    }

    // The picture is loaded once: every form of a notation shows the same
    // icon, not one read from the file again.
    void formsShareOnePicture_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::addColumn<DisplayType>("other");
        // clang-format off
        QTest::newRow("MGRS5") << DisplayType::MGRS5 << DisplayType::WGS84;
        QTest::newRow("MGRS7") << DisplayType::MGRS7 << DisplayType::WGS84;
        QTest::newRow("WGS84") << DisplayType::WGS84 << DisplayType::MGRS5;
        // clang-format on
    }
    void formsShareOnePicture()
    {
        QFETCH(DisplayType, dt);
        QFETCH(DisplayType, other);
        Widget first(dt, nullptr);
        Widget second(dt, nullptr);
        const qint64 key = resetButtonOf(first)->icon().cacheKey();
        QVERIFY(!resetButtonOf(first)->icon().isNull());
        QCOMPARE(resetButtonOf(second)->icon().cacheKey(), key);
        first.setDisplayType(other);
        QVERIFY(resetButtonOf(first)->icon().cacheKey() != key);
        first.setDisplayType(dt);
        QCOMPARE(resetButtonOf(first)->icon().cacheKey(), key);
    }

    // The host's picture goes before the desktop theme's.
    void hostPictureBeforeTheme_data() { shouldPaintHostPicture_data(); }
    void hostPictureBeforeTheme()
    {
        QFETCH(DisplayType, dt);
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QStringList paths = QIcon::themeSearchPaths();
        const QString name = QIcon::themeName();
        QVERIFY(useGreenTheme(themes.path()));
        Widget w(dt, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int blue = resetPicturePixels(w);
        const int green = buttonPixels(w, isGreen);
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
        QVERIFY2(blue >= 20, qPrintable(QString::number(blue)));
        QCOMPARE(green, 0);
    }

    // A rebuilt form looks the picture up again.
    void rebuiltFormShouldPaintPictureToo()
    {
        Widget w(DisplayType::WGS84, nullptr);
        w.setWithResetButton(true);
        w.setDisplayType(DisplayType::MGRS5);
        w.setDisplayType(DisplayType::WGS84);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(resetPicturePixels(w) >= 20);
    }
};

QTEST_MAIN(TestResetPicture)
#include "tst_resetpicture.moc"
