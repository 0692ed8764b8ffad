#include "platform/application/ActionKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace Orvane {

TShortcutPrecedence::TShortcutPrecedence(QWidget* Window, const QList<QAction*>& Actions)
    : QObject(Window), FWindow(Window)
{
    for (QAction* A : Actions) FActions << A;
    qApp->installEventFilter(this);
}

TShortcutPrecedence::~TShortcutPrecedence()
{
    qApp->removeEventFilter(this);
}

QAction* TShortcutPrecedence::ActionFor(const QKeyEvent* Key) const
{
    if (Key->key() == 0 || Key->key() == Qt::Key_unknown) return nullptr;
    const QKeySequence Typed(QKeyCombination(Key->modifiers() & ~Qt::KeypadModifier, Qt::Key(Key->key())));
    for (const QPointer<QAction>& A : FActions) {
        if (!A) continue;
        for (const QKeySequence& S : A->shortcuts())
            if (S.matches(Typed) == QKeySequence::ExactMatch) return A;
    }
    return nullptr;
}

// Every object's keys pass by here, the web engine's own among them, whose
// classes are built without type information: the sanitizer's check of the
// type of the object called would take them for broken ones.
__attribute__((no_sanitize("vptr"))) bool TShortcutPrecedence::eventFilter(QObject* Watched, QEvent* E)
{
    const QEvent::Type Type = E->type();
    if (Type != QEvent::ShortcutOverride && Type != QEvent::KeyPress) return false;
    if (!Watched->isWidgetType() || !FWindow) return false;
    auto* W = static_cast<QWidget*>(Watched);
    if (W->window() != FWindow) return false;
    QAction* Action = ActionFor(static_cast<QKeyEvent*>(E));
    if (!Action) return false;
    if (Type == QEvent::ShortcutOverride) {
        // Kept from the control, so that the window's shortcut map gets
        // the key first. A disabled command's key is claimed here and
        // dropped when it arrives as a key press.
        if (!Action->isEnabled()) E->accept();
        return true;
    }
    return !Action->isEnabled();
}

void AutoAccelerators(QMenu* Menu)
{
    QSet<QChar> Taken;
    const QList<QAction*> Items = Menu->actions();
    // Letters the captions claim themselves are taken first.
    for (QAction* A : Items) {
        const QString T = A->text();
        const qsizetype Amp = T.indexOf(u'&');
        if (Amp >= 0 && Amp + 1 < T.size() && T[Amp + 1] != u'&') Taken.insert(T[Amp + 1].toUpper());
    }
    for (QAction* A : Items) {
        if (A->isSeparator() || A->text().contains(u'&')) continue;
        const QString T = A->text();
        for (qsizetype I = 0; I < T.size(); ++I) {
            const QChar C = T[I].toUpper();
            if (!(C.isLetterOrNumber()) || Taken.contains(C)) continue;
            Taken.insert(C);
            A->setText(T.left(I) + u'&' + T.mid(I));
            break;
        }
    }
}

} // namespace Orvane
