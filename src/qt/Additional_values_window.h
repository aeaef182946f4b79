#pragma once
#include <QWidget>

#include "main/Additional_values_window.h"
#include "ui/dialogs/Additional_values_form.h"

class QLabel;

// The non-modal "Дополнительные величины" window: two group boxes "Скорость нагружения" with the
// force rate and the stress rate in large right-aligned type. Closing it only hides it.
class AdditionalValuesWindow : public QWidget, public IAdditionalValuesWindow {
public:
    explicit AdditionalValuesWindow(QWidget* parent);

    void SetForceRateText(const std::string& text) override;
    void SetStressRateText(const std::string& text) override;
    bool IsShown() const override { return isVisible(); }
    void ShowRestored() override;

    const TAdditionalValuesForm& Form() const { return form_; }

private:
    void Refresh();

    TAdditionalValuesForm form_;
    QLabel* lblForceRate_ = nullptr;
    QLabel* lblStressRate_ = nullptr;
    bool placed_ = false;
};
