#pragma once

#include <QString>
#include <QStringList>

class QLocale;

// The languages Lumarin speaks besides English, as its translation files name them ("de",
// "pt_BR").
QStringList translationLanguages();

// Installs Lumarin's texts and Qt's own (the buttons of its dialogs) in the first of the
// locale's languages that Lumarin speaks, replacing what an earlier call installed. English
// first, or no language Lumarin knows, leaves the program's own English texts. Returns the
// language installed, as translationLanguages() names it, or an empty string.
QString installTranslations(const QLocale &locale);
