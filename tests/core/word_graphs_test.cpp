#include <gtest/gtest.h>


#include "engine/word_graph.h"
#include "game/program/program.h"
#include "game/words/word_graphs.h"
#include "game/words/word_list_loading.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

// The engine's graph follows the list in use: built once asked for, built
// anew when another list is loaded, and never built in a run that asks nothing.
TEST(WordGraphs, FollowTheListInUse)
{
    ScriptedPlatform platform;
    Program program(platform, QStringLiteral(VORBIX_DATA));
    program.settings.wordListChoice = 3;
    loadWordList(program);
    EXPECT_EQ(program.wordGraphs, nullptr) << "nothing is built before it is asked for";

    const auto spanish = wordGraph(program);
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(readyWordGraph(program), spanish);

    program.settings.wordListChoice = 1;
    loadWordList(program);
    const auto english = wordGraph(program);
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english->wordCount(), spanish->wordCount());
}
