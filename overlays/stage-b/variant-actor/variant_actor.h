// Stage B's variant actor: one life cycle that five variants share, each picked by the actor's variant index.
#pragma once

#include "game/part.h"
#include "game/stage_objects.h"

namespace stage_b_variant_actor {

struct VariantActor : Actor {
    FIELD(u8, tail_flag, 0x01)          // nonzero: the tail calls resident_800517F8
    FIELD(u8, turning_direction, 0x46)  // 0 decrease, 1 increase, else hold
    FIELD(s16, turning_offset, 0x50)    // added to the base heading
    FIELD(s16, base_heading, 0x5A)
    FIELD(u8, phase, 0x5E)    // of the phased behaviour
    FIELD(u8, byte_5F, 0x5F)  // byte 6 of the variant record
    FIELD(s16, offset_x, 0x60)
    FIELD(s16, half_62, 0x62)  // the halfword at byte 2 of the variant record
    FIELD(s16, offset_z, 0x64)
    FIELD(s16, base_y, 0x7E)
    FIELD(u8, byte_BF, 0xBF)
    FIELD(Ptr<Part>, linked_record, 0xC0)  // the linked actor_sub_record, whose u32 +0x40 one set-up clears
};

/// Values of VariantActor::phase in the phased behaviour: it waits, or runs turning phase 1 or turning phase 2.
enum TurningPhase { waiting_phase, turning_phase_1, turning_phase_2 };

/// Values of progress_800BF917, with which the phased behaviour climbs its phases and its set-up fixes the phase. At 3
/// or more the set-up picks turning phase 2, and turning phase 1 runs its turning step.
enum PhaseProgress { progress_value_0, effect_due, phase_1_due, progress_value_3 };

inline bool low_four_bits_clear() { return running_counter % 16 == 0; }
inline Call call_13() { return resident_80074590(13, -29, 0); }

}  // namespace stage_b_variant_actor
