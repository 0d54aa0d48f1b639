// The launch of the path-bound actor: the record linked at +0xC4 goes to a resident routine and on the object stack,
// the actor's speed vector is set from its heading with the y part -6144, and a launch records the progress event
// while the byte 0x800BFA12 is 0, and then sets it to a one-bit mask by its variant.
#include "game/stage_objects.h"
#include "overlays/stage-d/path-bound-actor/path_bound_actor.h"

namespace stage_d::path_bound_actor {
namespace {

constexpr s32 call_a2 = 1024, call_a3 = 4, resident_80074590_a0 = 12;
constexpr Routine launch_routine{0x80125C4C};

/// A vector of three words whose upper halves alone are filled; the lower ones keep what the stack held.
struct ThreeWordVector : Record {
    FIELD(u16, x, 0x02)
    FIELD(u16, y, 0x06)
    FIELD(u16, z, 0x0A)
};

Answer launch() {
    constexpr Frame frame{48, 0x20, s1, ra, s0};
    constexpr LocalRecord<ThreeWordVector> vector{0x10};
    constexpr Ref<PathBoundActor> self{s1};
    constexpr Int n{v0};

    ROUTINE(0x80125C4C, 25) {
        frame.open();
        self = a0;
        vector->x() = self->link_word()[1]->x();
        vector->y() = self->link_word()[1]->y();
        vector->z() = self->link_word()[1]->z();
        CALL(resident_80027144(self->link_word()[1]->word_40(), vector, call_a2, call_a3), 0x80125CB0, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80125CC0, 30);
        object_stack_count = u16(object_stack_count) + 1;
        v0 = object_stack_ptr;
        v1 = self->link_word()[1];
        object_stack_ptr = v0 - 4;
        Cell<u32>{u32(v0) - 4} = v1;
        v0 = self->counter_08() - 1;
        self->counter_08() = v0;
        self->byte_09() = v0;
        v0 = self->y();
        self->y() = v0 + self->link_word()[0]->half_02();
        self->link_word()[0]->half_02() = 0;
        self->height_pair_84() = 80;
        self->height_pair_86() = 160;
        CALL(resident_turn_direction(self->direction() << 4, self->heading(), 0), 0x80125D38, 2);
        if (v0 == 0) goto turn_test_zero;
        BLOCK(0x80125D40, 4);
        self->turn_speed() = -2048;
        self->turn_side() = 1;
        goto speed_vector;
    turn_test_zero:
        BLOCK(0x80125D50, 3);
        self->turn_speed() = 2048;
        self->turn_side() = 0;
    speed_vector:
        JOIN(0x80125D5C, 7);
        self->speed_vector_y() = -6144;
        self->vertical_mode() = 1;
        self->flag_byte() = 0;
        CALL(resident_cos(self->heading()), 0x80125D78, 4);
        self->speed_vector_x() = s32(v0) >> 4;
        CALL(resident_sin(self->heading()), 0x80125D88, 16);
        self->speed_vector_z() = -s32(v0) >> 4;
        self->kind_active_byte() = 9;
        self->flag_byte_29() = 0;
        self->path_mode() = 1;
        self->state() = 1;
        self->sub_state() = 0;
        self->rise_step_byte() = 0;
        if (progress_event_mask != 0) goto no_event;
        BLOCK(0x80125DC8, 7);
        // The mask takes the low five bits of the variant: for 8 to 31 its low byte is 0, and a later launch records
        // the event again.
        n = self->variant();
        progress_800BF841 = 1;
        progress_event_mask = u8(1 << (n & 31));
        CALL(resident_8006E1C0(stage_objects::a0_8, area_number.address), 0x80125DE4, 2);
        CALL(resident_8006CBA8(self->position()), 0x80125DEC, 2);
        self->event_recorded() = 1;
        goto out;
    no_event:
        BLOCK(0x80125DF4, 1);
        self->event_recorded() = 0;
    out:
        JOIN(0x80125DF8, 5);
        return frame.ret();
    }
}

/// Sets its direction byte from its heading, reversed when the turn test against the main actor's heading answers
/// non-zero, and launches it.
Answer direction_and_launch() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PathBoundActor> self{s0};

    ROUTINE(0x801261FC, 11) {
        frame.open();
        self = a0;
        self->main_state() = Life::state_1;
        CALL(resident_turn_direction(main_actor->heading(), self->heading(), 0), 0x80126228, 2);
        if (v0 != 0) {
            BLOCK(0x80126230, 3);
            v0 = self->heading() + 2048;
            goto store_direction;
        }
        BLOCK(0x8012623C, 1);
        v0 = u16(self->heading());
    store_direction:
        JOIN(0x80126240, 5);
        self->direction() = u32(v0) >> 4;
        CALL(launch_routine(self), 0x80126254, 4);
        return frame.ret();
    }
}

/// Stores half the angle of the parent's linked record at +0x54, and launches it only when its flag byte +0x2B is set.
Answer half_angle_and_launch() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<PathBoundActor> self{a0};
    constexpr Int h{v0};

    ROUTINE(0x80125FE0, 12) {
        frame.open();
        h = linked_record(self)->angle_08();
        if (s32(h) > 2048) {
            BLOCK(0x80126010, 2);
            h |= 0xF000;
        }
        JOIN(0x80126018, 4);
        self->half_angle() = s16(h) >> 1;
        if (self->flag_byte() == 0) goto out;
        BLOCK(0x80126028, 2);
        CALL(launch_routine(self), 0x80126030);
    out:
        BLOCK(0x80126030, 4);
        return frame.ret();
    }
}

// ---- the spawner ----

constexpr Routine drive{0x80125E0C};

/// Allocates a path-bound actor for the parent while its variant's count in the progress byte is 0, and answers
/// the count n.
Answer spawn() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<Actor> new_record{v0};
    constexpr Int n{s0}, variant{v1};

    ROUTINE(0x80125F50, 9) {
        frame.open();
        parent = a0;
        variant = parent->variant();
        v0 = progress_800BF9F2;
        if (variant == 0) {
            BLOCK(0x80125F74, 3);
            n = v0 & 0x0F;
            goto test;
        }
        BLOCK(0x80125F80, 3);
        n = u8(v0) >> 4;
    test:
        JOIN(0x80125F8C, 2);
        v0 = n;
        if (n != 0) goto out;
        BLOCK(0x80125F94, 5);
        CALL(resident_actor_alloc(parent, 2, 2, 19), 0x80125FA8, 3);
        if (new_record == 0) goto answer;
        BLOCK(0x80125FB4, 5);
        new_record->behaviour() = drive;
        new_record->variant() = parent->variant();
    answer:
        JOIN(0x80125FC8, 1);
        v0 = n;
    out:
        JOIN(0x80125FCC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::path_bound_actor

BODY(stage_d, func_80125C4C, stage_d::path_bound_actor::launch());
BODY(stage_d, func_801261FC, stage_d::path_bound_actor::direction_and_launch());
BODY(stage_d, func_80125FE0, stage_d::path_bound_actor::half_angle_and_launch());
BODY(stage_d, func_80125F50, stage_d::path_bound_actor::spawn());
