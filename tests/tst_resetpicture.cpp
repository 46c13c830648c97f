// SPDX-License-Identifier: MIT
// The reset button shows the picture that the host provides: the MGRS form
// takes it from the resource ":/style/arrow_back.svg" (compiled into this
// program), the WGS84 form from "icon:arrow_back.svg" (here the directory of
// the shipped file, registered as the "icon" search path).

#include "reset_picture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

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

    // The picture is read when the button is first drawn: a form whose reset
    // button stays hidden (the default) opens no picture file. Watched with
    // inotify on the directory of the "icon" search path (WGS84); runs first,
    // before any form of this program has drawn the picture.
    void hiddenButtonReadsNoPicture()
    {
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(inotify_add_watch(fd, ZAL_ICON_DIR, IN_OPEN) >= 0);
        const auto opened = [fd] {
            int opens = 0;
            alignas(inotify_event) char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                for (char* p = buffer; p < buffer + n;) {
                    const auto* ev = reinterpret_cast<const inotify_event*>(p);
                    if (ev->len > 0 && qstrcmp(ev->name, "arrow_back.svg") == 0)
                        ++opens;
                    p += sizeof(inotify_event) + ev->len;
                }
            }
            return opens;
        };

        Widget w(DisplayType::WGS84, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        w.grab();
        QCOMPARE(opened(), 0);

        w.setWithResetButton(true);
        QVERIFY(resetPicturePixels(w) >= 20);
        QVERIFY(opened() > 0); // the watch sees the file being read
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
