/*
 * Checks that openLinksPage hands links.htm from the program's data folder to the platform to open
 * and shows nothing, that a missing page leads to no call at all, and that the data delivered with
 * the game holds the page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/program/links.h"
#include "game/program/program.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

TEST(LinksPage, IsHandedToTheDesktopFromTheDataDirectory)
{
    QTemporaryDir folder;
    QFile page(QDir(folder.path()).filePath(QStringLiteral("links.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    ScriptedPlatform platform;
    Program program{platform, folder.path()};

    openLinksPage(program);

    ASSERT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(platform.opened.front(), page.fileName());
    EXPECT_TRUE(platform.shown.empty());
}

TEST(LinksPage, MissingPageDoesNothingAtAll)
{
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};

    openLinksPage(program);

    EXPECT_TRUE(platform.opened.empty());
    EXPECT_TRUE(platform.shown.empty());
}

TEST(LinksPage, DeliveredPageIsPresent)
{
    // VORBIX_DATA is the data folder defined at build time.
    EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(VORBIX_DATA)).filePath(LinksFileName)));
}
