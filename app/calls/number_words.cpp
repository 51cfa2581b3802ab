#include "calls/number_words.h"

#include <QString>

#include <array>

namespace quendel {

namespace {

using Words20 = std::array<const char*, 20>;
using Words10 = std::array<const char*, 10>;

namespace english {

constexpr Words20 kUnits{"zero",    "one",     "two",     "three",     "four",     "five",    "six",
                         "seven",   "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                         "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr Words10 kTens{"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr Words20 kUnitOrdinals{
    "zeroth",     "first",     "second",    "third",       "fourth",     "fifth",      "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",    "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
constexpr Words10 kTensOrdinals{"",         "",         "twentieth", "thirtieth",  "fortieth",
                                "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth"};

// 1..99 in words, cardinal or ordinal: only the last word turns into an ordinal.
std::string below_hundred(int n, bool ordinal) {
    if (n < 20) return ordinal ? kUnitOrdinals[n] : kUnits[n];
    const int tens = n / 10;
    const int units = n % 10;
    if (units == 0) return ordinal ? kTensOrdinals[tens] : kTens[tens];
    return std::string(kTens[tens]) + "-" + (ordinal ? kUnitOrdinals[units] : kUnits[units]);
}

std::string words(int n, bool ordinal) {
    if (n < 100) return below_hundred(n, ordinal);
    std::string text = std::string(kUnits[n / 100]) + " hundred";
    const int rest = n % 100;
    if (rest == 0) return ordinal ? text + "th" : text;
    return text + " and " + below_hundred(rest, ordinal);
}

}  // namespace english

// German and Dutch write a number as one word, units before tens ("sechsundzwanzig",
// "zesentwintig"), hundreds in front ("einhundertachtzig", "honderdtachtig").
struct Compound {
    Words20 units;            // standing alone ("eins", "één")
    const char* unit_one;     // one in front of tens ("ein", "een")
    const char* last_one;     // one at the end of a larger number ("eins", "een")
    Words10 tens;
    const char* hundred;      // "hundert", "honderd"
    const char* one_hundred;  // "einhundert", "honderd"
    const char* and_word;     // between units and tens: "und", "en"
    bool joined_with_diaeresis;  // Dutch: "tweeëntwintig", not "tweeentwintig"
    Words20 unit_ordinals;    // 1..19
    const char* ordinal_tail;  // after 20 and above, and after a whole hundred: "ste"
};

const Compound kGerman{
    {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf",
     "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"},
    "ein",
    "eins",
    {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"},
    "hundert",
    "einhundert",
    "und",
    false,
    {"", "erste", "zweite", "dritte", "vierte", "fünfte", "sechste", "siebte", "achte", "neunte", "zehnte",
     "elfte", "zwölfte", "dreizehnte", "vierzehnte", "fünfzehnte", "sechzehnte", "siebzehnte", "achtzehnte",
     "neunzehnte"},
    "ste",
};

const Compound kDutch{
    {"nul", "één", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien", "elf", "twaalf",
     "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"},
    "een",
    "een",
    {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"},
    "honderd",
    "honderd",
    "en",
    true,
    {"", "eerste", "tweede", "derde", "vierde", "vijfde", "zesde", "zevende", "achtste", "negende", "tiende",
     "elfde", "twaalfde", "dertiende", "veertiende", "vijftiende", "zestiende", "zeventiende", "achttiende",
     "negentiende"},
    "ste",
};

// 0..99; `inside`: the end of a larger number ("einhunderteins", "honderdeen").
std::string compound_below_hundred(const Compound& c, int n, bool inside) {
    if (n == 1 && inside) return c.last_one;
    if (n < 20) return c.units[n];
    const int units = n % 10;
    if (units == 0) return c.tens[n / 10];
    const std::string unit = units == 1 ? c.unit_one : c.units[units];
    const bool diaeresis = c.joined_with_diaeresis && unit.back() == 'e';
    // "twee" + "en" + "twintig": the e of "en" takes a diaeresis after a vowel, "tweeëntwintig".
    return unit + (diaeresis ? "ën" : c.and_word) + c.tens[n / 10];
}

std::string compound(const Compound& c, int n, bool ordinal) {
    std::string hundreds;
    if (n >= 100) hundreds = n / 100 == 1 ? c.one_hundred : compound_below_hundred(c, n / 100, false) + c.hundred;
    const int rest = n % 100;
    if (!ordinal) return rest == 0 && n > 0 ? hundreds : hundreds + compound_below_hundred(c, rest, n >= 100);
    if (rest > 0 && rest < 20) return hundreds + c.unit_ordinals[rest];
    return hundreds + (rest == 0 ? std::string() : compound_below_hundred(c, rest, n >= 100)) + c.ordinal_tail;
}

}  // namespace

std::string number_words(int n, CallLanguage language) {
    if (n < 0 || n > 999) return std::to_string(n);
    switch (language) {
        case CallLanguage::German: return compound(kGerman, n, false);
        case CallLanguage::Dutch: return compound(kDutch, n, false);
        case CallLanguage::English: break;
    }
    return english::words(n, false);
}

std::string ordinal_words(int n, CallLanguage language) {
    if (n < 1 || n > 999) return std::to_string(n);
    switch (language) {
        case CallLanguage::German: return compound(kGerman, n, true);
        case CallLanguage::Dutch: return compound(kDutch, n, true);
        case CallLanguage::English: break;
    }
    return english::words(n, true);
}

std::string capitalised(std::string text) {
    // The first letter may take more than one byte ("één").
    QString words = QString::fromStdString(text);
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words.toStdString();
}

}  // namespace quendel
