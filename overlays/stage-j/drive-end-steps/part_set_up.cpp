// The drive end's part set-up: it fills the end's own fields and makes its two end parts, each filled from its
// entry of end_part_table and handed to resident_80051B04. When object_stack_count is below 2 the end goes
// to main state 3 at once.
#include "game/stage-j/drive.h"

namespace stage_j::drive_end {
namespace {

constexpr u8 end_parts = 2;
constexpr u8 set_up_09 = 2;
constexpr s16 fewest_entries = 2;
constexpr u16 set_up_80 = 80, set_up_82 = 160, set_up_84 = 90, set_up_86 = 180;
constexpr s32 value_12 = 12;

// v0 is 0 after a full set-up and Life::ending when the stack is too short. Neither set-up frame
// that calls this tests the answer; the change shows in main_state.
Answer set_up_end_parts() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<DriveEnd> self{s2};
    constexpr Int counter{s3}, slot_base{s0};  // slot_base: the record plus 4 for each part made
    constexpr Ref<PartDescription> entry{s1};

    ROUTINE(0x801149D8, 15) {
        frame.open();
        self = a0;
        self->part_count() = end_parts;
        // The count is tested once, before the first part is made, so the loop itself has no way
        // out for a short stack.
        if (object_stack_count >= fewest_entries) goto go_ahead;
        BLOCK(0x80114A14, 2);
        v0 = Life::ending;
        self->main_state() = Life::ending;
        goto leave;

    go_ahead:
        BLOCK(0x80114A1C, 24);
        self->byte_09() = set_up_09;
        self->kind_active_byte() = 1;
        self->half_80() = set_up_80;
        self->half_82() = set_up_82;
        self->half_84() = set_up_84;
        self->half_86() = set_up_86;
        {
            const u8 state = self->main_state();
            v1 = self->part_count();
            self->byte_0D() = 0;
            self->byte_0B() = 0;
            self->flag_29() = 0;
            self->byte_2B() = 0;
            self->drive_command() = 0;
            self->drive_mode() = 0;
            // One step up takes the end from set-up to active, so its next frame goes to the
            // active frame. The state is raised before the parts are made.
            self->main_state() = u8(state + 1);
        }
        // The loop tests its count at the bottom, so a count of 0 has to be turned away here.
        if (v1 == 0) goto finish;
        BLOCK(0x80114A7C, 3);
        counter = 0;
        entry = end_part_table;
        slot_base = self;

    next_part:
        JOIN(0x80114A88, 2);
        counter = counter + 1;
        CALL(resident_8007AAE8(), 0x80114A90, 29);
        {
            // The slot lies in the end's own record: slot_base has moved by 4 for each part made,
            // so the first pointer goes to +0xC0 and the second to +0xC4.
            const Cell<Ptr<EndPart>> end_part = part_at_link<EndPart>(slot_base + 0xC0);
            end_part = v0;
            // The entry's order differs from the part's: its first half goes to +6, and the next
            // three fill +0, +2 and +4.
            end_part->half_06() = entry->half_00();
            end_part->half_00() = entry->half_02();
            end_part->half_02() = entry->half_04();
            end_part->half_04() = entry->half_06();
            end_part->half_08() = 0;
            end_part->half_0A() = 0;
            end_part->half_0C() = 0;
            a0 = end_part;
        }
        // The last half is read before entry moves on; after the step it would come from the next
        // part's entry.
        a2 = s32(entry->half_08());
        entry = entry + PartDescription::size;
        CALL(resident_80051B04(a0.as<Record>(), value_12, a2), 0x80114B04, 5);
        // The counter was raised at the top of the pass, so it holds the parts made so far: 1 < 2
        // goes round again, 2 < 2 ends the loop.
        if (counter < s32(self->part_count())) {
            slot_base = slot_base + 4;
            goto next_part;
        }

    finish:
        BLOCK(0x80114B18, 1);
        // Starting from 0 gives the first tick of the active frame a whole period.
        self->tick_timer() = 0;
        v0 = 0;
    leave:
        JOIN(0x80114B1C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_end

BODY(stage_j, func_801149D8, stage_j::drive_end::set_up_end_parts());
