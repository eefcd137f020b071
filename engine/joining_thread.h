// A thread that is joined when it goes, as std::jthread is (which the browser build's library lacks).
#pragma once

#include <thread>
#include <utility>

class JoiningThread {
public:
    JoiningThread() = default;
    template <class F>
    explicit JoiningThread(F&& work) : thread_(std::forward<F>(work)) {}
    JoiningThread(JoiningThread&&) = default;
    JoiningThread& operator=(JoiningThread&& other) {
        Join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~JoiningThread() { Join(); }

    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
