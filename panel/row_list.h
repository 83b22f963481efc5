#pragma once
// TRowList: the rows of the panel's section as objects, in model order, for code that walks
// them one by one (hosts, tests, benchmarks). Each row it hands out is THIPrefDeck::Row's, made
// on first use; the panel itself walks its section model instead, which makes no object.

#include <cstddef>
#include <iterator>

namespace prefdeck {

class THIPrefDeck;
class TValueBox;

class TRowList {
public:
    explicit TRowList(const THIPrefDeck& deck) : Deck(&deck) {}

    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TValueBox*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TValueBox*;

        TIterator() = default;
        TIterator(const THIPrefDeck* deck, size_t at) : Deck(deck), At(at) {}
        TValueBox* operator*() const;
        TIterator& operator++() {
            ++At;
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++At;
            return before;
        }
        bool operator==(const TIterator& other) const { return At == other.At; }

    private:
        const THIPrefDeck* Deck = nullptr;
        size_t At = 0;
    };

    size_t size() const;
    bool empty() const { return size() == 0; }
    TValueBox* operator[](size_t index) const;
    // As operator[], with the index checked: a row past the end is a contract failure.
    TValueBox* at(size_t index) const;
    TIterator begin() const { return TIterator(Deck, 0); }
    TIterator end() const { return TIterator(Deck, size()); }

private:
    const THIPrefDeck* Deck;
};

}  // namespace prefdeck
