// The two carries of the two-part carrier: unless progress byte 0x800BF871 is set, the arrival carry shifts the first
// part by +400 on y, places the main actor at it and moves both by -10 on y; the boarding carry takes the main actor
// over once it meets the boarding conditions and moves both by +10 on y. While the step byte is nonzero, a carry calls
// resident_80074590 on every run on which the scratchpad counter at 0x1F80017C is a multiple of 10.
#include "game/compare_tree.h"
#include "overlays/stage-z/carriers/carriers.h"

using namespace carriers;

namespace {

constexpr Ref<Carrier> self{s0};
constexpr Int answer{v0}, step{v1};

// ---- the arrival ----

constexpr int arrival_shift = 400, arrival_wait_timer = 8, arrival_moving_timer = 40;
constexpr int arrival_position_y = -7160;
constexpr int arrival_end_a0 = 16, arrival_end_a1 = 14, arrival_end_a2 = -20;
constexpr int arrival_end_state = 36, arrival_end_sub_state = 4;

Ptr<CarriedPart> carried(Ptr<Carrier> carrier) { return carrier->part(0).as<CarriedPart>(); }

/// Shifts the first part along y, places the main actor at the carrier's x and z and at its y plus the part's y
/// offset less main_actor +0x84, and fills the position for resident_8006CBA8.
void place_on_arrival(Ptr<Position> stack_position) {
    const Ptr<CarriedPart> part = carried(self);
    self->carry_step() = arrival_wait;
    self->step_timer() = arrival_wait_timer;
    part->offset_y() = part->offset_y() + arrival_shift;
    const s16 x = self->x();
    main_actor->x() = x;
    main_actor->y() = self->y() + part->offset_y() - main_actor->half_84();
    const s16 z = self->z();
    stack_position->x() = x;
    stack_position->y() = arrival_position_y;
    stack_position->z() = z;
    main_actor->z() = z;
}

/// Answers 1 once the arrival carry has ended, or when it does not apply.
Answer two_part_arrival_carry() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalRecord<Position> stack_position{16};
    constexpr Int one{s1};

    ROUTINE(0x8012999C, 10) {
        frame.open();
        self = a0;
        step = self->carry_step();
        one = 1;
        a3 = main_actor;
        if (step != arrival_wait) {
            RUN(0x801299C4, 0x801299F0, section::pass_tree_of_four_after_one(step));
        }
        SELECT(step)
        WHEN(arrival_start) {
            BLOCK(0x801299F8, 4);
            if (progress_800BF871) goto return_one;
            BLOCK(0x80129A08, 26);
            place_on_arrival(stack_position);
            CALL(resident_8006CBA8(stack_position), 0x80129A70, 11);
            set_up_record_800E8008();
            CALL(resident_8006E294(record_800E8008, word(record_800E8008) + 0x38), 0x80129A9C, 2);
        }
        WHEN(arrival_wait) {
            BLOCK(0x80129AA4, 8);
            if ((self->step_timer() = s16(self->step_timer() - 1)) == -1) {
                BLOCK(0x80129AC4, 5);
                self->step_timer() = arrival_moving_timer;
                ++self->carry_step();
            }
        }
        WHEN(arrival_moving) {
            BLOCK(0x80129AD8, 17);
            carry(carried(self), -carry_speed);
            if (u16(self->step_timer() = s16(self->step_timer() - 1)) == 0) {
                BLOCK(0x80129B1C, 14);
                ++self->carry_step();
                record_800E8008->byte_64() = Byte64::value_0;
                stage_objects::set_point_08_to_main_actor();
            }
        }
        WHEN(arrival_end) {
            BLOCK(0x80129B54, 12);
            main_actor->main_state() = 4;
            main_actor->sub_state() = arrival_end_sub_state;
            main_actor->state() = arrival_end_state;
            main_actor->state_byte_07() = 0;
            object_gate_byte = 0;
            self->flag_29() = 0;  // in the call's delay slot
            CALL(resident_80074590(arrival_end_a0, arrival_end_a1, arrival_end_a2), 0x80129B84);
        return_one:
            BLOCK(0x80129B84, 2);
            answer = one;
            goto exit;
        }
        BLOCK(0x80129B8C, 4);
        answer = 0;
        if (self->carry_step() == arrival_start) goto exit;
        BLOCK(0x80129B9C, 13);
        if (counter_tick_is_due()) {
            BLOCK(0x80129BD0, 4);
            CALL(counter_tick_call(), 0x80129BE0);
        }
        BLOCK(0x80129BE0, 1);
        answer = 0;
    exit:
        JOIN(0x80129BE4, 5);
        return frame.ret(answer);
    }
}

// ---- the boarding ----

constexpr int boarding_moving_timer = 15, change_state_a1 = 2, change_state_a2 = 6;
constexpr int value_800BF83A = 0x0406, value_1F800236 = 4;

Answer two_part_boarding_carry() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Carrier> carrier{s2};
    constexpr Ref<MainActor> main{s1};
    constexpr Int one{s0}, heading{s0};
    constexpr Var<s16> carrier_z{v1};  // read once for the test and the store

    ROUTINE(0x80129BF8, 11) {
        frame.open();
        carrier = a0;
        step = carrier->carry_step();
        main = main_actor;
        one = 1;
        if (step != boarding_moving) {
            RUN(0x80129C24, 0x80129C50, section::pass_tree_of_four_after_one(step));
        }
        SELECT(step)
        WHEN(boarding_wait) {
            BLOCK(0x80129C58, 4);
            if (main->byte_2A() != one) goto tail;
            BLOCK(0x80129C68, 7);
            {
                const s16 main_z = main->z();
                if (main_z >= (carrier_z = carrier->z())) goto tail;
            }
            BLOCK(0x80129C84, 4);
            main->z() = carrier_z;
            if (progress_800BF873) goto tail;
            BLOCK(0x80129C94, 4);
            if (!main->flag_29()) goto tail;
            BLOCK(0x80129CA4, 4);
            if (main->byte_17B()) goto tail;
            BLOCK(0x80129CB4, 5);
            if (progress_800BF80D != 0) goto tail;
            BLOCK(0x80129CC8, 4);
            if (progress_800BF839 != 0) goto tail;
            BLOCK(0x80129CD8, 7);
            object_gate_byte = object_gate_2;
            ++carrier->carry_step();  // in the call's delay slot
            CALL(resident_8006CBA8(main->position()), 0x80129CF4, 15);
            heading = value_70_3072;
            record_800E8008->half_6C() = value_6C_1750;
            record_800E8008->byte_64() = Byte64::value_1;
            record_800E8008->half_6E() = value_6E_64;
            record_800E8008->half_70() = heading;
            carrier->step_timer() = boarding_moving_timer;  // in the call's delay slot
            CALL(stage_objects::change_main_actor_state(change_state_a1, change_state_a2), 0x80129D30, 7);
            main->main_state() = 4;
            main->state() = stage_objects::state_33;
            main->sub_state() = 0;
            main->heading() = heading;
            goto tail;
        }
        WHEN(boarding_moving) {
            BLOCK(0x80129D4C, 18);
            carry(carried(carrier), carry_speed);
            if ((carrier->step_timer() = s16(carrier->step_timer() - 1)) != -1) goto tail;
            BLOCK(0x80129D94, 2);
            goto advance;
        }
        WHEN(boarding_progress) {
            BLOCK(0x80129D9C, 9);
            scratch_1F800236 = value_1F800236;
            progress_800BF80F = 2;
            progress_800BF839 = 1;
            progress_800BF83A = value_800BF83A;
        advance:
            JOIN(0x80129DC0, 5);
            ++carrier->carry_step();
            goto tail;
        }
        WHEN(boarding_onward) {
            BLOCK(0x80129DD4, 10);
            carry(carried(carrier), carry_speed);
        }
    tail:
        JOIN(0x80129DFC, 4);
        if (carrier->carry_step() == boarding_wait) goto exit;
        BLOCK(0x80129E0C, 14);
        if (counter_tick_is_due()) {
            BLOCK(0x80129E44, 3);
            CALL(counter_tick_call(), 0x80129E50);
        }
    exit:
        BLOCK(0x80129E50, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012999C, two_part_arrival_carry());
BODY(stage_z, func_80129BF8, two_part_boarding_carry());
