// The four-variant scripted actor: one behaviour routine whose variant, chosen at set-up from progress bytes
// 0x800BF9D7 and 0x800BF8DB, decides where it stands and what it does when triggered; variants 0 and 1 hand over to
// the next, variant 0 once byte 0x800BF9D7 reads 2 or more, variant 1 after the script that writes 3 to it.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-f/support.h"

namespace stage_f_four_variant {

using namespace stage_f;

struct ScriptedActor : Actor {
    FIELD(u8, request_byte, 0x01)  // its request byte
    FIELD(u8, variant_step, 0x05)
    FIELD(u8, sub_step, 0x06)  // of the script steps
    FIELD(u8, variant_byte, 0x5E)
};

struct Variant {
    enum : u8 { variant_0, variant_1, variant_2, variant_3 };
};

/// Steps 0 to 2 of variants 0 and 1; step 3 is variant 0's sequence and variant 1's script.
struct Step {
    enum : u8 { placing, waiting, turning_back };
};

constexpr u8 trigger_event = 3;
constexpr s32 turn_call_a2 = 256;
/// Variant 0's step-3 sequence, which variants 2 and 3 start when the gate query answers nonzero.
inline constexpr Address sequence_80134020 = 0x80134020;

}  // namespace stage_f_four_variant
