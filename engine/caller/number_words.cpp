/*
 * Turns 0..999 into a caller's words by looking parts up in fixed tables indexed by value. words
 * splits off the hundreds, and below_hundred splits the rest into tens and units joined by a
 * hyphen. For an ordinal, only the last word is taken from the ordinal tables. Numbers outside the
 * range come back as digits.
 */
#include "number_words.h"

#include <array>
#include <cctype>

namespace quendel {

namespace {

constexpr std::array<const char*, 20> kUnits{
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

constexpr std::array<const char*, 20> kUnitOrdinals{
    "zeroth",     "first",      "second",      "third",      "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",     "ninth",       "tenth",      "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth",  "sixteenth",   "seventeenth", "eighteenth", "nineteenth"};
constexpr std::array<const char*, 10> kTensOrdinals{"",         "",          "twentieth", "thirtieth",
                                                    "fortieth", "fiftieth",  "sixtieth",  "seventieth",
                                                    "eightieth", "ninetieth"};

// 1..99 in words, cardinal or ordinal: only the last word turns into an ordinal.
std::string below_hundred(int n, bool ordinal) {
    // Below 20 the number indexes the table directly, e.g. 12 gives "twelve" or "twelfth".
    if (n < 20) return ordinal ? kUnitOrdinals[n] : kUnits[n];
    const int tens = n / 10;
    const int units = n % 10;
    if (units == 0) return ordinal ? kTensOrdinals[tens] : kTens[tens];
    // 21 as an ordinal gives "twenty-first".
    return std::string(kTens[tens]) + "-" + (ordinal ? kUnitOrdinals[units] : kUnits[units]);
}

std::string words(int n, bool ordinal) {
    // Outside 0..999 the result is plain digits, e.g. 1000 gives "1000" and -5 gives "-5".
    if (n < 0 || n > 999) return std::to_string(n);
    if (n < 100) return below_hundred(n, ordinal);
    std::string text = std::string(kUnits[n / 100]) + " hundred";
    const int rest = n % 100;
    // An exact hundred takes "th" as an ordinal: 100 gives "one hundredth".
    if (rest == 0) return ordinal ? text + "th" : text;
    // 180 gives "one hundred and eighty".
    return text + " and " + below_hundred(rest, ordinal);
}

}  // namespace

std::string number_words(int n) { return words(n, false); }

std::string ordinal_words(int n) { return words(n, true); }

std::string capitalised(std::string text) {
    // The char is cast to unsigned char because toupper is undefined for negative values other
    // than EOF.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace quendel
