// The sequenced event actor's behaviour routine: the set-up from its variant's rows, then on every running frame the
// sequence's step and the companion's time in variant 0, and in all the call of resident_8007778C and the clearing of
// its flag byte +0x29.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-t/event-actor/event_actor.h"

namespace stage_t::event_actor {
namespace {

/// A variant's entry: the number that resident_80051B70 takes in a2, and its tag for Actor::tag_byte; 0 applies no
/// variant record.
struct VariantEntry : Record {
    static constexpr u32 size = 2;
    FIELD(u8, resident_80051B70_a2, 0)
    FIELD(u8, tag, 1)
};

/// A variant's record: an x and a z to take relative to the actor, and the values that go to +0x62, +0x5F, +0x82 and
/// +0x86.
struct VariantRecord : Record {
    static constexpr u32 size = 12;
    FIELD(u16, x, 0x0)
    FIELD(u16, value_2, 0x2)
    FIELD(u16, z, 0x4)
    FIELD(u8, byte_6, 0x6)
    FIELD(s16, value_8, 0x8)
    FIELD(s16, value_A, 0xA)
};

/// What the two stages' copies read apart: their tables, which are read without a bound, and a0 of the companion
/// request.
struct EventActorStage {
    Array<VariantEntry> variant_entries;
    Array<VariantRecord> variant_records;
    s32 companion_request_a0;
};

constexpr Routine step_event_sequence{0x8010A840};

constexpr s32 resident_80051B70_a1 = 12, companion_a1 = 2;
constexpr u8 set_up_bit = 0x80;  // in the flag bits +0x28
constexpr u16 sequence_half_50 = 0xFC00;
/// The companion's byte +4 becomes 2 on the 91st frame after the frame that obtained it: the timer runs down to -1.
constexpr u16 companion_timer_start = 90;
/// What the companion record's byte +4 is set to then, unless it is already that or more.
constexpr u8 companion_byte_04_value = 2;

/// Half of a value, truncated toward zero.
s32 half(s16 value) { return value / 2; }

/// a0: the actor. No result.
Answer run_event_actor(EventActorStage stage) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<EventActor> self{s0};
    constexpr Int one{s1}, two{s2};  // the constants that the code keeps at hand
    constexpr Int state{v1}, result{v0}, tag{v1}, value{v0}, own{v1}, companion_sub_state{v1}, timer{v0};
    constexpr Ref<VariantRecord> variant_record{a0};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x8010A9C0, 10) {
        frame.open();
        self = a0;
        one = 1, two = 2;
        state = self->main_state();
        if (state == Life::running) goto running;
        RUN(0x8010A9E8, 0x8010AA10, section::pass_byte_tree_of_zero_one_three(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010AA18, 9);
            CALL(resident_80051B70(self, resident_80051B70_a1,
                                   stage.variant_entries[self->variant()]->resident_80051B70_a2()),
                 0x8010AA3C, 2);
            if (result != 0) goto out;  // a nonzero answer: the whole set-up again next frame
            BLOCK(0x8010AA44, 17);
            self->byte_BF() = 1;
            self->half_50() = 0;
            self->main_state() = Life::running;
            self->heading_copy() = self->heading();
            self->flag_bits() = self->flag_bits() | set_up_bit;
            tag = stage.variant_entries[self->variant()]->tag();
            if (tag == 0) goto after_variant_record;
            BLOCK(0x8010AA88, 61);
            self->tag_byte() = tag;
            variant_record = stage.variant_records[self->variant()].address;
            // The x and z are kept relative to the actor's, in 16 bits that wrap.
            value = variant_record->x();
            own = self->x();
            self->half_60() = value - own;
            self->half_62() = variant_record->value_2();
            value = variant_record->z();
            own = self->z();
            self->half_64() = value - own;
            self->byte_5F() = variant_record->byte_6();
            value = variant_record->value_8();
            self->half_82() = value;
            self->half_80() = half(value);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            value = variant_record->value_A();
            self->half_86() = value;
            self->half_84() = half(value);
        after_variant_record:
            JOIN(0x8010AB7C, 6);
            self->flag_29() = 0;
            self->byte_5E() = 0;
            if (self->variant() != sequence_variant) goto out;
            BLOCK(0x8010AB94, 5);
            self->byte_46() = 0;
            self->half_50() = sequence_half_50;
            CALL(resident_80072EFC(self), 0x8010ABA8, 2);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            goto out;
        }
        WHEN(Life::state_3) goto call_8007A624;
        else goto out;

    running:
        BLOCK(0x8010ABB0, 4);
        if (self->variant() != sequence_variant) goto frame_end;
        BLOCK(0x8010ABC0, 2);
        CALL(moved(step_event_sequence)(self), 0x8010ABC8, 4);
        // Read after the step, which may have asked for the companion in this very frame.
        companion_sub_state = self->companion_sub_state();
        if (companion_sub_state == companion_requested) goto request_companion;
        BLOCK(0x8010ABD8, 2);
        if (companion_sub_state == no_companion) goto frame_end;
        BLOCK(0x8010ABE0, 2);
        if (companion_sub_state == companion_running) goto count_companion_time;
        BLOCK(0x8010ABE8, 2);
        goto frame_end;

    request_companion:
        BLOCK(0x8010ABF0, 3);
        CALL(resident_8007E038(stage.companion_request_a0, companion_a1), 0x8010ABFC, 2);
        self->companion() = result;
        if (result == 0) goto frame_end;  // asked again next frame
        BLOCK(0x8010AC04, 4);
        self->companion_timer() = companion_timer_start;
        self->companion_sub_state() = companion_running;
        goto frame_end;

    count_companion_time:
        BLOCK(0x8010AC14, 9);
        timer = self->companion_timer() - 1;
        self->companion_timer() = timer;
        if (s16(timer) != -1) goto frame_end;
        BLOCK(0x8010AC38, 7);
        companion = self->companion();
        // A companion whose byte +4 is already 2 or more is left alone, and +0x14 keeps its address.
        if (companion->byte_04() >= companion_byte_04_value) goto companion_done;
        BLOCK(0x8010AC54, 2);
        companion->byte_04() = companion_byte_04_value;
        self->companion() = 0;
    companion_done:
        JOIN(0x8010AC5C, 1);
        self->companion_sub_state() = no_companion;

    frame_end:
        JOIN(0x8010AC60, 2);
        CALL(resident_8007778C(self), 0x8010AC68, 2);
        if (result == 0) goto clear_flag_29;
        BLOCK(0x8010AC70, 2);
        CALL(resident_800517F8(self), 0x8010AC78);
    clear_flag_29:
        BLOCK(0x8010AC78, 2);
        self->flag_29() = 0;
        goto out;

    call_8007A624:
        BLOCK(0x8010AC80, 2);
        CALL(resident_8007A624(self), 0x8010AC88);
    out:
        BLOCK(0x8010AC88, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::event_actor

BODY(stage_t, func_8010A9C0, stage_t::event_actor::run_event_actor({{0x8010CA10}, {0x8010CA14}, 108}));
BODY(stage_u, func_8010A574, stage_t::event_actor::run_event_actor({{0x8010C58C}, {0x8010C590}, 107}));
