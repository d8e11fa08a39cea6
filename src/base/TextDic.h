#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace corvane {

// A dictionary with text keys compared without regard to letter case, as the
// data set's names are (a column p is the column P). The first spelling of a
// key is not kept: callers that need it store it in the value.
template <typename V> class TextDic {
public:
    [[nodiscard]] bool contains(QStringView key) const { return map_.contains(fold(key)); }

    // The value stored under the key, or a default-constructed value.
    [[nodiscard]] V value(QStringView key) const { return map_.value(fold(key)); }

    [[nodiscard]] const V* find(QStringView key) const {
        const auto it = map_.constFind(fold(key));
        return it == map_.cend() ? nullptr : &it.value();
    }

    // The value stored under the key, default-constructed first for a new key.
    [[nodiscard]] V& operator[](const QString& key) { return map_[key.toCaseFolded()]; }

    // Stores the value unless the key already has one; returns whether it did.
    // A key already folded (as numbers are) is stored without a copy.
    bool insertNew(const QString& key, V value) {
        QString folded = key.toCaseFolded();
        if (map_.contains(folded))
            return false;
        map_.emplace(std::move(folded), std::move(value));
        return true;
    }

    // Stores the value, replacing any value the key had.
    void set(QStringView key, V value) { map_.insert(fold(key), std::move(value)); }

    [[nodiscard]] qsizetype size() const { return map_.size(); }
    [[nodiscard]] bool isEmpty() const { return map_.isEmpty(); }

private:
    static QString fold(QStringView key) { return key.toString().toCaseFolded(); }

    QHash<QString, V> map_;
};

} // namespace corvane
