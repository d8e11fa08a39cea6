/*
 * Builds invented verses word by word. A verse is drawn as an opening, a middle and an assonance
 * phrase from the lexicon, with placeholders expanded into names and places, then marked,
 * punctuated and joined into the caller's string. words_ holds only the verse being built and is
 * cleared at each start. assonance_ carries the laisse's ending from one appendVerse to the next.
 * appendReading draws its words from streams seeded by the Reading, so only its markings and
 * punctuation depend on rng_.
 */
#include "VerseMaker.h"

#include "Lexicon.h"

namespace corvane::demodata {

// Works byte by byte on UTF-8: a to z drop by 0x20, and in a two-byte sequence led by 0xC3 the
// second byte is lowered, e.g. é (C3 A9) becomes É (C3 89); ÿ (C3 BF) is left as it is, since its
// capital lies outside Latin-1.
std::string upperCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = char(c - 0x20);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE, except the division sign, have their capital 0x20 below.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                out[i + 1] = char(next - 0x20);
            ++i;
        }
    }
    return out;
}

// Draws uniformly and, on a repeat, steps one on with wrap-around: with 5 assonances and a
// previous 4, a draw of 4 becomes 0. So with at least two assonances, a laisse never repeats the
// one before it.
void VerseMaker::beginLaisse() {
    const int count = lexicon::assonanceCount();
    int next = rng_.between(0, count - 1);
    if (next == assonance_)
        next = (next + 1) % count;
    assonance_ = next;
}

// Splits on single spaces, so doubled spaces give empty words, which are dropped. "@" and "#"
// become a whole name or place phrase, expanded in turn and drawn from rng, so a reading's names
// follow the stream of its part.
void VerseMaker::addWords(std::string_view phrase, Random& rng) {
    std::size_t start = 0;
    while (start < phrase.size()) {
        std::size_t end = phrase.find(' ', start);
        if (end == std::string_view::npos)
            end = phrase.size();
        const std::string_view word = phrase.substr(start, end - start);
        if (word == "@")
            addWords(rng.pick(lexicon::names()), rng);
        else if (word == "#")
            addWords(rng.pick(lexicon::places()), rng);
        else if (!word.empty())
            words_.emplace_back(word);
        start = end + 1;
    }
}

// With 6 words this gives 1 to 5; the verse needs at least two words for the range to hold any
// value.
std::size_t VerseMaker::innerPosition() {
    // Between two words, never before the first one nor after the last.
    return std::size_t(rng_.between(1, int(words_.size()) - 1));
}

// Each marking is decided on its own, and later positions are drawn on the list as earlier
// insertions left it.
void VerseMaker::addMarkings(bool firstOfLaisse) {
    // A transcription gives the first word of many laisses in capitals, after
    // the decorated initial of the manuscript.
    if (firstOfLaisse && rng_.chance(0.5))
        words_.front() = upperCase(words_.front());
    if (rng_.chance(1.0 / 30))
        words_[innerPosition() - 1] = std::string(rng_.pick(lexicon::capitalWords()));
    if (rng_.chance(1.0 / 25)) {
        const std::size_t at = innerPosition();
        words_.insert(words_.begin() + std::ptrdiff_t(at),
                      std::string(rng_.pick(lexicon::counted())));
        // Inserted at the same index after the counted word, the numeral lands in front of it.
        words_.insert(words_.begin() + std::ptrdiff_t(at),
                      std::string(rng_.pick(lexicon::numerals())));
    }
    if (rng_.chance(1.0 / 70))
        words_.insert(words_.begin() + std::ptrdiff_t(innerPosition()),
                      '=' + std::to_string(rng_.between(1, 60)) + '=');
    if (rng_.chance(1.0 / 90))
        words_.insert(words_.begin() + std::ptrdiff_t(innerPosition()),
                      std::to_string(rng_.between(1, 9)) + '|');
    if (rng_.chance(1.0 / 60)) {
        std::string& word = words_[innerPosition()];
        word = rng_.chance(0.5) ? '\\' + word + '\\' : '\\' + word;
    }
    if (rng_.chance(1.0 / 60))
        words_.insert(words_.begin() + std::ptrdiff_t(innerPosition()), std::string("|"));
}

// Starts a laisse on first use, so a caller that never called beginLaisse still gets an assonance.
void VerseMaker::appendVerse(std::string& out, bool firstOfLaisse) {
    if (assonance_ < 0)
        beginLaisse();
    words_.clear();
    addWords(rng_.pick(lexicon::openings()));
    // The comma goes on the opening's last word, closing the first hemistich, before the middle is
    // added.
    if (rng_.chance(0.3))
        words_.back() += ',';
    addWords(rng_.pick(lexicon::middles()));
    addWords(rng_.pick(lexicon::assonance(assonance_)));
    finishVerse(out, firstOfLaisse);
}

void VerseMaker::appendReading(std::string& out, bool firstOfLaisse, const Reading& reading) {
    // One stream per part of the verse, so that a part read otherwise (its
    // names and places drawn from another stream) never shifts the others.
    Random opening(reading.verse ^ 0x6F70656E696E6721ULL);
    Random middle(reading.verse ^ 0x6D6964646C652121ULL);
    Random ending(reading.verse ^ 0x656E64696E672121ULL);
    Random family(reading.family);
    Random branch(reading.branch);
    Random own(reading.own);
    const bool ownOpening = own.chance(0.06);
    const bool familyMiddle = family.chance(0.35);
    const bool branchMiddle = reading.branch != 0 && branch.chance(0.2);
    words_.clear();
    Random& first = ownOpening ? own : opening;
    addWords(first.pick(lexicon::openings()), first);
    // Punctuation comes from rng_, so it varies by witness while the words stay shared.
    if (rng_.chance(0.3))
        words_.back() += ',';
    // A branch replacement outranks a family one, and a family one outranks the shared middle.
    Random& second = branchMiddle ? branch : familyMiddle ? family : middle;
    addWords(second.pick(lexicon::middles()), second);
    addWords(ending.pick(lexicon::assonance(reading.assonance)), ending);
    finishVerse(out, firstOfLaisse);
}

void VerseMaker::finishVerse(std::string& out, bool firstOfLaisse) {
    addMarkings(firstOfLaisse);

    // Gives a full stop in 10% of verses, a comma in 8%, an exclamation mark in 3% and nothing in
    // the remaining 79%.
    const double ending = rng_.unit();
    if (ending < 0.10)
        words_.back() += '.';
    else if (ending < 0.18)
        words_.back() += ',';
    else if (ending < 0.21)
        words_.back() += '!';

    // A blank left by the scribe, or a slip of the keyboard: a run of spaces.
    std::size_t wideGap = 0;
    // A wideGap of 0 means no gap, since the join puts no space before word 0. Otherwise the space
    // before that word becomes 2 or 3 spaces.
    if (rng_.chance(1.0 / 40))
        wideGap = innerPosition();
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (i > 0)
            out.append(i == wideGap ? std::size_t(rng_.between(2, 3)) : 1, ' ');
        out += words_[i];
    }
}

} // namespace corvane::demodata
