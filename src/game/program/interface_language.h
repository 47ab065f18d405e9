#pragma once

#include <QString>
#include <QStringList>

namespace vorbix {

// The languages the interface speaks: English, the language its texts are
// written in, and the translations delivered inside the programs.
inline const QString EnglishInterface = QStringLiteral("en");
inline const QStringList InterfaceLanguages{EnglishInterface, QStringLiteral("fr"), QStringLiteral("es")};

// The language of a run: the one given for this run, else the one stored in
// vorbix.ini, else the first of the desktop's languages (as
// QLocale::uiLanguages() lists them, "fr-FR", "es_ES"...) the interface
// speaks; English when none fits. An unknown given or stored name is passed over.
QString chooseInterfaceLanguage(const QString& given, const QString& stored, const QStringList& desktopLanguages);

// The language chosen for a run playing in the folder DIRECTORY, from the
// desktop when desktopDecides, else from the stored setting alone (the text
// front end, whose readers are scripts, stays in English unless asked).
QString interfaceLanguageOf(const QString& given, const QString& directory, bool desktopDecides);

// Installs the interface's translation for LANGUAGE and Qt's own (its
// standard buttons and file dialogs), in place of those of an earlier call;
// none for English. False when the interface's translation could not be loaded.
bool useInterfaceLanguage(const QString& language);

// The language the interface speaks: the one last installed above, English
// when its translation could not be loaded.
QString interfaceLanguage();

// Whether the interface speaks another language than the one its texts are
// written in: the windows then fit the longer texts to their places.
bool interfaceTranslated();

}  // namespace vorbix
