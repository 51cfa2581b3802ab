#pragma once

#include <string>

namespace quendel {

// Numbers as a darts caller says them, in lower case: 26 "twenty-six", 100 "one hundred",
// 180 "one hundred and eighty", 0 "zero". Covers 0..999, which holds every score of the games.
std::string number_words(int n);

// Ordinals as in "the first leg": 1 "first", 2 "second", 21 "twenty-first", 100 "one hundredth".
// Covers 1..999.
std::string ordinal_words(int n);

// The text with its first letter in capitals: "twenty-six" -> "Twenty-six".
std::string capitalised(std::string text);

}  // namespace quendel
