// A copy of a record P for the object R, with P's part records copied into it; where no copy is made, R and P take
// fixed states.
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {
namespace {

/// The copy N, and the record P: their fields that the copy routine reads or writes beyond those of Actor.
struct CopyRecord : Actor {
    TABLE(u8, bytes_18, 0x18)
    FIELD(u8, byte_46, 0x46)
    FIELD(u16, half_5C, 0x5C)
};

/// Steps through an actor's parts by moving the record's base.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

enum PState { no_copy_state = 2, copied_state = 9 };  // of P, as the routines end

constexpr Routine make_copy_routine{0x80112970};

constexpr u8 failed_mark = 3;  // in N+0x04, where the count test fails

void set_p_states(Ptr<Actor> p, PState how) {
    p->main_state() = Life::state_2;  // as both routines end
    set_state(p, how, 0);
}

void copy_p_fields(Ptr<CopyRecord> copy, Ptr<CopyRecord> p) {
    copy->half_5C() = p->half_5C();
    copy->byte_0D() = p->byte_0D();
    for (int i = 0; i < 3; ++i) copy->bytes_18(i) = p->bytes_18(i);
    copy->word_3C() = p->word_3C();
}

void copy_part(Ptr<Part> part, Ptr<PartSlot> from) {
    part->half_06() = from->part()->half_06();
    part->half_00() = from->part()->half_00();
    part->half_02() = from->part()->half_02();
    part->half_04() = from->part()->half_04();
    part->half_38() = from->part()->half_38();
    part->half_3A() = from->part()->half_3A();
    part->half_3C() = from->part()->half_3C();
    part->half_08() = from->part()->half_08();
    part->half_0A() = from->part()->half_0A();
    part->half_0C() = from->part()->half_0C();
    part->word_40() = from->part()->word_40();
}

/// Takes R, P and the byte for the copy's +0x03. Answers the copy, or 0 if no record was obtained or the count test
/// failed.
Answer make_copy() {
    constexpr int parts_for_byte_03_zero = 5, parts_for_byte_03_nonzero = 6;
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MovedRecord> object{s0};
    constexpr Ref<CopyRecord> copy{s1}, p{s4};
    constexpr Int byte_03_value{s2}, parts{v0}, copied{s2};
    constexpr Cursor<PartSlot> from{s0}, to{s3};

    ROUTINE(0x80112970, 11) {
        frame.open();
        object = a0, p = a1, byte_03_value = a2;
        CALL(resident_8007AB20(), 0x8011299C, 3);
        if (!(copy = v0)) goto finish;

        BLOCK(0x801129A8, 21);
        copy->half_54() = 0;
        copy->byte_46() = object->flags_14A();
        copy->half_58() = 0;
        copy->behaviour() = resident_80068FBC;
        copy->heading() = object->heading();
        copy->byte_02() = 0;
        copy->byte_03() = byte_03_value;
        copy->byte_5E() = 0;
        copy->byte_2A() = object->byte_2A();
        copy->byte_0B() = p->byte_0B();
        // Five parts need a stack count of 6 or more, six parts 7 or more.
        if (p->byte_03() == 0) {
            BLOCK(0x801129FC, 5);
            parts = parts_for_byte_03_zero;
            if (object_stack_count <= parts_for_byte_03_zero) {
                BLOCK(0x80112A10, 1);
                goto count_test_failed;
            }
        } else {
            BLOCK(0x80112A1C, 5);
            if (object_stack_count <= parts_for_byte_03_nonzero) goto count_test_failed;
            BLOCK(0x80112A30, 1);
            parts = parts_for_byte_03_nonzero;
        }

        JOIN(0x80112A34, 21);
        copy->second_part_count() = parts;
        copy->part_count() = parts;
        copy_p_fields(copy, p);
        copied = 0;
        if (copy->second_part_count() != 0) {
            BLOCK(0x80112A88, 2);
            from = p, to = copy;
            do {
                JOIN(0x80112A90, 2);
                ++copied;
                CALL(resident_8007AAE8(), 0x80112A98, 61);
                to->part() = v0;
                // Should the part records run out after all, the slot keeps the 0 and nothing is written through it.
                if (v0) copy_part(v0.as<Part>(), from);
                ++to, ++from;
            } while (copied < copy->second_part_count());
        }
        BLOCK(0x80112B8C, 7);
        v0 = copy;
        set_p_states(p, copied_state);
        goto finish;

    count_test_failed:
        JOIN(0x80112A14, 2);
        copy->main_state() = failed_mark;
        BLOCK(0x80112BA8, 1);
        v0 = 0;
    finish:
        JOIN(0x80112BAC, 8);
        return frame.ret();
    }
}

/// Where no copy is made, P's +0x04 and +0x05 take 2, and R goes to sub-state 7 of the fourteen-state routine.
Answer copy_or_set_states() {
    constexpr int copy_byte_3 = 144, byte_78_with_copy = 3, sub_state_7 = 7, value_58 = 32;
    constexpr Ref<MovedRecord> self{s0};
    constexpr Ref<Actor> p{s1}, copy{v1};

    ROUTINE(0x80113628, 9) {
        medium_frame.open();
        self = a0, p = a1;
        self->byte_78() = 0;
        CALL(make_copy_routine(self, p, copy_byte_3), 0x8011364C, 3);
        if ((copy = v0)) {
            BLOCK(0x80113658, 3);
            self->byte_78() = v0 = byte_78_with_copy;  // v0 keeps each path's last constant, as the game leaves it
            self->parent_record() = copy;
        } else {
            BLOCK(0x80113664, 8);
            set_p_states(p, no_copy_state);
            CALL(resident_object_change_state(self, object_state_38, 0), 0x80113684, 11);
            self->motion_hold() = MotionHold::suspended;
            self->vertical_state() = 1;
            self->sub_state() = sub_state_7;
            self->flag_29() = 0;
            self->byte_144() = 0;
            self->airborne() = 0;
            self->half_4A() = 0;
            self->half_58() = v0 = value_58;
        }
        JOIN(0x801136B0, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80112970, stage_a_large_routines::make_copy());
BODY(stage_a, func_80113628, stage_a_large_routines::copy_or_set_states());
