/*
 * Moves a pipe's ownership, leaving the source invalid and without a handle.
 */
#include "framepipe.h"

#include <utility>

FramePipe::FramePipe(FramePipe &&other) noexcept
    : pipePath(std::move(other.pipePath))
    , made(std::exchange(other.made, false))
    , handle(std::exchange(other.handle, nullptr))
{ }
