// SPDX-License-Identifier: MIT
#include "zal_coord_forms_p.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>

#include <optional>

namespace ZalCoordEdit {

// The library's form files, as they are built in (generated from the .ui files).
extern const char* const kFormFileSources[];
// The array above is declared without a size, so formFiles() relies on this count to know how many
// sources it may read.
extern const int kFormFileCount;

namespace {

// Reads the row of a form file: the top widget's class, name and size, the
// first layout, and each control of it with its texts.
FormFile readFormFile(const char* source)
{
    // widgetDepth steers the whole parse: 0 outside the widgets, 1 in the top widget, 2 in one of
    // its controls. Widgets nested deeper are counted but not recorded, and their texts are
    // skipped because the text branches ask for depth 2.
    FormFile f;
    // fromRawData() wraps the characters without copying them, so the source must be
    // zero-terminated and outlive the reader. Nothing in the returned FormFile points back into
    // it.
    QXmlStreamReader xml(QByteArray::fromRawData(source, int(qstrlen(source))));
    int widgetDepth = 0;
    QString property;       // the property being read at the current control
    bool bItem = false;     // inside an <item> of a box
    bool bGeometry = false; // the top widget's geometry
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView element = xml.name();
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            // A class element may appear again outside the widgets, for instance in a list of
            // custom widgets. The test for an empty className keeps the first one, which is the
            // form's own.
            if (element == QLatin1String("class") && widgetDepth == 0 && f.className.isEmpty()) {
                f.className = xml.readElementText();
            } else if (element == QLatin1String("widget")) {
                // The depth is raised before the test, so the top widget itself sees 1 and its
                // direct controls see 2.
                if (++widgetDepth == 1) {
                    f.widgetName = name;
                } else if (widgetDepth == 2) {
                    FormControl c;
                    c.className = xml.attributes().value(QLatin1String("class")).toString();
                    c.name = name;
                    // The form's class name becomes the translation context of each control. This
                    // works because the class element precedes the widgets in a form file.
                    c.context = f.className;
                    f.controls.append(c);
                }
            } else if (element == QLatin1String("layout") && f.layoutName.isEmpty()) {
                f.layoutClass = xml.attributes().value(QLatin1String("class")).toString();
                f.layoutName = name;
            } else if (element == QLatin1String("item") && widgetDepth == 2) {
                // Depth 2 tells a box's entries from the items of the top widget's layout, which
                // open at depth 1 and must not set the flag.
                bItem = true;
            } else if (element == QLatin1String("property")) {
                property = name;
                // Set anew at each property, so the width and height of another size property,
                // such as a minimum size, do not end up in f.size.
                bGeometry = widgetDepth == 1 && name == QLatin1String("geometry");
            } else if (bGeometry && element == QLatin1String("width")) {
                f.size.setWidth(xml.readElementText().toInt());
            } else if (bGeometry && element == QLatin1String("height")) {
                f.size.setHeight(xml.readElementText().toInt());
            } else if (element == QLatin1String("normaloff") && widgetDepth == 2 && !f.controls.isEmpty()) {
                // A picture's path, as the icon's text.
                f.controls.last().texts.append({property, xml.readElementText(), QString(), false});
            } else if (element == QLatin1String("string") && widgetDepth == 2 && !f.controls.isEmpty()) {
                FormControl::Text t;
                // An empty property marks a box entry. items() collects texts by that mark, and a
                // lookup such as text(u"accessibleName") cannot pick up an entry by mistake.
                t.property = bItem ? QString() : property;
                // A string without the notr attribute counts as translatable.
                t.bTranslated = xml.attributes().value(QLatin1String("notr")) != QLatin1String("true");
                // Attributes have to be read before readElementText(), which moves the reader on
                // to the end tag.
                t.disambiguation = xml.attributes().value(QLatin1String("comment")).toString();
                t.source = xml.readElementText();
                f.controls.last().texts.append(t);
            }
        } else if (xml.isEndElement()) {
            // Elements read with readElementText() have had their end tag consumed already, so
            // just the tags that change the parse state are handled here.
            const QStringView element = xml.name();
            if (element == QLatin1String("widget"))
                --widgetDepth;
            else if (element == QLatin1String("item") && widgetDepth == 2)
                bItem = false;
            else if (element == QLatin1String("property"))
                bGeometry = false;
        }
    }
    // A parse error also makes atEnd() true, so the loop stops there and the error shows up here
    // in builds with asserts.
    Q_ASSERT_X(!xml.hasError(), "readFormFile", qPrintable(xml.errorString()));
    return f;
}

QString translated(const FormControl& c, const FormControl::Text& t)
{
    // Texts are stored as source strings and translated on each request, so the cached form files
    // need no rebuilding when the language changes.
    if (!t.bTranslated)
        return t.source;
    // The UTF-8 copies need names of their own: translate() takes raw pointers, which must stay
    // valid during the call.
    const QByteArray context = c.context.toUtf8();
    const QByteArray source = t.source.toUtf8();
    const QByteArray disambiguation = t.disambiguation.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       disambiguation.isEmpty() ? nullptr : disambiguation.constData());
}

QString controlText(const FormFile& file, const QString& control, QStringView property)
{
    // An empty control name, an unknown control and a missing property all end in an empty string,
    // so callers can pass on an optional label or unit unchecked.
    const FormControl* c = control.isEmpty() ? nullptr : file.control(control);
    return c ? c->text(property) : QString();
}

// --- the notations' values --------------------------------------------------

FieldValues mgrsValues(const QPointF& pos, int precision)
{
    // Text fields carry -1 as their current index; a real index is written for hemisphere choices.
    const MgrsTexts t = mgrsTexts(pos, precision);
    return {{t.square, -1}, {t.east, -1}, {t.north, -1}};
}

FieldValues wgs84Values(const QPointF& pos)
{
    // A point with both coordinates 0 counts as no position and gives two empty fields, not two
    // zeros.
    if (pos.isNull())
        return {{}, {}};
    const QLocale locale;
    // Positions are in radians with the latitude in y and the longitude in x. A y of 0.5 is
    // written as about 28.65 degrees, in the first field.
    return {{degreesText(locale, pos.y() * ZalCoordTrans::rad2deg()), -1},
            {degreesText(locale, pos.x() * ZalCoordTrans::rad2deg()), -1}};
}

FieldValues angleValues(const QPointF& pos, bool bSeconds)
{
    // The result holds 8 values with seconds and 6 without, in the order in which angles() lists
    // its fields. angleRead() depends on the same order.
    const LatLonTexts texts = angleTexts(pos, bSeconds);
    FieldValues values;
    for (const AngleTexts* t : {&texts.lat, &texts.lon}) {
        values << FieldValue {t->degrees, -1} << FieldValue {t->minutes, -1};
        if (bSeconds)
            values << FieldValue {t->seconds, -1};
        // The hemisphere has no text, just an index: 0 for the first choice, 1 for the second.
        values << FieldValue {QString(), t->bSecondHemisphere ? 1 : 0};
    }
    return values;
}

QPointF angleRead(const FieldValues& v, bool bSeconds)
{
    // With seconds, latitude takes values 0 to 3 and longitude 4 to 7; without them, 0 to 2 and 3
    // to 5. The hemisphere is the last of each group, so v needs at least twice perAxis entries.
    const int perAxis = bSeconds ? 4 : 3;
    const auto axis = [&](int i) {
        return AngleTexts {v[i].text, v[i + 1].text, bSeconds ? v[i + 2].text : QString(), v[i + perAxis - 1].current == 1};
    };
    return geographicFromAngleTexts({axis(0), axis(perAxis)}, bSeconds);
}

NotationDefinition mgrs(int displayType, const char* key, int precision)
{
    NotationDefinition n;
    n.displayType = displayType;
    n.key = key;
    n.formFile = n.formName = QStringLiteral("Mgrs");
    n.fields = {{QStringLiteral("cbxZone"), FieldKind::Square},
                {QStringLiteral("leEast")},
                {QStringLiteral("leNorth")}};
    // The lambdas here capture precision by value, because the definition is kept long after this
    // call has returned.
    n.descriptions = [precision] { return mgrsFieldDescriptions(precision); };
    n.notation = ZalCoordTrans::TextNotation::MGRS;
    n.precision = precision;
    n.write = [precision](const QPointF& pos) { return mgrsValues(pos, precision); };
    n.read = [precision](const FieldValues& v) {
        return mgrsFromTexts(v[0].text, v[1].text, v[2].text, QLocale(), precision);
    };
    n.finished = [precision](int i, const QString& text) {
        // A shorter entry is the leading part of the reference.
        const QString digits = i > 0 ? completedDigits(text, QLocale(), precision) : QString();
        // An empty result from completedDigits() leaves the entry as it was typed; field 0, the
        // square, is passed through unchanged.
        return digits.isEmpty() ? text : digits;
    };
    n.cell = [precision](int i, const QString& text) { return i > 0 ? typedMgrsCell(text, precision) : 0; };
    return n;
}

NotationDefinition wgs84()
{
    NotationDefinition n;
    n.displayType = 3;
    n.key = "WGS84";
    n.formFile = n.formName = QStringLiteral("Wgs84");
    n.fields = {{QStringLiteral("leLat"), FieldKind::Text, QStringLiteral("lblLat")},
                {QStringLiteral("leLon"), FieldKind::Text, QStringLiteral("lblLon")}};
    n.descriptions = [] { return wgs84FieldDescriptions(); };
    n.notation = ZalCoordTrans::TextNotation::DecimalDegrees;
    n.precision = kWgs84Decimals;
    // Latitude, then longitude with the reset button: side by side, or the
    // longitude under the latitude in a narrow panel.
    n.bRowLeftToRight = false;
    n.wrapAt = 1;
    n.write = wgs84Values;
    // QLocale() is made at each call, here and in wgs84Values(), so reading and writing both
    // follow the default locale of the moment.
    n.read = [](const FieldValues& v) { return wgs84FromTexts(v[0].text, v[1].text, QLocale()); };
    return n;
}

NotationDefinition angles(int displayType, const char* key, bool bSeconds)
{
    NotationDefinition n;
    n.displayType = displayType;
    n.key = key;
    // DDM shares the DMS form file, without its seconds.
    n.formFile = QStringLiteral("Dms");
    n.formName = bSeconds ? QStringLiteral("Dms") : QStringLiteral("Ddm");
    // Control names are put together from the axis, for example leLatDeg, lblLatDeg and
    // cbxLatHemi. They must match the names in the form file, or the text lookups come back empty.
    for (const char* axis : {"Lat", "Lon"}) {
        const QString a = QLatin1String(axis);
        // The third value stays empty and the lbl control goes fourth, unlike in wgs84(), where it
        // is the third.
        n.fields.append({QLatin1String("le") + a + QLatin1String("Deg"), FieldKind::Text, {},
                         QLatin1String("lbl") + a + QLatin1String("Deg")});
        FieldDefinition minutes {QLatin1String("le") + a + QLatin1String("Min"), FieldKind::Text, {},
                                 QLatin1String("lbl") + a + QLatin1String("Min")};
        if (!bSeconds) {
            const bool bLat = a == QLatin1String("Lat");
            // fieldDescription() prefers this function to the text in the form file, which both
            // notations share.
            minutes.description = [bLat] { return ddmMinutesDescription(bLat); };
        }
        n.fields.append(minutes);
        if (bSeconds)
            n.fields.append({QLatin1String("le") + a + QLatin1String("Sec"), FieldKind::Text, {},
                             QLatin1String("lbl") + a + QLatin1String("Sec")});
        else
            n.dropped << QLatin1String("le") + a + QLatin1String("Sec") << QLatin1String("lbl") + a + QLatin1String("Sec");
        n.fields.append({QLatin1String("cbx") + a + QLatin1String("Hemi"), FieldKind::Choice});
    }
    n.descriptions = [bSeconds] { return angleFieldDescriptions(bSeconds); };
    n.notation = bSeconds ? ZalCoordTrans::TextNotation::DegreesMinutesSeconds
                          : ZalCoordTrans::TextNotation::DegreesDecimalMinutes;
    n.precision = bSeconds ? kDmsSecondDecimals : kDdmMinuteDecimals;
    // Written positions keep their order: latitude, then longitude, each
    // from degrees to the hemisphere; the parts stay together, extra width
    // goes after each axis.
    n.wrapAt = bSeconds ? 4 : 3;
    n.bWrapEndStretch = true;
    n.write = [bSeconds](const QPointF& pos) { return angleValues(pos, bSeconds); };
    n.read = [bSeconds](const FieldValues& v) { return angleRead(v, bSeconds); };
    return n;
}

NotationDefinition utm()
{
    NotationDefinition n;
    n.displayType = 2;
    n.key = "UTM";
    n.formFile = n.formName = QStringLiteral("Utm");
    n.fields = {{QStringLiteral("leZone"), FieldKind::Text, QStringLiteral("lblZone")},
                {QStringLiteral("cbxHemi"), FieldKind::Choice},
                {QStringLiteral("leEast")},
                {QStringLiteral("leNorth")}};
    n.descriptions = [] { return utmFieldDescriptions(); };
    n.notation = ZalCoordTrans::TextNotation::UTM;
    n.precision = 0;
    // A UTM reference keeps its written order: zone, hemisphere, easting, northing.
    n.write = [](const QPointF& pos) {
        // Index 0 of the hemisphere box is north and 1 is south.
        const UtmTexts t = utmTexts(pos);
        return FieldValues {{t.zone, -1}, {QString(), t.bNorth ? 0 : 1}, {t.easting, -1}, {t.northing, -1}};
    };
    n.read = [](const FieldValues& v) {
        // Anything but index 1 reads as north, including -1 for no selection.
        return geographicFromUtmTexts({v[0].text, v[1].current != 1, v[2].text, v[3].text});
    };
    return n;
}

} // namespace

QString FormControl::text(QStringView property) const
{
    for (const Text& t : texts) {
        // The first match wins. An empty property would match the first box entry, so use items()
        // for those.
        if (t.property == property)
            return translated(*this, t);
    }
    return {};
}

QStringList FormControl::items() const
{
    // Entries keep their order in the form file, so a position in this list is the entry's index
    // in the box.
    QStringList result;
    for (const Text& t : texts) {
        if (t.property.isEmpty())
            result << translated(*this, t);
    }
    return result;
}

const FormControl* FormFile::control(QStringView name) const
{
    for (const FormControl& c : controls) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

const QList<FormFile>& formFiles()
{
    // Parsed once, on the first call, and kept unchanged afterwards, so pointers to its forms and
    // controls remain valid for later callers.
    static const QList<FormFile> files = [] {
        QList<FormFile> result;
        for (int k = 0; k < kFormFileCount; ++k)
            result.append(readFormFile(kFormFileSources[k]));
        return result;
    }();
    return files;
}

const FormFile* formFile(QStringView className)
{
    for (const FormFile& f : formFiles()) {
        if (f.className == className)
            return &f;
    }
    return nullptr;
}

const FormFile& NotationDefinition::file() const
{
    // The qualified name is needed because the member formFile hides the function of the same
    // name. The member must hold the class name of a built-in form; DDM names the DMS one.
    const FormFile* f = ZalCoordEdit::formFile(formFile);
    Q_ASSERT(f);
    return *f;
}

QString NotationDefinition::fieldName(int i) const
{
    // A name that depends on the notation (the digits of an MGRS axis) is
    // the field description's; otherwise the form file's.
    const QList<FieldDescription> descs = descriptions();
    // The list of descriptions may be shorter than the fields, or hold an empty name; both cases
    // fall through to the form file.
    if (i < descs.size() && !descs.at(i).accessibleName.isEmpty())
        return descs.at(i).accessibleName;
    return controlText(file(), fields.at(i).control, u"accessibleName");
}

QString NotationDefinition::fieldDescription(int i) const
{
    const FieldDefinition& f = fields.at(i);
    return f.description ? f.description() : controlText(file(), f.control, u"accessibleDescription");
}

QString NotationDefinition::fieldLabel(int i) const
{
    return controlText(file(), fields.at(i).label, u"text");
}

QString NotationDefinition::fieldUnit(int i) const
{
    return controlText(file(), fields.at(i).unit, u"text");
}

QStringList NotationDefinition::fieldItems(int i) const
{
    // A control missing from the form, or one without entries, gives an empty list.
    const FormControl* c = file().control(fields.at(i).control);
    return c ? c->items() : QStringList();
}

QString NotationDefinition::resetText(QStringView property) const
{
    return controlText(file(), QStringLiteral("tbReset"), property);
}

int NotationDefinition::squareField() const
{
    // Of the notations here, the MGRS ones have a square field, at index 0; mgrsDefinition() uses
    // the result to recognise them.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).kind == FieldKind::Square)
            return i;
    }
    return -1;
}

const QList<NotationDefinition>& notationDefinitions()
{
    // In the order of the values of ZalCoordWidget::DisplayType.
    static const QList<NotationDefinition> notations = {
        mgrs(0, "MGRS5", 5), mgrs(1, "MGRS7", 7), utm(), wgs84(), angles(4, "DMS", true), angles(5, "DDM", false),
    };
    return notations;
}

const NotationDefinition& mgrsDefinition(int precision)
{
    // The clamp also keeps the index inside the 12 slots below: 20 becomes 11 and -3 becomes 0.
    precision = qBound(0, precision, 11);
    for (const NotationDefinition& n : notationDefinitions()) {
        // Precision alone is not enough: UTM has precision 0 and would be returned for
        // mgrsDefinition(0) without the square test.
        if (n.squareField() >= 0 && n.precision == precision)
            return n;
    }
    // Precisions no display type has (tests, fuzzing): made once each.
    static std::optional<NotationDefinition> others[12];
    // A slot is filled once and never replaced, so the returned reference stays valid. The display
    // type -1 marks a definition that belongs to no display type.
    if (!others[precision])
        others[precision] = mgrs(-1, "", precision);
    return *others[precision];
}

const NotationDefinition* notationDefinition(int displayType)
{
    const QList<NotationDefinition>& all = notationDefinitions();
    for (const NotationDefinition& n : all) {
        // The extra definitions of mgrsDefinition() are not in this list, so -1 gives null, like
        // any other value outside 0 to 5.
        if (n.displayType == displayType)
            return &n;
    }
    return nullptr;
}

} // namespace ZalCoordEdit
