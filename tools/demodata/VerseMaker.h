#pragma once

#include "Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::demodata {

// Makes the invented verses of one witness: French-flavoured lines of two
// hemistichs ending on the assonance of their laisse, carrying the editorial
// markings of a transcription at about the rates a real one shows them
// (numbers between equals signs, a digit before a bar, backslashes and bars,
// numerals between middle dots, words in capitals, doubled spaces), so that
// the copy that removes markings has work on every screen of text.
class VerseMaker {
public:
    explicit VerseMaker(std::uint64_t seed) : rng_(seed) {}

    // Starts a laisse on an assonance other than the previous laisse's.
    void beginLaisse();

    // Appends one verse of the current laisse to out, in UTF-8, without tab
    // or line end.
    void appendVerse(std::string& out, bool firstOfLaisse);

    // How a witness reads one verse of the reference edition: the verse's
    // words come from its own stream, the same for every witness; the streams
    // of the witness's family and branch replace a phrase at some verses,
    // and the witness's own stream slips now and then. So witnesses of one
    // family agree more than witnesses of two, as copies of one model do.
    struct Reading {
        std::uint64_t verse = 0;
        std::uint64_t family = 0;
        std::uint64_t branch = 0; // 0: the witness belongs to no branch of its family
        std::uint64_t own = 0;
        int assonance = 0; // of the reference laisse
    };
    // Appends the witness's reading, with its own markings and punctuation.
    void appendReading(std::string& out, bool firstOfLaisse, const Reading& reading);

private:
    void addWords(std::string_view phrase) { addWords(phrase, rng_); }
    void addWords(std::string_view phrase, Random& rng);
    void finishVerse(std::string& out, bool firstOfLaisse);
    void addMarkings(bool firstOfLaisse);
    std::size_t innerPosition();

    Random rng_;
    int assonance_ = -1;
    std::vector<std::string> words_;
};

// Capital form of UTF-8 text: a to z, and the accented small letters of
// Latin-1 (é, ë, ï, ö, ü, ä and the rest) to their capitals.
std::string upperCase(std::string_view text);

} // namespace corvane::demodata
