// What the two progress-variant actors share. Each chooses a variant from the byte 0x800BF939 and two other progress
// bytes at set-up, runs the worker of its run state in every run frame, and shares the trigger byte with the other.
#pragma once

#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::progress_variant {

using namespace placed_event_actors;

/// Values of +0x5E. An even variant advances to the odd one after it at the end of run state 2.
enum Variant : u8 { variant_0, variant_1, variant_2, variant_3, variant_4, variant_5 };
/// Values of the run state: waiting for a start; 1, a table installed and its end mark awaited; the variant's table.
enum RunState { waiting, state_1, variant_table };

/// Values of stage_b_trigger_byte: the value that starts the second actor's table, and the one that starts the
/// progress-variant actor's.
enum Trigger : u8 { trigger_clear, starts_second_actor, starts_progress_variant_actor };
/// What a small routine answers.
enum RoutineAnswer { answer_1 = 1, answer_2, answer_3 };

struct ProgressVariantActor : Actor {
    FIELD(u8, run_state, 0x05)
    FIELD(u8, end_mark, 0x71)
};

inline constexpr u8 variant_0_ended = 0x80, variant_2_ended = 0x40;  // in 0x800BF939, byte P and the key byte
inline constexpr u8 key_bit_0x80 = 0x80;  // what the second actor's switch to variant 2 sets in the key byte

/// A progress_flags byte formed from a base register that holds area_number's address, plus the byte's offset from it.
inline Cell<u8> from_area_base(Int base, Cell<u8> cell) {
    return at<u8>(word(base) + (cell.address - area_number.address));
}

inline bool has_event_3(Ptr<ProgressVariantActor> self) { return self->event() == 3; }
inline bool is_even_variant(Ptr<ProgressVariantActor> self) { return (self->variant_byte() & 1) == 0; }
inline bool end_mark_set(Ptr<ProgressVariantActor> self) { return self->end_mark() == 255; }
inline void mark_table_installed(Ptr<ProgressVariantActor> self) { self->byte_70() = 1; }

// ---- the behaviour routines, which keep the record in s1 ----

inline constexpr Frame behaviour_frame{32, 16, s0, s1, s2, ra};
inline constexpr Ref<ProgressVariantActor> actor{s1};

/// What each actor hands the resident set-up.
struct SetUpValues {
    s32 call_800519E0_a1, set_up_word_slot, resource_slot;
    Address block, state_table;
};

/// The variant from the byte 0x800BF939 (the first actor's byte P, the second's key byte K) and 0x800BFB48, 0x800BFB49.
inline Variant variant_from_byte_939() {
    const u8 byte_939 = progress_800BF939;
    if (byte_939 == progress_255) return variant_5;
    if (!(byte_939 & variant_0_ended)) return variant_0;
    if (progress_800BFB49) return variant_4;
    if (!progress_800BFB48) return variant_1;
    return byte_939 & variant_2_ended ? variant_3 : variant_2;
}

/// Passes once resident_800519E0 answers 0 and the actor has its variant. Starts with a call; RUN(first, first +
/// 0x24, ...).
inline Answer set_up(SetUpValues values) {
    SECTION(0) {
        CALL(resident_800519E0(actor, values.call_800519E0_a1, resource_ptr_table[values.set_up_word_slot],
                               values.block),
             0x00, 2);
        if (v0) return done(false);
        BLOCK(0x08, 7);
        actor->resource() = resource_ptr_table[values.resource_slot];
        CALL(resident_object_set_state_table(actor, values.state_table, resident_800A3D70), 0x24, 14);
        clear_rotation(actor);
        actor->variant_byte() = variant_from_byte_939();
        return done(true);
    }
}

/// resident_80041718 with 1 for the variants 0 to 2 and 0 for the others.
inline Call call_80041718_by_variant() {
    return resident_80041718(actor, actor->variant_byte() < variant_3 ? 1 : 0, 0);
}

/// When the lifecycle byte is read: the progress-variant actor's before the stores, the second's just before its own.
enum LifecycleRead { lifecycle_read_first, lifecycle_read_last };

inline void start_running(s32 size_86, LifecycleRead read) {
    u8 life = 0;
    if (read == lifecycle_read_first) life = actor->lifecycle_byte();
    actor->byte_0B() = 64;
    actor->kind_active_byte() = kind_active_9;
    set_size_values(actor, 120, 240, 122, size_86);
    actor->event() = 0;
    if (read == lifecycle_read_last) life = actor->lifecycle_byte();
    actor->lifecycle_byte() = u8(life + 1);
}

/// The worker of each RunState.
struct Workers {
    Routine state_0, state_1, state_2;
};

/// RUN(first, first + 0x88, ...)
inline Answer run_frame(Workers workers) {
    SECTION(0) {
        BLOCK(0x00, 3);
        actor->byte_01() = true;
        CALL(resident_80077E7C(actor), 0x0C, 2);
        CALL(resident_80041098(actor), 0x14, 2);
        CALL(resident_8004190C(actor), 0x1C, 10);
        SELECT(actor->run_state())
        WHEN(waiting) CALL(workers.state_0(actor), 0x5C, 2);
        WHEN(state_1) CALL(workers.state_1(actor), 0x6C, 2);
        WHEN(variant_table) CALL(workers.state_2(actor), 0x7C);
        BLOCK(0x7C, 3);
        actor->event() = 0;
        CALL(resident_800518FC(actor), 0x88, 2);
        return done();
    }
}

}  // namespace stage_b::progress_variant
