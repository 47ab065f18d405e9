/*
 * Finds and reads the French word list for the benchmarks: frenchPath builds the file's path from
 * this header's own location, and loadFrench reads it, throwing instead of returning a failed
 * read.
 */
#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"

namespace vorbix::bench {

// The largest delivered list, beside the sources in data/.
inline const WordListFile& frenchFile() { return WordListFiles[1]; }

inline QString frenchPath()
{
    // __FILE__ is the path of this header at build time, so two parents up is the source tree's
    // root.
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    return QString::fromStdString((data / frenchFile().fileName).string());
}

inline WordList loadFrench()
{
    auto read = readWordList(frenchPath(), frenchFile());
    // Any result other than a WordList is a failed read.
    if (!std::holds_alternative<WordList>(read)) throw std::runtime_error("the French list could not be read");
    return std::move(std::get<WordList>(read));
}

}  // namespace vorbix::bench
