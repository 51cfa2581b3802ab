#pragma once

#include <string>

namespace quendel {

// The languages the caller speaks.
enum class CallLanguage { English, German, Dutch };

// Numbers as a darts caller says them, in lower case. English: 26 "twenty-six", 100 "one
// hundred", 180 "one hundred and eighty", 0 "zero"; German: 180 "einhundertachtzig", 26
// "sechsundzwanzig"; Dutch: 180 "honderdtachtig", 22 "tweeëntwintig". Covers 0..999, which holds
// every score of the games.
std::string number_words(int n, CallLanguage language = CallLanguage::English);

// Ordinals as in "the first leg": English 1 "first", 21 "twenty-first", 100 "one hundredth";
// German 1 "erste", 7 "siebte", 20 "zwanzigste"; Dutch 1 "eerste", 8 "achtste", 20 "twintigste".
// Covers 1..999.
std::string ordinal_words(int n, CallLanguage language = CallLanguage::English);

// The text with its first letter in capitals: "twenty-six" -> "Twenty-six", "één" -> "Één".
std::string capitalised(std::string text);

}  // namespace quendel
