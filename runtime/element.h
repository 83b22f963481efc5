#pragma once
// The base of every element and the program-wide queue of start initialisations. An element is
// created, gets its properties set, runs Init (its initialisation step) and may queue work for
// the host's start; the start runs the queue once, in creation order.

#include <functional>
#include <vector>

namespace prefdeck {

class THIElement {
public:
    THIElement() = default;
    THIElement(const THIElement&) = delete;
    THIElement& operator=(const THIElement&) = delete;
    // Drops whatever this element still has in the start queue.
    virtual ~THIElement();

    // The initialisation step the scheme runs after it has set the properties.
    virtual void Init() {}

protected:
    // Queues Work for the host's start (TStartQueue::Run); queued work runs in the order in
    // which it was queued, which is the creation order when elements queue from their
    // constructors or initialisations.
    void QueueStart(std::function<void()> work);
};

// The start initialisations of all elements, program-wide.
class TStartQueue {
public:
    static TStartQueue& Instance();

    void Add(const THIElement* owner, std::function<void()> work);
    // Removes the entries of Owner (an element destroyed before the start).
    void Remove(const THIElement* owner);
    // Runs the queued work in order and empties the queue; work queued while it runs is run
    // too, after what was there before.
    void Run();
    size_t Size() const { return Items.size(); }
    void Clear() { Items.clear(); }

private:
    struct TItem {
        const THIElement* Owner;
        std::function<void()> Work;
    };
    std::vector<TItem> Items;
};

}  // namespace prefdeck
