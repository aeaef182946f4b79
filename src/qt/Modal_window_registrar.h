#pragma once
#include <QObject>

#include <map>

class OpenWindows;

// Registers every modal window of the program in the list of open windows while it is shown, so
// that a start by key or input waits behind any dialog, file dialogs and the result window
// included. Windows that can be answered for the operator (message boxes, the start confirmation)
// register themselves as well, with their caption and how to end them. Non-modal windows (the
// additional-values window, the simulated unit's panel) do not stand in the way of a start and are
// left out.
class ModalWindowRegistrar : public QObject {
public:
    explicit ModalWindowRegistrar(OpenWindows& windows);
    ~ModalWindowRegistrar() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Forget(QObject* window);

    OpenWindows& windows_;
    std::map<QObject*, int> shown_;
};
