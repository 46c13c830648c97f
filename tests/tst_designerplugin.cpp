// SPDX-License-Identifier: MIT
// Tests of the Qt Designer plugin: it loads as Designer loads it, describes the
// widget the way uic needs it, and creates a working coordinate widget whose
// four properties can be edited through the property system.

#include "reset_picture.h"
#include "zal_coord_widget.h"

#include <QDomDocument>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

// The tests share one plugin instance, which initTestCase loads; if that fails, QTest runs none of
// the others. Each test creates its own widgets through m_iface.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private:
    QPluginLoader m_loader {QStringLiteral(ZAL_DESIGNER_PLUGIN)};
    // Null until initTestCase has run. It points to the loader's root object, which belongs to the
    // loader, so no test may delete it.
    QDesignerCustomWidgetInterface* m_iface = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        QCOMPARE(m_loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
        // The cast gives null if the plugin's root object does not declare this interface, even
        // when the library itself has loaded.
        m_iface = qobject_cast<QDesignerCustomWidgetInterface*>(m_loader.instance());
        QVERIFY(m_iface);
    }

    void shouldDescribeWidgetForDesignerAndUic()
    {
        QCOMPARE(m_iface->name(), QStringLiteral("ZalCoordWidget::ZalCoordWidget"));
        QCOMPARE(m_iface->group(), QStringLiteral("Input Widgets"));
        QCOMPARE(m_iface->includeFile(), QStringLiteral("zal_coord_widget.h"));
        QVERIFY(!m_iface->isContainer());
        QVERIFY(!m_iface->toolTip().isEmpty());

        // This needs an instance that nobody has initialized yet. As the instance is shared, a
        // call of initialize() in an earlier test would make this line fail.
        QVERIFY(!m_iface->isInitialized());
        m_iface->initialize(nullptr);
        QVERIFY(m_iface->isInitialized());

        // The form snippet names the same class, a QWidget, with the same header.
        QDomDocument dom;
        QVERIFY(dom.setContent(m_iface->domXml()));
        // A missing element comes back as a null element whose attributes and text are empty, so a
        // gap in the XML ends in a failed comparison and not in a crash. The same holds for the
        // chain of calls below.
        const QDomElement widget = dom.documentElement().firstChildElement(QStringLiteral("widget"));
        QCOMPARE(widget.attribute(QStringLiteral("class")), m_iface->name());
        QVERIFY(!widget.attribute(QStringLiteral("name")).isEmpty());
        const QDomElement custom = dom.documentElement()
                                       .firstChildElement(QStringLiteral("customwidgets"))
                                       .firstChildElement(QStringLiteral("customwidget"));
        QCOMPARE(custom.firstChildElement(QStringLiteral("class")).text(), m_iface->name());
        QCOMPARE(custom.firstChildElement(QStringLiteral("extends")).text(), QStringLiteral("QWidget"));
        QCOMPARE(custom.firstChildElement(QStringLiteral("header")).text(), m_iface->includeFile());
    }

    void createdWidgetShouldWork()
    {
        QWidget parent;
        QWidget* created = m_iface->createWidget(&parent);
        // The parent on the stack owns the created widget and deletes it, so this test must not.
        QCOMPARE(created->parent(), &parent);
        QCOMPARE(created->metaObject()->className(), "ZalCoordWidget::ZalCoordWidget");
        // The class name can match while this cast fails: qobject_cast compares the meta-objects
        // themselves, so the program and the plugin have to share one copy of the widget class.
        auto* w = qobject_cast<Widget*>(created);
        QVERIFY(w);

        const QPointF pos(8.6821 * ZalCoordTrans::deg2rad(), 50.1109 * ZalCoordTrans::deg2rad());
        QSignalSpy changed(w, &Widget::coordinateChanged);
        w->setCoordinate(pos);
        QCOMPARE(changed.size(), 1);
        // MGRS5 holds the position to within the metre square it names.
        QVERIFY(qAbs(w->coordinate().x() - pos.x()) < 1e-6);
        // A millionth of a radian is about 6.4 m along a meridian and about 4 m along the parallel
        // at 50° north, so rounding to a metre stays inside the limit.
        QVERIFY(qAbs(w->coordinate().y() - pos.y()) < 1e-6);
    }

    void iconShouldBeOwnPicture()
    {
        const QIcon icon = m_iface->icon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(QSize(22, 22)).toImage();
        // An icon may return a smaller pixmap than requested, and the threshold below assumes the
        // full 22 by 22 pixels.
        QCOMPARE(image.size(), QSize(22, 22));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        // 22 * 22 / 3 is 161 in integer arithmetic, so at least 162 of the 484 pixels must be more
        // than half opaque. An empty or nearly transparent icon fails.
        QVERIFY2(opaque > 22 * 22 / 3, qPrintable(QString::number(opaque)));
    }

    // The widget Designer shows finds the reset picture in both notations,
    // though this program, like Designer, provides none itself.
    void previewShouldShowResetPicture_data()
    {
        QTest::addColumn<DisplayType>("displayType");
        QTest::newRow("MGRS5") << DisplayType::MGRS5;
        QTest::newRow("WGS84") << DisplayType::WGS84;
    }
    void previewShouldShowResetPicture()
    {
        QFETCH(DisplayType, displayType);
        // Static because the message handler is a plain function pointer: its lambda cannot
        // capture, but it can use a static variable. The list therefore outlives a row and is
        // cleared for the next one.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
                // Messages of other categories are dropped while this handler is installed.
                if (qstrcmp(ctx.category, "qt.svg") == 0)
                    warnings << msg;
            });
        // Without a parent the widget belongs to the caller, so the unique_ptr deletes it, also
        // when a check returns early.
        std::unique_ptr<QWidget> created(m_iface->createWidget(nullptr));
        auto* w = qobject_cast<Widget*>(created.get());
        QVERIFY(w);
        w->setDisplayType(displayType);
        w->setWithResetButton(true);
        w->show();
        const int pixels = resetPicturePixels(*w);
        // Put back before the two checks below, since a failing check leaves the slot at once.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        QVERIFY2(pixels > 20, qPrintable(QString::number(pixels)));
    }

    // Designer's property editor reads and writes properties by name.
    void propertiesShouldBeEditableByName()
    {
        std::unique_ptr<QWidget> w(m_iface->createWidget(nullptr));
        const QMetaObject* mo = w->metaObject();
        for (const char* name : {"displayType", "withResetButton", "showToolTip", "mgrsSquareEditable", "readOnly"}) {
            // An unknown name gives index -1 and thus an invalid property, which the isValid()
            // check reports together with the name.
            const QMetaProperty p = mo->property(mo->indexOfProperty(name));
            QVERIFY2(p.isValid() && p.isDesignable() && p.isWritable() && p.isStored(), name);
        }

        // setProperty() returns true only for a declared property; an unknown name would become a
        // dynamic property and return false.
        QVERIFY(w->setProperty("displayType", QVariant::fromValue(DisplayType::WGS84)));
        QCOMPARE(w->property("displayType").value<DisplayType>(), DisplayType::WGS84);
        // Finding the latitude label shows that the fields were built anew for WGS84, and not just
        // the stored value changed.
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblLat")));
        // The enumeration also takes its key, as a form file stores it.
        QVERIFY(w->setProperty("displayType", QStringLiteral("MGRS7")));
        QCOMPARE(w->property("displayType").value<DisplayType>(), DisplayType::MGRS7);

        for (const char* name : {"withResetButton", "showToolTip", "mgrsSquareEditable", "readOnly"}) {
            const bool before = w->property(name).toBool();
            // Flipping the current value instead of writing a fixed one makes sure that there is a
            // change to see, whatever the default is.
            QVERIFY(w->setProperty(name, !before));
            QCOMPARE(w->property(name).toBool(), !before);
        }
        // The preview's fields follow readOnly.
        w->setProperty("readOnly", true);
        // findChildren() searches the whole tree, so the line edit inside an editable combo box
        // has to be read-only too.
        for (QLineEdit* le : w->findChildren<QLineEdit*>())
            QVERIFY(le->isReadOnly());
    }
};

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
