#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Ways to spoil a good saved game's text line by line, for the tests that make sure a reader
// refuses what it cannot use.

using LineEdit = std::function<void(std::vector<std::string>&)>;

// The text with its lines changed by `edit`.
inline std::string edited(const std::string& good, const LineEdit& edit) {
    std::vector<std::string> lines;
    std::istringstream in(good);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    edit(lines);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// Replaces word `index` (0 is the line's key) of the line starting with `key`.
inline LineEdit set_word(const std::string& key, int index, const std::string& value) {
    return [=](std::vector<std::string>& lines) {
        for (std::string& line : lines) {
            if (line.rfind(key + " ", 0) != 0 && line != key) continue;
            std::vector<std::string> words;
            std::istringstream in(line);
            for (std::string w; in >> w;) words.push_back(w);
            while (static_cast<int>(words.size()) <= index) words.push_back("");
            words[index] = value;
            line.clear();
            for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
        }
    };
}
