#include "qt/Modal_window_registrar.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "main/Open_windows.h"

ModalWindowRegistrar::ModalWindowRegistrar(OpenWindows& windows) : windows_(windows)
{
    qApp->installEventFilter(this);
}

ModalWindowRegistrar::~ModalWindowRegistrar()
{
    qApp->removeEventFilter(this);
    for (const auto& [window, id] : shown_)
        windows_.Remove(id);
}

bool ModalWindowRegistrar::eventFilter(QObject* watched, QEvent* event)
{
    // A minimised dialog is still open: only the program's own show and hide count.
    if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow())
        return false;
    if (event->type() == QEvent::Hide) {
        Forget(watched);
        return false;
    }
    if (!widget->isModal() || shown_.count(watched) != 0)
        return false;
    // No name and no caption: the entry only stands in the way of a start and is never answered.
    shown_[watched] = windows_.Add({std::string(), std::string(), true, nullptr});
    QObject::connect(watched, &QObject::destroyed, this, [this](QObject* gone) { Forget(gone); });
    return false;
}

void ModalWindowRegistrar::Forget(QObject* window)
{
    const auto it = shown_.find(window);
    if (it == shown_.end())
        return;
    windows_.Remove(it->second);
    shown_.erase(it);
    QObject::disconnect(window, &QObject::destroyed, this, nullptr);
}
