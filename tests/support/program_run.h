#pragma once
// Runs a shell command and keeps what it wrote on standard output and its exit status, for the tests
// that drive the real binary.
#include <string>

namespace testing_support {

struct ProgramRun {
    int Status = -1;     // the exit status; -1 when it did not exit normally or could not start
    std::string Output;  // standard output (add 2>&1 to the command for standard error too)
};

ProgramRun RunProgram(const std::string& command);

}  // namespace testing_support
