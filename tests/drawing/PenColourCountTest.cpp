// The program's descriptions say how many pen colours there are; that number follows the colour table.
#include "drawing/PenColors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

std::string Text(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(PenColours, EveryDescriptionCountsThoseOfTheTable) {
    const std::string words[] = {"one",   "two",   "three", "four", "five",   "six",
                                 "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    ASSERT_LE(kPenColors.size(), std::size(words)) << "a word for the count";
    // A number in words before the colours: "eight colours", "Eight pen colours".
    std::string number;
    for (const std::string& word : words)
        number += (number.empty() ? "" : "|") + word;
    const std::regex counted("\\b(" + number + ") (pen )?colours\\b", std::regex::icase);
    // Not the release history, which keeps what each release had.
    for (const char* described :
         {"README.md", "packaging/CMakeLists.txt", "packaging/io.github.rupopamu.desktop",
          "packaging/io.github.rupopamu.metainfo.xml", "packaging/rupopamu.1"}) {
        SCOPED_TRACE(described);
        const std::string text = Text(std::string(RUPOPAMU_SOURCE_DIR "/") + described);
        int counts = 0;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), counted);
             match != std::sregex_iterator(); ++match, ++counts) {
            std::string word = (*match)[1];
            word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
            EXPECT_EQ(word, words[kPenColors.size() - 1]) << '"' << match->str() << '"';
        }
        EXPECT_GT(counts, 0) << "no count of the colours";
    }
}

} // namespace
