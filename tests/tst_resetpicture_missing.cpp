// SPDX-License-Identifier: MIT
// Without a picture from the host (no resource ":/style/arrow_back.svg", no
// "icon" search path), the reset button shows the desktop theme's
// "edit-undo", else the library's own picture: never a blank button. The
// picture is looked up when the button is first drawn. A program of its own,
// because a compiled-in resource cannot be removed.

#include "reset_picture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

class TestResetPictureMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!QFile::exists(QStringLiteral(":/style/arrow_back.svg")));
        QVERIFY(QDir::searchPaths(QStringLiteral("icon")).isEmpty());
        QVERIFY(m_themes.isValid());
        noTheme();
    }

    // Neither the host nor a theme: the library's own picture (the blue arrow).
    void shouldShowOwnPicture_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("WGS84") << DisplayType::WGS84;
    }
    void shouldShowOwnPicture()
    {
        QFETCH(DisplayType, dt);
        Widget w(dt, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QToolButton* tb = resetButtonOf(w);
        QVERIFY(tb && tb->isVisible());
        QVERIFY(!tb->icon().isNull());
        QVERIFY(!tb->icon().pixmap(tb->iconSize()).isNull());
        const int painted = resetPicturePixels(w);
        QVERIFY2(painted >= 20, qPrintable(QStringLiteral("%1 picture pixels").arg(painted)));
        // Also mirrored in right-to-left layouts.
        w.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(resetPicturePixels(w) >= 20);
    }

    // A desktop theme with "edit-undo" goes before the library's own picture.
    void shouldShowThemePicture_data() { shouldShowOwnPicture_data(); }
    void shouldShowThemePicture()
    {
        QFETCH(DisplayType, dt);
        QVERIFY(useGreenTheme(m_themes.path()));

        Widget w(dt, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int green = buttonPixels(w, isGreen);
        const int blue = resetPicturePixels(w);
        noTheme();
        QVERIFY2(green >= 100, qPrintable(QStringLiteral("%1 theme picture pixels").arg(green)));
        QCOMPARE(blue, 0);
    }

    // The picture is looked up when the button is drawn: a host that
    // provides it after the widget was made, while the button was hidden,
    // gets it shown; a form that had to do without looks it up again.
    void hostPictureGoesFirstWhenShown()
    {
        QTemporaryDir host;
        QVERIFY(host.isValid());
        QDir::addSearchPath(QStringLiteral("icon"), host.path());
        QVERIFY(!QFile::exists(QStringLiteral("icon:arrow_back.svg")));

        Widget hidden(DisplayType::WGS84, nullptr);
        hidden.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QVERIFY(!resetButtonOf(hidden)->isVisible());
        Widget without(DisplayType::WGS84, nullptr);
        without.setWithResetButton(true);
        without.show();
        QVERIFY(QTest::qWaitForWindowExposed(&without));
        QVERIFY(resetPicturePixels(without) >= 20); // the library's own, for now

        QVERIFY(writeFile(host.path() + QStringLiteral("/arrow_back.svg"), squareSvg("#e00000")));
        hidden.setWithResetButton(true);
        QVERIFY(resetButtonOf(hidden)->isVisible());
        QVERIFY2(buttonPixels(hidden, isRed) >= 100, "the host's picture, looked up once shown");
        QCOMPARE(resetPicturePixels(hidden), 0);

        // The form that did without shows it too once drawn again.
        QVERIFY(buttonPixels(without, isRed) >= 100);

        Widget later(DisplayType::WGS84, nullptr);
        later.setWithResetButton(true);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QVERIFY(buttonPixels(later, isRed) >= 100);
        QDir::setSearchPaths(QStringLiteral("icon"), {});
    }

private:
    // No desktop theme can give "edit-undo" (the system's themes stay out).
    void noTheme()
    {
        QIcon::setThemeSearchPaths({m_themes.path()});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("zal-no-theme"));
        QIcon::setFallbackThemeName(QStringLiteral("zal-no-theme"));
        QVERIFY(QIcon::fromTheme(QStringLiteral("edit-undo")).isNull());
    }

    QTemporaryDir m_themes;
};

QTEST_MAIN(TestResetPictureMissing)
#include "tst_resetpicture_missing.moc"
