#pragma once

// Registers the statistics family of every calculation kind that has one. The program calls it
// once at start, before the first series is computed.
void RegisterStatisticsFamilies();
