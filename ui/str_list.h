#pragma once
// A list of 8-bit strings with the classic text form: lines end at CR or CR LF, a lone LF stays
// inside its line, and the text of the list joins the lines with CR LF. Portable.
//
// Indices are int and every access is lenient: reading outside the list gives an empty string,
// and replacing, inserting or deleting outside it does nothing. The panel reads entry -1 when
// no navigator item is selected, and that must simply give an empty key.

#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

class TStrList {
public:
    TStrList() = default;
    explicit TStrList(std::vector<std::string> lines) : Lines_(std::move(lines)) {}

    // Replaces the content by the lines of Text. A break after the last line adds no line; an
    // empty text gives no lines at all.
    void SetText(std::string_view text);
    // The lines joined with CR LF, without a break after the last one.
    std::string Text() const;

    int Count() const { return static_cast<int>(Lines_.size()); }
    bool Empty() const { return Lines_.empty(); }

    const std::string& Item(int index) const;
    const std::string& operator[](int index) const { return Item(index); }
    void SetItem(int index, std::string line);

    void Add(std::string line);
    // Index == Count() appends.
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear() { Lines_.clear(); }

    const std::vector<std::string>& Lines() const { return Lines_; }
    std::vector<std::string>::const_iterator begin() const { return Lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return Lines_.end(); }

    bool operator==(const TStrList&) const = default;

private:
    bool Contains(int index) const { return index >= 0 && index < Count(); }

    std::vector<std::string> Lines_;
};

}  // namespace prefdeck
