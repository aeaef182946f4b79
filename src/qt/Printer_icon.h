#pragma once
#include <QIcon>

// A printer for the print buttons: the style's own icons have none, and a floppy disk there reads
// as a second "save".
QIcon PrinterIcon();
