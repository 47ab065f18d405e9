/*
 * Tests that averages are written with Latin digits, two decimals and the default locale's decimal
 * separator, and that averageValue reads them back. The first test sets each locale as Qt's
 * process-wide default in turn, because formatAverage and decimalSeparator follow that default.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "model/average.h"

using namespace vorbix;

namespace {

struct LocaleCase {
    QLocale locale;
    const char16_t* separator;
};

}  // namespace

// Averages show Latin digits and only the system's decimal separator, and read back whole.
TEST(Averages, ShowLatinDigitsWithTheSystemSeparatorAndReadBack)
{
    const LocaleCase cases[] = {
        {QLocale::c(), u"."},
        {QLocale(QLocale::French, QLocale::France), u","},
        {QLocale(QLocale::Arabic, QLocale::Egypt), u"\u066B"},
        {QLocale(QLocale::Persian, QLocale::Iran), u"\u066B"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        const QString separator = QString::fromUtf16(c.separator);
        // ASSERT ends this locale's checks at once, because every expected string below is built
        // from this separator.
        ASSERT_EQ(decimalSeparator(), separator);
        EXPECT_EQ(formatAverage(14), QStringLiteral("14") + separator + QStringLiteral("00"));
        EXPECT_EQ(formatAverage(0), QStringLiteral("0") + separator + QStringLiteral("00"));
        EXPECT_EQ(averageValue(formatAverage(12.5)), 12.5);
        // For example, French "12,50" comes back as "12.50".
        EXPECT_EQ(withDecimalPoint(formatAverage(12.5)), QStringLiteral("12.50"));
        EXPECT_EQ(averageValue(QStringLiteral("12,50")), 12.5) << "a comma is read in every locale";
        EXPECT_EQ(averageValue(QStringLiteral(" 12.50 ")), 12.5) << "and a point";
    }
    // Restores the C locale so later tests do not run under Persian.
    QLocale::setDefault(QLocale::c());
}

TEST(Averages, AnythingElseIsNoNumber)
{
    // Text in Arabic-Indic digits is refused even with its own separator, as are exponents, inf,
    // nan and a second comma.
    for (const char16_t* text : {u"", u"abc", u"1e5", u"inf", u"nan", u"12;50", u"\u0661\u0664\u066B\u0660\u0660", u"12,5,0"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(averageValue(QString::fromUtf16(text)), std::nullopt);
    }
}
