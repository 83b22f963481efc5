#include "runtime/command_line.h"

namespace prefdeck {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one argument starting at Pos; quotes group blanks and are dropped.
std::string NextArgument(std::string_view line, size_t& pos) {
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    std::string arg;
    bool quoted = false;
    for (; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"')
            quoted = !quoted;
        else if (IsBlank(c) && !quoted)
            break;
        else
            arg += c;
    }
    return arg;
}

}  // namespace

std::string FirstArgument(std::string_view commandLine) {
    size_t pos = 0;
    NextArgument(commandLine, pos);  // the program
    return NextArgument(commandLine, pos);
}

}  // namespace prefdeck
