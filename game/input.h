// The controller.
#pragma once

#include "runtime/values.h"

using namespace psx;

struct Pad {
    static constexpr u16 with_axes = 7;  // in pad_state->kind()

    enum : u16 {
        start = 0x0008,
        up = 0x0010,
        right = 0x0020,
        down = 0x0040,
        left = 0x0080,
        directions = 0x00F0,
        buttons_00F0 = 0x00F0,  // where the bits have no role of their own
        button_1000 = 0x1000,
        circle = 0x2000,
        button_2000 = 0x2000,  // where the bit has no role of its own
        cross = 0x4000,
        button_4000 = 0x4000,  // where the bit has no role of its own
        button_8000 = 0x8000,
    };
};

inline constexpr Cell<u16> pad_buttons{0x800E7E68};  // the controller's button bits, tested against masks
/// The button bits of pad_state (+0x0C), in the layout of pad_buttons (stage B's name).
inline constexpr Cell<u16> input_bits{0x800ECF54};
inline constexpr Cell<u16> control_bits{0x800ECF54};  // the same, as stages H and Z call it (stage J: control_word)
inline constexpr Cell<u16> action_bits{0x800ECF54};   // the same, as stage E's attached actors call it
inline constexpr Cell<u16> resident_800ECF54{0x800ECF54};  // the same, where only its address is known
inline constexpr Cell<u16> flag_halfword{0x800ECF54};      // the same, as stage D's attached actors call it
inline constexpr Cell<u16> button_word{0x800ECF54};        // the same: pad_state's button word (stages F and I)
inline constexpr Cell<u16> controller_word{0x800ECF54};    // the same, as stage G's dispatchers call it
inline constexpr Cell<u16> button_bits{0x800ECF54};        // the same, as stages N and O call it
/// The same, as stage B's catcher calls it: "the mask" that its two input halfwords are ANDed with.
inline constexpr Cell<u16> input_halfword_mask{0x800ECF54};
inline constexpr Cell<u16> resident_800ECF56{0x800ECF56};
/// The upper half of their addresses, from which the buttons are read.
inline constexpr Address input_page = 0x800F0000;

/// The controller as the resident program reads it; its buttons at +0x0C are input_bits.
struct PadState : Record {
    FIELD(u16, kind, 0x0)    // Pad::with_axes: it has the two axes
    FIELD(u8, level_8, 0x8)  // two levels: the larger is the input level on the axis path
    FIELD(u8, level_9, 0x9)
    FIELD(s8, axis_x, 0xA)
    FIELD(s8, stick_x, 0xA)  // stage N's pad steering: negative = left
    FIELD(s8, axis_y, 0xB)
    FIELD(s8, stick_y, 0xB)  // stage N's pad steering
};
inline constexpr Ptr<PadState> pad_state{0x800ECF48};

// The substitute words for pad_buttons and the halfword at 0x800ECF54 (stages F and I): while object_gate_byte is set,
// the routine that runs the dispatchers copies them into those two. Other routines set or clear them.
inline constexpr Cell<u16> substitute_pad_buttons{0x1F800166};
inline constexpr Cell<u16> scratch_1F800166{0x1F800166};     // where only its address is known
inline constexpr Cell<u16> scratch_pad_buttons{0x1F800166};  // stage G's dispatchers: the scratch controller word
inline constexpr Cell<u16> substitute_button_word{0x1F800190};
inline constexpr Cell<u16> scratch_1F800190{0x1F800190};         // where only its address is known
inline constexpr Cell<u16> scratch_controller_word{0x1F800190};  // stage G's dispatchers: the scratch controller word

// Masks in the scratchpad that the routines test the button words against. Stage B's catcher reads the two the other
// way round: as "input halfwords", each ANDed with input_halfword_mask; the first is tested first and wins.
inline constexpr Cell<u16> input_mask_a{0x1F80016C};       // stage B's name: mask A, tested against input_bits
inline constexpr Cell<u16> control_mask_a{0x1F80016C};     // the same, as stage H calls it
inline constexpr Cell<u16> scratchpad_mask_a{0x1F80016C};  // stage E's attached actors: "scratchpad mask" A
inline constexpr Cell<u16> scratch_1F80016C{0x1F80016C};
inline constexpr Cell<u16> button_mask_16C{0x1F80016C};        // stage Z's attachment: the first of two button masks
inline constexpr Cell<u16> button_mask_a{0x1F80016C};          // stage O's button choice steps: mask A of the two
inline constexpr Cell<u16> first_mask_halfword{0x1F80016C};    // stage D's attached actors: "the first mask"
inline constexpr Cell<u16> first_input_halfword{0x1F80016C};   // stage B's catcher: the first input halfword
inline constexpr Cell<u16> input_mask_b{0x1F80016E};           // stage B's name: mask B, the same
inline constexpr Cell<u16> control_mask_b{0x1F80016E};         // the same, as stage H calls it
inline constexpr Cell<u16> scratchpad_mask_b{0x1F80016E};      // stage E's attached actors: "scratchpad mask" B
inline constexpr Cell<u16> scratch_1F80016E{0x1F80016E};       // where only its address is known
inline constexpr Cell<u16> button_mask_16E{0x1F80016E};        // stage Z's attachment: the second of the two
inline constexpr Cell<u16> button_mask_b{0x1F80016E};          // stage O's button choice steps: mask B
inline constexpr Cell<u16> second_mask_halfword{0x1F80016E};   // stage D's attached actors: "the second mask"
inline constexpr Cell<u16> second_input_halfword{0x1F80016E};  // stage B's catcher: the second input halfword
/// A button mask, tested against pad_buttons or the halfword at 0x800ECF54, alone or in a union with the next two.
inline constexpr Cell<u16> button_mask_170{0x1F800170};
inline constexpr Cell<u16> scratch_mask_170{0x1F800170};  // stage G's dispatchers: the scratch mask for 0x800ECF54
/// The three button masks at 0x1F800170, 0x1F800172 and 0x1F800174, set up elsewhere: stage N's action test uses
/// their union.
inline constexpr Table<u16> button_masks{0x1F800170};    // stage N's path actor
inline constexpr Cell<u16> pad_action_mask{0x1F800170};  // stage L's bobbing
/// Stage B's name: mask C, tested against input_bits, and one of the masks that its press counting tests pad_buttons
/// against.
inline constexpr Cell<u16> input_mask_c{0x1F800172};
inline constexpr Cell<u16> button_mask_172{0x1F800172};   // a button mask, where it has no role of its own
inline constexpr Cell<u16> scratch_1F800172{0x1F800172};  // where only its address is known
// stage E's attached actors: a "scratchpad mask", ORed with 0x50 before the test
inline constexpr Cell<u16> scratchpad_mask_172{0x1F800172};
// stage D's attached actors: "the mask halfword", ORed with 0x50 before the test against their flag halfword
inline constexpr Cell<u16> mask_halfword_172{0x1F800172};
// stage A's placement relative to the parent record: read in its mode test, ORed with 0x50 before the test against
// 0x800ECF54
inline constexpr Cell<u16> mode_test_halfword{0x1F800172};
inline constexpr Cell<u16> action_button_mask{0x1F800174};  // stage G: the action button mask of its type handlers
inline constexpr Cell<u16> button_mask_174{0x1F800174};     // a button mask, where it has no role of its own
/// The pad_buttons bits that make the stage step's state-6 request.
inline constexpr Cell<u16> state_6_request_buttons{0x1F800176};
