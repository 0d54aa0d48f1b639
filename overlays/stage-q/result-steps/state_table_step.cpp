// A step routine whose answer its caller reads. It waits until the record's +0x29 is set while 0x800BF809 and
// progress_800BFA40 are 0, calls resident_80042354 and writes 1 there, sets the record up with the state table at
// 0x8010E3B0, then calls resident_80041098 until the record's +0x70 reads 255. It answers 1 on the call that finishes,
// else 0.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-q/state_tables.h"
#include "game/stage_objects.h"

namespace stage_q::state_table_step {
namespace {

using namespace stage_objects;

/// Values of the record's sub-state: any other value makes the step answer 0 and do nothing.
enum TableSubState : u8 { waiting, table_set_up, running_80041098 };

constexpr s32 resident_80040B48_a0 = 50;  // while progress_800BF8E6 is 0
constexpr s32 resident_80042354_a0 = 1, resident_80042354_a1 = 4;
constexpr u8 finished = 255;  // what the record's +0x70 reads once finished

/// a0: the record. 1 on the call that finds +0x70 at 255, else 0.
Answer run_state_table_step() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Int sub_state{s0}, area_base{s0}, one{s2};

    ROUTINE(0x8010CBB0, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == table_set_up) goto set_up_table;
        RUN(0x8010CBD8, 0x8010CBF8, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting) goto wait_on_flags;
        WHEN(running_80041098) goto call_80041098;
        else goto not_finished;

    wait_on_flags:
        BLOCK(0x8010CC00, 5);
        if (progress_800BF809 != 0) goto not_finished;
        BLOCK(0x8010CC14, 4);
        if (self->flag_29() == 0) goto not_finished;
        // resident_80040B48 on every such call while progress_800BF8E6 is 0, even on those that progress_800BFA40 then
        // stops.
        BLOCK(0x8010CC24, 5);
        area_base = area_number.address;
        if (progress_800BF8E6 != 0) goto test_progress;
        BLOCK(0x8010CC38, 2);
        CALL(resident_80040B48(resident_80040B48_a0), 0x8010CC40);
    test_progress:
        BLOCK(0x8010CC40, 4);
        if (progress_800BFA40 != 0) goto not_finished;
        BLOCK(0x8010CC50, 6);
        self->sub_state() = self->sub_state() + 1;
        CALL(resident_80042354(resident_80042354_a0, resident_80042354_a1), 0x8010CC68, 2);
        progress_800BFA40 = one;
        goto not_finished;

    set_up_table:
        BLOCK(0x8010CC70, 7);
        self->sub_state() = running_80041098;
        CALL(resident_object_set_state_table(self, 0, state_table_8010E3B0), 0x8010CC8C, 2);
        self->installed_step() = sub_state;  // its 1: set after the state-table set-up
        goto not_finished;

    call_80041098:
        BLOCK(0x8010CC94, 2);
        CALL(resident_80041098(self), 0x8010CC9C, 4);
        if (self->installed_step() != finished) goto not_finished;
        BLOCK(0x8010CCAC, 2);
        self->sub_state() = waiting;
        CALL(resident_80042310(), 0x8010CCB4, 2);
        v0 = 1;
        goto leave;

    not_finished:
        BLOCK(0x8010CCBC, 1);
        v0 = 0;
    leave:
        JOIN(0x8010CCC0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::state_table_step

BODY(stage_q, func_8010CBB0, stage_q::state_table_step::run_state_table_step());
