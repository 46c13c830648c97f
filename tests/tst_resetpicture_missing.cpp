// SPDX-License-Identifier: MIT
// Without a picture from the host (no resource ":/style/arrow_back.svg", no
// "icon" search path), the reset button is shown blank: no icon, no text.
// A program of its own, because a compiled-in resource cannot be removed.

#include "reset_picture.h"

#include <QDir>
#include <QFile>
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
    }

    void shouldLeaveButtonBlank_data()
    {
        QTest::addColumn<DisplayType>("dt");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("WGS84") << DisplayType::WGS84;
    }

    void shouldLeaveButtonBlank()
    {
        QFETCH(DisplayType, dt);
        Widget w(dt, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QToolButton* tb = resetButtonOf(w);
        QVERIFY(tb && tb->isVisible());
        QVERIFY(tb->text().isEmpty());
        QVERIFY(tb->icon().isNull() || tb->icon().availableSizes().isEmpty());
        QVERIFY(tb->icon().pixmap(tb->iconSize()).isNull());
        QCOMPARE(resetPicturePixels(w), 0);
    }

    // A picture that was missing is looked up again by the next form, so a
    // host that provides it later gets it shown.
    void pictureProvidedLaterIsShown()
    {
        Widget before(DisplayType::WGS84, nullptr);
        QVERIFY(resetButtonOf(before)->icon().isNull());
        QDir::addSearchPath(QStringLiteral("icon"), QStringLiteral(ZAL_ICON_DIR));
        Widget w(DisplayType::WGS84, nullptr);
        w.setWithResetButton(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!resetButtonOf(w)->icon().isNull());
        QVERIFY(resetPicturePixels(w) >= 20);
        QDir::setSearchPaths(QStringLiteral("icon"), {});
    }
};

QTEST_MAIN(TestResetPictureMissing)
#include "tst_resetpicture_missing.moc"
