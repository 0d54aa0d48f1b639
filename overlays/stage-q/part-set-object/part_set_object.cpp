// An object that owns a set of parts. Its type gives, in overlay data, how many parts it has and seven halves and a
// value for each: at set-up it takes that many part records from resident_8007AAE8, fills each and hands it to
// resident_80051B04, and from then on it sets its byte +1 to 1 and hands itself to resident_800517F8 every run. While
// object_stack_count is below its part count it enters state 3 instead.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_q::part_set_object {
namespace {

/// Per type: the number of its parts. The entry's second byte is not read.
struct PartCount : Record {
    static constexpr u32 size = 2;
    FIELD(u8, count, 0)
};

/// Per type: the address of its part data, one part_init_record after the other in part order.
constexpr Table<u32> part_data_pointers{0x8010E158};
constexpr Array<PartCount> part_counts{0x8010E15C};
constexpr s32 resident_80051B04_a1 = 12;

constexpr Ref<Actor> self{s2};
constexpr Cursor<PartInitRecord> init_record{s0};
/// The record's address plus 4 for each part taken before this one, so that its first slot is this part's.
constexpr Ref<Actor> slots{s1};
constexpr Int taken{s3};

/// The part that the current slot names, read again at each use.
Ptr<Part> part_in_slot() { return slots->part(0); }

/// Only the first store goes through the address that the allocation gave; the others find the part through its slot.
void fill_part(Ptr<Part> part) {
    part->half_06() = init_record->half_00();
    part_in_slot()->half_00() = init_record->half_02();
    part_in_slot()->half_02() = init_record->half_04();
    part_in_slot()->half_04() = init_record->half_06();
    part_in_slot()->half_08() = init_record->half_08();
    part_in_slot()->half_0A() = init_record->half_0A();
    part_in_slot()->half_0C() = init_record->half_0C();
}

Answer run_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int state{a0}, needed{v0}, stack_count{v1};
    constexpr Ref<Part> part{v0};

    STORES(0x8010A2A0, 0x8010A2C4, 0x8010A2CC, 0x8010A2D4, 0x8010A2D8, 0x8010A2E0, 0x8010A314, 0x8010A324, 0x8010A334,
           0x8010A344, 0x8010A354, 0x8010A364, 0x8010A374, 0x8010A384, 0x8010A3B4);
    ROUTINE(0x8010A228, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto running;
        RUN(0x8010A254, 0x8010A280, section::pass_tree_of_four(state));
        if (state == Life::set_up) goto set_up;
        if (state == Life::state_3) goto call_8007A624;
        goto finish;

    set_up:
        BLOCK(0x8010A288, 14);
        self->part_count() = part_counts[self->object_type()]->count();
        stack_count = object_stack_count;
        needed = self->part_count();
        if (stack_count < needed) {
            BLOCK(0x8010A2C0, 2);
            self->main_state() = Life::state_3;
            goto finish;
        }
        BLOCK(0x8010A2C8, 16);
        self->part_count_copy() = needed;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        ++self->main_state();
        init_record = part_data_pointers[self->object_type()];
        taken = 0;
        // The state, still 0, stands in for the parts taken.
        if (state >= needed) goto finish;
        BLOCK(0x8010A308, 1);
        slots = self;
    take_part:
        JOIN(0x8010A30C, 2);
        ++taken;
        CALL(resident_8007AAE8(), 0x8010A314, 33);
        slots->part(0) = part;
        a1 = resident_80051B04_a1;
        fill_part(part);
        a2 = init_record->half_0E();
        a0 = slots->part(0);
        ++init_record;
        CALL(resident_80051B04(Ref<Part>{a0}, a1, a2), 0x8010A398, 5);
        slots = slots + 4;
        if (taken < self->part_count()) goto take_part;
        BLOCK(0x8010A3AC, 2);
        goto finish;

    running:
        BLOCK(0x8010A3B4, 3);
        self->byte_01() = state;
        CALL(resident_800517F8(self), 0x8010A3C0, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x8010A3C8, 2);
        CALL(resident_8007A624(self), 0x8010A3D0);
    finish:
        BLOCK(0x8010A3D0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::part_set_object

BODY(stage_q, func_8010A228, stage_q::part_set_object::run_object());
