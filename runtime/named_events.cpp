/*
 * Keeps the list of named events and finds them by name. An entry stores a value and fires its
 * event separately: Store fires nothing, and Send leaves the stored value alone.
 */
#include "runtime/named_events.h"

#include <algorithm>

namespace prefdeck {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void TNamedEvent::Store(const TData& data) { Value = data; }

void TNamedEvent::Send(const TData& data) const {
    if (Event) Event->Fire(data);
}

TNamedEventRegistry& TNamedEventRegistry::Instance() {
    static TNamedEventRegistry registry;
    return registry;
}

TNamedEvent& TNamedEventRegistry::Add(std::string_view name, const TEventPoint& event) {
    auto entry = std::make_unique<TNamedEvent>();
    entry->Name = LowerAscii(name);
    entry->Event = &event;
    // Entries are held by pointer, so the returned reference survives later additions and ends
    // with Remove or Clear.
    Entries.push_back(std::move(entry));
    return *Entries.back();
}

void TNamedEventRegistry::Remove(const TNamedEvent& entry) {
    // Matches by address, since names may repeat and only this entry must go.
    std::erase_if(Entries,
                  [&entry](const std::unique_ptr<TNamedEvent>& e) { return e.get() == &entry; });
}

std::vector<TNamedEvent*> TNamedEventRegistry::Find(std::string_view key) const {
    std::vector<TNamedEvent*> hits;
    for (const auto& e : Entries)
        if (e->Name == key) hits.push_back(e.get());
    return hits;
}

}  // namespace prefdeck
