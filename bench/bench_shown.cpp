// SPDX-License-Identifier: MIT
// Rows 20-23 of the benchmark program: the widget on screen. Building and
// showing one widget and a form of fifty up to the first frame, the user
// actions of the other rows on a shown widget with the polish, layout and
// repaint they cause, and the heap that each held widget takes. Each floor
// is the same bare row shown and painted the same way.

#include "bench_actions.h"
#include "bench_floor_forms.h"
#include "zal_coord_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>

#include <malloc.h>

#include <memory>
#include <utility>

namespace ZalBench {

namespace {

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

// What showing leaves to the event loop: polish, layout, the queued showing
// of new children. The repaint itself is QWidget::render's.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

// Empty when every control of w that was never hidden on purpose is shown.
std::string checkShown(QWidget* w)
{
    if (!w->isVisible())
        return "the widget is not shown";
    const QList<QWidget*> controls = w->findChildren<QWidget*>();
    for (const QWidget* c : controls) {
        if (!c->isWindow() && !c->isVisible() && !c->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return "a control of the widget is not shown";
    }
    return {};
}

// The host's name for the widget, as the widget names itself.
void nameHost(QWidget* host)
{
    host->setAccessibleName(QCoreApplication::translate("ZalCoordWidget::ZalCoordWidget", "Position"));
}

// Empty when the MGRS form w shows pos as the floor's bare row does.
std::string checkMgrs(const QWidget& w, const QPointF& pos)
{
    const auto* cbx = w.findChild<QComboBox*>(QStringLiteral("cbxZone"));
    const auto* east = w.findChild<QLineEdit*>(QStringLiteral("leEast"));
    const auto* north = w.findChild<QLineEdit*>(QStringLiteral("leNorth"));
    if (!cbx || !east || !north)
        return "the widget has no MGRS fields";
    constexpr double kRad2Deg = 180.0 / 3.141592653589793;
    const QString ref = QString::fromStdString(encode(pos.y() * kRad2Deg, pos.x() * kRad2Deg, 5));
    QStringList items;
    for (int i = 0; i < cbx->count(); ++i)
        items << cbx->itemText(i);
    if (items != floorDefaultNames(nullptr) || cbx->currentText() != squareName(ref.toStdString())
        || east->text() != ref.mid(5, 5) || north->text() != ref.mid(10, 5))
        return "the widget's fields differ from the floor's";
    return {};
}

// --- 22: an action of another row on a shown widget

// The side of a row, its widget shown in a window of its own; each action is
// followed by what the event loop does before the next frame (polish, layout,
// new children shown) and the repaint of the widget into an image.
class ShownSide : public Side
{
public:
    explicit ShownSide(std::unique_ptr<Side> inner)
        : m_inner(std::move(inner))
        , m_image(640, 96, QImage::Format_ARGB32_Premultiplied)
    {
        m_view = m_inner->view();
        if (!m_view)
            qFatal("a shown row needs a side with a widget");
        // Both sides at the size their layouts ask for: the same fields in
        // the same places (a widget keeps the size its form file gives it,
        // in which a WGS84 row wraps into two lines).
        m_view->resize(m_view->sizeHint());
        m_view->show();
        settle();
        m_view->render(&m_image);
    }
    std::string check() override
    {
        std::string error = m_inner->check();
        settle();
        return error.empty() ? checkShown(m_view) : error;
    }
    void untimed() override
    {
        m_inner->untimed();
        settle();
    }
    void step() override
    {
        m_inner->step();
        settle();
        m_view->render(&m_image);
    }
    QWidget* view() override { return m_view; }

private:
    std::unique_ptr<Side> m_inner;
    QWidget* m_view = nullptr;
    QImage m_image;
};

// --- 20, 21: built, shown and painted

// Builds something into a window that stays shown, shows it and paints its
// first frame; the previous one goes outside the count.
class BuildShown : public Side
{
public:
    explicit BuildShown(QSize imageSize)
        : m_p(position(kShownRef))
        , m_layout(new QVBoxLayout(&m_window))
        , m_image(imageSize, QImage::Format_ARGB32_Premultiplied)
    {
        m_window.show();
        settle();
    }
    ~BuildShown() override { delete m_built; }
    std::string check() override
    {
        untimed();
        step();
        const std::string error = checkShown(m_built);
        return error.empty() ? checkBuilt(*m_built) : error;
    }
    void untimed() override
    {
        delete m_built;
        m_built = nullptr;
        settle();
    }
    void step() override
    {
        m_built = build(&m_window);
        m_layout->addWidget(m_built);
        m_built->show();
        settle();
        m_built->render(&m_image);
    }
    QWidget* view() override { return m_built; }

protected:
    virtual QWidget* build(QWidget* parent) = 0;
    virtual std::string checkBuilt(const QWidget& built) = 0;

    const QPointF m_p;

private:
    QWidget m_window;
    QVBoxLayout* m_layout;
    QImage m_image;
    QWidget* m_built = nullptr;
};

// One coordinate widget showing a position.
QWidget* newWidget(QWidget* parent, const QPointF& pos)
{
    auto* w = new Widget(DisplayType::MGRS5, parent);
    w->setCoordinate(pos);
    return w;
}

// The same row built bare.
QWidget* newBareRow(QWidget* parent, const QPointF& pos)
{
    auto* host = new QWidget(parent);
    buildBareMgrs(host, pos);
    nameHost(host);
    return host;
}

class ConstructShowWidget : public BuildShown
{
public:
    ConstructShowWidget()
        : BuildShown(QSize(480, 64))
    {
    }

protected:
    QWidget* build(QWidget* parent) override { return newWidget(parent, m_p); }
    std::string checkBuilt(const QWidget& built) override { return checkMgrs(built, m_p); }
};

class ConstructShowFloor : public BuildShown
{
public:
    ConstructShowFloor()
        : BuildShown(QSize(480, 64))
    {
    }

protected:
    QWidget* build(QWidget* parent) override { return newBareRow(parent, m_p); }
    std::string checkBuilt(const QWidget&) override { return {}; }
};

constexpr int kFormRows = 50;

// A form of kFormRows labelled rows, each made by row.
QWidget* newForm(QWidget* parent, const QPointF& pos, QWidget* (*row)(QWidget*, const QPointF&))
{
    auto* form = new QWidget(parent);
    auto* layout = new QFormLayout(form);
    for (int i = 0; i < kFormRows; ++i)
        layout->addRow(QCoreApplication::translate("Form", "Position %1").arg(i + 1), row(form, pos));
    return form;
}

class Form50Widget : public BuildShown
{
public:
    Form50Widget()
        : BuildShown(QSize(640, 2400))
    {
    }

protected:
    QWidget* build(QWidget* parent) override { return newForm(parent, m_p, newWidget); }
    std::string checkBuilt(const QWidget& built) override
    {
        const QList<Widget*> widgets = built.findChildren<Widget*>();
        if (widgets.size() != kFormRows)
            return "the form does not hold its widgets";
        for (const Widget* w : widgets) {
            std::string error = checkMgrs(*w, m_p);
            if (!error.empty())
                return error;
        }
        return {};
    }
};

class Form50Floor : public BuildShown
{
public:
    Form50Floor()
        : BuildShown(QSize(640, 2400))
    {
    }

protected:
    QWidget* build(QWidget* parent) override { return newForm(parent, m_p, newBareRow); }
    std::string checkBuilt(const QWidget&) override { return {}; }
};

} // namespace

void addShownActions(std::vector<Action>& out, const std::vector<Action>& base)
{
    out.push_back({"ConstructShow", "20 construct + show + first paint", 1.2, 20, 10,
                   [] { return std::make_unique<ConstructShowWidget>(); },
                   [] { return std::make_unique<ConstructShowFloor>(); }});
    out.push_back({"Form50", "21 form of 50, shown + painted", 1.2, 2, 2,
                   [] { return std::make_unique<Form50Widget>(); }, [] { return std::make_unique<Form50Floor>(); }});
    for (const char* name :
         {"ToolTipMgrs5", "ToolTipWgs84", "SwitchMgrs5Wgs84", "SwitchMgrs5Dms", "TypeEasting", "TypeDms"}) {
        for (const Action& a : base) {
            if (a.name != name)
                continue;
            Action shown = a;
            shown.name = "Shown" + a.name;
            shown.what = "22 shown: " + a.what;
            shown.target = 1.2;
            shown.widget = [f = a.widget] { return std::make_unique<ShownSide>(f()); };
            shown.floor = [f = a.floor] { return std::make_unique<ShownSide>(f()); };
            out.push_back(std::move(shown));
        }
    }
}

// --- 23: heap per held widget

namespace {

size_t heapInUse()
{
    QCoreApplication::sendPostedEvents();
    return mallinfo2().uordblks;
}

// Heap in use per row while count rows made by row are held, unshown.
double heapPerRow(int count, QWidget* (*row)(QWidget*, const QPointF&))
{
    const QPointF pos = position(kShownRef);
    std::vector<std::unique_ptr<QWidget>> held;
    held.reserve(size_t(count));
    // The first rows make what all share (names, pictures, widths, styles).
    for (int i = 0; i < 10; ++i)
        delete row(nullptr, pos);
    const size_t before = heapInUse();
    for (int i = 0; i < count; ++i)
        held.emplace_back(row(nullptr, pos));
    const size_t after = heapInUse();
    return (double(after) - double(before)) / count;
}

} // namespace

HeapRow heapPerWidget(int count)
{
    const double widget = heapPerRow(count, newWidget);
    const double floor = heapPerRow(count, newBareRow);
    return {widget, floor};
}

} // namespace ZalBench
