#pragma once

class StringList;

// Built-in self-tests of the ADC code bit handling of the raw unit sample. Each writes its
// report line by line into the list (nothing when it is null) and returns true when every
// check passed; all checks run even after a failure.
bool RunGetAdcCodeTests(StringList* lines);
bool RunSetAdcCodeTests(StringList* lines);
// The five checks of one channel 0..2.
bool TestGetAdcCodeChannel(int channel, StringList* lines);
bool TestSetAdcCodeChannel(int channel, StringList* lines);
