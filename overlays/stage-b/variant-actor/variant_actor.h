// Stage B's variant actor: one life cycle that five variants share, each picked by the actor's variant index.
#pragma once

#include "game/kind_table_object.h"
#include "game/stage_objects.h"

namespace stage_b_variant_actor {

struct VariantActor : kind_table_objects::KindTableObject {
    FIELD(s16, base_y, 0x7E)
    FIELD(Ptr<Part>, linked_record, 0xC0)  // typed as a Part, the one record that reaches its +0x40
};

/// Values of VariantActor::phase in the phased behaviour: it waits, or runs turning phase 1 or turning phase 2.
enum TurningPhase { waiting_phase, turning_phase_1, turning_phase_2 };

/// Values of progress_800BF917, with which the phased behaviour climbs its phases and its set-up fixes the phase. At 3
/// or more the set-up picks turning phase 2, and turning phase 1 runs its turning step.
enum PhaseProgress { phase_progress_none, effect_due, phase_1_due, progress_value_3 };

inline bool low_four_bits_clear() { return running_counter % 16 == 0; }
inline Call call_13() { return resident_80074590(13, -29, 0); }

}  // namespace stage_b_variant_actor
