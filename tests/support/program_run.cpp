/*
 * Runs a command through popen and the shell, collects its standard output in 4 KB reads until the
 * end, and turns pclose's wait status into the exit code, or -1 when the command did not exit
 * normally.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

ProgramRun RunProgram(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, the result keeps Status -1 and an empty Output.
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer;
    for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.Output.append(buffer.data(), got);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
