/*
 * Builds the self-test window around a TFTests form that the dialog itself owns. The combo is
 * filled once from the form's test list and index. Clicking "Выполнить" hands the chosen index
 * back to the form, runs the test and shows the form's result text. ShowTestsWindow keeps one such
 * window and brings it forward on each call.
 */
#include "qt/Tests_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TestsDialog::TestsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("FTests");
    setWindowTitle(QStringLiteral("Тесты"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Тест:")));
    cbTest_ = new QComboBox;
    cbTest_->setObjectName("cbTest");
    for (const std::string& item : form_.cbTest)
        cbTest_->addItem(QString::fromStdString(item));
    cbTest_->setCurrentIndex(form_.cbTestIndex);
    top->addWidget(cbTest_, 1);
    auto* execute = new QPushButton(QStringLiteral("Выполнить"));
    execute->setObjectName("btExecuteTest");
    // Not auto-default, so it never becomes the dialog's default button when it takes focus.
    execute->setAutoDefault(false);
    top->addWidget(execute);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Результат:")));
    mmResult_ = new QPlainTextEdit;
    mmResult_->setObjectName("mmResult");
    mmResult_->setReadOnly(true);
    mmResult_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmResult_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(mmResult_, 1);
    resize(520, 480);
    QObject::connect(execute, &QPushButton::clicked, this, [this] {
        form_.cbTestIndex = cbTest_->currentIndex();
        form_.btExecuteTestClick();
        // CR LF pairs in the report are turned into single LF breaks before display.
        mmResult_->setPlainText(QString::fromStdString(form_.mmResult.Text()).replace(QStringLiteral("\r\n"),
                                                                                     QStringLiteral("\n")));
    });
}

TestsDialog* ShowTestsWindow(QWidget* owner)
{
    // QPointer turns null once the window is destroyed, so the next call builds a fresh one;
    // otherwise the existing window is reused and owner is ignored.
    static QPointer<TestsDialog> window;
    if (window.isNull()) {
        window = new TestsDialog(owner);
        // Centring happens only when the window is made; a reused window stays where it was, and
        // without a primary screen it is not moved.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->setModal(false);
    window->show();
    window->raise();
    window->activateWindow();
    return window.data();
}
