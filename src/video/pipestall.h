#pragma once

#include <chrono>

// The time since the reader of a frame's pipe last took something of it, against the stall
// limit; a limit of 0 or less is never reached.
class PipeStall
{
public:
    explicit PipeStall(int limitMs)
        : limit(limitMs)
    {
        progressed();
    }
    void progressed() { since = std::chrono::steady_clock::now(); }
    bool reached() const
    {
        return limit.count() > 0 && std::chrono::steady_clock::now() - since >= limit;
    }

private:
    const std::chrono::milliseconds limit;
    std::chrono::steady_clock::time_point since;
};

// How long a wait for the reader lasts before a stop is asked about again.
inline constexpr int pipePollMs = 20;
