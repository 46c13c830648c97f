// SPDX-License-Identifier: MIT
#include "zal_coord_paste_p.h"

#include "zal_coord_widget_p.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>

namespace ZalCoordWidget {

namespace {

using ZalCoordTrans::TextNotation;

// The line edit that takes the text typed into a watched object, if any.
QLineEdit* lineEditOf(QObject* watched)
{
    // A box that is not editable has no line edit, so this gives null; callers take null to mean
    // that nothing can be typed here.
    if (auto* cbx = qobject_cast<QComboBox*>(watched))
        return cbx->lineEdit();
    return qobject_cast<QLineEdit*>(watched);
}

// Whether le takes piece at its cursor (in place of its selection) as typed text.
bool fieldTakes(const QLineEdit* le, const QString& piece)
{
    if (!le || le->isReadOnly())
        return false;
    // The cursor may stand at either end of a selection, so the selection's own start is used;
    // without one, selectionStart() is -1 and the cursor counts, replacing 0 characters.
    if (le->hasSelectedText())
        return fieldTakesText(le->text(), le->selectionStart(), le->selectionLength(), le->maxLength(),
                              le->validator(), piece);
    return fieldTakesText(le->text(), le->cursorPosition(), 0, le->maxLength(), le->validator(), piece);
}

} // namespace

PositionText::PositionText(FormEditor* editor, ZalCoordTrans::TextNotation notation, int precision)
    : m_editor(editor)
    , m_notation(notation)
    , m_precision(precision)
{
}

bool PositionText::handleEvent(int i, QWidget* watched, QEvent* event)
{
    QLineEdit* le = lineEditOf(watched);
    // Work on the line edit where there is one, even if the event came to its box: takeText and
    // showContextMenu decide by the type of field.
    QWidget* field = le ? le : watched;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The field, not a shortcut of the host, gets these keys.
        auto* ke = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt send the key on as a KeyPress, handled below. Paste in a
        // line edit is left to the line edit's own override handling.
        if (isCopyKey(ke) || (!le && isPasteKey(ke))) {
            ke->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (isCopyKey(ke)) {
            copy(m_notation, m_precision);
            return true;
        }
        // False lets the key go on to the line edit, which then pastes the clipboard itself.
        if (isPasteKey(ke))
            return takeText(i, field, QGuiApplication::clipboard()->text()) || !le;
        return false;
    }
    case QEvent::ContextMenu:
        showContextMenu(i, field, static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease: {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // Platforms without a mouse selection leave here. The release is the event to catch
        // because QLineEdit pastes the selection on it, not on the press.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        return takeText(i, field, clipboard->text(QClipboard::Selection)) || !le;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (le)
            return false; // a read-only line edit takes no drop either
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* de = static_cast<QDragMoveEvent*>(event);
        if (de->mimeData()->hasText() && !m_editor->isReadOnly())
            de->acceptProposedAction();
        else
            de->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* de = static_cast<QDropEvent*>(event);
        // The host's slot may rebuild the fields while the position is reported.
        const QPointer<QLineEdit> guard(le);
        if (!de->mimeData()->hasText() || !takeText(i, field, de->mimeData()->text()))
            return false;
        de->acceptProposedAction();
        // Null when the line edit was destroyed meanwhile, and also when the field never had one.
        if (guard) {
            // The line edit still shows where the drop would have gone.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(guard, &leave);
        }
        return true;
    }
    default:
        return false;
    }
}

// Sorts the text first, then acts on its kind. True means dealt with, not inserted: a refused text
// also returns true, so that the field does not take it after all.
bool PositionText::takeText(int i, QWidget* field, const QString& text)
{
    if (m_editor->isReadOnly()) {
        showReason(i, field, tr("The position is read-only: it cannot be changed here."));
        return true;
    }
    auto* le = qobject_cast<QLineEdit*>(field);
    const ArrivingText arriving = readArrivingText(
        text, [le](const QString& piece) { return fieldTakes(le, piece); },
        m_notation == TextNotation::MGRS);
    switch (arriving.kind) {
    case ArrivingText::Position:
        // Cleared before the position is shown, since the host may rebuild the fields during the
        // report; field and le are not touched afterwards.
        m_editor->setRefusal(i, QString());
        m_editor->showPastedCoordinate(arriving.position, arriving.cellMetres);
        return true;
    // An empty text changes nothing, and a reason shown earlier stays.
    case ArrivingText::Empty:
        return true;
    case ArrivingText::Piece:
        if (!le)
            break;
        m_editor->setRefusal(i, QString());
        // An unchanged text goes in by the line edit's own way. With "4567\n" the piece "4567"
        // differs, so it is inserted here and true keeps the raw text from following.
        if (arriving.piece == text)
            return false;
        le->insert(arriving.piece);
        return true;
    case ArrivingText::Refused:
        break;
    }
    showReason(i, field, arriving.reason);
    return true;
}

void PositionText::showReason(int i, QWidget* field, const QString& reason)
{
    // The reason stays the field's accessible description until the next key
    // or paste in it.
    m_editor->setRefusal(i, reason);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), reason, field);
}

void PositionText::showContextMenu(int i, QWidget* field, QContextMenuEvent* event)
{
    QMenu* menu = nullptr;
    if (auto* le = qobject_cast<QLineEdit*>(field)) {
        menu = le->createStandardContextMenu();
        // The line edit's own Paste entry takes the same way as Ctrl+V. It is
        // the one that shows the paste shortcut, in any language.
        const QString pasteKey =
            QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (!action->text().endsWith(pasteKey))
                continue;
            // Without this the entry would still call the line edit's own paste as well, and the
            // text could arrive twice.
            QObject::disconnect(action, nullptr, le, nullptr);
            QObject::connect(action, &QAction::triggered, m_editor, [this, i, le] {
                // There is no event to pass on from a menu entry, so an unchanged piece is pasted
                // explicitly.
                if (!takeText(i, le, QGuiApplication::clipboard()->text()))
                    le->paste();
            });
            break;
        }
    } else {
        menu = new QMenu(field);
        QAction* paste = menu->addAction(tr("&Paste"));
        // The state is that of the moment the menu opens; takeText checks read-only again when the
        // entry is triggered.
        paste->setEnabled(!m_editor->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
        QObject::connect(paste, &QAction::triggered, m_editor,
                         [this, i, field] { takeText(i, field, QGuiApplication::clipboard()->text()); });
    }
    menu->addSeparator();

    // The position is read once, on opening: each entry carries its finished text and copies that,
    // even if the position changes while the menu is open.
    for (const CopyEntry& entry : copyEntries(m_editor->peekCoordinate(), m_notation, m_precision)) {
        QAction* action = menu->addAction(entry.label);
        action->setObjectName(entry.name);
        action->setEnabled(!entry.text.isEmpty());
        QObject::connect(action, &QAction::triggered, m_editor,
                         [text = entry.text] { QGuiApplication::clipboard()->setText(text); });
    }
    // popup() returns at once, so the menu must outlive this call and delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void PositionText::copy(ZalCoordTrans::TextNotation notation, int precision)
{
    const QPointF pos = m_editor->peekCoordinate();
    // A null point stands for no position; the clipboard then keeps its content.
    if (pos.isNull())
        return;
    const QString text = ZalCoordTrans::textFromGeographic(pos.x(), pos.y(), notation, precision);
    // The text is empty where the notation cannot write the position, such as MGRS with precision
    // 0; this must not wipe the clipboard.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace ZalCoordWidget
