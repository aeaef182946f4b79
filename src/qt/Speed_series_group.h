#pragma once
#include <QGroupBox>

class QLineEdit;
class QListWidget;
class SpeedList;
class SpeedSeriesEditor;

// The speed series group of both speed dialogs: the list lbSpeed, the edit edSpeed and "Добавить",
// "Изменить", "Удалить", bound to the editor over the list the dialog edits.
class SpeedSeriesGroup : public QGroupBox {
public:
    SpeedSeriesGroup(const QString& title, SpeedSeriesEditor& editor, SpeedList& list);

    // Shows the editor's lines, selection and edit.
    void Refresh();

private:
    void TakeEdit();
    void AfterEdit();

    SpeedSeriesEditor& editor_;
    SpeedList& list_;
    QListWidget* lbSpeed_ = nullptr;
    QLineEdit* edSpeed_ = nullptr;
};
