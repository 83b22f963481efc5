#pragma once
// The program's command line, split as the system splits it for a program.

#include <string>
#include <string_view>

namespace prefdeck {

// The first argument after the program name: up to the first blank outside double quotes, with
// the quotes removed ('"/ih"' gives '/ih'). Empty when there is none.
std::string FirstArgument(std::string_view commandLine);

}  // namespace prefdeck
