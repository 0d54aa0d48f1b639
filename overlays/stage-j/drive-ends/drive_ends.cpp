// The two ends of a drive group: the lead end spawns the group in its set-up frame, the partner end takes its place
// from a table; both then hand every frame of main state 1 (active) to the active frame. Two more routines make only
// the placement.
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-j/drive.h"
#include "game/stage_objects.h"

namespace stage_j::drive_ends {
namespace {

constexpr Ref<DriveEnd> self{s0};
constexpr Int heading{v1}, end_type{v0}, turned{v0};

/// The partner end's place from the table, by its own end type, read once.
void take_partner_place(Ptr<DriveEnd> end) {
    const s32 type = end->end_type();
    end->x() = end_position_table[type]->x();
    end->y() = end_position_table[type]->y();
    end->z() = end_position_table[type]->z();
}

/// The base of the set-up heading, stored at once, and in v0 that base plus the end type's offset, which the caller
/// stores; an arm for each type, as the partner end has.
Answer add_heading_offset(Ref<DriveEnd> end) {
    SECTION(0x80114CF0) {
        heading = u16(set_up_heading_base);
        end_type = end->end_type();
        end->heading() = heading;
        if (end_type == 0) goto type_0;
        BLOCK(0x80114CF0, 2);
        turned = heading + other_type_heading_offset;
        return done();

    type_0:
        BLOCK(0x80114CF8, 1);
        turned = heading + type_0_heading_offset;
        return done();
    }
}

/// The same for the partner end, with the offset taken off, an arm for each type.
Answer subtract_heading_offset(Ref<DriveEnd> end) {
    SECTION(0x80114C18) {
        heading = u16(set_up_heading_base);
        end_type = end->end_type();
        end->heading() = heading;
        if (end_type == 0) goto type_0;
        BLOCK(0x80114C18, 2);
        turned = heading - other_type_heading_offset;
        return done();

    type_0:
        BLOCK(0x80114C20, 1);
        turned = heading - type_0_heading_offset;
        return done();
    }
}

/// a0: the lead end, whose set-up frame builds the whole group.
Answer run_lead_end() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80114C6C, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        v0 = u32(main_state) < 2u;  // in the delay slot of the test for 1
        if (main_state == Life::active) goto run;
        RUN(0x80114C8C, 0x80114CB8, section::choose_tree_in_registers<section::split_tree_of_four>(main_state, v0));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        // A short object stack leaves the end in main state 3 (ending), and the frame still builds the group.
        BLOCK(0x80114CC0, 2);
        CALL(set_up_end_parts(self), 0x80114CC8, 2);
        CALL(resident_8004766C(self), 0x80114CD0, 2);
        CALL(resident_80048750(self), 0x80114CD8, 6);
        RUN(0x80114CF0, 0x80114CF8, add_heading_offset(self));
        BLOCK(0x80114CFC, 4);
        self->heading() = turned;
        self->end_role() = EndRole::lead;
        CALL(spawn_drive_group(self), 0x80114D0C, 5);
        self->y() = u16(self->y()) + y_added_at_set_up;
        CALL(resident_800517F8(self), 0x80114D20, 2);
        goto leave;

    run:
        BLOCK(0x80114D28, 2);
        CALL(drive_end_active_frame(self), 0x80114D30, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80114D38, 2);
        CALL(resident_8007A624(self), 0x80114D40);

    leave:
        BLOCK(0x80114D40, 4);
        return frame.ret();
    }
}

/// a0: the partner end, which the lead end's spawner gave this routine.
Answer partner_end_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80114B38, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        v0 = u32(main_state) < 2u;  // in the delay slot of the test for 1
        if (main_state == Life::active) goto run;
        RUN(0x80114B58, 0x80114B84, section::choose_tree_in_registers<section::split_tree_of_four>(main_state, v0));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x80114B8C, 2);
        CALL(set_up_end_parts(self), 0x80114B94);
        // The flow controller calls the delay slot of that call: with s0 and this frame as it finds them, it runs the
        // rest of the set-up without the end parts.
        ENTRY(0x80114B90, 1);
        a0 = self;
        BLOCK(0x80114B94, 25);
        take_partner_place(self);
        CALL(resident_8004766C(self), 0x80114BF8, 2);
        CALL(resident_80048750(self), 0x80114C00, 6);
        RUN(0x80114C18, 0x80114C20, subtract_heading_offset(self));
        BLOCK(0x80114C24, 6);
        self->heading() = turned;
        self->y() = u16(self->y()) + y_added_at_set_up;
        CALL(resident_800517F8(self), 0x80114C3C, 2);
        goto leave;

    run:
        BLOCK(0x80114C44, 2);
        CALL(drive_end_active_frame(self), 0x80114C4C, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80114C54, 2);
        CALL(resident_8007A624(self), 0x80114C5C);

    leave:
        BLOCK(0x80114C5C, 4);
        return frame.ret();
    }
}

/// a0: a lead end. The placement of its set-up frame alone, and the group's spawning; v0 is the spawner's answer.
Answer place_lead_end() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114D50, 5) {
        frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x80114D64, 2);
        CALL(resident_80048750(self), 0x80114D6C, 6);
        RUN(0x80114D84, 0x80114D8C, add_heading_offset(self));
        BLOCK(0x80114D90, 4);
        self->heading() = turned;
        self->end_role() = EndRole::lead;
        CALL(spawn_drive_group(self), 0x80114DA0, 4);
        return frame.ret();
    }
}

/// a0: a partner end. The placement of its set-up frame alone.
Answer place_partner_end() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114DB0, 29) {
        frame.open();
        self = a0;
        take_partner_place(self);
        CALL(resident_8004766C(self), 0x80114E24, 2);
        CALL(resident_80048750(self), 0x80114E2C, 6);
        RUN(0x80114E44, 0x80114E4C, subtract_heading_offset(self));
        BLOCK(0x80114E50, 5);
        self->heading() = turned;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_ends

BODY(stage_j, func_80114B38, stage_j::drive_ends::partner_end_behaviour());
BODY(stage_j, func_80114C6C, stage_j::drive_ends::run_lead_end());
BODY(stage_j, func_80114D50, stage_j::drive_ends::place_lead_end());
BODY(stage_j, func_80114DB0, stage_j::drive_ends::place_partner_end());
