#pragma once

// Qt's own texts in Russian: the standard buttons (Да, Нет, Отмена) and the file, print and
// colour dialogs take the translations of Qt's base module from Qt's translations folder (Debian
// package qt6-translations-l10n); the default locale is Russian, so the page setup measures in
// millimetres. False when the translations are not installed; the texts then stay English.
bool InstallQtTranslations();
