// All that the screen shows at one moment, and the Video through which a program draws it.
#pragma once

#include <array>

#include "platform/video.h"

namespace platform {

struct Frame {
    std::array<Cell, kScreenCells> cells{};
    Position cursor;
    CursorShape cursor_shape;
};

class FrameVideo final : public Video {
public:
    FrameVideo(Frame& frame, VideoMode mode) : frame_(frame), mode_(mode) {}

    VideoMode mode() const override { return mode_; }
    void set_mode(VideoMode mode) override { mode_ = mode; }
    std::span<Cell> memory() override { return frame_.cells; }
    Position cursor() const override { return frame_.cursor; }
    void set_cursor(Position position) override { frame_.cursor = position; }
    CursorShape cursor_shape() const override { return frame_.cursor_shape; }
    void set_cursor_shape(CursorShape shape) override { frame_.cursor_shape = shape; }

private:
    Frame& frame_;
    VideoMode mode_;
};

}  // namespace platform
