#include "game/program/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "storage/own_settings.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// "fr-FR", "fr_FR.UTF-8" and "FR" all name French.
QString languagePart(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0)
        .section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('.'), 0, 0)
        .toLower();
}

// The translations installed: the interface's, then Qt's own.
std::unique_ptr<QTranslator> ownTranslation;
std::unique_ptr<QTranslator> qtTranslation;
QString spokenLanguage = EnglishInterface;

std::unique_ptr<QTranslator> installed(const QString& fileName, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

}  // namespace

QString chooseInterfaceLanguage(const QString& given, const QString& stored, const QStringList& desktopLanguages)
{
    if (InterfaceLanguages.contains(given)) return given;
    if (InterfaceLanguages.contains(stored)) return stored;
    for (const QString& language : desktopLanguages) {
        const QString part = languagePart(language);
        if (InterfaceLanguages.contains(part)) return part;
    }
    return EnglishInterface;
}

QString interfaceLanguageOf(const QString& given, const QString& directory, bool desktopDecides)
{
    const QString stored = readInterfaceLanguage(dataFilePath(directory, OwnSettingsFileName));
    return chooseInterfaceLanguage(given, stored, desktopDecides ? QLocale::system().uiLanguages() : QStringList());
}

bool useInterfaceLanguage(const QString& language)
{
    // A translator removes itself from the application as it is destroyed.
    ownTranslation.reset();
    qtTranslation.reset();
    spokenLanguage = EnglishInterface;
    if (language == EnglishInterface) return true;
    // Qt's own texts are a help, not a need: a desktop without them keeps its English buttons.
    qtTranslation = installed(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ownTranslation = installed(QStringLiteral("vorbix_") + language, QStringLiteral(":/i18n"));
    if (!ownTranslation) return false;
    spokenLanguage = language;
    return true;
}

QString interfaceLanguage() { return spokenLanguage; }

bool interfaceTranslated() { return ownTranslation != nullptr; }

}  // namespace vorbix
