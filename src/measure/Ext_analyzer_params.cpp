/*
 * Load and Save are empty, so the records stay as constructed.
 */
#include "measure/Ext_analyzer_params.h"

void ExtAnalyzerParams::Load(const IniFile&) {}

void ExtAnalyzerParams::Save(IniFile&) const {}
