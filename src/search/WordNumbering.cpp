#include "search/WordNumbering.h"

#include "text/Folding.h"

namespace corvane {

namespace {

void appendNumber(quint32 number, QByteArray& numbers) {
    while (number >= 0x80) {
        numbers.append(char(0x80 | (number & 0x7F)));
        number >>= 7;
    }
    numbers.append(char(number));
}

// Whether the byte at text[i] starts a separator between pieces: an ASCII
// character that is not a letter or digit, or a middle dot (C2 B7). A
// separator is no part of any word, so words never cross a piece's ends.
// The middle dot's marking (capitals between two dots are lowered) changes
// letter case only, which folding drops anyway.
int separatorLength(const char* text, qsizetype size, qsizetype i) {
    const auto byte = quint8(text[i]);
    if (byte < 0x80) {
        const bool alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9');
        return alnum ? 0 : 1;
    }
    if (byte == 0xC2 && i + 1 < size && quint8(text[i + 1]) == 0xB7)
        return 2;
    return 0;
}

} // namespace

WordNumbering::WordNumbering() = default;
WordNumbering::~WordNumbering() = default;

bool WordNumbering::piecewise(QByteArrayView text) {
    // The verse number "=12=" becomes a space, "1|" and "|" and "\" vanish
    // and join what stood around them: these act across pieces.
    for (const char ch : text)
        if (ch == '=' || ch == '|' || ch == '\\')
            return false;
    return true;
}

std::vector<QByteArray> WordNumbering::takeWords() {
    numberOf_ = {};
    pieces_ = {};
    pieceWords_ = {};
    return std::move(words_);
}

quint32 WordNumbering::numberOf(const QByteArray& folded) {
    auto found = numberOf_.constFind(folded);
    if (found == numberOf_.constEnd()) {
        found = numberOf_.insert(folded, quint32(words_.size()));
        words_.push_back(folded);
    }
    return *found;
}

void WordNumbering::appendWhole(QByteArrayView text, QByteArray& numbers) {
    for (const Folding::Word& word : Folding::words(QString::fromUtf8(text)))
        appendNumber(numberOf(word.folded.toUtf8()), numbers);
}

void WordNumbering::appendPiece(std::string_view piece, QByteArray& numbers) {
    auto found = pieces_.find(piece);
    if (found == pieces_.end()) {
        Span span{quint32(pieceWords_.size()), 0};
        for (const Folding::Word& word :
             Folding::words(QString::fromUtf8(piece.data(), qsizetype(piece.size())))) {
            pieceWords_.push_back(numberOf(word.folded.toUtf8()));
            ++span.count;
        }
        found = pieces_.emplace(piece, span).first;
    }
    const Span span = found->second;
    for (quint32 i = 0; i < span.count; ++i)
        appendNumber(pieceWords_[span.first + i], numbers);
}

void WordNumbering::append(QByteArrayView text, QByteArray& numbers) {
    if (!piecewise(text)) {
        appendWhole(text, numbers);
        return;
    }
    const char* data = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (const int skip = separatorLength(data, size, i)) {
            i += skip;
            continue;
        }
        const qsizetype begin = i;
        while (i < size && separatorLength(data, size, i) == 0)
            ++i;
        appendPiece(std::string_view(data + begin, std::size_t(i - begin)), numbers);
    }
}

} // namespace corvane
