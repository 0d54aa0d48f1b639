// A host that does nothing but write down what a module asks of it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "runtime/callbacks.h"

/// Notes are in hex, and addresses 8010xxxx lose their upper half: "block 1000/3, fetch 1000, +3, check 100C".
class Recorder : public testing::Test {
protected:
    static constexpr u64 check_answer = 0xC00000001, slice_answer = 0x500000001, bad_entry_answer = 0xB00000001;
    static constexpr u64 only_upper_half = 0x700000000;

    Recorder();

    /// What has been noted since the last call.
    std::string notes();
    /// The callbacks in the slots of these numbers, and no others.
    static overlay_callbacks slots(std::initializer_list<int> numbers);
    static overlay_callbacks all_slots();

    psx_context ctx{};
    std::array<u8, 256> memory{};  // mirrored over all addresses
    u32 end_slice_at = 0;          // once
    u64 fall_through_answer = 0;
    s32 margin = 0;
    u32 load_shadow = 0;
    std::function<void()> on_note;

private:
    static void note(const char* what, std::initializer_list<u32> values = {});
    static u32 read(u32 address, int bytes);
    static void write(u32 address, u32 value, int bytes);
    static u32 load(const char* what, u32 address, u32 target, u32 mask, int bytes);

    static inline Recorder* self;
    std::string notes_;
};
