#include "runtime/element.h"

#include <algorithm>

namespace prefdeck {

THIElement::~THIElement() { TStartQueue::Instance().Remove(this); }

void THIElement::QueueStart(std::function<void()> work) {
    TStartQueue::Instance().Add(this, std::move(work));
}

TStartQueue& TStartQueue::Instance() {
    static TStartQueue queue;
    return queue;
}

void TStartQueue::Add(const THIElement* owner, std::function<void()> work) {
    if (work) Items.push_back({owner, std::move(work)});
}

void TStartQueue::Remove(const THIElement* owner) {
    std::erase_if(Items, [owner](const TItem& item) { return item.Owner == owner; });
}

// Takes one item at a time off the front, so that an element destroyed by earlier work (and so
// removed from the queue) never has its own work run.
void TStartQueue::Run() {
    while (!Items.empty()) {
        TItem item = std::move(Items.front());
        Items.erase(Items.begin());
        item.Work();
    }
}

}  // namespace prefdeck
