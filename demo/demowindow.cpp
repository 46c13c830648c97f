// SPDX-License-Identifier: MIT
#include "demowindow.h"

#include "zal_coord_trans.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using ZalCoordTrans::deg2rad;
using ZalCoordTrans::rad2deg;

namespace {

// Takes latitude first, as places are usually written, but returns longitude as x and latitude as
// y, in radians, the form that setCoordinate() and fromGeographic() are given here. Hamburg,
// 53.5511 and 9.9937, becomes x = 0.17442, y = 0.93464.
QPointF fromDegrees(double latDeg, double lonDeg)
{
    return QPointF(lonDeg * deg2rad(), latDeg * deg2rad());
}

// Cities whose 100 km squares the host offers instead of the built-in ones.
QList<ZalCoordTrans::UtmCoordinate> germanCitySquares()
{
    // The names only label the entries; the conversion below reads nothing but the degrees. The
    // tooltip of the "Host squares" button names the same cities and has to change with this list.
    const QList<DemoPlace> cities = {
        {QStringLiteral("Hamburg"), 53.5511, 9.9937},
        {QStringLiteral("Berlin"), 52.5200, 13.4050},
        {QStringLiteral("Köln"), 50.9375, 6.9603},
        {QStringLiteral("München"), 48.1374, 11.5755},
    };
    QList<ZalCoordTrans::UtmCoordinate> squares;
    for (const DemoPlace& c : cities)
        squares << ZalCoordTrans::UtmCoordinate::fromGeographic(fromDegrees(c.latDeg, c.lonDeg));
    return squares;
}

} // namespace

// The order matters: the constructor fills m_places from this list, and showSelectedPlace() uses
// the index of the combo box to look up the position here. Sorting or filtering the combo box
// alone would pair names with the wrong positions.
QList<DemoPlace> DemoWindow::places()
{
    return {
        {QStringLiteral("Frankfurt am Main, Römerberg"), 50.1104, 8.6821},
        {QStringLiteral("Berlin, Brandenburger Tor"), 52.5163, 13.3777},
        {QStringLiteral("Zugspitze, summit cross"), 47.4211, 10.9850},
        {QStringLiteral("Paris, Tour Eiffel"), 48.8584, 2.2945},
        {QStringLiteral("Cape Town, Table Mountain"), -33.9628, 18.4039},
        {QStringLiteral("South Pole (UPS, polar MGRS square)"), -90.0, 0.0},
    };
}

// Reads the enumerators from Qt's meta-object data, so a display type added to the enum appears in
// the combo box without a change here. The labels are the C++ key names, untranslated.
QList<std::pair<ZalCoordWidget::ZalCoordWidget::DisplayType, QString>> displayTypeChoices()
{
    const QMetaEnum types = QMetaEnum::fromType<ZalCoordWidget::ZalCoordWidget::DisplayType>();
    QList<std::pair<ZalCoordWidget::ZalCoordWidget::DisplayType, QString>> choices;
    for (int k = 0; k < types.keyCount(); ++k) {
        const auto type = ZalCoordWidget::ZalCoordWidget::DisplayType(types.value(k));
        // Two keys may share one value in an enum. Only the first key of a value is kept, so each
        // type is offered once and findData() has one entry to match.
        if (std::none_of(choices.cbegin(), choices.cend(), [type](const auto& c) { return c.first == type; }))
            choices.append({type, QString::fromLatin1(types.key(k))});
    }
    return choices;
}

// Builds the widget first, because the switches read their state from it and connect to it. The
// slots connected to its signals write to m_log, which is created near the end, so nothing that
// makes the widget report belongs before that point.
DemoWindow::DemoWindow(DisplayType dt, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ZalCoordWidget demo"));

    auto* widgetBox = new QGroupBox(QStringLiteral("Coordinate widget"));
    m_coord = new ZalCoordWidget::ZalCoordWidget(dt, widgetBox);
    (new QVBoxLayout(widgetBox))->addWidget(m_coord);

    // Every report of the widget goes to the log as it happens.
    connect(m_coord, &ZalCoordWidget::ZalCoordWidget::coordinateChanged, this, &DemoWindow::onCoordinateChanged);
    connect(m_coord, &ZalCoordWidget::ZalCoordWidget::invalidCoordinate, this, &DemoWindow::onInvalidCoordinate);

    // --- settings ---------------------------------------------------------
    m_displayType = new QComboBox;
    for (const auto& [type, key] : displayTypeChoices())
        m_displayType->addItem(key, QVariant::fromValue(type));
    // Selecting the start type before connecting keeps onDisplayTypeChosen() from running during
    // construction, when there is no log to write to yet.
    m_displayType->setCurrentIndex(m_displayType->findData(QVariant::fromValue(dt)));
    connect(m_displayType, &QComboBox::currentIndexChanged, this, &DemoWindow::onDisplayTypeChosen);

    // The controls are created without a parent. They get one, and with it an owner, once the
    // layout that holds them is installed on a group box.
    auto* resetButton = new QCheckBox(QStringLiteral("Reset button"));
    auto* toolTip = new QCheckBox(QStringLiteral("Tooltip"));
    auto* editable = new QCheckBox(QStringLiteral("Editable grid square"));
    m_surrounding = new QCheckBox(QStringLiteral("Surrounding squares"));
    m_coord->setWithResetButton(true);
    // The checkboxes copy the state of the widget before they are connected, so this setup does
    // not call the setters back. m_surrounding copies nothing and starts unchecked.
    resetButton->setChecked(m_coord->withResetButton());
    toolTip->setChecked(m_coord->showToolTip());
    editable->setChecked(m_coord->mgrsSquareEditable());
    connect(resetButton, &QCheckBox::toggled, m_coord, &ZalCoordWidget::ZalCoordWidget::setWithResetButton);
    connect(toolTip, &QCheckBox::toggled, m_coord, &ZalCoordWidget::ZalCoordWidget::setShowToolTip);
    connect(editable, &QCheckBox::toggled, m_coord, &ZalCoordWidget::ZalCoordWidget::setMgrsSquareEditable);
    connect(m_surrounding, &QCheckBox::toggled, m_coord,
            &ZalCoordWidget::ZalCoordWidget::setWithSurroundingMgrsSquares);

    auto* switches = new QHBoxLayout;
    for (QCheckBox* b : {resetButton, toolTip, editable, m_surrounding})
        switches->addWidget(b);
    switches->addStretch();

    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"));
    auto* settings = new QFormLayout(settingsBox);
    settings->addRow(QStringLiteral("Display type:"), m_displayType);
    settings->addRow(switches);

    // --- positions and squares --------------------------------------------
    m_places = new QComboBox;
    for (const DemoPlace& p : places())
        m_places->addItem(p.name);
    auto* showButton = new QPushButton(QStringLiteral("Show"));
    showButton->setToolTip(QStringLiteral("setCoordinate(position, false): the default stays"));
    auto* defaultButton = new QPushButton(QStringLiteral("Show as default"));
    defaultButton->setToolTip(QStringLiteral("setCoordinate(position, true): also the reset target"));
    // The lambda ignores the checked flag that clicked() carries; the fixed argument alone decides
    // whether the reset target changes too.
    connect(showButton, &QPushButton::clicked, this, [this] { showSelectedPlace(false); });
    connect(defaultButton, &QPushButton::clicked, this, [this] { showSelectedPlace(true); });

    auto* squaresButton = new QPushButton(QStringLiteral("Host squares"));
    squaresButton->setToolTip(QStringLiteral("setMgrsSquares(): the squares of Hamburg, Berlin, Köln and München"));
    connect(squaresButton, &QPushButton::clicked, this, &DemoWindow::setHostSquares);
    auto* clearButton = new QPushButton(QStringLiteral("Clear"));
    connect(clearButton, &QPushButton::clicked, this, [this] {
        // Logged before the call, so that reports the widget sends during the call appear below
        // the command that caused them.
        log(QStringLiteral("> clear()"));
        m_coord->clear();
    });
    auto* readButton = new QPushButton(QStringLiteral("Read position"));
    connect(readButton, &QPushButton::clicked, this, &DemoWindow::readCoordinate);

    auto* positionBox = new QGroupBox(QStringLiteral("Position"));
    auto* position = new QVBoxLayout(positionBox);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(m_places, 1);
    placeRow->addWidget(showButton);
    placeRow->addWidget(defaultButton);
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(squaresButton);
    actionRow->addWidget(clearButton);
    actionRow->addWidget(readButton);
    actionRow->addStretch();
    position->addLayout(placeRow);
    position->addLayout(actionRow);

    // --- log ----------------------------------------------------------------
    m_log = new QPlainTextEdit;
    m_log->setReadOnly(true);
    m_log->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after the fixed font is set, since the line height depends on it. With a line
    // spacing of 17 pixels the minimum is 153.
    m_log->setMinimumHeight(9 * m_log->fontMetrics().lineSpacing());

    auto* top = new QVBoxLayout(this);
    top->addWidget(widgetBox);
    top->addWidget(settingsBox);
    top->addWidget(positionBox);
    top->addWidget(createPasteBox());
    top->addWidget(new QLabel(QStringLiteral("Reports of the widget:")));
    top->addWidget(m_log, 1);
    // Comes last because the size hint covers only what the layout already holds. A hint of 580
    // pixels gives a width of 640, one of 720 stays 720.
    resize(qMax(640, sizeHint().width()), sizeHint().height());
}

void DemoWindow::log(const QString& line)
{
    m_log->appendPlainText(line);
    // Jumps to the newest line even when the reader has scrolled up.
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

// Expects radians with longitude in x, as fromDegrees() returns them, and prints degrees with
// latitude first.
QString DemoWindow::describe(const QPointF& geoCoord) const
{
    // MGRS7 is logged with precision 7 and the other types with 5, so a position shown as WGS84
    // still gets a 5-digit MGRS text.
    const int prec = m_coord->displayType() == DisplayType::MGRS7 ? 7 : 5;
    QString mgrs = ZalCoordTrans::mgrsFromGeographic(geoCoord.x(), geoCoord.y(), prec, true);
    if (mgrs.isEmpty())
        mgrs = QStringLiteral("(none)");
    return QStringLiteral("lat %1°  lon %2°  MGRS %3")
        .arg(geoCoord.y() * rad2deg(), 0, 'f', 6)
        .arg(geoCoord.x() * rad2deg(), 0, 'f', 6)
        .arg(mgrs);
}

void DemoWindow::onCoordinateChanged(const QPointF& geoCoord)
{
    // The counter is shared with onInvalidCoordinate(), so both kinds of report form one numbered
    // sequence.
    log(QStringLiteral("#%1 coordinateChanged  %2").arg(++m_reportCount).arg(describe(geoCoord)));
}

void DemoWindow::onInvalidCoordinate()
{
    log(QStringLiteral("#%1 invalidCoordinate").arg(++m_reportCount));
}

void DemoWindow::onDisplayTypeChosen()
{
    // The type comes from the item's data, not its row, so the combo box may be reordered freely.
    const auto dt = m_displayType->currentData().value<DisplayType>();
    log(QStringLiteral("> setDisplayType(%1)").arg(QVariant::fromValue(dt).toString()));
    m_coord->setDisplayType(dt);
    // The new fields start without the surrounding-squares switch: set it again.
    if (m_surrounding->isChecked())
        m_coord->setWithSurroundingMgrsSquares(true);
}

void DemoWindow::showSelectedPlace(bool bUseAsDefaultValue)
{
    // value() returns a default-constructed place for an index out of range, such as the -1 of a
    // combo box without a selection, where at() would assert.
    const DemoPlace place = places().value(m_places->currentIndex());
    // The two-string form of arg() fills both markers in one pass, so a percent sign in a place
    // name cannot be taken for a marker.
    log(QStringLiteral("> setCoordinate(%1, %2)")
            .arg(place.name, bUseAsDefaultValue ? QLatin1String("true") : QLatin1String("false")));
    m_coord->setCoordinate(fromDegrees(place.latDeg, place.lonDeg), bUseAsDefaultValue);
}

void DemoWindow::setHostSquares()
{
    const QList<ZalCoordTrans::UtmCoordinate> squares = germanCitySquares();
    QStringList names;
    // Precision 0 leaves out the digits, so just the zone and the 100 km square are logged: 32U
    // and NE for Hamburg.
    for (const ZalCoordTrans::UtmCoordinate& s : squares)
        names << s.mgrs(0, true);
    log(QStringLiteral("> setMgrsSquares(%1)").arg(names.join(QStringLiteral(", "))));
    m_coord->setMgrsSquares(squares);
}

void DemoWindow::readCoordinate()
{
    const QPointF p = m_coord->coordinate();
    // A null point stands for no position. The South Pole has x = 0 but y = -π/2, so it is not
    // null and is described normally.
    log(QStringLiteral("> coordinate(): %1").arg(p.isNull() ? QStringLiteral("no position") : describe(p)));
}

// Returns the box without a parent; the layout in the constructor adopts it.
QWidget* DemoWindow::createPasteBox()
{
    auto* box = new QGroupBox(QStringLiteral("Paste position"));
    auto* examples = new QListWidget;
    // Each example keeps its left-to-right order in right-to-left layouts
    // (between the isolates U+2066 and U+2069); what is copied is the plain text.
    for (const QString& text : {
             QStringLiteral("32U MA 77269 50953"),
             QStringLiteral("32U 477269 5551009"),
             QStringLiteral("50°06'39.2\"N 8°40'55.6\"E"),
             QStringLiteral("geo:48.8584,2.2945"),
             QStringLiteral("33S 500000 3873043"),
         }) {
        // Passing the list as parent also appends the item to it.
        auto* item = new QListWidgetItem(QChar(0x2066) + text + QChar(0x2069), examples);
        item->setData(Qt::UserRole, text);
    }
    examples->setCurrentRow(0);
    // Needs the rows in place, as it measures the first one. The factor 5 matches the number of
    // examples: rows of 18 pixels and a frame of 1 give 92. Change it along with the list.
    examples->setMaximumHeight(5 * examples->sizeHintForRow(0) + 2 * examples->frameWidth());
    auto* copyButton = new QPushButton(QStringLiteral("Copy"));
    copyButton->setToolTip(QStringLiteral("Copy the example, then paste it into any field (Ctrl+V, the context "
                                          "menu, a middle click or a drop). Ctrl+Shift+C copies the shown position."));
    // The log says how the library reads the text that a paste will bring.
    const auto copyExample = [this, examples] {
        const QListWidgetItem* item = examples->currentItem();
        // Without a current item nothing is copied, and the clipboard keeps its content.
        if (!item)
            return;
        const QString text = item->data(Qt::UserRole).toString();
        QGuiApplication::clipboard()->setText(text);
        QString reason;
        // A null point means the text was refused, and the log then shows the reason instead of a
        // position.
        const QPointF p = ZalCoordTrans::geographicFromText(text, &reason);
        log(QStringLiteral("> copied \"%1\": %2")
                .arg(text, p.isNull() ? QStringLiteral("refused, ") + reason : describe(p)));
    };
    connect(copyButton, &QPushButton::clicked, this, copyExample);
    // The lambda ignores the item passed by the signal and reads the current one, which a double
    // click has just made the clicked item.
    connect(examples, &QListWidget::itemDoubleClicked, this, copyExample);
    auto* row = new QHBoxLayout(box);
    row->addWidget(examples, 1);
    row->addWidget(copyButton, 0, Qt::AlignTop);
    return box;
}
