// The entry sequence of stage J's state machine actor: the first part (stage H's routine at this overlay's address),
// then it follows a path of recorded positions, one point a frame, with a spin and a turn to face ref_position on
// the way, after which the actor goes back to the driver and the sequence is marked as played.
#include "game/path_step.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-j/routines.h"

namespace stage_j::entry_sequence {
namespace {

using namespace path_step;
using stage_h::state_actor::StateActor;  // the family record that the path steps take
using state_machine::StateMachineActor;

/// Bit of `progress_800BFA1A`: stage J's entry sequence has been played.
constexpr u8 entry_sequence_played = 0x01;

/// The first part is stage H's routine at this overlay's address.
constexpr Sequence sequence{.state_0_routine{0x8010E7A4},
                            .driver = state_machine_driver,
                            .progress_bit = entry_sequence_played,
                            .one_in_v0 = false};

constexpr PathTables path_tables{{0x801193B8}, {0x8011AD8C}};
constexpr Table<u32> sub_state_table{0x80109184};
constexpr u32 sub_state_count = 5;

/// Sub-states of the path part, in `sub_state`.
enum PathSubState : u8 { awaiting_index, spinning, facing_ref_position, awaiting_jump_elevation, hand_back };

/// The path indices past which the two resident_800310F4 calls are made and the spin ends.
constexpr s16 calls_after = 250, spin_until = 299;
constexpr u16 spin_step = 256;
constexpr int value_2819 = 2819, value_2820 = 2820, call_a1 = 0, turn_step = 128;
constexpr s8 jump_elevation_start = 2;

/// a0: the state machine actor.
Answer run_entry_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<StateMachineActor> self{s1};
    constexpr Int finished{s2}, sub_state{v1}, heading{a0};

    STORES(0x8010F718, 0x8010F720, 0x8010F724, 0x8010F728, 0x8010F7B4, 0x8010F7C0, 0x8010F7CC, 0x8010F7D8, 0x8010F7FC,
           0x8010F840, 0x8010F878, 0x8010F8B4, 0x8010F8CC, 0x8010F8F8, 0x8010F904, 0x8010F910, 0x8010F924, 0x8010F934,
           0x8010F948);
    ROUTINE(0x8010F714, 10) {
        frame.open();
        self = a0;
        RUN(0x8010F73C, 0x8010F754, dispatch_state(Ref<StateActor>{self}, finished, sequence));
        if (!passed()) goto leave;

        // ---- one point of the path a frame ----
        RUN(0x8010F75C, 0x8010F7FC, play_path_entry(Ref<StateActor>{self}, finished, path_tables, NextEntry::plus_one));

        // ---- what goes on beside the path ----
        JOIN(0x8010F800, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto frame_tail;
        BLOCK(0x8010F814, 7);
        JUMP(sub_state_table[sub_state])

        // Once the path index passes 250, the two resident_800310F4 calls.
        CASE(0x8010F830, 5) {
            self->frame_update_flag() = 1;
            if (self->path_index() <= calls_after) goto frame_tail;
            BLOCK(0x8010F844, 3);
            CALL(resident_800310F4(value_2819, call_a1), 0x8010F850, 3);
            CALL(resident_800310F4(value_2820, call_a1), 0x8010F85C, 2);
            goto next_step;
        }

        CASE(0x8010F864, 6) {
            self->heading() = u16(self->heading()) + spin_step;
            if (self->path_index() <= spin_until) goto frame_tail;
            BLOCK(0x8010F87C, 2);
            goto next_step;
        }

        // Face ref_position until the path has ended.
        CASE(0x8010F884, 6) {
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F89C, 5);
            heading = s16(v0);
            CALL(resident_angle_approach(heading, self->heading(), turn_step), 0x8010F8B0, 5);
            self->heading() = v0;
            if (self->path_index() != finished) goto frame_tail;
            BLOCK(0x8010F8C4, 3);
            self->jump_elevation_low() = jump_elevation_start;
            goto next_step;
        }

        // Wait until jump_elevation's low byte is 0 or below, as something else lowers it.
        CASE(0x8010F8D0, 2) {
            CALL(resident_80041098(self), 0x8010F8D8, 4);
            if (self->jump_elevation_low() > 0) goto frame_tail;
            BLOCK(0x8010F8E8, 1);
        next_step:
            JOIN(0x8010F8EC, 4);
            ++self->sub_state();
            goto frame_tail;
        }

        // Give the actor back to the driver with the state at 1, so that the driver activates it, and mark the
        // sequence as played.
        CASE(0x8010F8FC, 6) {
            RUN(0x8010F914, 0x8010F91C, hand_back_to_driver(Ref<StateActor>{self}, sequence));
        }
        END_JUMP

        // ---- after every frame of the path part ----
    frame_tail:
        JOIN(0x8010F938, 4);
        RUN(0x8010F948, 0x8010F95C,
            end_state_1_call(Ref<StateActor>{self}, self->frame_update_flag()));  // the frame tail
    leave:
        BLOCK(0x8010F964, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::entry_sequence

BODY(stage_j, func_8010F714, stage_j::entry_sequence::run_entry_sequence());
