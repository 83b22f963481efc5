#pragma once
// The program-wide registry of named events. Each entry has a lower-cased name, the last value
// stored into it and the event point it fires; entries are kept in the order they registered.
// Entries belong to their named event elements (THIASEvent), which add them at the host's start
// and remove them when they end.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data.h"
#include "runtime/points.h"

namespace prefdeck {

// ASCII letters A-Z lowered; every other byte (Cyrillic included) stays as it is.
std::string LowerAscii(std::string_view text);

struct TNamedEvent {
    std::string Name;  // lower case
    TData Value;
    const TEventPoint* Event = nullptr;

    // Keeps a copy of Data (a font value with its own font), valid after the sender is gone.
    void Store(const TData& data);
    // Fires the entry's event point with Data.
    void Send(const TData& data) const;
};

class TNamedEventRegistry {
public:
    static TNamedEventRegistry& Instance();

    // Adds an entry at the end; Event must outlive the entry.
    TNamedEvent& Add(std::string_view name, const TEventPoint& event);
    void Remove(const TNamedEvent& entry);

    // Every entry whose name equals Key exactly (Key lower-cased by the caller), in registry
    // order; two elements of the same name both match.
    std::vector<TNamedEvent*> Find(std::string_view key) const;

    size_t Size() const { return Entries.size(); }
    const TNamedEvent& At(size_t i) const { return *Entries[i]; }
    void Clear() { Entries.clear(); }

private:
    std::vector<std::unique_ptr<TNamedEvent>> Entries;
};

inline TNamedEventRegistry& NamedEvents() { return TNamedEventRegistry::Instance(); }

}  // namespace prefdeck
