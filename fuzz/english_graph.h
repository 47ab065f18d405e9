#pragma once

#include <QString>

#include <cstdlib>
#include <variant>

#include "dictionary/word_list.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/word_graph.h"

// The English list and its graph, read once for the whole run of a harness.
namespace vorbix::fuzzing {

inline const WordList& englishList()
{
    static const WordList list = [] {
        auto read = readWordList(QStringLiteral(VORBIX_DATA "/vorbix1.ret"), WordListFiles[0]);
        if (!std::holds_alternative<WordList>(read)) std::abort();
        return std::get<WordList>(std::move(read));
    }();
    return list;
}

inline const engine::WordGraph& englishGraph()
{
    static const engine::WordGraph graph = engine::WordGraph::fromWordList(englishList());
    return graph;
}

}  // namespace vorbix::fuzzing
