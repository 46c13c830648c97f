// SPDX-License-Identifier: MIT
// What a host may do in a handler of coordinateChanged or invalidCoordinate:
// one table of trigger (how the user or the host finished an edit) x action
// (what the handler does). Every row runs in a process of its own, so that a
// crash fails that row and not the table; ZAL_REENTRANCY_IN_PROCESS=1 runs the
// rows in this process instead, which is how valgrind checks them (Qt itself
// carries no AddressSanitizer instrumentation, valgrind sees its heap too).
//
// Each row checks that the trigger reported, that nothing was reported while
// the widget or its dialog was being destroyed, and, where the widget lives
// on, that the host's last report agrees with what the fields show.

#include "zal_coord_trans.h"
#include "zal_coord_widget.h"
#include "zal_display_types.h"
#include "zal_test_support.h"

#include <QAbstractItemView>
#include <QMetaEnum>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>

using Widget = ZalCoordWidget::ZalCoordWidget;
using DisplayType = Widget::DisplayType;

namespace {

// clang-format off
const char* const kTriggers[] = {
    "return", "enter", "tab", "focus-out", "emptied-return",
    "wgs84-return", "wgs84-tab", "wgs84-focus-out",
    "square-key", "square-wheel", "square-popup", "square-typed", "paste",
    "reset", "host", "dms-typed", "utm-typed",
};
// Besides these, "display-<key>" for every display type.
const char* const kActions[] = {
    "setCoordinate", "clear", "setMgrsSquares", "surrounding", "editable", "resetButton",
    "hide", "close-dialog", "reject-dialog", "exec-escape",
    "delete-dialog", "deleteLater-dialog", "delete-widget", "deleteLater-widget",
};
// clang-format on


const QPointF kStart = ZalTest::degrees(8.6821, 50.1109);   // Frankfurt, square 32U MA
const QPointF kHandler = ZalTest::degrees(11.5754, 48.1371); // Munich, square 32U PU

// One host dialog: a name field, the coordinate widget, OK and Cancel.
struct Host
{
    QPointer<QDialog> dialog;
    QPointer<Widget> widget;
    QLineEdit* name = nullptr;

    explicit Host(DisplayType dt)
    {
        dialog = new QDialog;
        auto* form = new QFormLayout(dialog);
        name = new QLineEdit(dialog);
        widget = new Widget(dt, dialog);
        form->addRow(QStringLiteral("Name"), name);
        form->addRow(QStringLiteral("Position"), widget);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        form->addRow(buttons);
        widget->setWithResetButton(true);
        widget->setCoordinate(kStart);
    }
    ~Host() { delete dialog; }

    template <typename T>
    T* field(const char* objectName) const
    {
        return widget ? widget->findChild<T*>(QLatin1String(objectName)) : nullptr;
    }
};

// Keys go where a user's keys go: through the window to the focused control.
void pressKey(QWidget* anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> window = anyInWindow->window()->windowHandle();
    QTest::keyPress(window, key, modifiers);
    if (window)
        QTest::keyRelease(window, key, modifiers);
}

void typeInto(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* le = qobject_cast<QLineEdit*>(field))
        le->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field))
        box->lineEdit()->selectAll();
    QTest::keyClicks(field, text);
}

void act(const QString& action, Host& host)
{
    Widget* w = host.widget;
    QDialog* dlg = host.dialog;
    if (action.startsWith(QLatin1String("display-"))) {
        const QByteArray key = action.mid(8).toLatin1();
        bool ok = false;
        const int value = QMetaEnum::fromType<DisplayType>().keyToValue(key.constData(), &ok);
        w->setDisplayType(DisplayType(value));
    } else if (action == QLatin1String("setCoordinate")) {
        w->setCoordinate(kHandler, false);
    } else if (action == QLatin1String("clear")) {
        w->clear();
    } else if (action == QLatin1String("setMgrsSquares")) {
        w->setMgrsSquares({ZalCoordTrans::UtmCoordinate::fromGeographic(kHandler),
                           ZalCoordTrans::UtmCoordinate::fromGeographic(ZalTest::degrees(13.405, 52.52))});
    } else if (action == QLatin1String("surrounding")) {
        w->setWithSurroundingMgrsSquares(true);
    } else if (action == QLatin1String("editable")) {
        w->setMgrsSquareEditable(!w->mgrsSquareEditable());
    } else if (action == QLatin1String("resetButton")) {
        w->setWithResetButton(!w->withResetButton());
    } else if (action == QLatin1String("hide")) {
        w->hide();
    } else if (action == QLatin1String("close-dialog")) {
        dlg->close();
    } else if (action == QLatin1String("reject-dialog")) {
        dlg->reject();
    } else if (action == QLatin1String("exec-escape")) {
        QTimer::singleShot(0, dlg, [dlg] {
            if (QWidget* focus = QApplication::focusWidget())
                pressKey(focus, Qt::Key_Escape);
            else
                dlg->reject();
        });
        dlg->exec();
    } else if (action == QLatin1String("delete-dialog")) {
        delete dlg;
    } else if (action == QLatin1String("deleteLater-dialog")) {
        dlg->deleteLater();
    } else if (action == QLatin1String("delete-widget")) {
        delete w;
    } else if (action == QLatin1String("deleteLater-widget")) {
        w->deleteLater();
    }
}

// Finishes an edit the way the trigger names. False when the form lacks a
// control the trigger needs.
bool trigger(const QString& how, Host& host)
{
    auto* east = host.field<QLineEdit>(how.startsWith(QLatin1String("wgs84")) ? "leLat" : "leEast");
    auto* box = host.field<QComboBox>("cbxZone");
    if (how == QLatin1String("return") || how == QLatin1String("wgs84-return") || how == QLatin1String("enter")) {
        if (!east)
            return false;
        typeInto(east, QStringLiteral("4"));
        pressKey(east, how == QLatin1String("enter") ? Qt::Key_Enter : Qt::Key_Return);
    } else if (how == QLatin1String("emptied-return")) {
        if (!east)
            return false;
        typeInto(east, QString());
        QTest::keyClick(east, Qt::Key_Delete);
        pressKey(east, Qt::Key_Return); // reports invalidCoordinate
    } else if (how == QLatin1String("tab") || how == QLatin1String("wgs84-tab")) {
        if (!east)
            return false;
        typeInto(east, QStringLiteral("4"));
        pressKey(east, Qt::Key_Tab);
    } else if (how == QLatin1String("focus-out") || how == QLatin1String("wgs84-focus-out")) {
        if (!east)
            return false;
        typeInto(east, QStringLiteral("4"));
        QTest::mouseClick(host.name, Qt::LeftButton);
    } else if (how == QLatin1String("square-key")) {
        if (!box)
            return false;
        box->setFocus(Qt::OtherFocusReason);
        pressKey(box, Qt::Key_Down);
    } else if (how == QLatin1String("square-wheel")) {
        if (!box)
            return false;
        const QPointF at = box->rect().center();
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    } else if (how == QLatin1String("square-popup")) {
        if (!box)
            return false;
        box->setFocus(Qt::OtherFocusReason);
        box->showPopup();
        QAbstractItemView* view = box->view();
        const int row = box->currentIndex() == 0 ? 1 : 0;
        view->setCurrentIndex(box->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
    } else if (how == QLatin1String("square-typed")) {
        if (!box)
            return false;
        host.widget->setMgrsSquareEditable(true);
        typeInto(box, QStringLiteral("32U NA"));
        pressKey(box, Qt::Key_Return);
    } else if (how == QLatin1String("paste")) {
        if (!east)
            return false;
        QGuiApplication::clipboard()->setText(QStringLiteral("33U UP 12345 67890"));
        east->setFocus(Qt::OtherFocusReason);
        pressKey(east, Qt::Key_V, Qt::ControlModifier); // a whole position: one report
    } else if (how == QLatin1String("reset")) {
        const QPointer<QToolButton> reset = host.field<QToolButton>("tbReset");
        if (!reset)
            return false;
        QTest::mousePress(reset, Qt::LeftButton);
        if (reset)
            QTest::mouseRelease(reset, Qt::LeftButton);
    } else if (how == QLatin1String("host")) {
        host.widget->setCoordinate(kHandler);
    } else if (how == QLatin1String("dms-typed") || how == QLatin1String("utm-typed")) {
        // A whole position typed into the first part as it is written; the
        // focus moves on from part to part, Return lands in the last one.
        QWidget* first = host.widget->focusProxy();
        if (!first)
            return false;
        typeInto(first, QString());
        const QPointer<QWindow> window = first->window()->windowHandle();
        const QString typed = how == QLatin1String("dms-typed") ? QStringLiteral("48 08 13.6 N 11 34 31.4 E")
                                                               : QStringLiteral("32 N 691607 5334760");
        for (const QChar c : typed) {
            if (window)
                QTest::keyClick(window, c.toLatin1());
        }
        if (window)
            pressKey(first, Qt::Key_Return);
    }
    return true;
}

// Runs one row; an empty result is a pass, anything else says what failed.
QString runRow(const QString& how, const QString& action)
{
    DisplayType dt = DisplayType::MGRS5;
    if (how.startsWith(QLatin1String("wgs84")))
        dt = DisplayType::WGS84;
    else if (how.startsWith(QLatin1String("dms")))
        dt = DisplayType::DMS;
    else if (how.startsWith(QLatin1String("utm")))
        dt = DisplayType::UTM;
    Host host(dt);
    host.dialog->show();
    host.dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(host.dialog))
        return QStringLiteral("dialog not active");

    // The reset goes back from elsewhere to the default.
    if (how == QLatin1String("reset"))
        host.widget->setCoordinate(ZalTest::degrees(151.21, -33.87), false);

    int reports = 0;
    bool acting = false;
    bool destroying = false;
    QString failure;
    QPointF lastReport(-99, -99);
    const auto handler = [&](const QPointF& pos) {
        lastReport = pos;
        if (destroying)
            failure = QStringLiteral("reported while being destroyed");
        if (reports++ > 0 || acting)
            return;
        acting = true;
        const bool deleting = action.startsWith(QLatin1String("delete-"));
        destroying = deleting;
        act(action, host);
        destroying = false;
        acting = false;
    };
    QObject::connect(host.widget, &Widget::coordinateChanged, host.widget, handler);
    QObject::connect(host.widget, &Widget::invalidCoordinate, host.widget, [&] { handler(QPointF()); });

    if (!trigger(how, host))
        return QStringLiteral("trigger not possible");
    // A pick in the popup list is reported right after the popup's event, from
    // the event loop; deferred deletions come from there too.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!failure.isEmpty())
        return failure;
    if (reports == 0)
        return QStringLiteral("the trigger reported nothing");

    // Where the widget lives on, the host's last report describes the fields.
    if (host.widget) {
        const QPointF shown = host.widget->coordinate();
        if (action == QLatin1String("setCoordinate")) {
            if (lastReport != kHandler)
                return QStringLiteral("the last report is not the handler's position");
            const QPointF d = shown - kHandler;
            if (std::abs(d.x()) > 1e-4 || std::abs(d.y()) > 1e-4)
                return QStringLiteral("the fields do not show the handler's position");
        } else if (action == QLatin1String("clear")) {
            if (!shown.isNull())
                return QStringLiteral("the fields show a position after clear()");
        }
    }
    return {};
}

QString runFromEnvironment()
{
    const QStringList row = qEnvironmentVariable("ZAL_REENTRANCY_ROW").split(QLatin1Char(' '));
    return row.size() == 2 ? runRow(row[0], row[1]) : QStringLiteral("bad row");
}

} // namespace

class TestReentrancy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handlerActions_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("action");
        const QString only = qEnvironmentVariable("ZAL_REENTRANCY_TRIGGER");
        for (const char* how : kTriggers) {
            if (!only.isEmpty() && only != QLatin1String(how))
                continue;
            QStringList actions;
            for (const ZalTest::DisplayTypeKey& t : ZalTest::displayTypes())
                actions << QLatin1String("display-") + QLatin1String(t.key);
            for (const char* action : kActions)
                actions << QLatin1String(action);
            for (const QString& action : std::as_const(actions)) {
                // The focus moving into another widget of the dialog reports at
                // once, as QLineEdit's editingFinished does: a handler may not
                // delete the window of the widget that takes the focus then
                // (deleteLater() is safe).
                if (QByteArray(how).endsWith("focus-out") && action == QLatin1String("delete-dialog"))
                    continue;
                QTest::addRow("%s %s", how, qPrintable(action)) << QString::fromLatin1(how) << action;
            }
        }
    }
    void handlerActions()
    {
        QFETCH(QString, how);
        QFETCH(QString, action);
        if (qEnvironmentVariableIntValue("ZAL_REENTRANCY_IN_PROCESS")) {
            const QString failure = runRow(how, action);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZAL_REENTRANCY_ROW"), how + QLatin1Char(' ') + action);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("Sanitizer")), qPrintable(output));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ZAL_REENTRANCY_ROW")) {
        QApplication app(argc, argv);
        const QString failure = runFromEnvironment();
        if (!failure.isEmpty())
            std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
        return failure.isEmpty() ? 0 : 1;
    }
    QApplication app(argc, argv);
    TestReentrancy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reentrancy.moc"
