#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

#include "game/program.h"
#include "platform/scripted_platform.h"

namespace vorbix::testing {

// What most window tests start from: a program on a scripted desktop, in a
// folder of its own, made anew for each test function by makeProgram().
class ScriptedProgramTest : public QObject {
protected:
    void makeProgram()
    {
        folder = std::make_unique<QTemporaryDir>();
        platform = std::make_unique<ScriptedPlatform>();
        program = std::make_unique<Program>(*platform, folder->path());
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ScriptedPlatform> platform;
    std::unique_ptr<Program> program;
};

}  // namespace vorbix::testing
