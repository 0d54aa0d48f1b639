// The path-bound actor's behaviour routine and its set-up, which gives it two part records, or sends it to main state 3
// while fewer than two entries stand on the object stack.
#include "overlays/stage-d/path-bound-actor/path_bound_actor.h"

namespace stage_d::path_bound_actor {
namespace {

// Called by address, so each value has to match the routine's own ROUTINE address: 0x801253E8 is
// set_up below, while 0x80125FE0 and 0x801261FC are half_angle_and_launch and direction_and_launch
// in launch.cpp.
constexpr Routine set_up_routine{0x801253E8}, half_angle_and_launch{0x80125FE0}, sub_state_1_worker{0x801255CC},
    sub_state_2_worker{0x80125800}, direction_and_launch{0x801261FC};
constexpr s32 set_up_a1 = 12, set_up_a2_base = 80;
constexpr s16 part_0_half_02 = -122;

// Dispatches on the main state, then in states 1 and 2 on the sub-state. Each call runs at most
// one worker, so a state that a worker changes takes effect on the next call.
Answer drive() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PathBoundActor> self{s1};
    constexpr Int main_state{s0}, sub_state{v1};

    ROUTINE(0x80125E0C, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::state_1) goto running;
        RUN(0x80125E30, 0x80125E5C, section::choose_tree<section::tree_of_four>(main_state));
        SELECT(verdict())
        WHEN(Life::set_up) {
            BLOCK(0x80125E64, 2);
            CALL(set_up_routine(self), 0x80125E6C, 2);
            goto out;
        }
        WHEN(Life::state_2) {
            BLOCK(0x80125EE4, 2);
            CALL(resident_8007778C(self), 0x80125EEC, 4);
            // Read after the call, because v1 is a scratch register that a call may overwrite.
            sub_state = self->sub_state_05();
            if (sub_state == 2) goto sub_state_2_or_3;
            BLOCK(0x80125EFC, 2);
            if (sub_state == 3) goto sub_state_2_or_3;
            BLOCK(0x80125F04, 2);
            goto byte_01_test;
        sub_state_2_or_3:
            BLOCK(0x80125F0C, 2);
            // Puts the actor back in main state 1, so the next call takes the running branch.
            CALL(direction_and_launch(self), 0x80125F14);
            goto byte_01_test;
        }
        WHEN(Life::state_3) {
            BLOCK(0x80125F34, 2);
            // Leaves past the byte_01 test, as the set-up branch does.
            CALL(resident_8007A624(self), 0x80125F3C);
            goto out;
        }
        else goto out;

    running:
        BLOCK(0x80125E74, 2);
        CALL(resident_8007778C(self), 0x80125E7C, 4);
        sub_state = self->sub_state_05();
        if (sub_state == SubState::state_1) goto sub_state_1;
        RUN(0x80125E8C, 0x80125EAC, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(SubState::state_0) {
            BLOCK(0x80125EB4, 2);
            CALL(half_angle_and_launch(self), 0x80125EBC, 2);
            goto byte_01_test;
        }
        WHEN(SubState::state_2) {
            BLOCK(0x80125ED4, 2);
            CALL(sub_state_2_worker(self), 0x80125EDC, 2);
            goto byte_01_test;
        }
        else goto byte_01_test;
    sub_state_1:
        BLOCK(0x80125EC4, 2);
        CALL(sub_state_1_worker(self), 0x80125ECC, 2);

    byte_01_test:
        BLOCK(0x80125F14, 4);
        // Reached from main states 1 and 2 whether or not a worker ran.
        if (self->byte_01() == 0) goto out;
        BLOCK(0x80125F24, 2);
        CALL(resident_800518FC(self), 0x80125F2C, 2);
    out:
        BLOCK(0x80125F3C, 5);
        return frame.ret();
    }
}

/// With fewer than two entries on the object stack it goes straight to main state 3.
Answer set_up() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<PathBoundActor> self{s2};
    constexpr Int i{s1};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x801253E8, 15) {
        frame.open();
        self = a0;
        self->part_count() = 2;
        // Tested before the first resident_8007AAE8 call, so this exit leaves no part record half
        // filled; the next drive call then runs the main state 3 branch.
        if (object_stack_count < 2) {
            BLOCK(0x80125424, 2);
            self->main_state() = Life::state_3;
            goto out;
        }
        BLOCK(0x8012542C, 48);
        self->byte_09() = 2;
        self->byte_0D() = 4;
        self->kind_active_byte() = 1;
        self->parameter_80() = 80;
        self->parameter_82() = 160;
        // In force only until the launch, which replaces the pair with 80 and 160.
        self->height_pair_84() = 200;
        self->height_pair_86() = 220;
        self->set_up_byte() = 0;
        self->contact() = 0;
        // half_angle_and_launch holds the launch back while this byte is 0.
        self->turn_flag() = 0;
        ++self->main_state();
        // The parent and its word +0xC4 must already be valid here, since position and heading are
        // read through both.
        self->x() = linked_record(self)->x();
        self->y() = linked_record(self)->y() - 60;
        self->z() = linked_record(self)->z();
        self->half_B8() = 4096;
        self->half_BA() = 4096;
        self->half_BC() = 4096;
        // A quarter turn on from the linked record, at 4096 to the turn. The sum is not wrapped:
        // 3584 gives 4608.
        self->heading() = linked_record(self)->heading() + 1024;
        i = 0;
        // The loop tests at its end, so a count of 0 has to skip it here.
        if (self->part_count() == 0) goto parts_done;
        BLOCK(0x801254EC, 2);
        do {
            // The loop's branch comes back here, past the block that starts it.
            JOIN(0x801254F4, 2);
            CALL(resident_8007AAE8(), 0x801254FC, 9);
            // Stored first, because v0 holds the only copy of the address and is soon reused; the
            // later writes go through the table.
            self->part()[i] = part;
            self->part()[i]->half_06() = -1;
            self->part()[i]->half_00() = 0;
            v1 = 0;
            // Part 0 gets -122 and part 1 gets 0. The launch adds part 0's value to the actor's y
            // and then zeroes it.
            if (i == 0) {
                BLOCK(0x80125520, 2);
                v1 = part_0_half_02;
                goto store_half_02;
            }
            BLOCK(0x80125528, 1);
        store_half_02:
            JOIN(0x8012552C, 27);
            self->part()[i]->half_02() = v1;
            self->part()[i]->half_04() = 0;
            self->part()[i]->half_08() = 0;
            self->part()[i]->half_0A() = 0;
            self->part()[i]->half_0C() = 0;
            self->part()[i]->half_38() = 4096;
            self->part()[i]->half_3A() = 4096;
            self->part()[i]->half_3C() = 4096;
            self->part()[i]->byte_3F() = 0;
            // The last argument differs by part: 80 for part 0, 81 for part 1.
            CALL(resident_80051B04(self->part()[i], set_up_a1, set_up_a2_base + i), 0x80125598, 5);
            ++i;
        } while (i < self->part_count());
    parts_done:
        BLOCK(0x801255AC, 1);
        // The launch sets this to 1, and the sub-state 1 worker waits for arrived_mode.
        self->path_mode() = 0;
    out:
        JOIN(0x801255B0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::path_bound_actor

// This address is the one that spawn in launch.cpp stores as a new actor's behaviour.
BODY(stage_d, func_80125E0C, stage_d::path_bound_actor::drive());
BODY(stage_d, func_801253E8, stage_d::path_bound_actor::set_up());
