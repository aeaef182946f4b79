#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;

// The part the two user-test-type edit dialogs share: the base type, the template and ending
// rows and the parameter-action group, bound under the names the forms use.
struct TestTypeFieldHandlers {
    std::function<void()> ActionChange;
    std::function<void()> AllActionChange;
    std::function<void()> SelectTemplate;
    std::function<void()> SelectSeriesTemplate;
};

QWidget* BuildTestTypeFields(ControlStoreBinder& binder, const TestTypeFieldHandlers& handlers);
