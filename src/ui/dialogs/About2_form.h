#pragma once
#include <string>

#include "foundation/Control_state_store.h"

// "О программе": the program's identification (name, version, digital identifier and its
// algorithm), shown in full once the unit has been identified and masked before.
class TFAbout2 {
public:
    // digitalIdentifier: the program's identifier as shown in full.
    explicit TFAbout2(std::string digitalIdentifier);

    // The title and the identification.
    void FormShow();
    // The four identification labels from identified.
    void ShowIdentification();

    bool identified = false;
    ControlStateStore Controls;

private:
    std::string digitalIdentifier_;
};
