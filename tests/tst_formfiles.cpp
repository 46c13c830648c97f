// SPDX-License-Identifier: MIT
// Every notation's form file, set up on the coordinate widget itself: its
// row (horizontalLayout) is the widget's layout and holds the form file's
// controls, in the file's order, as the widget's own children; the widget
// takes the file's size and, unnamed, the form's name; the fields of the
// form stand in the row in the order of their descriptions. Rows are made
// for every display type the enumeration has.

#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMetaEnum>
#include <QTest>
#include <QXmlStreamReader>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

// What a form file sets up: its top widget's name and size (none when the
// file gives none), its layout's class and name, and the controls in order.
struct FormFile
{
    QString name;
    QSize size;
    QString layoutClass;
    QString layoutName;
    QStringList controls;
    bool bRead = false;
};

FormFile readFormFile(const QString& path)
{
    FormFile f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    QXmlStreamReader xml(&file);
    int widgetDepth = 0;
    bool bInGeometry = false; // the top widget's geometry property
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (xml.name() == QLatin1String("widget")) {
                if (++widgetDepth == 1)
                    f.name = name;
                else
                    f.controls << name;
            } else if (xml.name() == QLatin1String("layout") && f.layoutName.isEmpty()) {
                f.layoutClass = xml.attributes().value(QLatin1String("class")).toString();
                f.layoutName = name;
            } else if (widgetDepth == 1 && xml.name() == QLatin1String("property")) {
                bInGeometry = name == QLatin1String("geometry");
            } else if (bInGeometry && xml.name() == QLatin1String("width")) {
                f.size.setWidth(xml.readElementText().toInt());
            } else if (bInGeometry && xml.name() == QLatin1String("height")) {
                f.size.setHeight(xml.readElementText().toInt());
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("widget"))
                --widgetDepth;
            else if (xml.name() == QLatin1String("property"))
                bInGeometry = false;
        }
    }
    f.bRead = !xml.hasError() && !f.name.isEmpty();
    return f;
}

// The form file of each display type and the name it gives an unnamed widget.
struct Form
{
    const char* file;
    const char* name;
};
Form formOf(DisplayType dt)
{
    switch (dt) {
    case DisplayType::MGRS5:
    case DisplayType::MGRS7:
        return {"zal_coord_widget_mgrs.ui", "Mgrs"};
    case DisplayType::UTM:
        return {"zal_coord_widget_utm.ui", "Utm"};
    case DisplayType::WGS84:
        return {"zal_coord_widget_wgs84.ui", "Wgs84"};
    case DisplayType::DMS:
        return {"zal_coord_widget_dms.ui", "Dms"};
    case DisplayType::DDM:
        return {"zal_coord_widget_dms.ui", "Ddm"};
    }
    return {nullptr, nullptr};
}

QStringList rowNames(QLayout* row)
{
    QStringList names;
    for (int k = 0; k < row->count(); ++k) {
        if (QWidget* w = row->itemAt(k)->widget())
            names << w->objectName();
    }
    return names;
}

} // namespace

class TestFormFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formFileIsSetUpOnTheWidget_data()
    {
        QTest::addColumn<DisplayType>("displayType");
        const QMetaEnum types = QMetaEnum::fromType<DisplayType>();
        for (int k = 0; k < types.keyCount(); ++k) {
            if (QByteArray(types.key(k)) != "MGRS") // the alias of MGRS5
                QTest::addRow("%s", types.key(k)) << DisplayType(types.value(k));
        }
    }
    void formFileIsSetUpOnTheWidget()
    {
        QFETCH(DisplayType, displayType);
        const Form form = formOf(displayType);
        QVERIFY2(form.file, "a display type without a form file");
        const FormFile file = readFormFile(QStringLiteral(ZAL_FORMS_DIR "/") + QLatin1String(form.file));
        QVERIFY2(file.bRead, form.file);

        Widget w(displayType, nullptr);
        QCOMPARE(w.objectName(), QLatin1String(form.name));
        if (file.size.isValid())
            QCOMPARE(w.size(), file.size);

        auto* row = qobject_cast<QHBoxLayout*>(w.layout());
        QVERIFY(row);
        QCOMPARE(row->objectName(), file.layoutName);
        QCOMPARE(QLatin1String(row->metaObject()->className()), file.layoutClass);
        QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));

        // The controls of the file, in its order (DDM: without the seconds).
        QStringList expected = file.controls;
        if (displayType == DisplayType::DDM)
            expected.removeIf([](const QString& n) { return n.endsWith(QLatin1String("Sec")); });
        QCOMPARE(rowNames(row), expected);
        // The widget's own children, and no others: no container between.
        const QList<QWidget*> children = w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList childNames;
        for (QWidget* c : children)
            childNames << c->objectName();
        childNames.sort();
        expected.sort();
        QCOMPARE(childNames, expected);

        // The fields, as the form describes them, stand in the row in order.
        auto* editor = qobject_cast<ZalCoordWidget::FormEditor*>(
            ZalCoordWidget::ZalCoordWidgetPrivate::get(&w)->m_inputWidgetHandler);
        QVERIFY(editor);
        QVERIFY(editor->fieldCount() > 0);
        int last = -1;
        for (int i = 0; i < editor->fieldCount(); ++i) {
            const int at = row->indexOf(editor->fieldWidget(i));
            QVERIFY2(at > last, qPrintable(editor->fieldWidget(i)->objectName()));
            last = at;
        }
    }

    // A rebuilt form leaves exactly its own controls and one layout; a name
    // the host gave stays.
    void switchingLeavesOneForm_data() { formFileIsSetUpOnTheWidget_data(); }
    void switchingLeavesOneForm()
    {
        QFETCH(DisplayType, displayType);
        Widget w(DisplayType::WGS84, nullptr);
        w.setObjectName(QStringLiteral("hostName"));
        w.setDisplayType(displayType == DisplayType::WGS84 ? DisplayType::MGRS5 : displayType);
        w.setDisplayType(displayType);
        QCOMPARE(w.objectName(), QStringLiteral("hostName"));
        QVERIFY(w.layout());
        QCOMPARE(w.findChildren<QLayout*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        const QStringList row = rowNames(w.layout());
        QCOMPARE(w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), row.size());
    }
};

QTEST_MAIN(TestFormFiles)
#include "tst_formfiles.moc"
