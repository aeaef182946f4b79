#pragma once
#include <string>
#include <vector>

// The pages of the calculation-parameters dialog, one per calculation-parameter kind 0..22, and
// the focus control and message of every code 1..90 that the calculation parameters' check gives.

enum class CalcParamsControlKind { Edit, Combo, Check };

// One control of a page; a page lists them in its block's field order.
struct CalcParamsPageControl {
    std::string Name;
    CalcParamsControlKind Kind;
    // Before any block: an edit's text, a combo box's item index ("" none), a check box "1"/"0".
    std::string FormText;
    // What the page's "Значения по умолчанию" button puts in, in the same form.
    std::string Default;
};

struct CalcParamsPage {
    int Kind;
    std::string Page;            // tsTension ...
    std::string DefaultsButton;  // empty: the page has none
    // The storer trims the texts of this page.
    bool TrimTexts = false;
    std::vector<CalcParamsPageControl> Controls;
};

// The control a code focuses and the message it shows.
struct CalcParamsCodeText {
    std::string Control;
    std::string Message;
};

// The 23 pages, in kind order.
const std::vector<CalcParamsPage>& CalcParamsPages();
// The page of a kind, or null outside 0..22.
const CalcParamsPage* CalcParamsPageOf(int kind);
// The focus control and message of a code; null for a code that has none (24 and outside 1..90).
const CalcParamsCodeText* CalcParamsCodeTextOf(int code);

// The caption shown beside (a check box: on) a control of a page.
std::string CalcParamsCaption(const CalcParamsPage& page, const CalcParamsPageControl& control);
// The four fields of the elastic-region search stand in a group with this caption.
bool InElasticRegionGroup(const CalcParamsPageControl& control);

// The group box a control of a page stands in: its name (gbTensionElasticRegion ...) and caption.
struct CalcParamsGroup {
    std::string Name;
    std::string Caption;
};
// Null for a control that stands on the page itself.
const CalcParamsGroup* CalcParamsGroupOf(const CalcParamsPage& page, const CalcParamsPageControl& control);

// The item texts of the two method choices.
const std::vector<std::string>& ElongDetItems();
const std::vector<std::string>& BreakWorkDetItems();
