#include "ui/str_list.h"

namespace prefdeck {

namespace {

const std::string kEmpty;

}  // namespace

void TStrList::SetText(std::string_view text) {
    Lines_.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            Lines_.emplace_back(text.substr(start));
            return;
        }
        Lines_.emplace_back(text.substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
}

std::string TStrList::Text() const {
    std::string text;
    for (size_t i = 0; i < Lines_.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += Lines_[i];
    }
    return text;
}

const std::string& TStrList::Item(int index) const {
    return Contains(index) ? Lines_[static_cast<size_t>(index)] : kEmpty;
}

void TStrList::SetItem(int index, std::string line) {
    if (Contains(index)) Lines_[static_cast<size_t>(index)] = std::move(line);
}

void TStrList::Add(std::string line) { Lines_.push_back(std::move(line)); }

void TStrList::Insert(int index, std::string line) {
    if (index < 0 || index > Count()) return;
    Lines_.insert(Lines_.begin() + index, std::move(line));
}

void TStrList::Delete(int index) {
    if (Contains(index)) Lines_.erase(Lines_.begin() + index);
}

}  // namespace prefdeck
