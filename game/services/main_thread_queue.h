// Results of the local services, held until the next frame update so they reach the game on the main thread
// and never from inside the call that asked for them, as a real service's results would.
#pragma once

#include <functional>
#include <vector>

class MainThreadQueue {
public:
    void Post(std::function<void()> result) { pending_.push_back(std::move(result)); }
    // Runs what was posted before this call; results posted meanwhile wait for the next frame.
    void Deliver() {
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& result : due) result();
    }
    void Clear() { pending_.clear(); }

private:
    std::vector<std::function<void()>> pending_;
};
