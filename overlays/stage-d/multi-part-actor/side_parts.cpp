// Two steps on the side parts 2 and 3 of the multi-part actor: the flag that the condition table sets on them, and
// their offsets, from part 1's angle and the actor's length.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

/// The entries of the condition table.
struct Condition : Record {
    // Entries lie four bytes apart, so entry 6 is read 24 bytes past the table's start.
    static constexpr u32 size = 4;
    FIELD(u8, flags, 0)  // 0x80: the id is asked of resident_8004D868, else of resident_8004D7EC
    FIELD(s16, id, 2)
};

constexpr Address conditions = 0x801485BC;
constexpr u8 ask_8004D868 = 0x80, condition_flag = 0x10;
constexpr s32 part_2 = 2, sides_end = 4;

// Part 2 is handled first, and the routine comes back to `check` for part 3 only when the mode has
// two_groups. The flag is only ever set here: an answer of zero leaves one from an earlier call
// standing.
Answer condition_flags() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MultiPartActor> self{s2};
    constexpr Int e{s0}, k{s1}, table{s3};
    constexpr Ref<Condition> condition{v1};

    ROUTINE(0x801312CC, 12) {
        frame.open();
        self = a0;
        table = conditions;
        k = part_2;
        e = self->condition_base() & 0x7F;
    check:
        JOIN(0x801312FC, 8);
        // With a base of 0x85, e is 5: part 2 reads entry 6 and part 3, once e has moved on, entry
        // 7.
        condition = Array<Condition>{u32(table)}[s16(e) + 1];
        v0 = condition->flags();
        a0 = condition->id();
        a1 = 1;
        if (!(v0 & ask_8004D868)) goto call_8004D7EC;
        BLOCK(0x8013131C, 3);
        CALL(resident_8004D868(a0, a1), 0x80131328, 2);
        // Only the low byte of the answer counts, so 0x100 would be taken as zero.
        v0 = u8(v0);
        goto answered;
    call_8004D7EC:
        BLOCK(0x80131330, 3);
        CALL(resident_8004D7EC(a0, a1), 0x8013133C, 1);
        v0 = u8(v0);
    answered:
        JOIN(0x80131340, 2);
        if (v0 == 0) goto next;
        BLOCK(0x80131348, 8);
        {
            const Ptr<PartRecord> side = self->part_array()[s32(k)];
            side->part_state() = side->part_state() | condition_flag;
        }
    next:
        JOIN(0x80131368, 5);
        if (s32(k) != part_2) goto back;
        BLOCK(0x8013137C, 5);
        if (!(self->mode() & Mode::two_groups)) goto back;
        BLOCK(0x80131390, 6);
        k = 3;
        e = e + 1;
        if (s16(k) < sides_end) goto check;
    back:
        BLOCK(0x801313A8, 7);
        return frame.ret();
    }
}

// The offset is length / cos + |sin| / 64. A length of 100, with answers of 2048 for the cosine
// and -3547 for the sine, gives 409600 / 2048 = 200 and 3547 >> 6 = 55, so part 2 gets -255 and
// part 3 gets 255.
Answer place_side_parts() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int q{s1}, n{v1}, c{v0}, o{v0};

    ROUTINE(0x801314B4, 10) {
        frame.open();
        self = a0;
        CALL(resident_cos(self->part_array()[1]->angle_08()), 0x801314DC, 7);
        // The shift has to come before the division: 100 / 2048 would come out as 0.
        n = s32(self->length()) << 12;
        a0 = self->part_array()[1]->angle_08();
        RUN(0x801314F8, 0x80131510, checked_divide(n, c));
        JOIN(0x80131514, 3);
        // Kept in s1, a saved register, because the sine call may overwrite v0 and v1.
        q = quotient();
        CALL(resident_sin(a0), 0x80131520, 3);
        if (s32(v0) >= 0) goto positive;
        BLOCK(0x8013152C, 1);
        v0 = 0 - v0;
    positive:
        JOIN(0x80131530, 10);
        o = (s32(v0) >> 6) + q;
        self->part_array()[2]->side_offset() = 0 - o;
        if (!(self->mode() & Mode::two_groups)) goto back;
        BLOCK(0x80131558, 3);
        self->part_array()[3]->side_offset() = o;
    back:
        JOIN(0x80131564, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_801312CC, stage_d::multi_part_actor::condition_flags());
BODY(stage_d, func_801314B4, stage_d::multi_part_actor::place_side_parts());
