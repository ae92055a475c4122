/*
 * Spots a path argument whose closing quote was taken as part of it, which happens when a
 * backslash comes before that quote, and builds the message for it. escapedQuoteProblem looks at
 * the first quote only. It names what was taken in with the path and ends with the advice from the
 * header.
 */
#include "escaped_quote.h"

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kBlanks = " \t";

std::string_view trimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// Built with += : GCC 12 misreads "x" + std::string(...) as an overlapping copy.
std::string escapedQuoteProblem(std::string_view argument) {
    const auto quote = argument.find(kQuote);
    if (quote == std::string_view::npos) return {};
    const auto after = argument.substr(quote + 1);
    // A quote with more text right after it, as in a"b, is not this case. Only a quote that ends
    // the argument or comes before a blank is.
    if (!after.empty() && kBlanks.find(after.front()) == std::string_view::npos) return {};
    const auto path = argument.substr(0, quote);
    const auto rest = trimmedBlanks(after);
    std::string text = "\"";
    text += path;
    text += "\\\" ";
    if (rest.empty()) {
        text += "ends in a quote";
    } else {
        // For C:\data" --names x the path is C:\data and the rest is --names x, so the text begins
        // "C:\data\" took in the arguments after it (--names x).
        text += "took in the arguments after it (";
        text += rest;
        text += ")";
    }
    text += ": ";
    text += kEscapedQuoteAdvice;
    text += " (write \"";
    text += path;
    text += "\")";
    return text;
}
