#pragma once
#include <functional>

class QMainWindow;
class TFMainKestrovaleMorvane;

// Builds the main window's menu bar MainMenu1 ("Файл", "Настройка", "Справка"): every item a
// QAction named as the logic names it (miSaveAsConfig ...), its click forwarded to the logic's
// handler through guarded.
void BuildMainMenu(QMainWindow& window, TFMainKestrovaleMorvane& logic,
                   const std::function<void(const std::function<void()>&)>& guarded);
