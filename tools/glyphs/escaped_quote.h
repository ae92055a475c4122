#pragma once

#include <string>
#include <string_view>

// Windows reads \" in a command line as a quote that belongs to the argument, so a path typed
// with a backslash before its closing quote, "C:\Tessarin\data\", keeps that quote and, with
// it, every argument up to the next quote: C:\Tessarin\data" --names lobby.txt.
inline constexpr char kEscapedQuoteAdvice[] =
    "a backslash before the closing quote escapes it: drop the last \\";

// What to tell the player when a path argument reads as above (a quote that ends it or is
// followed by a space); empty when it does not.
std::string escapedQuoteProblem(std::string_view argument);
