// The swinging object's behaviour routine: it makes its four linked model records and takes its start position, then
// runs its motion, resident_800517F8 and its anchor strips on the frames that its run gate (+0x01) is set.
#include "game/stage_objects.h"
#include "overlays/stage-h/swinging-object/swinging_object.h"

namespace stage_h::swinging_object {
namespace {

/// A part table entry: three halves copied to its model record's +0, +2 and +4, and the half handed to
/// resident_80051B04.
struct PartEntry : Record {
    // This is the step of both the table index and the cursor. Four entries fill 32 bytes, from
    // 0x8012093C up to the start positions at 0x8012095C, so a part_count above 4 would read start
    // positions as parts.
    static constexpr u32 size = 8;
    FIELD(s16, half_00, 0)
    FIELD(s16, half_02, 2)
    FIELD(s16, half_04, 4)
    FIELD(s16, half_06, 6)
};
constexpr Array<PartEntry> swing_part_table{0x8012093C};

/// By type: where the object starts, and so the base of its bob.
struct StartPosition : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};
// Indexed by type_index, 8 bytes a type. The strips' anchor table begins 0x20 bytes further on, at
// 0x8012097C, which leaves room here for types 0 to 3.
constexpr Array<StartPosition> swing_start_table{0x8012095C};

/// The object's link words at +0xC0, as the set-up walks them.
struct LinkSlot : Record {
    // The cursor starts at the object's own address and moves one pointer at a time, so slot i is
    // read at object +0xC0 + 4 * i; slot 2 is at +0xC8.
    static constexpr u32 size = 4;
    FIELD(Ptr<LinkedModelRecord>, linked_model_record, 0xC0)
};

/// Values of the lifecycle byte +4.
enum Lifecycle { set_up_state, run_state, idle_state, removal };

constexpr s16 least_for_set_up = 4;
constexpr u8 part_count = 4, value_12 = 12;
constexpr s16 collision_radius = 30, value_82 = 60, vertical_offset = 50, vertical_extent = 100;

constexpr Routine return_at_once{0x801175B8}, draw_anchor_strips{0x80116ABC};

// A call acts on the lifecycle value it finds on entry. Set-up stores run_state and returns, so
// the motion first runs on a later call. Idle_state and values above removal do nothing.
Answer behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SwingingObject> self{s2};
    constexpr Int index{s1}, bob_fields{s4}, lifecycle{v1}, count{v0};
    constexpr Cursor<LinkSlot> link_pointer{s0};
    constexpr Cursor<PartEntry> part_pointer{s3};

    ROUTINE(0x80116C2C, 12) {
        frame.open();
        self = a0;
        bob_fields = self + 0x60;
        lifecycle = self->lifecycle();
        if (lifecycle == run_state) goto run;
        BLOCK(0x80116C5C, 3);
        // Run_state (1) has already branched away, so below 2 only set_up_state (0) is left.
        if (u32(lifecycle) < idle_state) goto set_up;
        BLOCK(0x80116C68, 3);
        if (lifecycle == idle_state) goto back;
        BLOCK(0x80116C74, 3);
        if (lifecycle == removal) goto call_8007A624;
        BLOCK(0x80116C80, 2);
        goto back;

    set_up:
        BLOCK(0x80116C88, 6);
        // With fewer than 4 here no record is made: the object goes straight to removal, and its
        // next call reaches resident_8007A624.
        if (!(resident_800EE898 < least_for_set_up)) goto make_parts;
        BLOCK(0x80116CA0, 4);
        self->lifecycle() = removal;
        goto back;

    make_parts:
        BLOCK(0x80116CB0, 16);
        self->part_count() = part_count;
        self->byte_09() = part_count;
        self->collision_radius() = collision_radius;
        self->half_82() = value_82;
        self->vertical_offset() = vertical_offset;
        self->vertical_extent_86() = vertical_extent;
        lifecycle = self->lifecycle();
        count = self->part_count();
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        a0 = ActorFlag::bit_0x01;
        self->kind_active_byte() = a0;
        // Moves 0 on to run_state. The value was read again after the writes above, as was the
        // count that decides whether the loop runs at all.
        self->lifecycle() = lifecycle + 1;
        if (count == 0) goto fields;
        BLOCK(0x80116CF0, 4);
        index = 0;
        part_pointer = swing_part_table.address;
        link_pointer = self;
    make_part:
        JOIN(0x80116D00, 5);
        // Counted before the work, so the test at the bottom compares the number of records made:
        // after the fourth, 4 < 4 fails and the loop ends.
        index = index + 1;
        CALL(resident_8007AAE8(), 0x80116D14, 25);
        link_pointer->linked_model_record() = v0;
        link_pointer->linked_model_record()->half_06() = -1;
        link_pointer->linked_model_record()->half_00() = part_pointer->half_00();
        link_pointer->linked_model_record()->half_02() = part_pointer->half_02();
        link_pointer->linked_model_record()->half_04() = part_pointer->half_04();
        link_pointer->linked_model_record()->word_08() = 0;
        link_pointer->linked_model_record()->word_0C() = 0;
        a0 = link_pointer->linked_model_record();
        // Must be read before the cursor moves on, or the call would get the next entry's half.
        a2 = part_pointer->half_06();
        ++part_pointer;
        CALL(resident_80051B04(a0.as<Record>(), value_12, a2), 0x80116D78, 6);
        ++link_pointer;
        if (s32(index) < s32(self->part_count())) goto make_part;
    fields:
        BLOCK(0x80116D90, 24);
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->carry_flag() = 0;
        self->x() = swing_start_table[self->type_index()]->x();
        self->y() = swing_start_table[self->type_index()]->y();
        self->z() = swing_start_table[self->type_index()]->z();
        // The same height goes to y and to the bob's base. The motion rewrites y as base plus bob,
        // so the base has to keep the height without the bob.
        self->bob_base_y() = swing_start_table[self->type_index()]->y();
        goto back;

    run:
        BLOCK(0x80116DF0, 3);
        CALL(return_at_once(self), 0x80116DFC, 2);
        CALL(resident_8007703C(self), 0x80116E04, 4);
        // The two calls above run whatever the gate holds; a gate of 0 skips motion and drawing
        // together.
        if (self->run_gate() == 0) goto back;
        BLOCK(0x80116E14, 2);
        // The motion goes first because the strips are drawn from the x and y that it writes.
        CALL(swing_motion(self), 0x80116E1C, 2);
        CALL(resident_800517F8(self), 0x80116E24, 2);
        CALL(draw_anchor_strips(self), 0x80116E2C, 2);
        goto back;

    call_8007A624:
        BLOCK(0x80116E34, 2);
        CALL(resident_8007A624(self), 0x80116E3C);
    back:
        BLOCK(0x80116E3C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::swinging_object

BODY(stage_h, func_80116C2C, stage_h::swinging_object::behaviour());
