#pragma once

#include <span>
#include <string_view>

namespace corvane::demodata::lexicon {

// Invented word stock of the demo verses (UTF-8). In openings and middles "@"
// stands for a person's name and "#" for a place name.
std::span<const std::string_view> names();
std::span<const std::string_view> places();
std::span<const std::string_view> openings();
std::span<const std::string_view> middles();

// Words of two or more capitals as a transcription writes names and
// display words, some with the accented capitals É, Ë, Ï, Ö, Ü and Ä.
std::span<const std::string_view> capitalWords();

// Numbers written as capital numerals between middle dots, and what they count.
std::span<const std::string_view> numerals();
std::span<const std::string_view> counted();

// Line endings sharing one assonance each; a laisse keeps to one group.
int assonanceCount();
std::span<const std::string_view> assonance(int group);

} // namespace corvane::demodata::lexicon
