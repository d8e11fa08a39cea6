#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

// Gives each distinct folded word of a witness's verses a number, in the
// order first seen, and writes each verse's words as those numbers (seven
// bits a byte, the high bit set on every byte but a number's last). The
// words are the ones Folding::words gives, but most verses do not go through
// it whole: a verse without the markings that act across words ("=12=", "|",
// "\") is cut at its ASCII separators and middle dots into pieces whose
// words depend on the piece alone, and each distinct piece is folded once.
// The demo text has millions of pieces and some tens of thousands of
// distinct ones; folding every verse whole was the largest part of building
// the search index.
class WordNumbering {
public:
    WordNumbering();
    ~WordNumbering();
    WordNumbering(const WordNumbering&) = delete;
    WordNumbering& operator=(const WordNumbering&) = delete;

    // Appends the numbers of the words of text (a verse as written, UTF-8).
    void append(QByteArrayView text, QByteArray& numbers);
    // The words by number, UTF-8; what append() numbered.
    [[nodiscard]] const std::vector<QByteArray>& words() const { return words_; }
    [[nodiscard]] std::vector<QByteArray> takeWords();

    // Whether text can be cut into pieces (it has none of the markings that
    // act across words).
    [[nodiscard]] static bool piecewise(QByteArrayView text);

private:
    quint32 numberOf(const QByteArray& folded);
    void appendWhole(QByteArrayView text, QByteArray& numbers);
    void appendPiece(std::string_view piece, QByteArray& numbers);

    std::vector<QByteArray> words_;
    QHash<QByteArray, quint32> numberOf_;
    // Each distinct piece seen, and where its word numbers lie in
    // pieceWords_; looked up by a view of the verse, without a copy.
    struct Span {
        quint32 first = 0;
        quint32 count = 0;
    };
    struct PieceHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view piece) const {
            return std::hash<std::string_view>{}(piece);
        }
    };
    std::unordered_map<std::string, Span, PieceHash, std::equal_to<>> pieces_;
    std::vector<quint32> pieceWords_;
};

} // namespace corvane
