// SPDX-License-Identifier: MIT
// Every notation's form file, set up on the coordinate widget itself: its
// row (horizontalLayout) is the widget's layout and holds the form file's
// controls, in the file's order, as the widget's own children; the widget
// takes the file's size and, unnamed, the form's name; the fields of the
// form stand in the row in the order of their descriptions. Rows are made
// for every display type the enumeration has.

#include "zal_coord_widget.h"
#include "zal_coord_widget_p.h"
#include "zal_display_types.h"

#include <QDir>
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

// The library's form file of that class, as it stands in the sources.
FormFile sourceFormFile(const QString& className)
{
    const QDir dir(QStringLiteral(ZAL_FORMS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("<class>" + className.toUtf8() + "</class>"))
            return readFormFile(dir.filePath(name));
    }
    return {};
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
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes())
            QTest::addRow("%s", t.key.constData()) << t.type;
    }
    void formFileIsSetUpOnTheWidget()
    {
        QFETCH(DisplayType, displayType);
        const ZalCoordWidget::NotationDefinition* notation = ZalCoordWidget::notationDefinition(int(displayType));
        QVERIFY2(notation, "a display type without a notation");
        const FormFile file = sourceFormFile(notation->formFile);
        QVERIFY2(file.bRead, qPrintable(notation->formFile));

        Widget w(displayType, nullptr);
        QCOMPARE(w.objectName(), notation->formName);
        if (file.size.isValid())
            QCOMPARE(w.size(), file.size);

        auto* row = qobject_cast<QHBoxLayout*>(w.layout());
        QVERIFY(row);
        QCOMPARE(row->objectName(), file.layoutName);
        QCOMPARE(QLatin1String(row->metaObject()->className()), file.layoutClass);
        QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));

        // The controls of the file, in its order, but those the notation has
        // not (DDM: the seconds).
        QStringList expected = file.controls;
        for (const QString& dropped : notation->dropped)
            QVERIFY2(expected.removeOne(dropped), qPrintable(dropped));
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
        QCOMPARE(editor->fieldCount(), notation->fields.size());
        int last = -1;
        for (int i = 0; i < editor->fieldCount(); ++i) {
            const ZalCoordWidget::FieldDefinition& f = notation->fields.at(i);
            QCOMPARE(editor->fieldWidget(i)->objectName(), f.control);
            const int at = row->indexOf(editor->fieldWidget(i));
            QVERIFY2(at > last, qPrintable(f.control));
            last = at;
            // A field's label stands right before it, its unit sign right after.
            if (!f.label.isEmpty())
                QCOMPARE(rowNames(row).value(rowNames(row).indexOf(f.control) - 1), f.label);
            if (!f.unit.isEmpty())
                QCOMPARE(rowNames(row).value(rowNames(row).indexOf(f.control) + 1), f.unit);
        }
    }

    // The notations are the display types, value for value, and each reads
    // its texts from the form file as it stands in the sources.
    void notationsAreTheDisplayTypes()
    {
        QStringList keys, expectedKeys;
        for (const ZalCoordWidget::NotationDefinition& n : ZalCoordWidget::notationDefinitions())
            keys << QStringLiteral("%1=%2").arg(QLatin1String(n.key)).arg(n.displayType);
        for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes())
            expectedKeys << QStringLiteral("%1=%2").arg(QLatin1String(t.key)).arg(int(t.type));
        QCOMPARE(keys, expectedKeys);
        for (const ZalCoordWidget::FormFile& built : ZalCoordWidget::formFiles()) {
            const FormFile source = sourceFormFile(built.className);
            QVERIFY2(source.bRead, qPrintable(built.className));
            QStringList builtControls;
            for (const ZalCoordWidget::FormControl& c : built.controls)
                builtControls << c.name;
            QCOMPARE(builtControls, source.controls);
            QCOMPARE(built.size, source.size);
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
