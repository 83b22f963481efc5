#pragma once
// A token that lives exactly as long as its owner. Code that runs a handler which may destroy
// the owner (a report, a message box with a loop of its own) watches the token and checks it
// before it touches the owner again.

#include <memory>

namespace prefdeck {

class TLifeToken {
public:
    TLifeToken() = default;
    TLifeToken(const TLifeToken&) = delete;
    TLifeToken& operator=(const TLifeToken&) = delete;

    std::weak_ptr<void> Watch() const { return Token; }
    // Ends the token before the owner is gone, so that watchers see it expired at once.
    void End() { Token.reset(); }

private:
    std::shared_ptr<int> Token = std::make_shared<int>(0);
};

}  // namespace prefdeck
