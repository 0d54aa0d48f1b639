// The multi-part object's life: it takes its part records from the resident program and fills them from its list, and
// its main instance then runs the part machines while the progress byte at 0x800BF871 is below 4.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"
#include "overlays/stage-i/multi-part-object/multi_part_object.h"

namespace stage_i::multi_part_object {
namespace {

struct CountEntry : Record {
    static constexpr u32 size = 2;
    FIELD(u8, count, 0)
};

constexpr Table<u32> part_lists{0x8011CA2C};
constexpr Array<CountEntry> part_counts{0x8011CA30};
constexpr Routine run_machines{0x80110D40};

/// a1 of every resident_80051B04 call for a part, and a2 of the change to parts 5 and 6.
constexpr s32 part_call_a1 = 12, change_a2 = 8;
constexpr u8 byte_3F_value = 16, byte_0D_value = 4;
constexpr u8 machines_stop_at = 4;
/// The value of progress_800BF8FC at which parts 5 and 6 have their change.
constexpr u8 change_parts_at = 0xFF;

constexpr Ref<MultiPartObject> self{s2};
constexpr Int main_state{s1}, index{s3};
constexpr Cursor<PartListEntry> list_cursor{s0};  // the part list: eight s16 values per part
constexpr Ref<Part> part{v0};

/// List values 0 to 6 go to the part's +6, +0, +2, +4, +8, +0xA and +0xC.
void place_part() {
    self->part(index) = part;
    const s16 value_0 = list_cursor->half_00();
    part->half_06() = value_0;
    const s16 value_1 = list_cursor->half_02();
    part->half_00() = value_1;
    const s16 value_2 = list_cursor->half_04();
    part->half_02() = value_2;
    const s16 value_3 = list_cursor->half_06();
    part->half_04() = value_3;
    const s16 value_4 = list_cursor->half_08();
    part->half_08() = value_4;
    const s16 value_5 = list_cursor->half_0A();
    part->half_0A() = value_5;
    const s16 value_6 = list_cursor->half_0C();
    part->half_0C() = value_6;
}

/// The part is read before its list value.
Call call_80051B04_for_part() {
    const Ptr<Record> part = self->part(index);
    return resident_80051B04(part, part_call_a1, list_cursor->half_0E());
}

Call change_part(int link) { return resident_80051B04(self->part(link), part_call_a1, change_a2); }

bool next_part() {
    ++list_cursor;
    return ++index < self->part_count();
}

/// a0: the object. Set up on the first call, then the machines of the main instance.
Answer run_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int count{v0};

    ROUTINE(0x80111074, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto run;
        RUN(0x801110A0, 0x801110CC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto done;

    set_up:
        BLOCK(0x801110D4, 14);
        count = part_counts[self->instance()]->count();
        self->part_count() = count;
        if (object_stack_count < s32(count)) {
            BLOCK(0x8011110C, 2);
            self->main_state() = Life::state_3;
            goto done;
        }
        BLOCK(0x80111114, 19);
        self->part_count_copy() = count;
        self->byte_0D() = byte_0D_value;
        self->main_state() = main_state + 1;
        self->byte_0B() = 0;
        self->half_54() = 0;
        self->half_58() = 0;
        list_cursor = part_lists[self->instance()];
        index = 0;
        if (count == 0) goto main_set_up;
        BLOCK(0x80111160, 1);
        do {
            JOIN(0x80111164, 2);
            CALL(resident_8007AAE8(), 0x8011116C, 32);
            place_part();
            CALL(call_80051B04_for_part(), 0x801111EC, 8);
            self->part(index)->byte_3F() = 0;
        } while (next_part());

    main_set_up:
        BLOCK(0x8011120C, 4);
        if (self->instance() != main_instance) goto done;
        BLOCK(0x8011121C, 16);
        self->byte_BF() = 1;
        self->heading() = 0;
        self->part(part_1)->byte_3F() = byte_3F_value;
        self->part(part_2)->byte_3F() = byte_3F_value;
        self->part(part_3)->byte_3F() = byte_3F_value;
        if (progress_800BF8FC != change_parts_at) {
            BLOCK(0x80111284, 2);
            self->parts_changed() = 0;
            goto done;
        }
        BLOCK(0x8011125C, 3);
        CALL(change_part(part_5), 0x80111268, 4);
        CALL(change_part(part_6), 0x80111278, 3);
        self->parts_changed() = 1;
        goto done;

    run:
        BLOCK(0x8011128C, 4);
        if (self->instance() != main_instance) goto done;
        BLOCK(0x8011129C, 6);
        if (progress_800BF871 >= machines_stop_at) goto done;
        BLOCK(0x801112B4, 2);
        CALL(run_machines(self), 0x801112BC, 3);
        self->byte_01() = main_state;
        CALL(resident_800517F8(self), 0x801112C8, 4);
        if (self->parts_changed() != 0) goto done;
        BLOCK(0x801112D8, 4);
        if (progress_800BF8FC != change_parts_at) goto done;
        BLOCK(0x801112E8, 3);
        CALL(change_part(part_5), 0x801112F4, 4);
        CALL(change_part(part_6), 0x80111304, 5);
        ++self->parts_changed();
        goto done;

    call_8007A624:
        BLOCK(0x80111318, 2);
        CALL(resident_8007A624(self), 0x80111320);
    done:
        BLOCK(0x80111320, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::multi_part_object

BODY(stage_i, func_80111074, stage_i::multi_part_object::run_object());
