/*
 * Chooses the parent for a message box or file dialog from the application's active modal widget
 * and its active window.
 */
#include "qt/Dialog_parent.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QWidget* DialogParent(QWidget* fallback, bool overModal)
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    // The active window wins only when it is visible, is not the modal one, and the modal window's
    // handle is its ancestor, transient parents included.
    if (modal != nullptr && active != nullptr && active != modal && active->isVisible()
        && modal->windowHandle() != nullptr && active->windowHandle() != nullptr
        && modal->windowHandle()->isAncestorOf(active->windowHandle(), QWindow::IncludeTransients))
        return active;
    if (overModal && modal != nullptr)
        return modal;
    return fallback;
}
