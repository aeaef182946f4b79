#pragma once

// What the main window shows for a code of the specimen check (1..137): the control that gets the
// focus and the message. A few codes have a second text: code 4 with the tests grouped by
// production date, code 107 for test type 109, code 134 for test type 112.
struct SpecimenCheckMessage {
    int Code;
    const char* Control;
    const char* Text;
    const char* Special;  // nullptr: the code has one text
};

// The row of a code, or nullptr for a code outside 1..137.
const SpecimenCheckMessage* FindSpecimenCheckMessage(int code);
// The page of pcParams that holds the code's control.
const char* SpecimenCheckPage(int code);
// The text shown for a code (the general text for a code without a row).
const char* SpecimenCheckText(int code, int testTypeId, bool groupByProdDate);
