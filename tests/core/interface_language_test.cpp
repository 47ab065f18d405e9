/*
 * Checks how the interface language is chosen and read, and that the French and Spanish
 * translation files keep each text's arguments. chooseInterfaceLanguage is tried against a table
 * of run choice, stored setting and desktop list; readInterfaceLanguage and interfaceLanguageOf
 * against a settings file in a temporary folder; each message of the .ts files is parsed with
 * QXmlStreamReader and its arguments compared with those of its source.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "game/program/interface_language.h"
#include "storage/own_settings.h"

using namespace vorbix;

TEST(InterfaceLanguage, TheRunThenTheSettingThenTheDesktopDecideEnglishOtherwise)
{
    struct Case {
        QString given;
        QString stored;
        QStringList desktop;
        QString chosen;
    };
    const QStringList frenchDesktop{QStringLiteral("fr-FR"), QStringLiteral("fr")};
    // Fields are run choice, setting, desktop list and expected result. Desktop names may carry a
    // region or codeset, as es_ES.UTF-8 does, and still match; de and C are not spoken, so that
    // row falls back to English.
    const Case cases[] = {
        {{}, {}, {}, QStringLiteral("en")},
        {{}, {}, frenchDesktop, QStringLiteral("fr")},
        {{}, {}, {QStringLiteral("es_ES.UTF-8")}, QStringLiteral("es")},
        // The first language the game speaks wins, English included.
        {{}, {}, {QStringLiteral("de-DE"), QStringLiteral("es-MX"), QStringLiteral("fr")}, QStringLiteral("es")},
        {{}, {}, {QStringLiteral("en-GB"), QStringLiteral("fr")}, QStringLiteral("en")},
        {{}, {}, {QStringLiteral("de-DE"), QStringLiteral("C")}, QStringLiteral("en")},
        {{}, QStringLiteral("es"), frenchDesktop, QStringLiteral("es")},
        {QStringLiteral("en"), QStringLiteral("es"), frenchDesktop, QStringLiteral("en")},
        {QStringLiteral("es"), {}, frenchDesktop, QStringLiteral("es")},
        // A name the game does not speak is passed over.
        {QStringLiteral("de"), QStringLiteral("klingon"), frenchDesktop, QStringLiteral("fr")},
    };
    // The message shows all three inputs, the desktop list joined by spaces.
    for (const Case& c : cases)
        EXPECT_EQ(chooseInterfaceLanguage(c.given, c.stored, c.desktop), c.chosen)
            << c.given.toStdString() << " / " << c.stored.toStdString() << " / " << c.desktop.join(u' ').toStdString();
}

TEST(InterfaceLanguage, IsReadFromTheProgramsOwnSettingsFile)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(OwnSettingsFileName);
    // No file yet gives an empty string, not a default language.
    EXPECT_EQ(readInterfaceLanguage(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[interface]\nlanguage=FR\n");
    file.close();
    // The stored FR comes back lower-cased.
    EXPECT_EQ(readInterfaceLanguage(path), QStringLiteral("fr"));
    // The text front end leaves the desktop out, the setting still counts.
    EXPECT_EQ(interfaceLanguageOf(QString(), folder.path(), false), QStringLiteral("fr"));
    // A language given for the run still beats the setting.
    EXPECT_EQ(interfaceLanguageOf(QStringLiteral("en"), folder.path(), false), QStringLiteral("en"));
}

namespace {

// The %1-style arguments of a text, and %n, each as often as it is there.
QStringList argumentsOf(const QString& text)
{
    // Matches %n and %1 to %99, each with an optional L; static so it is compiled once. Sorting
    // makes the comparison ignore order, which a translation may change, while repeats are kept.
    static const QRegularExpression argument(QStringLiteral("%(n|L?[1-9][0-9]?)"));
    QStringList found;
    for (auto match = argument.globalMatch(text); match.hasNext();) found << match.next().captured();
    found.sort();
    return found;
}

struct Message {
    QString context;
    QString source;
    QStringList translations;
};

std::vector<Message> messagesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    std::vector<Message> messages;
    QString context;
    // A plural message marks itself; its translation holds one numerusform a form.
    bool plural = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = reader.name();
        // In a .ts file this name element is the context's name, which holds for the messages that
        // follow it.
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}});
            // Set again for each message, so a plural flag never carries over.
            plural = reader.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") {
            messages.back().source = reader.readElementText();
        } else if (name == u"translation" && !plural) {
            messages.back().translations << reader.readElementText();
        } else if (name == u"numerusform") {
            messages.back().translations << reader.readElementText();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return messages;
}

}  // namespace

TEST(Translations, KeepEveryArgumentOfTheirTextAndAddNone)
{
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("es")}) {
        // VORBIX_TRANSLATIONS is the translations folder defined at build time.
        const QString path = QStringLiteral(VORBIX_TRANSLATIONS "/vorbix_%1.ts").arg(language);
        for (const Message& message : messagesOf(path)) {
            QStringList wanted = argumentsOf(message.source);
            for (const QString& translation : message.translations) {
                QStringList got = argumentsOf(translation);
                // A plural form may name its number in words ("un point").
                if (message.source.contains(QStringLiteral("%n"))) {
                    // Both sides drop %n, since a form may write its number in words; removing it
                    // again for later forms changes nothing.
                    wanted.removeAll(QStringLiteral("%n"));
                    got.removeAll(QStringLiteral("%n"));
                }
                EXPECT_EQ(got, wanted) << language.toStdString() << " " << message.context.toStdString() << ": "
                                       << message.source.toStdString() << " -> " << translation.toStdString();
            }
        }
    }
}
