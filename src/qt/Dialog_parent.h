#pragma once

class QWidget;

// The window a message box or file dialog opens over: the active window when the modal window that
// is open lets it work beside it (a window it stands in front of, such as the series window beside
// the result window); otherwise the open modal window when overModal is set, else the fallback.
QWidget* DialogParent(QWidget* fallback, bool overModal);
